// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The tray icon: today's reps against the goal, drawn as a ring round the glyph (trays show no
// text beside an icon, so the title leads the tooltip), a left click that shows or hides the main
// window, and a menu with today's figures and the commands.

#include "shell/platform/not_now/hold_reason.h"

#include <QDateTime>
#include <QIcon>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QSystemTrayIcon;

namespace tarvolin {

class Store;

// " 35/100": a blank, today's reps, a slash and the goal.
QString statusTitle(const Store& store);
struct StatusExtras;
// "Tarvolin — next up: Squats", "Tarvolin — paused", "Tarvolin — paused until 14:30", or
// "Tarvolin — resting until Mon 08:00".
QString statusToolTip(const Store& store, const StatusExtras& extras);
// "Paused until 14:30": the end of a timed pause, at the local time of day.
QString pausedUntilText(const QDateTime& end);
// "Resting until Mon 08:00" (the day left out when it is today's), or "Resting".
QString restingText(const std::optional<QDateTime>& until, const QDateTime& now);
// "Break held: in a call".
QString heldText(HoldReason reason);
// One item of the status menu, as the tray shows it and the session bus publishes it.
struct StatusMenuEntry {
    enum class Kind { Text, Command, Toggle, Separator };
    Kind kind = Kind::Text;
    QString label;
    // The application action it runs (as ActivateAction names it), with its parameter.
    QString action;
    QString parameter;
    bool checked = false;
    bool operator==(const StatusMenuEntry&) const = default;
};

// What the status item shows beside the store.
struct StatusExtras {
    std::optional<HoldReason> held;  // why a break is held
    bool holding = true;             // whether breaks are held at all
    std::optional<QDateTime> pausedUntil;
    // Outside the active hours or the workdays, and until when (nothing: no workday comes).
    bool resting = false;
    std::optional<QDateTime> restingUntil;
    bool operator==(const StatusExtras&) const = default;
};

// The menu's items from the store now: the nine of the day and its commands, led by why a break
// is held when one is, with the switch for holding breaks beside the pause.
std::vector<StatusMenuEntry> statusMenu(const Store& store, const StatusExtras& extras);

class StatusItem : public QObject {
    Q_OBJECT
public:
    struct Commands {
        std::function<void()> clicked;  // a left click on the icon
        std::function<void()> open;     // a double click
        // A menu item: its action and parameter.
        std::function<void(const QString& action, const QString& parameter)> run;
    };

    StatusItem(const Store& store, Commands commands, QObject* parent = nullptr);
    ~StatusItem() override;

    // Title, tooltip and icon from the store now; the icon is drawn again only when the day's
    // figures change.
    void update();
    // Whether what the icon, title, tooltip and menu show still holds. Most changes are the idle
    // seconds and the clock, at every tick, and leave them as they are.
    bool isUpToDate() const { return shown_ == Shown::of(store_, extras_); }
    // The menu's items afresh from the store (statusMenu()).
    void buildMenu();
    const StatusExtras& extras() const { return extras_; }
    // Why a break is held (nothing: none is), and whether breaks are held at all.
    void setHold(std::optional<HoldReason> held, bool enabled);
    // When the timed pause running ends; nothing while none runs.
    void setPausedUntil(const std::optional<QDateTime>& end);
    // Whether it rests (outside the working rhythm), and until when.
    void setResting(bool resting, const std::optional<QDateTime>& until);

    // The icon in the tray, or not (another status item shows the same).
    void setTrayShown(bool shown);

    QString title() const { return title_; }
    QString toolTip() const;
    QMenu* menu() const { return menu_.get(); }
    QSystemTrayIcon* trayIcon() const { return tray_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Store& store_;
    Commands commands_;
    std::unique_ptr<QMenu> menu_;
    QSystemTrayIcon* tray_;
    struct Shown {
        qint64 total = -1;
        qint64 goal = -1;
        bool paused = false;
        QString next;
        qint64 nextReps = -1;
        bool launchAtLogin = false;
        StatusExtras extras;
        static Shown of(const Store& store, const StatusExtras& extras);
        bool operator==(const Shown&) const = default;
    };

    static QString menuText(const QString& label);

    QString title_;
    Shown shown_;
    StatusExtras extras_;
    // The items the menu holds now.
    std::vector<StatusMenuEntry> built_;
};

}  // namespace tarvolin
