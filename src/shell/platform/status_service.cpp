// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/status_service.h"

#include "shell/platform/startup/single_instance.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace tarvolin {

namespace {

// The properties that differ between two states, by their names on the bus.
QVariantMap changes(const PublishedStatus& before, const PublishedStatus& after)
{
    QVariantMap changed;
    // Each value goes in under its own C++ type, which decides its type on the bus. If only reps
    // went from 3 to 4, the map holds just "Reps" with 4.
    const auto add = [&](const char* name, const auto& was, const auto& is) {
        if (was != is)
            changed.insert(QString::fromLatin1(name), QVariant::fromValue(is));
    };
    add("Title", before.title, after.title);
    add("ToolTip", before.toolTip, after.toolTip);
    // The cast fixes both counts as 64-bit integers on the bus, whatever integer type the struct
    // keeps.
    add("Reps", qlonglong(before.reps), qlonglong(after.reps));
    add("Goal", qlonglong(before.goal), qlonglong(after.goal));
    add("Next", before.next, after.next);
    add("Paused", before.paused, after.paused);
    add("PausedUntil", before.pausedUntil, after.pausedUntil);
    add("LaunchAtLogin", before.launchAtLogin, after.launchAtLogin);
    add("Held", before.held, after.held);
    add("Menu", before.menu, after.menu);
    return changed;
}

}  // namespace

StatusService::StatusService(QDBusConnection bus, SingleInstance& instance, std::function<PublishedStatus()> read)
    : bus_(std::move(bus)), object_(instance.object()), read_(std::move(read))
{
    // The callback already runs here, so whatever it reads must exist before this object is built.
    // Nothing is announced: this state is the base for the first comparison.
    object_.setStatus(read_());
}

StatusService::~StatusService() = default;

void StatusService::refresh()
{
    // Three calls in one turn of the event loop lead to one publish(), which reads the state as it
    // is by then.
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &StatusService::publish, Qt::QueuedConnection);
}

void StatusService::publish()
{
    // Cleared before reading, so a refresh() that comes during the read or later queues another
    // turn.
    queued_ = false;
    PublishedStatus now = read_();
    // Compared before setStatus() replaces the old state, and stored before the signal goes out,
    // so a program that asks on hearing it gets the new values.
    const QVariantMap changed = changes(object_.status(), now);
    object_.setStatus(std::move(now));
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(SingleInstance::PATH),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The last list names properties changed without their value; it is empty because the new
    // values are sent along.
    signal << QString::fromLatin1(INTERFACE) << changed << QStringList();
    bus_.send(signal);
}

std::optional<QString> askRunningCopyHeld(QDBusConnection bus, int timeoutMs)
{
    if (!bus.isConnected())
        return std::nullopt;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(SingleInstance::SERVICE), QString::fromLatin1(SingleInstance::PATH),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QString::fromLatin1(StatusService::INTERFACE) << QStringLiteral("Held");
    // Asking is no reason to start a copy.
    call.setAutoStartService(false);
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return std::nullopt;
    // Get wraps its result in a variant. A reply without arguments gives an invalid value here,
    // which the type check below turns away.
    const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

}  // namespace tarvolin
