// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/status_item.h"

#include "model/store.h"
#include "shell/command_line/actions.h"
#include "views/theme.h"

#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>

namespace tarvolin {

// Shows the store's progress as a tray icon, a tooltip and a context menu. The free functions turn
// the store and StatusExtras into texts and a list of StatusMenuEntry values, which StatusItem
// applies to the Qt objects. The setters for hold, pause and rest only record into extras_: the
// tooltip follows at the next update, the menu at the next buildMenu, which runs when the menu is
// about to show. shown_ and built_ remember what was applied last, so that unchanged parts are
// left alone. A chosen entry leaves through commands_.run with its action and parameter.
QString statusTitle(const Store& store)
{
    return QStringLiteral(" %1/%2").arg(store.total()).arg(store.data().goal);
}

QString statusToolTip(const Store& store, const StatusExtras& extras)
{
    // The first match wins, so a pause hides a rest: paused and resting at once reads as paused.
    // An end time is named only when one is known.
    if (store.data().paused && extras.pausedUntil)
        return StatusItem::tr("Tarvolin — paused until %1").arg(timeString(*extras.pausedUntil));
    if (store.data().paused)
        return StatusItem::tr("Tarvolin — paused");
    if (extras.resting && extras.restingUntil)
        return StatusItem::tr("Tarvolin — resting until %1")
            .arg(dayAndTimeText(*extras.restingUntil, store.currentTime()));
    if (extras.resting)
        return StatusItem::tr("Tarvolin — resting");
    return StatusItem::tr("Tarvolin — next up: %1").arg(store.nextExercise().name);
}

QString pausedUntilText(const QDateTime& end)
{
    return StatusItem::tr("Paused until %1").arg(timeString(end));
}

QString restingText(const std::optional<QDateTime>& until, const QDateTime& now)
{
    if (!until)
        return StatusItem::tr("Resting");
    return StatusItem::tr("Resting until %1").arg(dayAndTimeText(*until, now));
}

QString heldText(HoldReason reason)
{
    // There is no default, so a compiler that checks enum switches can point out a reason added
    // later. Do Not Disturb leaves the switch for the return below, which also gives every path a
    // text.
    switch (reason) {
    case HoldReason::Call: return StatusItem::tr("Break held: in a call");
    case HoldReason::Presenting: return StatusItem::tr("Break held: presenting");
    case HoldReason::DoNotDisturb: break;
    }
    return StatusItem::tr("Break held: Do Not Disturb");
}

StatusItem::StatusItem(const Store& store, Commands commands, QObject* parent)
    : QObject(parent),
      store_(store),
      commands_(std::move(commands)),
      menu_(std::make_unique<QMenu>()),
      tray_(new QSystemTrayIcon(this))
{
    styleMenu(menu_.get());
    menu_->setAccessibleName(QStringLiteral("Tarvolin"));
    menu_->installEventFilter(this);
    tray_->setContextMenu(menu_.get());
    // Trays that show the menu themselves (over D-Bus) may ask for it before the first opening.
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusItem::buildMenu);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click is a request to see the window, whatever the first click did.
        if (reason == QSystemTrayIcon::Trigger && commands_.clicked)
            commands_.clicked();
        else if (reason == QSystemTrayIcon::DoubleClick && commands_.open)
            commands_.open();
    });
    // Tooltip and menu are filled before the tray is shown, so it never appears without them.
    update();
    buildMenu();
    tray_->show();
}

bool StatusItem::eventFilter(QObject* watched, QEvent* event)
{
    // Open, the menu starts on its first command: the keyboard is in the menu, and a screen
    // reader, which hears of a popup only through the focus, reads where it is.
    if (watched == menu_.get() && event->type() == QEvent::Show) {
        // The filter runs before the menu has handled its own Show event, so the choice waits for
        // the next turn of the event loop. With the menu as context object, the call is dropped if
        // the menu is destroyed first.
        QTimer::singleShot(0, menu_.get(), [menu = menu_.get()] {
            for (QAction* action : menu->actions()) {
                // The lines at the top are disabled texts and a separator; skipping them lands on
                // "Open Tarvolin".
                if (action->isEnabled() && !action->isSeparator()) {
                    menu->setActiveAction(action);
                    return;
                }
            }
        });
    }
    return QObject::eventFilter(watched, event);
}

StatusItem::~StatusItem()
{
    // The icon goes before the menu it shows.
    delete tray_;
}

QString StatusItem::toolTip() const
{
    return tray_->toolTip();
}

// Copies the values out, because store_ is a live reference and update needs the earlier ones to
// compare with.
StatusItem::Shown StatusItem::Shown::of(const Store& store, const StatusExtras& extras)
{
    const AppData& data = store.data();
    return {store.total(),         data.goal,          data.paused, store.nextExercise().name,
            store.reps(data.next), data.launchAtLogin, extras};
}

void StatusItem::setTrayShown(bool shown)
{
    tray_->setVisible(shown);
}

void StatusItem::setHold(std::optional<HoldReason> held, bool enabled)
{
    extras_.held = held;
    // Independent of the reason above: this one sets the tick of the menu's hold switch.
    extras_.holding = enabled;
}

void StatusItem::setPausedUntil(const std::optional<QDateTime>& end)
{
    // May outlast the pause: the tooltip and the menu both look at the store's paused flag before
    // they use it.
    extras_.pausedUntil = end;
}

void StatusItem::setResting(bool resting, const std::optional<QDateTime>& until)
{
    extras_.resting = resting;
    // Dropped when the rest ends, so that an old end time cannot come back with the next rest.
    extras_.restingUntil = resting ? until : std::nullopt;
}

void StatusItem::update()
{
    title_ = statusTitle(store_);
    // The title starts with a space, which the tooltip does without: " 12/50" becomes "12/50" on
    // the first line, then the held reason if there is one, then the status.
    QString tip = title_.trimmed() + QLatin1Char('\n');
    if (extras_.held)
        tip += heldText(*extras_.held) + QLatin1Char('\n');
    tip += statusToolTip(store_, extras_);
    if (tray_->toolTip() != tip)
        tray_->setToolTip(tip);
    const Shown now = Shown::of(store_, extras_);
    // The icon is drawn from these three values alone; a new exercise name changes the tooltip but
    // not the icon.
    if (now.total != shown_.total || now.goal != shown_.goal || now.paused != shown_.paused)
        tray_->setIcon(progressIcon(now.total, now.goal, now.paused));
    // Stored last, since the comparison above needs the previous values.
    shown_ = now;
}

namespace {

StatusMenuEntry text(const QString& label)
{
    return {StatusMenuEntry::Kind::Text, label, {}, {}, false};
}

StatusMenuEntry command(const QString& label, QLatin1String action, const QString& parameter = {})
{
    return {StatusMenuEntry::Kind::Command, label, action, parameter, false};
}

StatusMenuEntry toggle(const QString& label, QLatin1String action, bool checked)
{
    return {StatusMenuEntry::Kind::Toggle, label, action, {}, checked};
}

StatusMenuEntry separator()
{
    return {StatusMenuEntry::Kind::Separator, {}, {}, {}, false};
}

}  // namespace

// Describes the menu as plain values, without touching Qt's menu, so that buildMenu can compare it
// with the one already built.
std::vector<StatusMenuEntry> statusMenu(const Store& store, const StatusExtras& extras)
{
    const AppData& data = store.data();
    std::vector<StatusMenuEntry> menu;
    if (extras.held)
        menu.push_back(text(heldText(*extras.held)));
    if (data.paused && extras.pausedUntil)
        menu.push_back(text(pausedUntilText(*extras.pausedUntil)));
    if (!data.paused && extras.resting)
        menu.push_back(text(restingText(extras.restingUntil, store.currentTime())));
    // The plural form follows the goal, not the total.
    menu.push_back(
        text(StatusItem::tr("Today: %1 / %2 reps", nullptr, plural(data.goal)).arg(store.total()).arg(data.goal)));
    // Both values go into one arg call: a "%2" inside an exercise name is then left as it is,
    // where a chained call would replace it.
    menu.push_back(text(
        StatusItem::tr("Next up: %1 (%2)").arg(store.nextExercise().name, QString::number(store.reps(data.next)))));
    menu.push_back(separator());
    menu.push_back(command(StatusItem::tr("Open Tarvolin"), ACTION_SHOW));
    menu.push_back(command(StatusItem::tr("Log a set now…"), ACTION_LOG_NOW));
    // The branches differ in length, one entry against three, so pausing or resuming makes
    // buildMenu start over.
    if (data.paused) {
        menu.push_back(command(StatusItem::tr("Resume reminders"), ACTION_RESUME));
    } else {
        menu.push_back(command(StatusItem::tr("Pause reminders"), ACTION_PAUSE));
        // Pauses that end by themselves, beside the one that lasts until it is turned off.
        menu.push_back(command(StatusItem::tr("Pause for 1 hour"), ACTION_PAUSE_FOR, QStringLiteral("1h")));
        menu.push_back(command(StatusItem::tr("Pause until tomorrow"), ACTION_PAUSE_UNTIL, QStringLiteral("tomorrow")));
    }
    // The two switches apart from the commands above them.
    menu.push_back(separator());
    menu.push_back(
        toggle(StatusItem::tr("Hold breaks during calls and Do Not Disturb"), ACTION_HOLD_BREAKS, extras.holding));
    menu.push_back(toggle(StatusItem::tr("Launch at login"), ACTION_LAUNCH_AT_LOGIN, data.launchAtLogin));
    menu.push_back(separator());
    menu.push_back(command(StatusItem::tr("Quit"), ACTION_QUIT));
    return menu;
}

void StatusItem::buildMenu()
{
    // A tray that shows the menu itself (over D-Bus) is told of every item added or changed:
    // the menu is made again only when its items are others, and otherwise changed in place.
    const std::vector<StatusMenuEntry> entries = statusMenu(store_, extras_);
    if (entries == built_)
        return;
    // Labels and ticks are left out because they can be changed in place. Kind, action and
    // parameter cannot: they are fixed in the QAction and its connection when it is made. Going
    // from 12 to 20 reps keeps the shape; a new "Break held" line does not.
    const auto sameShape = [&] {
        if (entries.size() != built_.size())
            return false;
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].kind != built_[i].kind || entries[i].action != built_[i].action ||
                entries[i].parameter != built_[i].parameter)
                return false;
        }
        return true;
    };
    if (sameShape()) {
        // Each entry, separators included, added exactly one action, so the same index fits both
        // lists.
        const QList<QAction*> actions = menu_->actions();
        for (size_t i = 0; i < entries.size(); ++i) {
            actions[qsizetype(i)]->setText(menuText(entries[i].label));
            actions[qsizetype(i)]->setChecked(entries[i].checked);
        }
        built_ = entries;
        return;
    }
    // Deletes the actions the menu owns, and their connections with them.
    menu_->clear();
    for (const StatusMenuEntry& entry : entries) {
        if (entry.kind == StatusMenuEntry::Kind::Separator) {
            menu_->addSeparator();
            continue;
        }
        QAction* added = menu_->addAction(menuText(entry.label));
        // Text lines only inform: disabled, they cannot be chosen, and the focus on opening passes
        // them by.
        added->setEnabled(entry.kind != StatusMenuEntry::Kind::Text);
        added->setCheckable(entry.kind == StatusMenuEntry::Kind::Toggle);
        added->setChecked(entry.checked);
        // Bound to triggered, which setChecked does not emit, so refreshing a tick never runs its
        // command. Action and parameter are copied because entries ends with this call.
        connect(added, &QAction::triggered, this, [this, action = entry.action, parameter = entry.parameter] {
            if (commands_.run)
                commands_.run(action, parameter);
        });
    }
    built_ = entries;
}

// Applied only on the way into a QAction, so entries and built_ keep the plain label: "Push &
// Pull" is handed over as "Push && Pull" and drawn with a single "&".
QString StatusItem::menuText(const QString& label)
{
    // A name is the user's: an "&" in it is no keyboard accelerator.
    return QString(label).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace tarvolin
