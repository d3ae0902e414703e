// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/breaks/presence_monitor.h"

#include "logging/logging.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvolin {

namespace {

constexpr double RETURN_SECONDS = 3.0;
constexpr qint64 SIMULATED_ABSENCE_SECONDS = 420;
constexpr double MAX_IDLE_SECONDS = 1e12;

// Seconds of idle time that make the user away. A hand-edited idleMin of 0 or below would turn
// every tick into an absence and raise a prompt every few seconds, so it counts as one minute;
// one too large to multiply means the idle time alone never makes the user away.
double awayThreshold(qint64 idleMin)
{
    if (idleMin > std::numeric_limits<qint64>::max() / 60)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(std::max<qint64>(idleMin, 1) * 60);
}

}  // namespace

PresenceMonitor::PresenceMonitor(Store& store, IdleSource& idle, std::function<void(double)> showPrompt,
                                 std::function<void()> hideMainWindow, QObject* parent)
    : QObject(parent),
      store_(store),
      idle_(idle),
      showPrompt_(std::move(showPrompt)),
      hideMainWindow_(std::move(hideMainWindow))
{
}

void PresenceMonitor::tick()
{
    store_.rollDay();
    double sample = idle_.secondsSinceLastInput();
    if (!std::isfinite(sample) || sample < 0)
        sample = 0;
    // Far beyond any threshold, and small enough to turn into milliseconds without overflow.
    sample = std::min(sample, MAX_IDLE_SECONDS);
    const QDateTime now = store_.currentTime();
    const double counted = countedIdle(sample, now);
    store_.setIdle(counted);
    store_.setNow(now);
    // A simulated absence ends with the first return, earned or not, or when a pause clears it.
    if (!store_.away())
        simulated_ = false;
    if (store_.data().paused || store_.pending())
        return;

    const double threshold = awayThreshold(store_.data().idleMin);
    if (!store_.away() && counted >= threshold) {
        store_.setAway(true);
        // The absence began at the last input (or the end of watching), not when it was noticed.
        store_.setAwayStart(now.addMSecs(-static_cast<qint64>(counted * 1000)));
        qCDebug(lcPresence) << "away after" << counted << "s idle";
    } else if (store_.away() && sample < RETURN_SECONDS) {
        // Only input ends an absence: a program keeping the screen on behind a lock is no return.
        store_.setAway(false);
        const double absence = static_cast<double>(store_.awayStart().msecsTo(now)) / 1000;
        qCDebug(lcPresence) << "back after" << absence << "s," << (absence >= threshold ? "a break" : "too short");
        if (absence >= threshold && showPrompt_)
            showPrompt_(absence * 1000);
        simulated_ = false;
    }
}

void PresenceMonitor::setWatching(bool watching)
{
    if (watching == watching_)
        return;
    watching_ = watching;
    if (!watching)
        watchingEnded_ = store_.currentTime();
    qCDebug(lcPresence) << (watching ? "watching: idle time does not count" : "watching ended");
}

double PresenceMonitor::countedIdle(double sample, const QDateTime& now) const
{
    if (watching_)
        return 0;
    if (!watchingEnded_)
        return sample;
    // A clock set back before the end counts nothing rather than a negative time.
    return std::clamp(static_cast<double>(watchingEnded_->msecsTo(now)) / 1000, 0.0, sample);
}

void PresenceMonitor::markAway()
{
    if (store_.away() || store_.data().paused || store_.pending())
        return;
    store_.setAway(true);
    store_.setAwayStart(store_.currentTime());
    qCDebug(lcPresence) << "away at once: the screen locked or the machine sleeps";
}

void PresenceMonitor::simulate()
{
    if (hideMainWindow_)
        hideMainWindow_();
    store_.setAway(true);
    store_.setAwayStart(store_.currentTime().addSecs(-SIMULATED_ABSENCE_SECONDS));
    simulated_ = true;
}

}  // namespace tarvolin
