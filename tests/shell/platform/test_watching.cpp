// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What says the user is watching, against stand-ins on a private bus that answer as the desktops
// do: GNOME's session manager, KDE's power management, logind on a bus standing in for the
// system's. Each source follows its service as it appears, goes and comes back, asks only when
// its signals say the inhibitors changed, and says nothing when it cannot tell.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/fixtures/power_devil.h"
#include "shell/platform/watching/bus_inhibitor_source.h"
#include "util/waits.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");
const QString LOGIND_MANAGER = QStringLiteral("org.freedesktop.login1.Manager");

// One of KDE's inhibitions as InhibitionsChanged lists them: the program and its reason.
struct Inhibition {
    QString application;
    QString reason;
};

QDBusArgument& operator<<(QDBusArgument& argument, const Inhibition& inhibition)
{
    argument.beginStructure();
    argument << inhibition.application << inhibition.reason;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, Inhibition& inhibition)
{
    argument.beginStructure();
    argument >> inhibition.application >> inhibition.reason;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(Inhibition)

namespace {

enum class Desktop { Gnome, Kde, Logind };

InhibitorQuery queryOf(Desktop desktop)
{
    switch (desktop) {
    case Desktop::Gnome: return gnomeSessionInhibitors();
    case Desktop::Kde: return kdePowerManagementInhibitors();
    case Desktop::Logind: break;
    }
    return logindIdleInhibitors();
}

// What the service answers while an inhibitor is held (or not).
QVariant answer(Desktop desktop, bool held)
{
    if (desktop != Desktop::Logind)
        return held;
    return QVariant::fromValue(QDBusVariant(held ? QStringLiteral("handle-lid-switch:idle:sleep")
                                                 : QStringLiteral("handle-lid-switch:sleep")));
}

// The signal the service sends when an inhibitor comes or goes.
void announce(Desktop desktop, FakeService& service, bool held)
{
    const InhibitorQuery query = queryOf(desktop);
    switch (desktop) {
    case Desktop::Gnome:
        service.emitSignal(query.path, query.signalInterface,
                           held ? QStringLiteral("InhibitorAdded") : QStringLiteral("InhibitorRemoved"),
                           {QVariant::fromValue(QDBusObjectPath("/org/gnome/SessionManager/Inhibitor7"))});
        return;
    case Desktop::Kde: {
        const QList<Inhibition> added{{QStringLiteral("Videos"), QStringLiteral("Playing a video")}};
        service.emitSignal(query.path, query.signalInterface, QStringLiteral("InhibitionsChanged"),
                           {QVariant::fromValue(held ? added : QList<Inhibition>()),
                            held ? QStringList() : QStringList{QStringLiteral("Videos")}});
        return;
    }
    case Desktop::Logind:
        service.emitSignal(
            query.path, PROPERTIES, QStringLiteral("PropertiesChanged"),
            {LOGIND_MANAGER, QVariantMap{{QStringLiteral("BlockInhibited"), answer(desktop, held)}}, QStringList()});
        return;
    }
}

}  // namespace

class WatchingSourcesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qDBusRegisterMetaType<Inhibition>();
        qDBusRegisterMetaType<QList<Inhibition>>();
    }

    void desktops_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QVariantList>("asked");  // the question's arguments
        QTest::newRow("GNOME's session manager") << Desktop::Gnome << QVariantList{8u};
        QTest::newRow("KDE's power management") << Desktop::Kde << QVariantList{4u};
        QTest::newRow("logind") << Desktop::Logind << QVariantList{LOGIND_MANAGER, QStringLiteral("BlockInhibited")};
    }
    // Not there at start: nobody watching. Then the service comes, an inhibitor is taken and let
    // go, the service goes while one is held, and comes back holding it.
    void desktops()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QVariantList, asked);
        const InhibitorQuery query = queryOf(desktop);
        PrivateBus bus;
        QVERIFY(bus.isRunning());
        BusInhibitorSource source(bus.connect(), query);
        WAIT_FOR(source.hasSettled());
        QVERIFY(!source.answers());
        QVERIFY(!source.isWatching());

        FakeService service(bus, query.service);
        service.answer(query.path, query.interface, query.method, answer(desktop, false));
        WAIT_FOR(service.calls(query.method) == 1);
        QCOMPARE(service.lastArguments(query.method), asked);
        WAIT_FOR(!source.isAsking());
        QVERIFY(source.answers());
        QVERIFY(!source.isWatching());

        service.answer(query.path, query.interface, query.method, answer(desktop, true));
        announce(desktop, service, true);
        WAIT_FOR(source.isWatching());
        service.answer(query.path, query.interface, query.method, answer(desktop, false));
        announce(desktop, service, false);
        WAIT_FOR(!source.isWatching());

        service.answer(query.path, query.interface, query.method, answer(desktop, true));
        announce(desktop, service, true);
        WAIT_FOR(source.isWatching());
        service.leave();
        WAIT_FOR(!source.isWatching());
        service.join();
        WAIT_FOR(source.isWatching());
    }

    // logind's Manager changes other properties too: only BlockInhibited asks again. And a
    // program that is not logind saying it changed asks nothing.
    void logindAsksOnlyWhenTheBlocksChange()
    {
        const InhibitorQuery query = logindIdleInhibitors();
        PrivateBus bus;
        FakeService logind(bus, query.service);
        logind.answer(query.path, query.interface, query.method, answer(Desktop::Logind, false));
        BusInhibitorSource source(bus.connect(), query);
        WAIT_FOR(logind.calls(query.method) == 1);
        logind.emitSignal(query.path, PROPERTIES, QStringLiteral("PropertiesChanged"),
                          {LOGIND_MANAGER, QVariantMap{{QStringLiteral("IdleHint"), true}}, QStringList()});
        FakeService impostor(bus, QStringLiteral("org.example.Impostor"));
        announce(Desktop::Logind, impostor, true);
        SignalProbe probe(bus.connect());
        QVERIFY(probe.drain(logind));
        QVERIFY(probe.drain(impostor));
        QCOMPARE(logind.calls(query.method), 1);
        logind.emitSignal(query.path, PROPERTIES, QStringLiteral("PropertiesChanged"),
                          {LOGIND_MANAGER, QVariantMap(), QStringList{QStringLiteral("BlockInhibited")}});
        WAIT_FOR(logind.calls(query.method) == 2);
    }

    void aServiceThatCannotTellSaysNobodyWatches_data()
    {
        QTest::addColumn<Desktop>("desktop");
        QTest::addColumn<QVariant>("reply");  // invalid: the call fails
        QTest::newRow("GNOME: fails") << Desktop::Gnome << QVariant();
        QTest::newRow("GNOME: a string") << Desktop::Gnome << QVariant(QStringLiteral("yes"));
        QTest::newRow("KDE: a number") << Desktop::Kde << QVariant(1);
        QTest::newRow("logind: a boolean") << Desktop::Logind << QVariant::fromValue(QDBusVariant(true));
    }
    void aServiceThatCannotTellSaysNobodyWatches()
    {
        QFETCH(Desktop, desktop);
        QFETCH(QVariant, reply);
        const InhibitorQuery query = queryOf(desktop);
        PrivateBus bus;
        FakeService service(bus, query.service);
        if (reply.isValid())
            service.answer(query.path, query.interface, query.method, reply);
        else
            service.fail(query.path, query.interface, query.method);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(query.label + QStringLiteral(" cannot be followed")));
        BusInhibitorSource source(bus.connect(), query);
        WAIT_FOR(source.hasSettled());
        QVERIFY(!source.answers());
        // Said once: the next failure is not logged again.
        announce(desktop, service, true);
        WAIT_FOR(service.calls(query.method) == 2);
        WAIT_FOR(!source.isAsking());
        QVERIFY(!source.isWatching());
    }

    // KDE's real PowerDevil: a program's inhibition of the screen's settings, as Plasma's
    // org.freedesktop.ScreenSaver.Inhibit takes it, comes into force about five seconds after it
    // is asked for (PowerDevil's own delay) and ends when it is let go or PowerDevil goes.
    void kdesPowerManagement()
    {
        XServer x;
        PrivateBus session;
        PrivateBus system;
        QVERIFY(x.isRunning() && session.isRunning() && system.isRunning());
        PowerDevil powerDevil(x.display(), session.address(), system.address());
        QVERIFY(powerDevil.isRunning());
        const InhibitorQuery query = kdePowerManagementInhibitors();
        BusInhibitorSource source(session.connect(), query);
        WAIT_FOR(source.hasSettled());
        QVERIFY(source.answers());
        QVERIFY(!source.isWatching());

        QDBusConnection player = session.connect();
        const auto inhibit = [&]() -> uint {
            QDBusMessage add = QDBusMessage::createMethodCall(query.service, query.path, query.interface,
                                                              QStringLiteral("AddInhibition"));
            add << 4u << QStringLiteral("Videos") << QStringLiteral("Playing a video");
            return player.call(add).arguments().value(0).toUInt();
        };
        const uint cookie = inhibit();
        QVERIFY(cookie != 0);
        WAIT_FOR(source.isWatching());
        QDBusMessage release = QDBusMessage::createMethodCall(query.service, query.path, query.interface,
                                                              QStringLiteral("ReleaseInhibition"));
        release << cookie;
        QCOMPARE(player.call(release).type(), QDBusMessage::ReplyMessage);
        WAIT_FOR(!source.isWatching());

        QVERIFY(inhibit() != 0);
        WAIT_FOR(source.isWatching());
        powerDevil.stop();
        WAIT_FOR(!source.isWatching());
        // Back, it knows nothing of what was held before.
        QVERIFY(powerDevil.start());
        WAIT_FOR(!source.isAsking());
        QVERIFY(!source.isWatching());
    }

    // The log says once which sources answer.
    void theLogSaysWhatIsUsed()
    {
        PrivateBus session;
        PrivateBus system;
        FakeService gnome(session, gnomeSessionInhibitors().service);
        gnome.answer(gnomeSessionInhibitors().path, gnomeSessionInhibitors().interface, QStringLiteral("IsInhibited"),
                     false);
        QTest::ignoreMessage(QtInfoMsg, "idle inhibitors from GNOME's session manager (not there: KDE's power "
                                        "management, logind)");
        const std::unique_ptr<WatchingSource> watching = makeWatching(session.connect(), system.connect());
        WAIT_FOR(watching->hasSettled());
        QVERIFY(watching->answers());
    }
};

QTEST_GUILESS_MAIN(WatchingSourcesTest)
#include "test_watching.moc"
