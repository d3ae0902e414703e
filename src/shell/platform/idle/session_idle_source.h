// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The session's idle time, from the first source that gives it: GNOME's Mutter (which speaks no
// idle protocol), the compositor's idle protocols when $WAYLAND_DISPLAY is set, the freedesktop
// ScreenSaver, X Sync or XScreenSaver on $DISPLAY (not in a Wayland session, where X11 sees only
// XWayland's input), and otherwise none.

#include "shell/platform/idle/dbus_idle_source.h"
#include "shell/platform/idle/idle_source.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace tarvolin {

struct IdleProbeTiming {
    int probeTimeoutMs = IDLE_PROBE_TIMEOUT_MS;  // the probe at start-up
    int queryTimeoutMs = IDLE_QUERY_TIMEOUT_MS;  // every sample, and the probes between them
    int reprobeAfterSamples = IDLE_REPROBE_AFTER_SAMPLES;
};

// A place the idle time may come from. `open` gives its source, or nothing when it cannot be
// had (no compositor there, no such extension); its first question may take `firstTimeoutMs`.
struct IdleCandidate {
    QString name;
    std::function<std::unique_ptr<IdleSource>(int firstTimeoutMs)> open;
};

// What the adapters built in offer (nothing where one was not built): the compositor's idle
// protocols on a Wayland display, X Sync and XScreenSaver on an X11 one.
std::vector<IdleCandidate> waylandIdleCandidates(const QByteArray& display);
std::vector<IdleCandidate> x11IdleCandidates(const QByteArray& display);

// What this session may offer, in the order above, as this build and the environment allow.
std::vector<IdleCandidate> sessionIdleCandidates(const QDBusConnection& session, const IdleProbeTiming& timing);

// Chooses among candidates by what their sources say of themselves, and keeps choosing: without
// a source the candidates are tried again now and then, and a source that is lost (a service that
// keeps failing, a compositor that has gone) is dropped, its last value with it, and the
// candidates tried again. The first choice is logged, with what was tried, so a user can tell
// what their desktop offers.
//
// The probe tries one candidate after the other without blocking: it starts once the event loop
// runs, and until a source is chosen the idle time reads 0.
class SessionIdleSource : public IdleSource {
    Q_OBJECT
public:
    SessionIdleSource(std::vector<IdleCandidate> candidates, IdleProbeTiming timing, QObject* parent = nullptr);
    // The session's own candidates.
    explicit SessionIdleSource(const QDBusConnection& session, IdleProbeTiming timing = {}, QObject* parent = nullptr);
    double secondsSinceLastInput() override;
    bool isAvailable() const override { return !probing_ && current_->isAvailable(); }
    // A probe is under way, or the current source's answer is on its way.
    bool isAsking() const override;
    QString name() const override { return current_->name(); }
    // The source samples come from now.
    IdleSource& current() const { return *current_; }
    const IdleProbeTiming& timing() const { return timing_; }
    // The names of the candidates the last probe tried.
    const QStringList& tried() const { return tried_; }

signals:
    // A probe chose a source.
    void chosen();

private:
    void probe(int timeoutMs);
    void tryFrom(std::size_t index);
    void choose(std::unique_ptr<IdleSource> source);

    std::vector<IdleCandidate> candidates_;
    IdleProbeTiming timing_;
    std::unique_ptr<IdleSource> current_;
    std::unique_ptr<IdleSource> settling_;  // the candidate of a probe under way, until it settles
    QStringList tried_;
    int probeTimeoutMs_ = 0;
    bool probing_ = false;
    bool lost_ = false;
    bool announced_ = false;
    int samplesSinceProbe_ = 0;  // without a source
};

// The session's idle source, with the production timing.
std::unique_ptr<IdleSource> makeIdleSource(const QDBusConnection& session);

}  // namespace tarvolin
