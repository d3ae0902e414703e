// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the running copy publishes on a private session bus: the status item's figures and menu,
// read by another connection as a top bar would, announced once per turn of the event loop, and
// left as they are by calls that try to change them.

#include "desktop_fixtures.h"
#include "shell/platform/startup/single_instance.h"
#include "shell/platform/status_service.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 10000;

// Two samples with different reps differ in title, tool tip, reps and menu, while goal and next
// stay the same. The change test relies on that split.
PublishedStatus sample(qint64 reps)
{
    PublishedStatus status;
    status.title = QStringLiteral(" %1/100").arg(reps);
    status.toolTip = QStringLiteral("%1/100\nTarvolin — next up: Squats").arg(reps);
    status.reps = reps;
    status.goal = 100;
    status.next = QStringLiteral("Squats");
    status.menu = {{QStringLiteral("text"), QStringLiteral("Today: %1 / 100 reps").arg(reps), {}, {}},
                   {QStringLiteral("separator"), {}, {}, {}},
                   {QStringLiteral("command"), QStringLiteral("Pause for 1 hour"), QStringLiteral("pause-for"),
                    QStringLiteral("1h")}};
    return status;
}

// Another program on the bus: it calls without blocking the copy, which answers from the
// test's own thread.
class Reader {
public:
    explicit Reader(QDBusConnection connection) : bus_(std::move(connection)) {}

    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(SingleInstance::SERVICE), QString::fromLatin1(SingleInstance::PATH), interface, method);
        message.setArguments(arguments);
        // The watcher lets the event loop run while the call is pending. A blocking call would
        // hold up the very thread that has to answer, and end in a timeout.
        QDBusPendingCallWatcher watcher(bus_.asyncCall(message, WAIT_MS));
        // On a timeout the caller gets a default message, which is neither a reply nor an error,
        // so the ErrorMessage check can't take silence for a refusal.
        if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, WAIT_MS))
            return {};
        return watcher.reply();
    }
    QVariant property(const QString& name)
    {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {QString::fromLatin1(StatusService::INTERFACE), name});
        // Get wraps its value in a D-Bus variant, which has to be taken off first. A reply without
        // one gives an invalid QVariant.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusConnection& bus() { return bus_; }

private:
    QDBusConnection bus_;
};

}  // namespace

// Qt Test calls init and cleanup around each test row, so every row gets its own bus with the
// service name free. The copy and its reader share one thread but use separate connections, so the
// values really travel over the bus.
class TestStatusService : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus_;

private slots:
    void init()
    {
        bus_ = std::make_unique<PrivateBus>();
        QVERIFY2(bus_->isRunning(), "dbus-daemon did not start");
    }
    void cleanup() { bus_.reset(); }

    void announcesChangesOncePerTurn()
    {
        QDBusConnection copyBus = bus_->connect();
        SingleInstance instance(copyBus);
        // Reader sends its calls to the SERVICE name, so this connection must hold it before
        // anything is read.
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        PublishedStatus now = sample(35);
        // The lambda reads now by reference: assigning to now alters the source, and refresh makes
        // the service look at it. now is declared first so that it outlives the service.
        StatusService service(copyBus, instance, [&now] { return now; });

        Reader reader(bus_->connect());
        QCOMPARE(reader.property(QStringLiteral("Title")).toString(), QStringLiteral(" 35/100"));
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 35);
        QCOMPARE(reader.property(QStringLiteral("Paused")).toBool(), false);
        const QDBusArgument menu = reader.property(QStringLiteral("Menu")).value<QDBusArgument>();
        QCOMPARE(menu.currentSignature(), QStringLiteral("a(ssss)"));
        QList<BusMenuItem> items;
        menu >> items;
        QCOMPARE(items, now.menu);

        QList<QVariantMap> announced;
        // An empty service name accepts any sender. The SLOT string is looked up by name, so
        // takeChange must keep this exact signature.
        QVERIFY(reader.bus().connect(QString(), QString::fromLatin1(SingleInstance::PATH),
                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("PropertiesChanged"), this, SLOT(takeChange(QDBusMessage))));
        // The subscription has to reach the bus before the first change, or its announcement could
        // be missed.
        flush(reader.bus());
        announced_ = &announced;

        // A set logged: three changes in one turn, one announcement of what differs.
        now = sample(47);
        // Control doesn't return to the event loop between these calls, so they must merge into
        // one signal carrying the last state: 47 reps and paused.
        service.refresh();
        service.refresh();
        now.paused = true;
        service.refresh();
        QVERIFY(QTest::qWaitFor([&] { return !announced.isEmpty(); }, WAIT_MS));
        QCOMPARE(announced.size(), 1);
        // Goal is still 100 and next still Squats, so neither may be listed.
        QCOMPARE(QSet<QString>(announced[0].keyBegin(), announced[0].keyEnd()),
                 (QSet<QString>{"Title", "ToolTip", "Reps", "Paused", "Menu"}));
        QCOMPARE(announced[0].value(QStringLiteral("Reps")).toLongLong(), 47);

        // Nothing changed: nothing said. A reply sent after the turn shows the signal would
        // have come before it.
        service.refresh();
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 47);
        flush(copyBus);
        QCoreApplication::processEvents();
        QCOMPARE(announced.size(), 1);
        // The list is local to this test, so the pointer is cleared before the list goes away.
        announced_ = nullptr;
    }

    void callsThatTryToChangeItChangeNothing_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        const QString status = QString::fromLatin1(StatusService::INTERFACE);
        // The value has the right type in this row and the next, so a refusal can't be put down to
        // a type mismatch.
        QTest::newRow("set a text") << properties << "Set"
                                    << QVariantList{status, "Title", QVariant::fromValue(QDBusVariant(" 999/1"))};
        QTest::newRow("set a flag") << properties << "Set"
                                    << QVariantList{status, "Paused", QVariant::fromValue(QDBusVariant(true))};
        QTest::newRow("set the figures with the wrong type")
            << properties << "Set" << QVariantList{status, "Reps", QVariant::fromValue(QDBusVariant("lots"))};
        QTest::newRow("a property it has not") << properties << "Get" << QVariantList{status, "Secret"};
        QTest::newRow("a method it has not") << status << "SetReps" << QVariantList{qlonglong(999)};
        QTest::newRow("an action with a number for its name")
            << "org.freedesktop.Application"
            << "ActivateAction" << QVariantList{42, QVariantList{}, QVariantMap{}};
        // The name alone is valid text, but the call lacks the parameters and the platform data,
        // so no action may be requested.
        QTest::newRow("an action without its arguments") << "org.freedesktop.Application"
                                                         << "ActivateAction" << QVariantList{"quit"};
    }
    void callsThatTryToChangeItChangeNothing()
    {
        QFETCH(QString, interface);
        QFETCH(QString, method);
        QFETCH(QVariantList, arguments);
        QDBusConnection copyBus = bus_->connect();
        SingleInstance instance(copyBus);
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        QStringList actions;
        connect(&instance, &SingleInstance::actionRequested, this, [&](const QString& name) { actions << name; });
        const PublishedStatus before = sample(35);
        StatusService service(copyBus, instance, [&before] { return before; });

        Reader reader(bus_->connect());
        const QDBusMessage reply = reader.call(interface, method, arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        service.refresh();
        QCOMPARE(reader.property(QStringLiteral("Title")).toString(), QStringLiteral(" 35/100"));
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 35);
        QCOMPARE(reader.property(QStringLiteral("Paused")).toBool(), false);
        QCOMPARE(service.status(), before);
        QVERIFY(actions.isEmpty());
    }

public slots:
    // As a public slot it isn't run as a test: Qt Test takes only private slots.
    void takeChange(const QDBusMessage& message)
    {
        // PropertiesChanged carries the interface name, then a map of changed values. Signals for
        // another interface, or sent while no test is collecting, are dropped.
        if (announced_ && message.arguments().value(0).toString() == QLatin1String(StatusService::INTERFACE))
            announced_->append(qdbus_cast<QVariantMap>(message.arguments().value(1)));
    }

private:
    QList<QVariantMap>* announced_ = nullptr;
};

QTEST_GUILESS_MAIN(TestStatusService)
#include "test_status_service.moc"
