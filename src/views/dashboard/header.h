// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dashboard's header: the application's mark on its lime tile, the name and tagline, and the
// status pill that tells whether the user is at the desk, away or has paused reminders.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;

namespace tarvolin {

class Store;

// What the shell knows of the break beyond the store: when a timed pause ends, and why a break
// is held ("Break held: in a call"); none, empty: nothing of the kind.
struct PillExtras {
    std::optional<QDateTime> pausedUntil;
    QString held;
    // Outside the working rhythm: "Resting until Mon 08:00"; empty while breaks are asked for.
    QString resting;
    bool operator==(const PillExtras&) const = default;
};

// "Paused" (or "Paused until 14:05" for a timed pause), why a break is held, when it rests until,
// "Away · 12 min" counted from the start of the absence, or "At desk · idle 5s".
QString statusText(const Store& store, const PillExtras& extras = {});
// muted when paused, sky while a break is held, amber when away, lime at the desk.
QColor statusColor(const Store& store, const PillExtras& extras = {});

class StatusDot;

class StatusPill : public QWidget {
    Q_OBJECT
public:
    explicit StatusPill(QWidget* parent = nullptr);
    void setStatus(const QString& text, const QColor& color);
    QString text() const;
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StatusDot* dot_;
    QLabel* label_;
    QColor color_;
};

class DashboardHeader : public QWidget {
    Q_OBJECT
public:
    explicit DashboardHeader(const Store& store, QWidget* parent = nullptr);
    void refresh();
    void setExtras(const PillExtras& extras);
    const PillExtras& extras() const { return extras_; }
    StatusPill* pill() const { return pill_; }

private:
    const Store& store_;
    PillExtras extras_;
    StatusPill* pill_;
};

}  // namespace tarvolin
