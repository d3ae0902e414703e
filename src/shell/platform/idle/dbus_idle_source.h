// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Idle time from a D-Bus service: GNOME's Mutter or the freedesktop ScreenSaver (KDE and others).

#include "shell/platform/idle/idle_source.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <optional>

namespace tarvolin {

// One D-Bus method that answers the idle time in milliseconds.
struct IdleMethod {
    QString service;
    QString path;
    QString interface;
    QString method;
};

// GNOME (X11 and Wayland): org.gnome.Mutter.IdleMonitor.GetIdletime, milliseconds as uint64.
IdleMethod mutterIdleMonitor();
// KDE and others: org.freedesktop.ScreenSaver.GetSessionIdleTime. The draft standard never fixed
// its unit; KDE answers milliseconds (its arguments are misleadingly named "seconds"), and KDE is
// the implementation that matters here, so the answer is read as milliseconds. Plasma on Wayland
// refuses the call, which makes the chooser move on.
IdleMethod freedesktopScreenSaver();

// How long a D-Bus idle question may stay unanswered before it counts as failed. The question is
// asynchronous: nothing waits for it.
inline constexpr int IDLE_QUERY_TIMEOUT_MS = 1000;
// How long the first question, at start-up, may take: the desktop is often busy at login, and a
// slow first answer must not leave the session without idle time.
inline constexpr int IDLE_PROBE_TIMEOUT_MS = 5000;
// How many samples in a row without a source, or with a D-Bus source that fails, before the
// services are probed again: about 30 s at the presence monitor's 2 s tick.
inline constexpr int IDLE_REPROBE_AFTER_SAMPLES = 15;

struct DBusIdleTiming {
    int firstTimeoutMs = IDLE_PROBE_TIMEOUT_MS;
    int timeoutMs = IDLE_QUERY_TIMEOUT_MS;
    // Failed questions in a row before the service counts as gone.
    int lostAfterFailures = IDLE_REPROBE_AFTER_SAMPLES;
};

// Asks a D-Bus service for the idle time without ever waiting for it: each sample hands back the
// latest answer (the last good one while the service fails, is late or has gone) and asks again.
// The answer comes in through the event loop, a moment later; a tick never blocks on the bus.
// Available from its first good answer until `lostAfterFailures` questions in a row have failed.
class DBusIdleSource : public IdleSource {
    Q_OBJECT
public:
    DBusIdleSource(QDBusConnection bus, IdleMethod method, DBusIdleTiming timing = {}, QObject* parent = nullptr);
    double secondsSinceLastInput() override;
    bool isAvailable() const override;
    bool isAsking() const override { return asking_; }
    // The service's name.
    QString name() const override { return method_.service; }
    // Asks, unless a question is under way.
    void ask();
    // The latest good answer, without asking.
    double latest() const { return last_; }
    // Questions that failed since the last good answer.
    int failuresInARow() const { return failures_; }
    const IdleMethod& method() const { return method_; }
    // How long the next question may take.
    int timeoutMs() const { return answered_ || failures_ > 0 ? timing_.timeoutMs : timing_.firstTimeoutMs; }

private:
    void take(const QDBusMessage& reply);

    QDBusConnection bus_;
    IdleMethod method_;
    DBusIdleTiming timing_;
    double last_ = 0;
    bool answered_ = false;
    bool asking_ = false;
    int failures_ = 0;
};

// The idle time in a D-Bus answer: milliseconds as a non-negative integer.
std::optional<double> idleSecondsFromReply(const QDBusMessage& reply);

}  // namespace tarvolin
