// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/status_service.h"

#include "shell/platform/startup/single_instance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace tarvolin {

class StatusAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvolin.Tarvolin")
    Q_PROPERTY(QString Held READ held)

public:
    StatusAdaptor(SingleInstance& object, const StatusService& service)
        : QDBusAbstractAdaptor(&object), service_(service)
    {
    }
    QString held() const { return service_.held(); }

private:
    const StatusService& service_;
};

StatusService::StatusService(QDBusConnection bus, SingleInstance& instance) : bus_(std::move(bus))
{
    // The adaptor lives on the object the bus knows, and goes with this service.
    auto* adaptor = new StatusAdaptor(instance, *this);
    connect(this, &QObject::destroyed, adaptor, [adaptor] { delete adaptor; });
}

StatusService::~StatusService() = default;

void StatusService::setHeld(const QString& key)
{
    if (key == held_)
        return;
    held_ = key;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(SingleInstance::PATH),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    signal << QString::fromLatin1(INTERFACE) << QVariantMap{{QStringLiteral("Held"), held_}} << QStringList();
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
    const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

}  // namespace tarvolin

#include "status_service.moc"
