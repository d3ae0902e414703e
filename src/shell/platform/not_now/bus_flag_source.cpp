// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/not_now/bus_flag_source.h"

#include "logging/logging.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace tarvolin {

namespace {

const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
// A notification server answers at once; a slow one is late, not wrong.
constexpr int ASK_TIMEOUT_MS = 5000;

// Tells a service that nobody owns from one that answers with an error: ask() clears the reason
// quietly for the first and goes through giveUp(), which logs, for the second.
bool isAbsence(const QDBusError& error)
{
    // Not running (yet): it is asked again when it comes.
    return error.type() == QDBusError::ServiceUnknown ||
           error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

}  // namespace

BusFlag notificationsInhibited()
{
    return {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Inhibited"),
            QStringLiteral("Do Not Disturb from the notification server's Inhibited")};
}

// Shares service and path with notificationsInhibited() and differs in the interface, so sources
// for both flags follow the same owner.
BusFlag dunstPaused()
{
    return {QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
            QStringLiteral("org.dunstproject.cmd0"), QStringLiteral("paused"),
            QStringLiteral("Do Not Disturb from dunst's paused")};
}

BusFlagSource::BusFlagSource(QDBusConnection bus, BusFlag flag, HoldReason reason, QObject* parent)
    : NotNowSource(parent), bus_(std::move(bus)), flag_(std::move(flag)), when_(reason)
{
    // Without a bus there is nobody to ask or to listen to: no watcher is made and the reason
    // stays unset.
    if (!bus_.isConnected())
        return;
    watcher_ = std::make_unique<QDBusServiceWatcher>(flag_.service, bus_, QDBusServiceWatcher::WatchForOwnerChange);
    connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& owner) {
                // A new server knows nothing of the old one's state.
                ++generation_;
                // Cleared before asking, so a hold does not outlive the server that set it, even
                // if the new one never answers. An empty owner means the name was given up, and
                // then there is nobody to ask.
                setReason(std::nullopt);
                if (!owner.isEmpty())
                    ask();
            });
    // Naming the service makes Qt follow its owner: nobody else can say the flag changed.
    bus_.connect(flag_.service, flag_.path, PROPERTIES, QStringLiteral("PropertiesChanged"), this,
                 SLOT(onPropertiesChanged(QString, QVariantMap, QStringList)));
    // Asked after the watcher and the signal are connected, so that a change made while the
    // question is under way is heard and outdates the answer.
    ask();
}

BusFlagSource::~BusFlagSource() = default;

void BusFlagSource::ask()
{
    QDBusMessage call = QDBusMessage::createMethodCall(flag_.service, flag_.path, PROPERTIES, QStringLiteral("Get"));
    call << flag_.interface << flag_.property;
    // Asking is no reason to start a notification server that is not running.
    call.setAutoStartService(false);
    asking_ = true;
    // The count as the question leaves. If it is sent at 3 and a PropertiesChanged signal raises
    // the count to 4, the answer finds 3 != 4 and is dropped, and the signal's value stands.
    const int generation = generation_;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, ASK_TIMEOUT_MS), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        asking_ = false;
        // A change heard since the question was sent is newer than its answer.
        if (generation != generation_)
            return;
        const QDBusMessage reply = done->reply();
        if (reply.type() != QDBusMessage::ReplyMessage) {
            const QDBusError error(reply);
            if (isAbsence(error))
                setReason(std::nullopt);
            else
                giveUp(error.message().isEmpty() ? error.name() : error.message());
            return;
        }
        // Get wraps its result in a variant, which is opened here. A reply without arguments gives
        // an invalid QVariant, which take() reports as "nothing".
        const QVariant value = reply.arguments().value(0);
        take(value.canConvert<QDBusVariant>() ? value.value<QDBusVariant>().variant() : value);
    });
}

void BusFlagSource::take(const QVariant& value)
{
    // No conversion is tried: the integer 1 or the string "true" is refused too, although QVariant
    // could turn either into a bool.
    if (value.metaType().id() != QMetaType::Bool)
        return giveUp(QStringLiteral("answered %1 rather than a boolean")
                          .arg(QString::fromLatin1(value.isValid() ? value.typeName() : "nothing")));
    setReason(value.toBool() ? std::optional(when_) : std::nullopt);
}

void BusFlagSource::giveUp(const QString& why)
{
    // A hold is released before anything else, so a property that becomes unreadable cannot keep
    // it. The source goes on listening all the same, and a later boolean sets the reason again;
    // only the log message is limited to one.
    setReason(std::nullopt);
    if (!logged_)
        qCInfo(lcNotNow).noquote() << flag_.label << "cannot be followed:" << why;
    logged_ = true;
}

void BusFlagSource::onPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                        const QStringList& invalidated)
{
    // The signal is shared by all interfaces on the path and names the one it is about in its
    // first argument.
    if (interface != flag_.interface)
        return;
    if (changed.contains(flag_.property)) {
        // The signal carries the new value, so no question is needed, and the raised count
        // discards an answer still on its way.
        ++generation_;
        take(changed.value(flag_.property));
    } else if (invalidated.contains(flag_.property)) {
        // Here the property is named without its new value, which has to be fetched. The count
        // goes up before ask() copies it; the other way round the fresh answer would look outdated
        // and be dropped.
        ++generation_;
        ask();
    }
}

}  // namespace tarvolin
