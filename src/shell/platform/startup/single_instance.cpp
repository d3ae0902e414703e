// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/startup/single_instance.h"

#include "logging/logging.h"
#include "shell/platform/bus/bus_object.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>

namespace tarvolin {

namespace {

// Long enough for a busy first copy to answer; the launch that waits has no window yet.
constexpr int HAND_OVER_TIMEOUT_MS = 5000;

}  // namespace

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent)
    : QObject(parent), bus_(std::move(bus)), object_(new BusObject(this))
{
    connect(object_, &BusObject::activateRequested, this, &SingleInstance::activateRequested);
    connect(object_, &BusObject::actionRequested, this, &SingleInstance::actionRequested);
}

SingleInstance::Claim SingleInstance::claim(const QString& action, const QString& parameter)
{
    if (!bus_.isConnected() || !bus_.interface())
        return Claim::NoBus;
    // The object first, so a launch that loses the race for the name finds someone to talk to.
    object_->serve();
    bus_.registerObject(QString::fromLatin1(PATH), object_);
    // Twice at most: a copy that holds the name but does not answer may be quitting.
    bool answered = false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto reply =
            bus_.interface()->registerService(QString::fromLatin1(SERVICE), QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
        if (!reply.isValid()) {
            qCWarning(lcInstance) << "cannot check for a running copy:" << reply.error().message();
            return Claim::NoBus;
        }
        if (reply.value() == QDBusConnectionInterface::ServiceRegistered) {
            owner_ = true;
            return Claim::First;
        }
        if ((answered = handOver(action, parameter)))
            break;
    }
    bus_.unregisterObject(QString::fromLatin1(PATH));
    return answered ? Claim::HandedOver : Claim::NoAnswer;
}

bool SingleInstance::handOverOnly(const QString& action, const QString& parameter)
{
    return bus_.isConnected() && bus_.interface() &&
           bus_.interface()->isServiceRegistered(QString::fromLatin1(SERVICE)) && handOver(action, parameter);
}

bool SingleInstance::handOver(const QString& action, const QString& parameter)
{
    const QString method = action.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("ActivateAction");
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
                                                       QString::fromLatin1(INTERFACE), method);
    if (action.isEmpty())
        call << QVariantMap();
    else
        call << action << (parameter.isEmpty() ? QVariantList() : QVariantList{parameter}) << QVariantMap();
    // This launch has no window yet: waiting here holds up nothing.
    QDBusPendingCall pending = bus_.asyncCall(call, HAND_OVER_TIMEOUT_MS);
    pending.waitForFinished();
    if (pending.isError())
        qCWarning(lcInstance) << "the running copy did not answer:" << pending.error().message();
    return !pending.isError();
}

void SingleInstance::release()
{
    if (!owner_)
        return;
    owner_ = false;
    bus_.interface()->unregisterService(QString::fromLatin1(SERVICE));
    bus_.unregisterObject(QString::fromLatin1(PATH));
}

}  // namespace tarvolin
