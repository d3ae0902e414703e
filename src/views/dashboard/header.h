// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The dashboard's header: the application's mark on its lime tile, the name and tagline, and the
// status pill that tells whether the user is at the desk, away or has paused reminders.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace tarvolin {

class Store;

// "Paused", "Away · 12 min" counted from the start of the absence, or "At desk · idle 5s".
QString statusText(const Store& store);
// muted when paused, amber when away, lime at the desk.
QColor statusColor(const Store& store);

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
    StatusPill* pill() const { return pill_; }

private:
    const Store& store_;
    StatusPill* pill_;
};

}  // namespace tarvolin
