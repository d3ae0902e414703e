#include "shell/platform/idle/idle_sources.h"

#include "shell/platform/idle/wayland_idle_source.h"

#include <QDBusMessage>
#include <QLoggingCategory>
#include <QMetaType>
#include <QVariant>

namespace tarvolin {

namespace {
Q_LOGGING_CATEGORY(lcIdle, "tarvolin.idle")
}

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

DBusIdleSource::DBusIdleSource(QDBusConnection bus, IdleMethod method, int timeoutMs)
    : bus_(std::move(bus)), method_(std::move(method)), timeoutMs_(timeoutMs)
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
    const QDBusMessage reply = bus_.call(call, QDBus::Block, timeoutMs_);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;

    const QVariant value = reply.arguments().constFirst();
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

bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland");
}

} // namespace

SessionIdleSource::SessionIdleSource(QDBusConnection session, IdleProbeTiming timing)
    : session_(std::move(session)), timing_(timing)
{
    probe(timing_.probeTimeoutMs);
}

void SessionIdleSource::probe(int timeoutMs)
{
    samplesSinceProbe_ = 0;
    failedSamples_ = 0;
    lastGood_ = 0;
    QStringList tried;
    current_ = firstAnswering(timeoutMs, tried);
    if (!announced_) {
        announced_ = true;
        qCInfo(lcIdle).noquote() << "idle time from" << currentName_ << "(tried" << tried.join(QStringLiteral(", "))
                                 + QLatin1Char(')');
    }
}

std::unique_ptr<IdleSource> SessionIdleSource::firstAnswering(int timeoutMs, QStringList& tried)
{
    const auto dbus = [&](const IdleMethod& method) -> std::unique_ptr<IdleSource> {
        tried << method.service;
        const auto seconds = DBusIdleSource(session_, method, timeoutMs).query();
        if (!seconds)
            return nullptr;
        currentName_ = method.service;
        lastGood_ = *seconds;
        // Samples keep the tick's bound, whatever the probe waited.
        return std::make_unique<DBusIdleSource>(session_, method, timing_.queryTimeoutMs);
    };
    if (auto mutter = dbus(mutterIdleMonitor()))
        return mutter;
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (!wayland.isEmpty()) {
        tried << QStringLiteral("Wayland idle protocols");
        if (auto compositor = WaylandIdleSource::open(wayland)) {
            currentName_ = compositor->protocol();
            return compositor;
        }
    }
    if (auto screenSaver = dbus(freedesktopScreenSaver()))
        return screenSaver;
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty() && !waylandSession()) {
        tried << QStringLiteral("XScreenSaver");
        if (auto source = XScreenSaverIdleSource::open(display)) {
            currentName_ = QStringLiteral("XScreenSaver");
            return source;
        }
    }
    currentName_ = QStringLiteral("none");
    return std::make_unique<NullIdleSource>();
}

double SessionIdleSource::secondsSinceLastInput()
{
    if (dynamic_cast<NullIdleSource*>(current_.get())) {
        if (++samplesSinceProbe_ < timing_.reprobeAfterSamples)
            return 0;
        // Probes from here on run inside a tick, so they keep its bound.
        probe(timing_.queryTimeoutMs);
        return sampleAfterProbe();
    }
    if (auto* compositor = dynamic_cast<WaylandIdleSource*>(current_.get()); compositor && !compositor->isConnected()) {
        probe(timing_.queryTimeoutMs);
        return sampleAfterProbe();
    }
    auto* dbus = dynamic_cast<DBusIdleSource*>(current_.get());
    if (!dbus)
        return current_->secondsSinceLastInput();
    if (const auto seconds = dbus->query()) {
        failedSamples_ = 0;
        lastGood_ = *seconds;
        return lastGood_;
    }
    // A hiccup keeps the last value; a service that has gone must not freeze it, or the user
    // would stay away for good.
    if (++failedSamples_ < timing_.reprobeAfterSamples)
        return lastGood_;
    probe(timing_.queryTimeoutMs);
    return sampleAfterProbe();
}

double SessionIdleSource::sampleAfterProbe()
{
    // A D-Bus service has just answered the probe; asking again would only block twice.
    return dynamic_cast<DBusIdleSource*>(current_.get()) ? lastGood_
                                                          : current_->secondsSinceLastInput();
}

std::unique_ptr<IdleSource> makeIdleSource(QDBusConnection session)
{
    return std::make_unique<SessionIdleSource>(std::move(session));
}

} // namespace tarvolin
