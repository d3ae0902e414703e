/*
 * Finds where the user's idle time can be read and delivers it in seconds. makeIdleSource() asks
 * the two D-Bus services in turn, then tries the X11 display, and hands out the first source that
 * works, or one that reports 0. The choice is made once: a D-Bus source that fails later repeats
 * its last good value and does not pass to another service.
 */
#include "shell/platform/idle_sources.h"

#include <QDBusMessage>
#include <QMetaType>
#include <QVariant>

namespace tarvolin {

IdleMethod mutterIdleMonitor()
{
    return {QStringLiteral("org.gnome.Mutter.IdleMonitor"),
            QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};
}

IdleMethod freedesktopScreenSaver()
{
    return {QStringLiteral("org.freedesktop.ScreenSaver"),
            QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime")};
}

DBusIdleSource::DBusIdleSource(QDBusConnection bus, IdleMethod method)
    : bus_(std::move(bus)), method_(std::move(method))
{
}

double DBusIdleSource::secondsSinceLastInput()
{
    if (const auto seconds = query())
        last_ = *seconds;
    return last_;
}

std::optional<double> DBusIdleSource::query()
{
    if (!bus_.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(method_.service, method_.path,
                                                       method_.interface, method_.method);
    // Asking for the idle time is no reason to launch a screensaver.
    call.setAutoStartService(false);
    // Block, not BlockWithGui: no event loop may run inside a tick.
    const QDBusMessage reply = bus_.call(call, QDBus::Block, IDLE_QUERY_TIMEOUT_MS);
    // Errors end here, a timeout among them, and so does a reply that carries more or fewer than
    // one value.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;

    const QVariant value = reply.arguments().constFirst();
    // Signed and unsigned integers of 32 or 64 bits are all read as milliseconds, so 2500 gives
    // 2.5. A negative number counts as no answer, as does any other type, such as a double or a
    // string.
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return double(value.toULongLong()) / 1000.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
        if (value.toLongLong() < 0)
            return std::nullopt;
        return double(value.toLongLong()) / 1000.0;
    default:
        return std::nullopt;
    }
}

namespace {

// Either sign is enough: a session whose type says wayland counts even when WAYLAND_DISPLAY is
// unset.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session)
{
    for (const IdleMethod& method : {mutterIdleMonitor(), freedesktopScreenSaver()}) {
        auto source = std::make_unique<DBusIdleSource>(session, method);
        // The answer only shows that the source works; its value is not kept in last_. Two
        // services that both run into the timeout hold the caller for 300 ms in all.
        if (source->query())
            return source;
    }
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && !waylandSession()) {
        if (auto source = XScreenSaverIdleSource::open(display))
            return source;
    }
    return std::make_unique<NullIdleSource>();
}

} // namespace tarvolin
