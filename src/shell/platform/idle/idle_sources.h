#pragma once
// Where the keyboard-and-mouse idle time comes from: GNOME's Mutter, the freedesktop ScreenSaver
// service (KDE and others) or the XScreenSaver extension on X11, whichever the session offers.

#include "shell/presence_monitor.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct _XDisplay;

namespace tarvolin {

// How long one D-Bus idle query may hold up the main thread on a tick; a late answer is dropped
// and the last good value stands in.
inline constexpr int IDLE_QUERY_TIMEOUT_MS = 150;
// How long the probe at start-up waits for a service: the desktop is often busy at login, and a
// slow first answer must not leave the session without idle time.
inline constexpr int IDLE_PROBE_TIMEOUT_MS = 1000;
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

class DBusIdleSource : public IdleSource {
public:
    // Each call waits at most timeoutMs for its answer.
    DBusIdleSource(QDBusConnection bus, IdleMethod method, int timeoutMs = IDLE_QUERY_TIMEOUT_MS);
    // The latest answer, or the last good one when the service fails, is late or has gone.
    double secondsSinceLastInput() override;
    // One call; nothing when the service does not answer in time with a non-negative integer.
    std::optional<double> query();
    const IdleMethod& method() const { return method_; }
    int timeoutMs() const { return timeoutMs_; }

private:
    QDBusConnection bus_;
    IdleMethod method_;
    int timeoutMs_;
    double last_ = 0;
};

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
// the freedesktop ScreenSaver, XScreenSaver on $DISPLAY (not in a Wayland session, where X11 sees
// only XWayland's input), and otherwise the null source. The choice is not final: without a
// source the services are probed again now and then, and a D-Bus service that keeps failing, or
// a compositor that has gone, is dropped, its last value with it, and the services probed again.
// The first choice is logged, with what was tried, so a user can tell what their desktop offers.
class SessionIdleSource : public IdleSource {
public:
    explicit SessionIdleSource(QDBusConnection session, IdleProbeTiming timing = {});
    double secondsSinceLastInput() override;
    // The source samples come from now, and its name ("org.gnome.Mutter.IdleMonitor",
    // "ext_idle_notifier_v1", "XScreenSaver", "none"...).
    IdleSource& current() const { return *current_; }
    const QString& currentName() const { return currentName_; }
    const IdleProbeTiming& timing() const { return timing_; }

private:
    void probe(int timeoutMs);
    std::unique_ptr<IdleSource> firstAnswering(int timeoutMs, QStringList& tried);
    double sampleAfterProbe();

    QDBusConnection session_;
    IdleProbeTiming timing_;
    std::unique_ptr<IdleSource> current_;
    QString currentName_;
    bool announced_ = false;
    int samplesSinceProbe_ = 0; // without a source
    int failedSamples_ = 0;     // in a row, from a D-Bus source
    double lastGood_ = 0;
};

// The session's idle source, with the production timing.
std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session);

} // namespace tarvolin
