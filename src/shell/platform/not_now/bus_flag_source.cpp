// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/not_now/bus_flag_source.h"

#include "logging/logging.h"

#include <QDBusMessage>
#include <QDBusVariant>

namespace tarvolin {

namespace {

// Turns one boolean D-Bus property into a hold reason. The constructor subscribes to
// PropertiesChanged and asks for the current value with Get; replies and signalled values both end
// in take(), which sets or clears the reason. Anything but a boolean goes to giveUp(), which
// clears it too.
const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");

}  // namespace

BusFlag notificationsInhibited()
{
    return {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Inhibited"),
            QStringLiteral("Do Not Disturb from the notification server's Inhibited")};
}

BusFlag dunstPaused()
{
    return {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("paused"),
            QStringLiteral("Do Not Disturb from dunst's paused")};
}

BusFlagSource::BusFlagSource(QDBusConnection bus, BusFlag flag, HoldReason reason, QObject* parent)
    : NotNowSource(parent), flag_(std::move(flag)), when_(reason)
{
    QDBusMessage get = QDBusMessage::createMethodCall(flag_.service, flag_.path, PROPERTIES, QStringLiteral("Get"));
    get << flag_.interface << flag_.property;
    question_ = new BusQuestion(bus, get, this);
    // A value read from the previous owner says nothing about the next one, so the reason is
    // dropped.
    connect(question_, &BusQuestion::ownerChanged, this, [this] { setReason(std::nullopt); });
    connect(question_, &BusQuestion::answered, this, [this](const QDBusMessage& reply) {
        // Get wraps its result in a variant, unwrapped here; a reply without arguments gives an
        // invalid QVariant, which take() reports as "nothing".
        const QVariant value = reply.arguments().value(0);
        take(value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value);
    });
    connect(question_, &BusQuestion::unanswered, this, [this](bool absent, const QString& why) {
        // An absent service clears the reason without using up the single log line.
        if (absent)
            setReason(std::nullopt);
        else
            giveUp(why);
    });
    // Subscribed before the first question, so a change between the two is still heard.
    bus.connect(flag_.service, flag_.path, PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    question_->ask();
}

BusFlagSource::~BusFlagSource() = default;

bool BusFlagSource::isAsking() const
{
    return question_->isAsking();
}

void BusFlagSource::take(const QVariant& value)
{
    // toBool() converts other types as well and would read the string "no" as true, so the type is
    // checked first.
    if (value.metaType().id() != QMetaType::Bool)
        return giveUp(QStringLiteral("answered %1 rather than a boolean")
                          .arg(QString::fromLatin1(value.isValid() ? value.typeName() : "nothing")));
    setReason(value.toBool() ? std::optional(when_) : std::nullopt);
}

void BusFlagSource::giveUp(const QString& why)
{
    setReason(std::nullopt);
    if (!logged_)
        qCInfo(lcNotNow).noquote() << flag_.label << "cannot be followed:" << why;
    logged_ = true;
}

void BusFlagSource::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    // The signal is matched by path, which both flags share, so changes of other interfaces arrive
    // here too.
    if (interface != flag_.interface)
        return;
    if (changed.contains(flag_.property)) {
        question_->forget();
        take(changed.value(flag_.property));
    } else if (invalidated.contains(flag_.property)) {
        // An invalidated property comes by name only; its new value has to be fetched.
        question_->ask();
    }
}

}  // namespace tarvolin
