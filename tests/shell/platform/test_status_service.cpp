// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the running copy publishes on a private session bus: the status item's figures and menu,
// read by another connection as a top bar would, announced once per turn of the event loop, and
// left as they are by calls that try to change them.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/startup/single_instance.h"
#include "shell/platform/status_service.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Runs a StatusService and a bus client in one thread on a private bus, and checks what the client
// can read, what it is told and what it cannot alter. Each test claims the instance on one
// connection before it builds the service there, then reads through a second connection, so the
// values really cross the bus. The service takes its figures from a callback, and a change to them
// is published by calling refresh(). Change signals come back through the takeChange slot into a
// list that one test lends it by pointer.
constexpr int WAIT_MS = 10000;

// Derives the title, tooltip, reps and first menu row from the one number, and leaves goal, next
// and paused alone. So sample(35) and sample(47) differ in exactly four fields, which the
// announcement test relies on.
PublishedStatus sample(qint64 reps)
{
    PublishedStatus status;
    status.title = QStringLiteral("%1/100").arg(reps);
    status.toolTip = {QStringLiteral("%1/100").arg(reps), QStringLiteral("Tarvolin — next up: Squats")};
    status.reps = reps;
    status.goal = 100;
    status.next = QStringLiteral("Squats");
    // Every row has four strings, empty where a kind has no use for them, because the menu travels
    // as a(ssss).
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

    // Waiting with qWaitFor keeps the event loop turning, and the service needs that loop to
    // answer. A blocking call would hold up the very thread that has to reply. On a local timeout
    // the result is a default message, whose type is neither ReplyMessage nor ErrorMessage, so a
    // test for either fails.
    QDBusMessage call(const QString& interface, const QString& method, const QVariantList& arguments)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(
            QString::fromLatin1(SingleInstance::SERVICE), QString::fromLatin1(SingleInstance::PATH), interface, method);
        message.setArguments(arguments);
        QDBusPendingCallWatcher watcher(bus_.asyncCall(message, WAIT_MS));
        if (!QTest::qWaitFor([&] { return watcher.isFinished(); }, WAIT_MS))
            return {};
        return watcher.reply();
    }
    // Get replies with one value wrapped in a variant, which is unwrapped here. A failed read ends
    // as an invalid QVariant, which converts to an empty string or 0 and so cannot pass for
    // "35/100" or 35.
    QVariant property(const QString& name)
    {
        const QDBusMessage reply = call(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                                        {QString::fromLatin1(StatusService::INTERFACE), name});
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    // Hands out the connection that also makes the calls. Signals and replies from the copy then
    // arrive in the order they were sent, so a reply can prove that no signal came before it.
    QDBusConnection& bus() { return bus_; }

private:
    QDBusConnection bus_;
};

// The members of an interface as an introspection document describes them, a line each:
// "property Title s read", "method ActivateAction in s, in av, in a{sv}".
QStringList members(const QString& xml, const QString& interface)
{
    // One pass with two pieces of state: inside is true within the wanted interface, and method
    // holds the name of the method element now open, empty otherwise. An arg that belongs to a
    // signal is skipped because method is empty there.
    QStringList found;
    QXmlStreamReader reader(xml);
    bool inside = false;
    QString method;
    QStringList arguments;
    // atEnd() is also true after a parse error, so broken XML ends the loop and yields the members
    // found up to that point.
    while (!reader.atEnd()) {
        reader.readNext();
        const QXmlStreamAttributes a = reader.attributes();
        if (reader.isStartElement() && reader.name() == QLatin1String("interface"))
            inside = a.value(QLatin1String("name")) == interface;
        else if (reader.isEndElement() && reader.name() == QLatin1String("interface"))
            inside = false;
        if (!inside)
            continue;
        if (reader.isStartElement() && reader.name() == QLatin1String("property")) {
            found << QStringLiteral("property %1 %2 %3")
                         .arg(a.value(QLatin1String("name")), a.value(QLatin1String("type")),
                              a.value(QLatin1String("access")));
        } else if (reader.isStartElement() && reader.name() == QLatin1String("method")) {
            method = a.value(QLatin1String("name")).toString();
            arguments.clear();
        } else if (reader.isStartElement() && reader.name() == QLatin1String("arg") && !method.isEmpty()) {
            // The direction is copied as written, with no default filled in, so two documents
            // match only if both state it alike.
            arguments << a.value(QLatin1String("direction")).toString() + QLatin1Char(' ') +
                             a.value(QLatin1String("type")).toString();
        } else if (reader.isEndElement() && reader.name() == QLatin1String("method")) {
            // The line is written at the end tag because the arguments are known only then.
            // Clearing the name stops later arg elements from being collected.
            found << QStringLiteral("method %1 %2").arg(method, arguments.join(QStringLiteral(", ")));
            method.clear();
        }
    }
    // Sorting makes the order of members in a document irrelevant, while the order of arguments
    // within a method still counts.
    found.sort();
    return found;
}

}  // namespace

class TestStatusService : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> bus_;

private slots:
    // QtTest runs this before each test function and again for each data row, so no name claimed
    // by an earlier row is left to spoil claim().
    void init()
    {
        bus_ = std::make_unique<PrivateBus>();
        QVERIFY2(bus_->isRunning(), "dbus-daemon did not start");
    }
    // Runs after the test function has returned, so its service and reader are destroyed while the
    // bus is still up.
    void cleanup() { bus_.reset(); }

    void announcesChangesOncePerTurn()
    {
        QDBusConnection copyBus = bus_->connect();
        SingleInstance instance(copyBus);
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        // Declared before the service, whose callback refers to it, so that it outlives the
        // service. Assigning to it publishes nothing until refresh() is called.
        PublishedStatus now = sample(35);
        StatusService service(copyBus, instance, [&now] { return now; });

        Reader reader(bus_->connect());
        QCOMPARE(reader.property(QStringLiteral("Title")).toString(), QStringLiteral("35/100"));
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 35);
        QCOMPARE(reader.property(QStringLiteral("Paused")).toBool(), false);
        // A list of structures arrives still packed as a QDBusArgument. The signature is checked
        // first because reading the items moves the argument's position on.
        const QDBusArgument menu = reader.property(QStringLiteral("Menu")).value<QDBusArgument>();
        QCOMPARE(menu.currentSignature(), QStringLiteral("a(ssss)"));
        QList<BusMenuItem> items;
        menu >> items;
        QCOMPARE(items, now.menu);

        QList<QVariantMap> announced;
        // The empty sender name accepts the signal from anyone on that path, and takeChange picks
        // out the interface.
        QVERIFY(reader.bus().connect(QString(), QString::fromLatin1(SingleInstance::PATH),
                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                     QStringLiteral("PropertiesChanged"), this, SLOT(takeChange(QDBusMessage))));
        // The subscription has to be in force at the bus before the first change, or the
        // announcement could be missed.
        flush(reader.bus());
        // takeChange drops what it gets while this pointer is null, so counting starts here.
        announced_ = &announced;

        // A set logged: three changes in one turn, one announcement of what differs.
        now = sample(47);
        service.refresh();
        service.refresh();
        // Set after two refreshes and still expected in the single announcement, so the figures
        // sent must be the latest ones and not those of the first call.
        now.paused = true;
        service.refresh();
        QVERIFY(QTest::qWaitFor([&] { return !announced.isEmpty(); }, WAIT_MS));
        QCOMPARE(announced.size(), 1);
        // Goal and next are equal in both samples and must not appear. The tooltip and menu do,
        // because their text holds the number: 35 became 47.
        QCOMPARE(QSet<QString>(announced[0].keyBegin(), announced[0].keyEnd()),
                 (QSet<QString>{"Title", "ToolTip", "Reps", "Paused", "Menu"}));
        QCOMPARE(announced[0].value(QStringLiteral("Reps")).toLongLong(), 47);

        // Nothing changed: nothing said. A reply sent after the turn shows the signal would
        // have come before it.
        service.refresh();
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 47);
        flush(copyBus);
        // Delivers a signal that has reached this process but still waits in the event queue,
        // before the count is taken again.
        QCoreApplication::processEvents();
        QCOMPARE(announced.size(), 1);
        // The list is a local of this function, so the pointer must not outlast it.
        announced_ = nullptr;
    }

    // The running copy answers what the installed XML says, member for member.
    void theBusAnswersWhatTheXmlSays()
    {
        QDBusConnection copyBus = bus_->connect();
        SingleInstance instance(copyBus);
        QCOMPARE(instance.claim(), SingleInstance::Claim::First);
        StatusService service(copyBus, instance, [] { return sample(35); });
        Reader reader(bus_->connect());
        // QtDBus builds this answer from the objects registered on the connection. It also
        // describes standard interfaces, so only the two named below are compared.
        const QDBusMessage reply =
            reader.call(QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"), {});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        const QString answered = reply.arguments().value(0).toString();
        QFile file(QStringLiteral(TARVOLIN_BUS_XML));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString described = QString::fromUtf8(file.readAll());
        for (const char* interface : {"org.tarvolin.Tarvolin", "org.freedesktop.Application"}) {
            const QStringList expected = members(described, QString::fromLatin1(interface));
            // Without this, a misspelt interface name would give two empty lists, which compare
            // equal.
            QVERIFY2(!expected.isEmpty(), interface);
            QCOMPARE(members(answered, QString::fromLatin1(interface)), expected);
        }
    }

    void callsThatTryToChangeItChangeNothing_data()
    {
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantList>("arguments");
        const QString properties = QStringLiteral("org.freedesktop.DBus.Properties");
        const QString status = QString::fromLatin1(StatusService::INTERFACE);
        // The value is wrapped in a QDBusVariant because Set takes a variant as its third
        // argument. A bare string would be refused for its signature before the property mattered.
        QTest::newRow("set a text") << properties << "Set"
                                    << QVariantList{status, "Title", QVariant::fromValue(QDBusVariant(" 999/1"))};
        QTest::newRow("set a flag") << properties << "Set"
                                    << QVariantList{status, "Paused", QVariant::fromValue(QDBusVariant(true))};
        QTest::newRow("set the figures with the wrong type")
            << properties << "Set" << QVariantList{status, "Reps", QVariant::fromValue(QDBusVariant("lots"))};
        QTest::newRow("a property it has not") << properties << "Get" << QVariantList{status, "Secret"};
        QTest::newRow("a method it has not") << status << "SetReps" << QVariantList{qlonglong(999)};
        // The empty list and map travel as av and a{sv}, so the first argument alone has the wrong
        // type.
        QTest::newRow("an action with a number for its name")
            << "org.freedesktop.Application"
            << "ActivateAction" << QVariantList{42, QVariantList{}, QVariantMap{}};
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
        // Records any action that gets through, since a malformed ActivateAction must be refused
        // without being acted on.
        connect(&instance, &SingleInstance::actionRequested, this, [&](const QString& name) { actions << name; });
        const PublishedStatus before = sample(35);
        StatusService service(copyBus, instance, [&before] { return before; });

        Reader reader(bus_->connect());
        const QDBusMessage reply = reader.call(interface, method, arguments);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        // Were any figure altered by the refused call, this would give the service the chance to
        // publish it before the reads below.
        service.refresh();
        QCOMPARE(reader.property(QStringLiteral("Title")).toString(), QStringLiteral("35/100"));
        QCOMPARE(reader.property(QStringLiteral("Reps")).toLongLong(), 35);
        QCOMPARE(reader.property(QStringLiteral("Paused")).toBool(), false);
        // Compares the whole struct, including fields not read over the bus above.
        QCOMPARE(service.status(), before);
        QVERIFY(actions.isEmpty());
    }

public slots:
    // Kept out of the private slots, which QtTest would run as tests. Argument 0 names the
    // interface and argument 1 holds the changed values, still packed, hence qdbus_cast.
    void takeChange(const QDBusMessage& message)
    {
        if (announced_ && message.arguments().value(0).toString() == QLatin1String(StatusService::INTERFACE))
            announced_->append(qdbus_cast<QVariantMap>(message.arguments().value(1)));
    }

private:
    QList<QVariantMap>* announced_ = nullptr;
};

QTEST_GUILESS_MAIN(TestStatusService)
#include "test_status_service.moc"
