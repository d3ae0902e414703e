// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/idle/dbus_idle_source.h"

#include <QDBusPendingCallWatcher>
#include <QMetaType>
#include <QVariant>

namespace tarvolin {

// Reads the idle time from a D-Bus service and hands it out in seconds without making the caller
// wait. A sample returns what an earlier answer left behind and starts the next question; the
// reply comes in through the event loop to take(), which updates the value, the failure count and
// with them the availability. From the change in that state it tells listeners that the first
// question has settled or that the service was lost.
IdleMethod mutterIdleMonitor()
{
    return {QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
            QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime")};
}

IdleMethod freedesktopScreenSaver()
{
    return {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
            QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("GetSessionIdleTime")};
}

DBusIdleSource::DBusIdleSource(QDBusConnection bus, IdleMethod method, DBusIdleTiming timing, QObject* parent)
    : IdleSource(parent), bus_(std::move(bus)), method_(std::move(method)), timing_(timing)
{
}

double DBusIdleSource::secondsSinceLastInput()
{
    // The reply can only come after this call has returned, so the value handed back below is from
    // an earlier question.
    ask();
    return isAvailable() ? last_ : 0;
}

bool DBusIdleSource::isAvailable() const
{
    // With the default limit of 15, the last value survives 14 failures in a row and the 15th ends
    // it. One good answer sets the count back to 0 and makes the source available again.
    return answered_ && failures_ < timing_.lostAfterFailures;
}

void DBusIdleSource::ask()
{
    if (asking_)
        return;
    asking_ = true;
    if (!bus_.isConnected()) {
        // No bus, no answer: it fails as a question that came back empty, in the event loop.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before take(), so that a slot run by its signals sees no question under
                // way and can ask again.
                asking_ = false;
                take(QDBusMessage());
            },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(method_.service, method_.path, method_.interface, method_.method);
    // Asking for the idle time is no reason to launch a screensaver.
    call.setAutoStartService(false);
    // The watcher is a child of this source, so a source destroyed while waiting takes its pending
    // answer with it.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, timeoutMs()), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        asking_ = false;
        take(finished->reply());
    });
}

void DBusIdleSource::take(const QDBusMessage& reply)
{
    // Both flags must be read before the reply changes the state. A failed first question settles
    // too; a good answer after it makes the source available without a signal.
    const bool first = !answered_ && failures_ == 0;
    const bool wasAvailable = isAvailable();
    if (const std::optional<double> seconds = idleSecondsFromReply(reply)) {
        last_ = *seconds;
        answered_ = true;
        failures_ = 0;
    } else {
        ++failures_;
    }
    if (first)
        emit settled();
    // A hiccup keeps the last value; a service that has gone must not freeze it.
    else if (wasAvailable && !isAvailable())
        emit lost();
}

std::optional<double> idleSecondsFromReply(const QDBusMessage& reply)
{
    // Error replies, timeouts among them, and the empty message used when there is no bus stop
    // here.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    const QVariant value = reply.arguments().constFirst();
    switch (value.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong: return double(value.toULongLong()) / 1000.0;
    case QMetaType::Int:
    case QMetaType::LongLong:
        // A negative time counts as a failed question, while 90500 becomes 90.5 seconds.
        if (value.toLongLong() < 0)
            return std::nullopt;
        return double(value.toLongLong()) / 1000.0;
    default: return std::nullopt;
    }
}

}  // namespace tarvolin
