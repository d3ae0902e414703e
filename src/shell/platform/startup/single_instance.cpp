#include "shell/platform/startup/single_instance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QVariantMap>

namespace tarvolin {

namespace {

// Long enough for a busy first copy to answer; the launch that waits has no window yet.
constexpr int HAND_OVER_TIMEOUT_MS = 5000;

}  // namespace

class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit ApplicationAdaptor(SingleInstance* owner) : QDBusAbstractAdaptor(owner), owner_(owner) {}

public slots:
    void Activate(const QVariantMap& platformData)
    {
        Q_UNUSED(platformData);
        emit owner_->activateRequested();
    }
    void Open(const QStringList& uris, const QVariantMap& platformData)
    {
        Q_UNUSED(uris);
        Q_UNUSED(platformData);
        emit owner_->activateRequested();
    }
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData)
    {
        Q_UNUSED(parameter);
        Q_UNUSED(platformData);
        emit owner_->actionRequested(name);
    }

private:
    SingleInstance* owner_;
};

SingleInstance::SingleInstance(QDBusConnection bus, QObject* parent) : QObject(parent), bus_(std::move(bus)) {}

SingleInstance::Claim SingleInstance::claim(const QString& action)
{
    if (!bus_.isConnected() || !bus_.interface())
        return Claim::NoBus;
    // The object first, so a launch that loses the race for the name finds someone to talk to.
    new ApplicationAdaptor(this);
    bus_.registerObject(QString::fromLatin1(PATH), this);
    const auto reply = bus_.interface()->registerService(QString::fromLatin1(SERVICE),
                                                         QDBusConnectionInterface::DontQueueService,
                                                         QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
        return Claim::First;

    bus_.unregisterObject(QString::fromLatin1(PATH));
    QDBusMessage call = action.isEmpty()
                            ? QDBusMessage::createMethodCall(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
                                                             QString::fromLatin1(INTERFACE), QStringLiteral("Activate"))
                            : QDBusMessage::createMethodCall(QString::fromLatin1(SERVICE), QString::fromLatin1(PATH),
                                                             QString::fromLatin1(INTERFACE),
                                                             QStringLiteral("ActivateAction"));
    if (action.isEmpty())
        call << QVariantMap();
    else
        call << action << QVariantList() << QVariantMap();
    // Answered or not, this copy ends: the name is taken, so another copy is running.
    QDBusPendingCall pending = bus_.asyncCall(call, HAND_OVER_TIMEOUT_MS);
    pending.waitForFinished();
    return Claim::HandedOver;
}

}  // namespace tarvolin

#include "single_instance.moc"
