// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application: it owns the store, the tray icon, the main window, the prompt panel and the
// presence timer, runs the start-up sequence and carries the commands of the tray menu and the
// dashboard into the store and onto the desktop.

#include "model/settings/user_settings.h"
#include "model/store.h"
#include "shell/breaks/break_cycle.h"
#include "shell/platform/status_service.h"
#include "views/dashboard/actions.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace tarvolin {

class Chime;
class Contrast;
class DeskSync;
class IdleSource;
class LoginItem;
class MainWindow;
class NotNowSource;
class StatusItem;
class SystemEvents;
class SystemLog;
class TopBar;
class WatchingSource;
class WindowFocus;

// What the application takes from the desktop, each behind a small interface so tests can stand
// in for it.
struct Desktop {
    std::unique_ptr<IdleSource> idle;
    std::unique_ptr<SystemEvents> events;
    std::unique_ptr<Chime> chime;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<SystemLog> log;
    std::function<double()> uptimeSeconds;
    // Whether a tray is there to hold the icon; without one the window is the way in.
    std::function<bool()> hasTray;
    // What says a break must wait (Do Not Disturb, a call, a fullscreen window); none: nothing does.
    std::unique_ptr<NotNowSource> notNow;
    // Which window has the keyboard, to give it back when the prompt goes; none: the window
    // manager decides.
    std::unique_ptr<WindowFocus> focus;
    // Whether the desktop asks for high contrast; none: it does not.
    std::unique_ptr<Contrast> contrast;
    // What says a program keeps the screen on for the user (an idle inhibitor); none: nothing
    // does.
    std::unique_ptr<WatchingSource> watching;
    // Whether a top bar shows the status item itself (then the tray icon stays hidden); none:
    // nothing does.
    std::unique_ptr<TopBar> topBar;
};

class AppDelegate : public QObject {
    Q_OBJECT
public:
    static constexpr int TICK_MS = 2000;
    static constexpr int SHOW_DELAY_MS = 600;
    // A launch this long after the machine started is the user's, not the session's autostart.
    static constexpr double LATE_LAUNCH_SECONDS = 180;
    static constexpr int TRAY_GRACE_MS = 5000;

    AppDelegate(std::unique_ptr<Store> store, Desktop desktop, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Whether start-up shows the main window: on a first run, on a launch well after the machine
    // started (the user's own, not the session's autostart), and whenever there is no tray to
    // find the application in.
    static bool showsWindowAtStart(bool firstRun, double uptimeSeconds, bool hasTray);

    // Everything after the single running copy is settled: main window, tray icon, observers,
    // login item, timer, the first tick, and whether to show the window.
    void start();

    // The tray.
    void updateStatusTitle();
    // What the status item shows, and its menu, for the session bus.
    PublishedStatus publishedStatus() const;
    void statusClicked();
    void menuOpen();
    void menuLog();
    void menuPause();
    void menuHold();
    void menuLogin();
    void menuQuit();
    // The main window in front with the focus; also what a second launch asks for.
    void showPopover();
    // An action asked for by name: by another launch (`tarvolin --pause`), the status menu or
    // whatever shows it on the session bus. The names come from any program on the bus: only
    // the ACTION_ names of command_line/actions.h do anything (pause-for and pause-until with a
    // parameter they can read), and only they answer true.
    bool runAction(const QString& name, const QString& parameter = QString());
    // A prompt the user asked for (a set logged by hand, a simulated absence): never held, and it
    // replaces a break that is.
    void askForPrompt(double awayMs);
    void setLogin(bool on);
    void applyLoginItem(bool on);
    // On GNOME without a tray and without the top bar's item, the dashboard says once how to
    // turn the item on; a little after start, when a tray would have come. Gone when the item
    // comes.
    void adviseTopBar();
    static constexpr const char* TOP_BAR_ADVICE_KEY = UserSettings::TOP_BAR_ADVICE.key;

    Store& store() const { return *store_; }
    MainWindow* mainWindow() const;
    StatusItem* statusItem() const { return statusItem_.get(); }
    // The break's cycle and its parts; null before start().
    BreakCycle* cycle() const { return cycle_.get(); }
    PromptPanel* promptPanel() const { return cycle_ ? &cycle_->prompt() : nullptr; }
    PresenceMonitor* monitor() const { return cycle_ ? &cycle_->monitor() : nullptr; }
    BreakHold* breakHold() const { return cycle_ ? &cycle_->hold() : nullptr; }
    TimedPause* timedPause() const { return cycle_ ? &cycle_->timedPause() : nullptr; }
    // Shares the day through `folder` (empty: no longer), and keeps it in the user settings.
    // False, and nothing changed, for a folder that is not there.
    bool shareThrough(const QString& folder);
    const QTimer& timer() const { return cycle_->timer(); }

signals:
    // Quit was chosen, from the tray, the main window or the dashboard.
    void quitRequested();
    // What the status item shows (publishedStatus()) changed, once per turn at most.
    void statusChanged();

private:
    // start()'s steps, in their order: each needs what the ones before made.
    void makeCycle();
    void makeStatusItem();
    void followDesktop();
    void makeMainWindow();
    void showWhenStarted();
    // The break's state as the tray, the pill and the bus's title say it.
    void showBreakState();
    Actions dashboardActions();
    // The window shown at start, in front unless a prompt is up.
    void showAtStart();
    // The dashboard's pill says what the tray says of a timed pause and a held break.
    void updatePill();
    bool hasTray() const;
    bool topBarShown() const;

    std::unique_ptr<Store> store_;
    Desktop desktop_;
    std::unique_ptr<BreakCycle> cycle_;
    std::unique_ptr<StatusItem> statusItem_;
    std::unique_ptr<DeskSync> deskSync_;
    QPointer<MainWindow> mainWindow_;
    bool titleQueued_ = false;
};

}  // namespace tarvolin
