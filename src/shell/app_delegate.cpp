// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/app_delegate.h"

#include "logging/logging.h"
#include "shell/command_line/actions.h"
#include "shell/main_window.h"
#include "shell/platform/chime.h"
#include "shell/platform/not_now/not_now.h"
#include "shell/platform/settings/contrast.h"
#include "shell/platform/startup/login_item.h"
#include "shell/platform/startup/system_log.h"
#include "shell/platform/system_events.h"
#include "shell/platform/top_bar.h"
#include "shell/platform/watching/watching.h"
#include "shell/platform/window_placement.h"
#include "shell/status_item.h"
#include "shell/sync/desk_sync.h"
#include "views/dashboard.h"
#include "views/dashboard/header.h"
#include "views/settings/settings_panel.h"
#include "views/settings/sync_rows.h"
#include "views/theme/style.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QSysInfo>

namespace tarvolin {

// Builds the running application from a Store and a Desktop, and turns tray clicks, menu choices,
// dashboard callbacks and named actions into calls on them. start() makes the parts in dependency
// order, and commands that reach the cycle or the status item belong after it. News travels back
// through signals: the break's state goes to the status item and the header pill, while store
// changes are gathered into one queued refresh that ends in statusChanged(). The settings and the
// store keep the user's choices, which start() applies again.
AppDelegate::AppDelegate(std::unique_ptr<Store> store, Desktop desktop, QObject* parent)
    : QObject(parent), store_(std::move(store)), desktop_(std::move(desktop))
{
}

AppDelegate::~AppDelegate()
{
    // The window has no parent, so it is deleted here by hand. This runs before the members are
    // destroyed, so the store it refers to still exists. If the window has already gone, the
    // QPointer is null and the delete does nothing.
    delete mainWindow_.data();
}

MainWindow* AppDelegate::mainWindow() const
{
    return mainWindow_;
}

Actions AppDelegate::dashboardActions()
{
    // The dashboard may outlive a step of the delegate's teardown; each callback checks first.
    const QPointer<AppDelegate> self(this);
    // The callbacks are matched by position, so their order must follow the fields of Actions.
    return Actions{
        [self] {
            if (self)
                self->cycle_->simulate();
        },
        [self] {
            if (self)
                self->askForPrompt(0);
        },
        [self](bool on) {
            if (self)
                self->setLogin(on);
        },
        [self] {
            if (self)
                emit self->quitRequested();
        },
        [self](const WorkingRhythm& rhythm) {
            if (!self)
                return;
            // Saved separately because setRhythm() only changes the running cycle; the next cycle
            // reads its rhythm from the settings.
            rhythm.save();
            self->cycle_->setRhythm(rhythm);
        },
        [self] {
            if (!self || !self->mainWindow_)
                return QString();
            // Cancelling gives an empty string, like the guard above. shareThrough() reads an
            // empty path as the end of sharing, so a cancelled choice must not be passed on to it.
            return QFileDialog::getExistingDirectory(self->mainWindow_, tr("The folder to share the day through"),
                                                     QDir::homePath());
        },
        [self](const QString& folder) { return self && self->shareThrough(folder); },
        [self](const QString& name) {
            if (self && self->deskSync_)
                self->deskSync_->setName(name, QSysInfo::machineHostName());
        },
    };
}

void AppDelegate::start()
{
    // The order matters: the status item listens to the cycle, followDesktop() needs the status
    // item, and the window connects to deskSync_. The cycle starts ticking only once its listeners
    // are connected, because its first tick comes at once.
    makeCycle();
    deskSync_ = std::make_unique<DeskSync>(*store_, deskIdentity(machineStamp(), QSysInfo::machineHostName()));
    deskSync_->setFolder(UserSettings::text(UserSettings::SYNC_FOLDER));
    makeStatusItem();
    followDesktop();
    makeMainWindow();
    connect(store_.get(), &Store::changed, this, &AppDelegate::updateStatusTitle);
    applyLoginItem(store_->data().launchAtLogin);
    updateStatusTitle();
    cycle_->start();
    showWhenStarted();
}

void AppDelegate::makeCycle()
{
    if (!desktop_.notNow)
        desktop_.notNow = std::make_unique<AnyNotNow>(std::vector<std::unique_ptr<NotNowSource>>());
    const QPointer<AppDelegate> self(this);
    auto hideWindow = [self] {
        if (self && self->mainWindow_)
            self->mainWindow_->hide();
    };
    // The cycle keeps references into store_ and desktop_. Both are declared before cycle_, so
    // they are destroyed after it; keep that order in the header.
    cycle_ = std::make_unique<BreakCycle>(*store_,
                                          BreakInputs{*desktop_.idle, *desktop_.chime, *desktop_.notNow,
                                                      desktop_.events.get(), desktop_.watching.get(),
                                                      desktop_.focus.get(), std::move(hideWindow)},
                                          BreakTiming{TICK_MS});
}

void AppDelegate::makeStatusItem()
{
    statusItem_ = std::make_unique<StatusItem>(
        *store_, StatusItem::Commands{
                     [this] { statusClicked(); }, [this] { menuOpen(); },
                     [this](const QString& action, const QString& parameter) { runAction(action, parameter); }});
    // The cycle may have ended an expired pause while it was being made, before these connections
    // existed, so the present state is read once by hand. The window is not there yet, and
    // makeMainWindow() fills its pill later.
    showBreakState();
    // A timed pause's end, a held break, resting: said in the tray, the pill and the title alike.
    connect(cycle_.get(), &BreakCycle::pauseChanged, this, &AppDelegate::showBreakState);
    connect(cycle_.get(), &BreakCycle::restingChanged, this, &AppDelegate::showBreakState);
    connect(cycle_.get(), &BreakCycle::holdChanged, this, &AppDelegate::showBreakState);
}

void AppDelegate::showBreakState()
{
    statusItem_->setPausedUntil(cycle_->timedPause().end());
    statusItem_->setResting(cycle_->isResting(), cycle_->restingUntil());
    statusItem_->setHold(cycle_->hold().held(), cycle_->hold().isEnabled());
    updatePill();
    updateStatusTitle();
}

void AppDelegate::followDesktop()
{
    // One status item: where the top bar shows its own, the tray icon goes.
    statusItem_->setTrayShown(!topBarShown());
    if (TopBar* topBar = desktop_.topBar.get()) {
        connect(topBar, &TopBar::changed, this, [this] {
            statusItem_->setTrayShown(!topBarShown());
            if (topBarShown() && mainWindow_)
                mainWindow_->dashboard()->setNotice(QString());
        });
    }
    if (Contrast* contrast = desktop_.contrast.get()) {
        // The signal reports only later changes, so the present value is applied first.
        setHighContrast(contrast->isHigh());
        connect(contrast, &Contrast::changed, this, [contrast] { setHighContrast(contrast->isHigh()); });
    }
}

void AppDelegate::makeMainWindow()
{
    mainWindow_ = new MainWindow(*store_, dashboardActions());
    mainWindow_->restoreFrame();
    // With the window as the context object, the connection ends when the window does, so the
    // lambda needs no null check.
    connect(deskSync_.get(), &DeskSync::changed, mainWindow_,
            [this] { mainWindow_->dashboard()->settingsPanel()->syncRows()->refresh(); });
    updatePill();
    connect(mainWindow_, &MainWindow::quitRequested, this, &AppDelegate::menuQuit);
    // The menu is rebuilt on each request, so the window's copy of the commands matches the
    // present state.
    mainWindow_->setTrayCommands([this] {
        statusItem_->buildMenu();
        return statusItem_->menu()->actions();
    });
}

void AppDelegate::showWhenStarted()
{
    // Without an uptime source the launch counts as one at login, so it does not bring up the
    // window by itself.
    const double uptime = desktop_.uptimeSeconds ? desktop_.uptimeSeconds() : 0;
    QTimer::singleShot(TRAY_GRACE_MS, this, &AppDelegate::adviseTopBar);
    // Passing true for the tray leaves a missing one to the branch below, which allows it time to
    // appear. With an uptime of 900 s the window is due after 600 ms; with 40 s, and not on a
    // first run, it comes only if there is still no tray after 5000 ms.
    if (showsWindowAtStart(store_->isFirstRun(), uptime, true)) {
        QTimer::singleShot(SHOW_DELAY_MS, this, &AppDelegate::showAtStart);
    } else if (!hasTray()) {
        // At login the panel's tray may come up after us: only a tray still missing a little
        // later means the window is the way in.
        QTimer::singleShot(TRAY_GRACE_MS, this, [this] {
            if (!hasTray())
                showPopover();
        });
    }
}

void AppDelegate::showAtStart()
{
    // A prompt asked for with the launch (`tarvolin --log-now`) keeps the keyboard: the window
    // comes up behind it, and Return still answers the prompt.
    const ViewHost* prompt = cycle_->prompt().panel();
    if (mainWindow_ && prompt && prompt->isVisible()) {
        mainWindow_->showBehind();
        return;
    }
    showPopover();
}

void AppDelegate::updatePill()
{
    if (!mainWindow_)
        return;
    const std::optional<HoldReason> held = cycle_->hold().held();
    const QString resting =
        cycle_->isResting() ? restingText(cycle_->restingUntil(), store_->currentTime()) : QString();
    mainWindow_->dashboard()->header()->setExtras(
        PillExtras{cycle_->timedPause().end(), held ? heldText(*held) : QString(), resting});
}

bool AppDelegate::hasTray() const
{
    // A top bar item counts as a tray, and so does a desktop that cannot tell. Only a probe that
    // answers no makes the window the way in.
    return topBarShown() || !desktop_.hasTray || desktop_.hasTray();
}

bool AppDelegate::topBarShown() const
{
    return desktop_.topBar && desktop_.topBar->isShown();
}

bool AppDelegate::showsWindowAtStart(bool firstRun, double uptimeSeconds, bool hasTray)
{
    // The limit is exclusive: exactly 180 s still counts as a start with the session.
    return firstRun || uptimeSeconds > LATE_LAUNCH_SECONDS || !hasTray;
}

void AppDelegate::updateStatusTitle()
{
    // After this turn: every change of a tick lands first, then one refresh reads them all. A
    // tick that changed only the idle seconds and the clock changes nothing shown.
    if (titleQueued_ || !statusItem_ || statusItem_->isUpToDate())
        return;
    titleQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the update, so a change made by update() or by a listener of
        // statusChanged() can queue another refresh.
        titleQueued_ = false;
        if (!statusItem_)
            return;
        statusItem_->update();
        emit statusChanged();
    });
}

void AppDelegate::adviseTopBar()
{
    const TopBar* topBar = desktop_.topBar.get();
    // The window is checked before the setting is written, so a run without one does not use up
    // the advice, which is given only while the setting is empty.
    if (!topBar || !topBar->canShow() || hasTray() || !UserSettings::text(UserSettings::TOP_BAR_ADVICE).isEmpty() ||
        !mainWindow_)
        return;
    UserSettings::setText(UserSettings::TOP_BAR_ADVICE, QStringLiteral("given"));
    mainWindow_->dashboard()->setNotice(
        tr("There is no tray here to keep Tarvolin in. To see today's reps in the top bar, turn on "
           "Tarvolin's GNOME Shell extension in the Extensions app, or with: gnome-extensions enable "
           "tarvolin@tarvolin.org"),
        QStringLiteral("gnome-extensions enable tarvolin@tarvolin.org"));
}

PublishedStatus AppDelegate::publishedStatus() const
{
    PublishedStatus status;
    // Before start() there is no status item, and the answer is a default status.
    if (!statusItem_)
        return status;
    const AppData& data = store_->data();
    const StatusExtras& extras = statusItem_->extras();
    // Data on the bus: whoever shows it lays it out (the tray's title has a blank before it).
    status.title = statusTitle(*store_).trimmed();
    status.toolTip = statusItem_->toolTip().split(QLatin1Char('\n'));
    status.reps = store_->total();
    status.goal = data.goal;
    status.next = store_->nextExercise().name;
    status.paused = data.paused;
    // A pause without an end leaves this empty while paused is true, which is how a reader tells
    // it from a timed one.
    status.pausedUntil = data.paused && extras.pausedUntil ? endText(*extras.pausedUntil) : QString();
    status.launchAtLogin = data.launchAtLogin;
    // The bus gets a key for the reason, whereas the pill shows heldText().
    status.held = extras.held ? holdReasonKey(*extras.held) : QString();
    static const QMap<StatusMenuEntry::Kind, QString> kinds{
        {StatusMenuEntry::Kind::Text, QStringLiteral("text")},
        {StatusMenuEntry::Kind::Command, QStringLiteral("command")},
        {StatusMenuEntry::Kind::Toggle, QStringLiteral("toggle")},
        {StatusMenuEntry::Kind::Separator, QStringLiteral("separator")}};
    for (const StatusMenuEntry& entry : statusMenu(*store_, extras)) {
        // A checked entry is sent as "toggle-on" whatever its kind; an unchecked toggle is sent as
        // "toggle".
        const QString kind = entry.checked ? QStringLiteral("toggle-on") : kinds.value(entry.kind);
        status.menu.append({kind, entry.label, entry.action, entry.parameter});
    }
    return status;
}

void AppDelegate::statusClicked()
{
    if (!mainWindow_)
        return;
    // A window that is open but behind others is raised; only a frontmost one is hidden.
    if (mainWindow_->isFrontmost())
        mainWindow_->hide();
    else
        mainWindow_->bringForward();
}

void AppDelegate::menuOpen()
{
    showPopover();
}

void AppDelegate::menuLog()
{
    askForPrompt(0);
}

void AppDelegate::askForPrompt(double awayMs)
{
    cycle_->askForPrompt(awayMs);
}

void AppDelegate::menuHold()
{
    // This switches holding on or off as a whole, not just for the break held now.
    cycle_->setHolding(!cycle_->hold().isEnabled());
}

// Goes through the cycle because BreakCycle::setPaused() forgets a timed end first, which a direct
// write to the store would skip.
void AppDelegate::menuPause()
{
    // Resuming ends a timed pause too; pausing from here lasts until it is turned off.
    cycle_->setPaused(!store_->data().paused);
}

void AppDelegate::menuLogin()
{
    setLogin(!store_->data().launchAtLogin);
}

void AppDelegate::menuQuit()
{
    emit quitRequested();
}

void AppDelegate::showPopover()
{
    if (mainWindow_)
        mainWindow_->bringForward();
}

bool AppDelegate::runAction(const QString& name, const QString& parameter)
{
    if (name == ACTION_PAUSE_FOR || name == ACTION_PAUSE_UNTIL) {
        const QDateTime now = store_->currentTime();
        const std::optional<QDateTime> end =
            name == ACTION_PAUSE_FOR ? pauseForEnd(parameter, now) : pauseUntilEnd(parameter, now);
        // An unreadable parameter leaves any present pause as it was.
        if (!end) {
            qCWarning(lcDelegate) << "ignored a timed pause it cannot read:" << name << parameter;
            return false;
        }
        cycle_->pauseUntil(*end);
    } else if (name == ACTION_SYNC_FOLDER) {
        // An empty parameter ends sharing just as SYNC_FOLDER_OFF does. The answer is
        // shareThrough()'s own, so a refused folder gives false although the name is known.
        return shareThrough(parameter == SYNC_FOLDER_OFF ? QString() : parameter);
    } else if (name == ACTION_LOG_NOW) {
        menuLog();
    } else if (name == ACTION_PAUSE || name == ACTION_RESUME) {
        // Pause and resume set a state, so repeating them is harmless, though a pause during a
        // timed one removes its end. Holding breaks and launching at login flip at each call
        // instead.
        cycle_->setPaused(name == ACTION_PAUSE);
    } else if (name == ACTION_SHOW) {
        showPopover();
    } else if (name == ACTION_HOLD_BREAKS) {
        menuHold();
    } else if (name == ACTION_LAUNCH_AT_LOGIN) {
        menuLogin();
    } else if (name == ACTION_QUIT) {
        menuQuit();
    } else {
        qCWarning(lcDelegate) << "ignored an unknown action:" << name;
        return false;
    }
    return true;
}

// A relative path is refused because it would be resolved against this process's working
// directory, not the asker's.
bool AppDelegate::shareThrough(const QString& folder)
{
    // Whoever asked (another launch, the bus) names a whole path to a folder that is there.
    if (!folder.isEmpty() && (!QFileInfo(folder).isAbsolute() || !QFileInfo(folder).isDir())) {
        qCWarning(lcDelegate).noquote() << "ignored a folder to share through that is not there:" << folder;
        return false;
    }
    const QString path = folder.isEmpty() ? QString() : QFileInfo(folder).absoluteFilePath();
    // Written before deskSync_ is checked, so a folder chosen before start() is kept and read
    // there.
    UserSettings::setText(UserSettings::SYNC_FOLDER, path);
    if (deskSync_)
        deskSync_->setFolder(path);
    return true;
}

void AppDelegate::setLogin(bool on)
{
    // The store keeps the wish even when the desktop refuses it, and start() tries the stored
    // value again.
    store_->setLaunchAtLogin(on);
    applyLoginItem(on);
}

void AppDelegate::applyLoginItem(bool on)
{
    LoginItem* item = desktop_.loginItem.get();
    // An item already in the wanted state is left alone, so start() can call this at every launch
    // without registering it again.
    if (!item || item->isRegistered() == on)
        return;
    QString error;
    if (on ? item->registerItem(&error) : item->unregisterItem(&error))
        return;
    qCWarning(lcLoginItem).noquote() << "login item change failed:" << error;
    if (desktop_.log)
        desktop_.log->write(QStringLiteral("Tarvolin: login item change failed: ") + error);
}

}  // namespace tarvolin
