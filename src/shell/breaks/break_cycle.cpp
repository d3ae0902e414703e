// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/breaks/break_cycle.h"

#include "logging/logging.h"
#include "model/settings/user_settings.h"
#include "model/store.h"
#include "shell/platform/system_events.h"
#include "shell/platform/watching/watching.h"

namespace tarvolin {

const char* breakStateName(BreakState state)
{
    switch (state) {
    case BreakState::AtDesk: return "at desk";
    case BreakState::Away: return "away";
    case BreakState::Held: return "held";
    case BreakState::Asking: return "asking";
    case BreakState::Resting: return "resting";
    case BreakState::Paused: break;
    }
    return "paused";
}

BreakCycle::BreakCycle(Store& store, BreakInputs inputs, BreakTiming timing, QObject* parent)
    : QObject(parent),
      store_(store),
      prompt_(store, inputs.chime, inputs.focus),
      hold_(
          store, inputs.notNow, [this](double awayMs) { prompt_.showPrompt(awayMs); }, timing.settleMs),
      monitor_(
          store, inputs.idle, [this](double awayMs) { returned(awayMs); }, std::move(inputs.hideMainWindow)),
      timedPause_(store),
      rhythm_(WorkingRhythm::fromSettings())
{
    if (SystemEvents* events = inputs.events) {
        connect(events, &SystemEvents::screenLocked, &monitor_, &PresenceMonitor::markAway);
        connect(events, &SystemEvents::aboutToSleep, &monitor_, &PresenceMonitor::markAway);
    }
    followWatching(inputs.watching);
    timer_.setInterval(timing.tickMs);
    connect(&timer_, &QTimer::timeout, &monitor_, &PresenceMonitor::tick);
    // Every tick, so that an end that came during sleep is found at once on waking.
    connect(&timer_, &QTimer::timeout, &timedPause_, &TimedPause::check);
    connect(&hold_, &BreakHold::changed, this, &BreakCycle::holdChanged);
    connect(&timedPause_, &TimedPause::changed, this, &BreakCycle::pauseChanged);
    connect(&hold_, &BreakHold::changed, this, &BreakCycle::review);
    connect(&store_, &Store::changed, this, &BreakCycle::review);
    // An end that passed while Tarvolin was not running ends the pause before anything shows.
    timedPause_.check();
    resting_ = isResting();
    state_ = stateNow();
}

BreakCycle::~BreakCycle() = default;

void BreakCycle::start()
{
    timer_.start();
    monitor_.tick();
}

void BreakCycle::followWatching(WatchingSource* watching)
{
    if (!watching || !UserSettings::flag(UserSettings::WATCHING_IS_PRESENCE))
        return;
    monitor_.setWatching(watching->isWatching());
    connect(watching, &WatchingSource::changed, &monitor_,
            [this, watching] { monitor_.setWatching(watching->isWatching()); });
}

void BreakCycle::returned(double awayMs)
{
    // The state as last looked at: the absence that has just ended (the monitor reports returns
    // only from one, and none while asking or paused).
    // Outside the working rhythm an absence is no break, whatever came before.
    const BreakState at = isResting() && state_ != BreakState::Paused ? BreakState::Resting : state_;
    switch (at) {
    case BreakState::Asking:
    case BreakState::Resting:
    case BreakState::Paused: qCDebug(lcPresence) << "a return while" << breakStateName(at) << "raises nothing"; break;
    case BreakState::AtDesk:
    case BreakState::Away:
    case BreakState::Held:
        // An absence the user made with "Test it" is theirs to see at once; an earned one waits
        // while something says not now (and replaces a break already held).
        if (monitor_.isSimulatedReturn()) {
            askForPrompt(awayMs);
        } else {
            qCDebug(lcPresence) << "a break of" << awayMs / 1000 << "s earned";
            hold_.offer(awayMs);
        }
        break;
    }
}

void BreakCycle::askForPrompt(double awayMs)
{
    hold_.drop();
    prompt_.showPrompt(awayMs);
}

void BreakCycle::simulate()
{
    monitor_.simulate();
}

void BreakCycle::setPaused(bool paused)
{
    // Paused until turned off, or resumed: a timed pause ends either way. Setting it to what it
    // already is would still end an absence in progress.
    timedPause_.forget();
    if (store_.data().paused != paused)
        store_.setPaused(paused);
}

void BreakCycle::pauseUntil(const QDateTime& end)
{
    timedPause_.pauseUntil(end);
}

void BreakCycle::setHolding(bool on)
{
    hold_.setEnabled(on);
}

void BreakCycle::setRhythm(const WorkingRhythm& rhythm)
{
    if (rhythm == rhythm_)
        return;
    rhythm_ = rhythm;
    qCDebug(lcPresence).noquote() << "breaks asked for" << activeHoursText(rhythm.hours) << "on"
                                  << workdaysText(rhythm.workdays);
    emit restingChanged();
    review();
}

bool BreakCycle::isResting() const
{
    return !rhythm_.isActive(store_.currentTime());
}

std::optional<QDateTime> BreakCycle::restingUntil() const
{
    return rhythm_.activeAgain(store_.currentTime());
}

BreakState BreakCycle::stateNow() const
{
    if (store_.data().paused)
        return BreakState::Paused;
    // A break asked for just before the hours ended is still there to answer.
    if (store_.pending())
        return BreakState::Asking;
    if (resting_)
        return BreakState::Resting;
    if (store_.away())
        return BreakState::Away;
    if (hold_.held())
        return BreakState::Held;
    return BreakState::AtDesk;
}

void BreakCycle::review()
{
    // After this turn: every change one input made (a tick writes several) is looked at once.
    if (reviewQueued_)
        return;
    reviewQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        reviewQueued_ = false;
        const bool resting = isResting();
        if (resting != resting_) {
            resting_ = resting;
            // The hours begin while the user is away: as when a timed pause ends, the desk starts
            // again; an absence that goes on is measured afresh by the next tick.
            if (!resting && store_.away())
                store_.setAway(false);
            emit restingChanged();
        }
        const BreakState now = stateNow();
        if (now == state_)
            return;
        qCDebug(lcPresence).nospace() << "break: " << breakStateName(state_) << " -> " << breakStateName(now);
        state_ = now;
        emit stateChanged(now);
    });
}

}  // namespace tarvolin
