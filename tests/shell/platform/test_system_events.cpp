// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Screen-lock and sleep events from fake screensavers on a private session bus and a fake logind
// on a second private bus standing in for the system bus.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/system_events.h"

#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Sends lock and sleep signals from fake services to a DBusSystemEvents object and counts the
// screenLocked and aboutToSleep signals that come out. The two private buses and the connections
// to them are shared by the whole run, while each test builds its own fakes and events object. The
// usual order is to build the events, attach the spies, send a signal, drain the probe and only
// then count. Without the drain, a count of 0 could merely mean that the signal was still on its
// way.
const QString LOGIND = QStringLiteral("org.freedesktop.login1");
const QString MANAGER_PATH = QStringLiteral("/org/freedesktop/login1");
const QString MANAGER = QStringLiteral("org.freedesktop.login1.Manager");
const QString SESSION = QStringLiteral("org.freedesktop.login1.Session");
const QString OUR_SESSION = QStringLiteral("/org/freedesktop/login1/session/_32");
// The fakes do not return this path from a session look-up, so a Lock sent on it belongs to
// somebody else.
const QString OTHER_SESSION = QStringLiteral("/org/freedesktop/login1/session/c7");

const QString FDO_SAVER = QStringLiteral("org.freedesktop.ScreenSaver");
const QString FDO_SAVER_PATH = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString GNOME_SAVER = QStringLiteral("org.gnome.ScreenSaver");
const QString GNOME_SAVER_PATH = QStringLiteral("/org/gnome/ScreenSaver");
const QString ACTIVE_CHANGED = QStringLiteral("ActiveChanged");

// A connection to no bus at all, as when a machine has no system bus.
QDBusConnection noBus()
{
    // Naming a connection that was never opened opens nothing: the object is simply disconnected.
    return QDBusConnection(QStringLiteral("tarvolin-no-bus"));
}

// Keeps the D-Bus type: a plain QString would be sent as a string (s) and not as an object path
// (o).
QVariant path(const QString& p)
{
    return QVariant::fromValue(QDBusObjectPath(p));
}

}  // namespace

class TestSystemEvents : public QObject {
    Q_OBJECT

    std::unique_ptr<PrivateBus> sessionBus_;
    std::unique_ptr<PrivateBus> systemBus_;
    // Both connections start out disconnected and are assigned in initTestCase, once the buses
    // have addresses.
    QDBusConnection session_{QString()};
    QDBusConnection system_{QString()};

    // A logind that names OUR_SESSION as ours.
    std::unique_ptr<FakeService> logind()
    {
        // The caller owns the fake and has to keep it for as long as logind should be present.
        // GetSession succeeds here, so no answer by PID is set up.
        auto service = std::make_unique<FakeService>(*systemBus_, LOGIND);
        service->answer(MANAGER_PATH, MANAGER, QStringLiteral("GetSession"), path(OUR_SESSION));
        return service;
    }

private slots:
    void initTestCase()
    {
        sessionBus_ = std::make_unique<PrivateBus>();
        systemBus_ = std::make_unique<PrivateBus>();
        QVERIFY2(sessionBus_->isRunning() && systemBus_->isRunning(), "dbus-daemon did not start");
        // Code in this process that opens the standard session or system bus now reaches the
        // private ones and not the desktop's. This has to precede the first such use, because
        // QtDBus keeps those connections once made.
        qputenv("DBUS_SESSION_BUS_ADDRESS", sessionBus_->address().toUtf8());
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", systemBus_->address().toUtf8());
        session_ = sessionBus_->connect();
        system_ = systemBus_->connect();
        QVERIFY(session_.isConnected() && system_.isConnected());
    }

    void cleanupTestCase()
    {
        sessionBus_.reset();
        systemBus_.reset();
    }

    void screenSaverLockIsReported_data()
    {
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("objectPath");
        QTest::addColumn<bool>("startsAfterUs");
        QTest::newRow("freedesktop") << FDO_SAVER << FDO_SAVER_PATH << false;
        // Same service name and interface as the row above on a different path, so both paths must
        // be listened to.
        QTest::newRow("freedesktop, KDE's older path") << FDO_SAVER << "/ScreenSaver" << false;
        QTest::newRow("GNOME") << GNOME_SAVER << GNOME_SAVER_PATH << false;
        QTest::newRow("screensaver started after us") << GNOME_SAVER << GNOME_SAVER_PATH << true;
        // Here the bus name differs from the interface: the signal comes from
        // org.gnome.Shell.ScreenShield but carries org.gnome.ScreenSaver.
        QTest::newRow("GNOME Shell itself") << "org.gnome.Shell.ScreenShield" << GNOME_SAVER_PATH << false;
    }

    void screenSaverLockIsReported()
    {
        QFETCH(QString, service);
        QFETCH(QString, objectPath);
        QFETCH(bool, startsAfterUs);

        std::unique_ptr<FakeService> saver;
        // The row decides whether the name is already owned when the events object is built or
        // gets its owner only afterwards. Both must lead to the same counts.
        if (!startsAfterUs)
            saver = std::make_unique<FakeService>(*sessionBus_, service);
        // With no system bus, a lock can only have come from the screensaver.
        DBusSystemEvents events(session_, noBus());
        QSignalSpy locked(&events, &SystemEvents::screenLocked);
        QSignalSpy sleeping(&events, &SystemEvents::aboutToSleep);
        if (startsAfterUs)
            saver = std::make_unique<FakeService>(*sessionBus_, service);
        // Listens on the connection the events use. The bus keeps one sender's messages in order,
        // so when the drain is through, an earlier signal from the saver has arrived too.
        SignalProbe probe(session_);

        // The saver going away again is no absence.
        // The shell says it with the screensaver's interface.
        const QString interface = service == QLatin1String("org.gnome.Shell.ScreenShield") ? GNOME_SAVER : service;
        saver->emitSignal(objectPath, interface, ACTIVE_CHANGED, {false});
        QVERIFY(probe.drain(*saver));
        QCOMPARE(locked.count(), 0);

        saver->emitSignal(objectPath, interface, ACTIVE_CHANGED, {true});
        QVERIFY(probe.drain(*saver));
        QCOMPARE(locked.count(), 1);
        // A lock must not be reported as sleep as well.
        QCOMPARE(sleeping.count(), 0);
    }

    void logindLockOfOurSessionIsReported_data()
    {
        QTest::addColumn<bool>("knowsAuto");
        QTest::newRow("systemd names the \"auto\" session") << true;
        QTest::newRow("older logind: by PID") << false;
    }

    // Looks up the session in two ways. Where GetSession fails, the path can only come from
    // GetSessionByPID, which is answered in both rows.
    void logindLockOfOurSessionIsReported()
    {
        QFETCH(bool, knowsAuto);
        FakeService logind(*systemBus_, LOGIND);
        if (knowsAuto)
            logind.answer(MANAGER_PATH, MANAGER, QStringLiteral("GetSession"), path(OUR_SESSION));
        else
            logind.fail(MANAGER_PATH, MANAGER, QStringLiteral("GetSession"));
        logind.answer(MANAGER_PATH, MANAGER, QStringLiteral("GetSessionByPID"), path(OUR_SESSION));

        DBusSystemEvents events(noBus(), system_);
        QSignalSpy locked(&events, &SystemEvents::screenLocked);
        // The look-up's replies need the event loop, so the comparison is repeated until the path
        // is known.
        QTRY_COMPARE(events.logindSession(), OUR_SESSION);
        // Holds in both rows: "auto" is tried even where the fake then refuses it.
        QCOMPARE(logind.lastArguments(QStringLiteral("GetSession")), QVariantList{QStringLiteral("auto")});
        if (!knowsAuto) {
            // applicationPid() returns a 64-bit number, while the call carries the PID as an
            // unsigned 32-bit one, hence the cast.
            QCOMPARE(logind.lastArguments(QStringLiteral("GetSessionByPID")),
                     QVariantList{QVariant::fromValue(quint32(QCoreApplication::applicationPid()))});
        }
        // The session's path is known only after the look-up, so the subscription for its Lock
        // signal is recent. It has to reach the bus before the signal is sent.
        flush(system_);
        SignalProbe probe(system_);

        logind.emitSignal(OUR_SESSION, SESSION, QStringLiteral("Lock"));
        QVERIFY(probe.drain(logind));
        QCOMPARE(locked.count(), 1);
    }

    void logindSleepIsReported()
    {
        const auto service = logind();
        // There is no wait for the session here, because PrepareForSleep is sent on the manager's
        // fixed path.
        DBusSystemEvents events(noBus(), system_);
        QSignalSpy locked(&events, &SystemEvents::screenLocked);
        QSignalSpy sleeping(&events, &SystemEvents::aboutToSleep);
        SignalProbe probe(system_);

        // false is the machine waking up.
        service->emitSignal(MANAGER_PATH, MANAGER, QStringLiteral("PrepareForSleep"), {false});
        QVERIFY(probe.drain(*service));
        QCOMPARE(sleeping.count(), 0);

        service->emitSignal(MANAGER_PATH, MANAGER, QStringLiteral("PrepareForSleep"), {true});
        QVERIFY(probe.drain(*service));
        QCOMPARE(sleeping.count(), 1);
        // Sleep must not count as a lock too.
        QCOMPARE(locked.count(), 0);
    }

    // Each row sends something that must not count, then the genuine signal, so a row cannot
    // pass merely because nothing at all gets through.
    void untrustedSignalsAreIgnored_data()
    {
        // The first two columns choose the bus and the sender, and the rest is the signal to send.
        // Each row departs from a genuine signal in one respect: its sender, path, interface or
        // argument type.
        QTest::addColumn<bool>("onSystemBus");
        QTest::addColumn<bool>("fromImpostor");
        QTest::addColumn<QString>("objectPath");
        QTest::addColumn<QString>("interface");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariantList>("arguments");

        QTest::newRow("ActiveChanged from a sender without the name")
            << false << true << FDO_SAVER_PATH << FDO_SAVER << ACTIVE_CHANGED << QVariantList{true};
        QTest::newRow("ActiveChanged on another object")
            << false << false << FDO_SAVER_PATH + "/Other" << FDO_SAVER << ACTIVE_CHANGED << QVariantList{true};
        QTest::newRow("ActiveChanged of another interface")
            << false << false << FDO_SAVER_PATH << "org.example.ScreenSaver" << ACTIVE_CHANGED << QVariantList{true};
        // QVariant would convert the text "true" to the boolean true, so this row fails if the
        // argument's type is not looked at.
        QTest::newRow("ActiveChanged with a text argument")
            << false << false << FDO_SAVER_PATH << FDO_SAVER << ACTIVE_CHANGED << QVariantList{QStringLiteral("true")};
        QTest::newRow("Lock from a sender without logind's name")
            << true << true << OUR_SESSION << SESSION << "Lock" << QVariantList{};
        QTest::newRow("Lock of another session")
            << true << false << OTHER_SESSION << SESSION << "Lock" << QVariantList{};
        QTest::newRow("PrepareForSleep from a sender without logind's name")
            << true << true << MANAGER_PATH << MANAGER << "PrepareForSleep" << QVariantList{true};
    }

    void untrustedSignalsAreIgnored()
    {
        QFETCH(bool, onSystemBus);
        QFETCH(bool, fromImpostor);
        QFETCH(QString, objectPath);
        QFETCH(QString, interface);
        QFETCH(QString, member);
        QFETCH(QVariantList, arguments);

        FakeService saver(*sessionBus_, FDO_SAVER);
        const auto login = logind();
        DBusSystemEvents events(session_, system_);
        QSignalSpy locked(&events, &SystemEvents::screenLocked);
        QSignalSpy sleeping(&events, &SystemEvents::aboutToSleep);
        // Until the session is known, a Lock on its path could go unheard, and the genuine signal
        // would be missing from the count.
        QTRY_COMPARE(events.logindSession(), OUR_SESSION);
        flush(system_);
        // Sits on the same bus as the genuine sender and owns only an unrelated name, so the
        // sender is all that tells their signals apart.
        FakeService impostor(onSystemBus ? *systemBus_ : *sessionBus_, QStringLiteral("org.example.Impostor"));
        FakeService& genuine = onSystemBus ? *login : saver;
        SignalProbe probe(onSystemBus ? system_ : session_);

        (fromImpostor ? impostor : genuine).emitSignal(objectPath, interface, member, arguments);
        // Sends the genuine counterpart of the row's signal. For "Lock of another session", for
        // instance, that is a Lock on OUR_SESSION.
        if (member == QLatin1String("PrepareForSleep"))
            genuine.emitSignal(MANAGER_PATH, MANAGER, member, {true});
        else if (onSystemBus)
            genuine.emitSignal(OUR_SESSION, SESSION, QStringLiteral("Lock"));
        else
            genuine.emitSignal(FDO_SAVER_PATH, FDO_SAVER, ACTIVE_CHANGED, {true});
        QVERIFY(probe.drain(genuine));
        // A sum of 0 would mean the genuine signal was lost, and 2 that the false one was counted
        // as well.
        QCOMPARE(locked.count() + sleeping.count(), 1);
    }

    void missingBusesAndServicesAreQuiet()
    {
        {
            // With neither bus there, construction must still work and the session stays empty.
            // The inner scope ends this object before the next one is built.
            DBusSystemEvents events(noBus(), noBus());
            QCOMPARE(events.logindSession(), QString());
        }

        // No logind and no screensaver at start: the look-ups fail, yet a screensaver that
        // turns up later is still heard.
        DBusSystemEvents events(session_, system_);
        QSignalSpy locked(&events, &SystemEvents::screenLocked);
        // Takes the name only after the events object exists, so the signal is heard only if the
        // subscription does not depend on an owner at start.
        FakeService saver(*sessionBus_, FDO_SAVER);
        SignalProbe probe(session_);
        saver.emitSignal(FDO_SAVER_PATH, FDO_SAVER, ACTIVE_CHANGED, {true});
        QVERIFY(probe.drain(saver));
        QCOMPARE(locked.count(), 1);
        // Nobody owns logind's name in this test, since earlier fakes went with the tests that
        // made them, so the path must still be empty.
        QCOMPARE(events.logindSession(), QString());
    }
};

QTEST_GUILESS_MAIN(TestSystemEvents)
#include "test_system_events.moc"
