// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/status_service.h"

#include "shell/platform/startup/single_instance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QVariantMap>

namespace tarvolin {

// Writes the four strings inside one D-Bus structure. The field order is the wire format:
// operator>> has to read in the same order, and because all four are strings a mismatch would not
// fail but would put text in the wrong field.
QDBusArgument& operator<<(QDBusArgument& argument, const BusMenuItem& item)
{
    argument.beginStructure();
    argument << item.kind << item.label << item.action << item.parameter;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusMenuItem& item)
{
    argument.beginStructure();
    argument >> item.kind >> item.label >> item.action >> item.parameter;
    argument.endStructure();
    return argument;
}

// Answers property reads from the service's stored status and never calls the reader itself, so a
// Get on the bus costs no more than a copy. The properties carry no NOTIFY signal;
// StatusService::publish() builds PropertiesChanged by hand. A property added here therefore also
// needs a line in changes(), under exactly the same name, or its changes go unannounced.
class StatusAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tarvolin.Tarvolin")
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString ToolTip READ toolTip)
    Q_PROPERTY(qlonglong Reps READ reps)
    Q_PROPERTY(qlonglong Goal READ goal)
    Q_PROPERTY(QString Next READ next)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString PausedUntil READ pausedUntil)
    Q_PROPERTY(bool LaunchAtLogin READ launchAtLogin)
    Q_PROPERTY(QString Held READ held)
    Q_PROPERTY(QList<tarvolin::BusMenuItem> Menu READ menu)

public:
    // The parent is the instance and not the service, because Qt looks for adaptors among the
    // children of the object registered on the bus.
    StatusAdaptor(SingleInstance& object, const StatusService& service)
        : QDBusAbstractAdaptor(&object), service_(service)
    {
    }
    QString title() const { return service_.status().title; }
    QString toolTip() const { return service_.status().toolTip; }
    qlonglong reps() const { return service_.status().reps; }
    qlonglong goal() const { return service_.status().goal; }
    QString next() const { return service_.status().next; }
    bool paused() const { return service_.status().paused; }
    QString pausedUntil() const { return service_.status().pausedUntil; }
    bool launchAtLogin() const { return service_.status().launchAtLogin; }
    QString held() const { return service_.status().held; }
    QList<BusMenuItem> menu() const { return service_.status().menu; }

private:
    const StatusService& service_;
};

namespace {

// The properties that differ between two states, by their names on the bus.
QVariantMap changes(const PublishedStatus& before, const PublishedStatus& after)
{
    QVariantMap changed;
    // Takes the new value when the two differ. If only reps goes from 35 to 40, the result is the
    // single entry Reps = 40.
    const auto add = [&](const char* name, const auto& was, const auto& is) {
        if (was != is)
            changed.insert(QString::fromLatin1(name), QVariant::fromValue(is));
    };
    add("Title", before.title, after.title);
    add("ToolTip", before.toolTip, after.toolTip);
    add("Reps", qlonglong(before.reps), qlonglong(after.reps));
    add("Goal", qlonglong(before.goal), qlonglong(after.goal));
    add("Next", before.next, after.next);
    add("Paused", before.paused, after.paused);
    add("PausedUntil", before.pausedUntil, after.pausedUntil);
    add("LaunchAtLogin", before.launchAtLogin, after.launchAtLogin);
    add("Held", before.held, after.held);
    // Compared as a whole list, so one changed label sends the entire menu again.
    add("Menu", before.menu, after.menu);
    return changed;
}

}  // namespace

// Calls `read` once while constructing, so it must already be usable by then. The first state is
// in place before the adaptor exists, and it is the baseline for the first comparison in
// publish().
StatusService::StatusService(QDBusConnection bus, SingleInstance& instance, std::function<PublishedStatus()> read)
    : bus_(std::move(bus)), read_(std::move(read)), status_(read_())
{
    // Qt can put only registered types on the bus, and the list needs its own registration beside
    // that of its item.
    qDBusRegisterMetaType<BusMenuItem>();
    qDBusRegisterMetaType<QList<BusMenuItem>>();
    // The adaptor lives on the object the bus knows, and goes with this service.
    auto* adaptor = new StatusAdaptor(instance, *this);
    // The adaptor is also the context of this connection: if the instance goes first and takes its
    // child along, the connection goes too and nothing is deleted twice.
    connect(this, &QObject::destroyed, adaptor, [adaptor] { delete adaptor; });
}

StatusService::~StatusService() = default;

// Cheap to call repeatedly: calls made while a publish is queued fold into that one, which reads
// the state as it is when it runs.
void StatusService::refresh()
{
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &StatusService::publish, Qt::QueuedConnection);
}

void StatusService::publish()
{
    // Cleared before reading, so that a refresh() made during the read queues another pass and is
    // not swallowed.
    queued_ = false;
    PublishedStatus now = read_();
    const QVariantMap changed = changes(status_, now);
    // Stored before the signal goes out, so a client that reacts with a Get already sees the new
    // values.
    status_ = std::move(now);
    if (changed.isEmpty())
        return;
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(SingleInstance::PATH),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The last argument lists properties invalidated without a value; it is empty because each
    // changed value is sent along.
    signal << QString::fromLatin1(INTERFACE) << changed << QStringList();
    bus_.send(signal);
}

// Blocks the calling thread for up to `timeoutMs`. Callers must tell an empty string (a copy
// answered, no break held) from nullopt (no usable answer).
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
    // Get wraps its result in a variant, which is unpacked here. A reply without arguments yields
    // an invalid value, which the type check below turns into nullopt, so it is not mistaken for
    // "no break held".
    const QVariant value = reply.arguments().value(0).value<QDBusVariant>().variant();
    if (value.metaType().id() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

}  // namespace tarvolin

#include "status_service.moc"
