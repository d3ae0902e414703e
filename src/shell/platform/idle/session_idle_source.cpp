// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/idle/session_idle_source.h"

#include "logging/logging.h"

#include <algorithm>
#include <iterator>

namespace tarvolin {

namespace {

// Picks the session's idle source from an ordered list of candidates and swaps it when it is lost.
// Each candidate pairs a name with a function that opens a source; a probe goes down the list,
// takes the first source that is available and waits in the event loop for one that is still
// asking. The samples then go to the chosen source, and they also start new probes, after a loss
// or after enough samples without an available source.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

IdleCandidate busCandidate(const QDBusConnection& session, const IdleMethod& method, const IdleProbeTiming& timing)
{
    // The captures are copies, because the opener is kept in the list and runs again at later
    // probes. Only the first question's timeout differs between them: 5000 ms at start-up and 1000
    // ms afterwards, by default.
    return {method.service, [session, method, timing](int firstTimeoutMs) -> std::unique_ptr<IdleSource> {
                auto source = std::make_unique<DBusIdleSource>(
                    session, method, DBusIdleTiming{firstTimeoutMs, timing.queryTimeoutMs, timing.reprobeAfterSamples});
                // Asked before it is handed over: tryFrom() skips a source that is neither
                // available nor asking.
                source->ask();
                return source;
            }};
}

}  // namespace

std::vector<IdleCandidate> sessionIdleCandidates(const QDBusConnection& session, const IdleProbeTiming& timing)
{
    // The environment is read once, here, and the order of the list is the order of preference.
    // Later probes open the same candidates again.
    std::vector<IdleCandidate> candidates;
    candidates.push_back(busCandidate(session, mutterIdleMonitor(), timing));
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty())
        std::ranges::move(waylandIdleCandidates(wayland), std::back_inserter(candidates));
    candidates.push_back(busCandidate(session, freedesktopScreenSaver(), timing));
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && !waylandSession())
        std::ranges::move(x11IdleCandidates(display), std::back_inserter(candidates));
    return candidates;
}

SessionIdleSource::SessionIdleSource(std::vector<IdleCandidate> candidates, IdleProbeTiming timing, QObject* parent)
    : IdleSource(parent),
      candidates_(std::move(candidates)),
      timing_(timing),
      current_(std::make_unique<NullIdleSource>())
{
    // Once the event loop runs: start-up never waits on a busy desktop.
    probing_ = true;
    QMetaObject::invokeMethod(
        this, [this] { probe(timing_.probeTimeoutMs); }, Qt::QueuedConnection);
}

SessionIdleSource::SessionIdleSource(const QDBusConnection& session, IdleProbeTiming timing, QObject* parent)
    : SessionIdleSource(sessionIdleCandidates(session, timing), timing, parent)
{
}

bool SessionIdleSource::isAsking() const
{
    // Covers the time before the first probe too, as the constructor sets probing_ ahead of the
    // queued call.
    return probing_ || current_->isAsking();
}

void SessionIdleSource::probe(int timeoutMs)
{
    probing_ = true;
    // A loss reported by the old source is settled by this probe; left set, it would make the next
    // sample after the choice drop the new source.
    lost_ = false;
    probeTimeoutMs_ = timeoutMs;
    samplesSinceProbe_ = 0;
    tried_.clear();
    // The last value goes with its source: frozen above the threshold, it would keep the user
    // away for good.
    current_ = std::make_unique<NullIdleSource>();
    tryFrom(0);
}

void SessionIdleSource::tryFrom(std::size_t index)
{
    // Three outcomes for an opened source: available is chosen at once, asking is waited for, and
    // anything else is destroyed as the loop goes on.
    for (; index < candidates_.size(); ++index) {
        tried_ << candidates_[index].name;
        std::unique_ptr<IdleSource> source = candidates_[index].open(probeTimeoutMs_);
        if (!source)
            continue;
        if (source->isAvailable())
            return choose(std::move(source));
        if (!source->isAsking())
            continue;
        settling_ = std::move(source);
        connect(settling_.get(), &IdleSource::settled, this, [this, index] {
            // Moved out first, as tryFrom() may put the next candidate into settling_ and would
            // otherwise destroy the sender in the middle of its signal.
            std::unique_ptr<IdleSource> candidate = std::move(settling_);
            candidate->disconnect(this);
            if (candidate->isAvailable())
                return choose(std::move(candidate));
            // Gone once the slot returns: it is the very sender of this signal.
            candidate.release()->deleteLater();
            // Resumes behind the failed candidate: if index 0 did not answer, the loop starts
            // again at 1.
            tryFrom(index + 1);
        });
        return;
    }
    choose(std::make_unique<NullIdleSource>());
}

void SessionIdleSource::choose(std::unique_ptr<IdleSource> source)
{
    // Replacing the old source also ends its connection, so only the current one can set lost_.
    current_ = std::move(source);
    // Replaced at the next sample rather than at once: the source may be in the middle of a call.
    connect(current_.get(), &IdleSource::lost, this, [this] { lost_ = true; });
    probing_ = false;
    if (!announced_) {
        announced_ = true;
        qCInfo(lcIdle).noquote() << "idle time from" << name() << "(tried"
                                 << tried_.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    emit chosen();
}

double SessionIdleSource::secondsSinceLastInput()
{
    if (probing_)
        return 0;
    // Checked before availability, since a lost source is unavailable as well and would otherwise
    // wait for the sample count before being replaced.
    if (lost_) {
        probe(timing_.queryTimeoutMs);
        return 0;
    }
    if (!current_->isAvailable()) {
        // The count goes back to 0 only in probe(); with the default of 15, the fifteenth sample
        // without an available source starts one.
        if (++samplesSinceProbe_ >= timing_.reprobeAfterSamples)
            probe(timing_.queryTimeoutMs);
        return 0;
    }
    return current_->secondsSinceLastInput();
}

std::unique_ptr<IdleSource> makeIdleSource(const QDBusConnection& session)
{
    return std::make_unique<SessionIdleSource>(session);
}

}  // namespace tarvolin
