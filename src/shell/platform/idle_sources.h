#pragma once
// Where the keyboard-and-mouse idle time comes from: GNOME's Mutter, the freedesktop ScreenSaver
// service (KDE and others) or the XScreenSaver extension on X11, whichever the session offers.

#include "shell/presence_monitor.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QString>

#include <memory>
#include <optional>

struct _XDisplay;

namespace tarvolin {

// How long one D-Bus idle query may hold up the main thread; a late answer is dropped and the
// last good value stands in.
inline constexpr int IDLE_QUERY_TIMEOUT_MS = 150;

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
    DBusIdleSource(QDBusConnection bus, IdleMethod method);
    // The latest answer, or the last good one when the service fails, is late or has gone.
    double secondsSinceLastInput() override;
    // One call; nothing when the service does not answer in time with a non-negative integer.
    std::optional<double> query();
    const IdleMethod& method() const { return method_; }

private:
    QDBusConnection bus_;
    IdleMethod method_;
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

// The first source that answers now, in this order: Mutter, the freedesktop ScreenSaver,
// XScreenSaver on $DISPLAY (not in a Wayland session, where X11 sees only XWayland's input),
// and otherwise the null source.
std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session);

} // namespace tarvolin
