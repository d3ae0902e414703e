// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the keyboard-and-mouse idle time comes from: GNOME's Mutter, the freedesktop ScreenSaver
// service (KDE and others) or, on X11, the X Sync extension's idle counter (XScreenSaver's
// where a server has none), whichever the session offers.

#include "shell/presence_monitor.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

struct _XDisplay;
class QSocketNotifier;

namespace tarvolin {

// How long a D-Bus idle question may stay unanswered before it counts as failed. The question is
// asynchronous: nothing waits for it.
inline constexpr int IDLE_QUERY_TIMEOUT_MS = 1000;
// How long the probe at start-up waits for a service: the desktop is often busy at login, and a
// slow first answer must not leave the session without idle time.
inline constexpr int IDLE_PROBE_TIMEOUT_MS = 5000;
// How many samples in a row without a source, or with a D-Bus source that fails, before the
// services are probed again: about 30 s at the presence monitor's 2 s tick.
inline constexpr int IDLE_REPROBE_AFTER_SAMPLES = 15;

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
// refuses the call, which makes the factory move on.
IdleMethod freedesktopScreenSaver();

// Asks a D-Bus service for the idle time without ever waiting for it: each sample hands back the
// latest answer (the last good one while the service fails, is late or has gone) and asks again.
// The answer comes in through the event loop, a moment later; a tick never blocks on the bus.
class DBusIdleSource : public QObject, public IdleSource {
    Q_OBJECT
public:
    // A question gives up after timeoutMs.
    DBusIdleSource(QDBusConnection bus, IdleMethod method, int timeoutMs = IDLE_QUERY_TIMEOUT_MS,
                   QObject* parent = nullptr);
    double secondsSinceLastInput() override;
    // Asks, unless a question is under way.
    void ask();
    bool isAsking() const { return asking_; }
    // The latest good answer, without asking.
    double latest() const { return last_; }
    bool hasAnswered() const { return answered_; }
    // Questions that failed since the last good answer.
    int failuresInARow() const { return failures_; }
    const IdleMethod& method() const { return method_; }
    int timeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(int timeoutMs) { timeoutMs_ = timeoutMs; }

signals:
    // A question came back, with the idle time or not.
    void answered(bool good);

private:
    void take(const QDBusMessage& reply);

    QDBusConnection bus_;
    IdleMethod method_;
    int timeoutMs_;
    double last_ = 0;
    bool answered_ = false;
    bool asking_ = false;
    int failures_ = 0;
};

// The idle time in a D-Bus answer: milliseconds as a non-negative integer.
std::optional<double> idleSecondsFromReply(const QDBusMessage& reply);

// XScreenSaver's idle counter on an X11 display this source opens and owns.
class XScreenSaverIdleSource : public IdleSource {
public:
    // Nothing when the display cannot be opened or has no MIT-SCREEN-SAVER extension.
    static std::unique_ptr<XScreenSaverIdleSource> open(const QByteArray& displayName);
    ~XScreenSaverIdleSource() override;
    XScreenSaverIdleSource(const XScreenSaverIdleSource&) = delete;
    XScreenSaverIdleSource& operator=(const XScreenSaverIdleSource&) = delete;
    double secondsSinceLastInput() override;

private:
    explicit XScreenSaverIdleSource(_XDisplay* display);
    _XDisplay* display_;
    double last_ = 0;
};

// The X Sync extension's IDLETIME counter on an X11 display this source opens and owns. Rather
// than asking the server at every sample, it sets two alarms there: one when input has stopped
// for a second, one when it starts again. A sample is then answered from what the alarms said,
// without a round trip, and while nobody touches anything the server has nothing to tell us.
// Below that second the idle time reads 0.
class XSyncIdleSource : public IdleSource {
public:
    // Nothing when the display cannot be opened or its server keeps no IDLETIME counter.
    static std::unique_ptr<XSyncIdleSource> open(const QByteArray& displayName);
    ~XSyncIdleSource() override;
    XSyncIdleSource(const XSyncIdleSource&) = delete;
    XSyncIdleSource& operator=(const XSyncIdleSource&) = delete;
    double secondsSinceLastInput() override;

private:
    struct Alarms;
    XSyncIdleSource(_XDisplay* display, std::unique_ptr<Alarms> alarms);
    void readAlarms(bool fromConnection);

    _XDisplay* display_;
    std::unique_ptr<Alarms> alarms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    // Since when no input came in, on the steady clock; nothing while input comes in.
    std::optional<std::chrono::steady_clock::time_point> idleSince_;
};

// No idle time at all: only locks and sleep mark the user away.
class NullIdleSource : public IdleSource {
public:
    double secondsSinceLastInput() override { return 0; }
};

struct IdleProbeTiming {
    int probeTimeoutMs = IDLE_PROBE_TIMEOUT_MS; // the probe at start-up
    int queryTimeoutMs = IDLE_QUERY_TIMEOUT_MS; // every sample, and the probes between them
    int reprobeAfterSamples = IDLE_REPROBE_AFTER_SAMPLES;
};

// The session's idle time from the first source that answers, in this order: Mutter (GNOME,
// which speaks no idle protocol), the compositor's idle protocols when $WAYLAND_DISPLAY is set,
// the freedesktop ScreenSaver, X Sync or XScreenSaver on $DISPLAY (not in a Wayland session, where X11 sees
// only XWayland's input), and otherwise the null source. The choice is not final: without a
// source the services are probed again now and then, and a D-Bus service that keeps failing, or
// a compositor that has gone, is dropped, its last value with it, and the services probed again.
// The first choice is logged, with what was tried, so a user can tell what their desktop offers.
//
// The probe asks one source after the other without blocking: it starts once the event loop runs,
// and until a source is found the idle time reads 0.
class SessionIdleSource : public QObject, public IdleSource {
    Q_OBJECT
public:
    explicit SessionIdleSource(QDBusConnection session, IdleProbeTiming timing = {}, QObject* parent = nullptr);
    double secondsSinceLastInput() override;
    // The source samples come from now, and its name ("org.gnome.Mutter.IdleMonitor",
    // "ext_idle_notifier_v1", "X Sync IDLETIME", "XScreenSaver", "none"...).
    IdleSource& current() const { return *current_; }
    const QString& currentName() const { return currentName_; }
    const IdleProbeTiming& timing() const { return timing_; }
    // A probe is under way, or the current source's answer is on its way.
    bool isWaiting() const;

signals:
    // A probe chose a source.
    void chosen();

private:
    enum class Candidate { Mutter, Wayland, ScreenSaver, X11, None };
    void probe(int timeoutMs);
    void tryCandidate(Candidate candidate);
    void askBus(const IdleMethod& method, Candidate orElse);
    void choose(std::unique_ptr<IdleSource> source, const QString& name);

    QDBusConnection session_;
    IdleProbeTiming timing_;
    std::unique_ptr<IdleSource> current_;
    std::unique_ptr<DBusIdleSource> asking_;  // the D-Bus candidate of a probe under way
    QString currentName_;
    QStringList tried_;
    int probeTimeoutMs_ = 0;
    bool probing_ = false;
    bool announced_ = false;
    int samplesSinceProbe_ = 0; // without a source
};

// The session's idle source, with the production timing.
std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session);

} // namespace tarvolin
