// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One running copy per session: the first launch takes the name on a private session bus, a later
// one hands over to it and ends, and a copy that went away leaves the name free.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/startup/single_instance.h"

#include <QDBusConnectionInterface>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// The first copy answers from a thread of its own, as a separate process would, while the test's
// thread waits in the later launch's hand-over.
struct RunningCopy {
    QThread thread;
    // Lives on the thread above and is deleted there by the destructor, so the test's thread must
    // not call it directly.
    SingleInstance* instance = nullptr;
    // Counted on the copy's thread and read from the test's, hence atomic.
    std::atomic<int> activations{0};
    QStringList actions;
    // Guards actions. claim needs no lock, since the constructor waits until it has been written.
    QMutex mutex;
    SingleInstance::Claim claim = SingleInstance::Claim::NoBus;

    explicit RunningCopy(const QDBusConnection& bus)
    {
        // The event loop must be running before the blocking call below, which would otherwise
        // wait for ever.
        thread.start();
        instance = new SingleInstance(bus);
        instance->moveToThread(&thread);
        // A direct connection runs the lambda in whichever thread emits the signal, so what it
        // touches has to bear access from two threads.
        QObject::connect(
            instance, &SingleInstance::activateRequested, instance, [this] { ++activations; }, Qt::DirectConnection);
        QObject::connect(
            instance, &SingleInstance::actionRequested, instance,
            [this](const QString& name) {
                QMutexLocker lock(&mutex);
                actions << name;
            },
            Qt::DirectConnection);
        // Blocks until claim() has returned on the copy's thread. Once the constructor is done the
        // name has been asked for and claim can be read, so a later launch cannot get in first.
        QMetaObject::invokeMethod(
            instance, [this] { claim = instance->claim(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningCopy()
    {
        // Deleted on its own thread while that thread's event loop still runs. After quit() nobody
        // would carry out the call, and this one would never return.
        QMetaObject::invokeMethod(
            instance, [this] { delete instance; }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }
    QStringList actionsSeen()
    {
        QMutexLocker lock(&mutex);
        return actions;
    }
};

}  // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void aLaterLaunchHandsOver_data()
    {
        QTest::addColumn<QString>("action");
        // An empty action stands for a plain launch and picks the branch that counts activations.
        QTest::newRow("plain launch") << QString();
        QTest::newRow("with an action") << QStringLiteral("log");
    }
    void aLaterLaunchHandsOver()
    {
        QFETCH(QString, action);
        PrivateBus bus;
        QVERIFY(bus.isRunning());
        RunningCopy first(bus.connect());
        QCOMPARE(first.claim, SingleInstance::Claim::First);

        SingleInstance later(bus.connect());
        QCOMPARE(later.claim(action), SingleInstance::Claim::HandedOver);
        if (action.isEmpty()) {
            QTRY_COMPARE(first.activations.load(), 1);
        } else {
            QTRY_COMPARE(first.actionsSeen(), QStringList{action});
            // Checked once the action has arrived: "log" must come through as an action alone, not
            // as an activation too.
            QCOMPARE(first.activations.load(), 0);
        }
    }

    void aLaunchThatCannotRunOnlyHandsOver()
    {
        PrivateBus bus;
        {
            // No copy runs: nothing is handed over, and the name stays free for one that can run.
            SingleInstance headless(bus.connect());
            // The block ends this instance before the first copy claims, and the First below shows
            // that the failed hand-over did not keep the name.
            QVERIFY(!headless.handOverOnly(QStringLiteral("pause")));
        }
        RunningCopy first(bus.connect());
        QCOMPARE(first.claim, SingleInstance::Claim::First);
        SingleInstance headless(bus.connect());
        QVERIFY(headless.handOverOnly(QStringLiteral("pause")));
        QTRY_COMPARE(first.actionsSeen(), QStringList{"pause"});
    }

    void aCopyThatDoesNotAnswerIsAFailure_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("plain launch") << QString();
        QTest::newRow("with an action") << QStringLiteral("pause");
    }
    void aCopyThatDoesNotAnswerIsAFailure()
    {
        QFETCH(QString, action);
        PrivateBus bus;
        // Holds the name on the bus but answers both methods with an error, so the launch finds an
        // owner and gets no use from it.
        FakeService stuck(bus, QString::fromLatin1(SingleInstance::SERVICE));
        QVERIFY(stuck.ownsName());
        const QString path = QString::fromLatin1(SingleInstance::PATH);
        const QString interface = QString::fromLatin1(SingleInstance::INTERFACE);
        stuck.fail(path, interface, QStringLiteral("Activate"));
        stuck.fail(path, interface, QStringLiteral("ActivateAction"));

        SingleInstance later(bus.connect());
        // Each call covers one message, and the test fails if an expected one never comes. Two
        // attempts give two warnings, so it stands twice, ahead of the claim that logs them.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not answer"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not answer"));
        QCOMPARE(later.claim(action), SingleInstance::Claim::NoAnswer);
        // Asked twice, in case it was on its way out.
        QCOMPARE(stuck.calls(action.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("ActivateAction")), 2);
    }

    void aCopyThatWentAwayLeavesTheNameFree()
    {
        PrivateBus bus;
        {
            QDBusConnection crashed = bus.connect();
            SingleInstance gone(crashed);
            QCOMPARE(gone.claim(), SingleInstance::Claim::First);
            // Its connection closes with the process, however it ended.
            QDBusConnection::disconnectFromBus(crashed.name());
        }
        QDBusConnection next_ = bus.connect();
        // The bus drops the name some time after the connection closes. Claiming straight away
        // could still meet the old owner.
        QVERIFY(QTest::qWaitFor(
            [&] { return !next_.interface()->isServiceRegistered(QString::fromLatin1(SingleInstance::SERVICE)); }));
        SingleInstance next(next_);
        QCOMPARE(next.claim(), SingleInstance::Claim::First);
    }

    void aCopyOnItsWayOutLetsTheNextOneRun()
    {
        PrivateBus bus;
        SingleInstance quitting(bus.connect());
        QCOMPARE(quitting.claim(), SingleInstance::Claim::First);
        // The quitting instance stays alive to the end of the test, so it is release() that frees
        // the name, not the destructor.
        quitting.release();
        SingleInstance next(bus.connect());
        QCOMPARE(next.claim(), SingleInstance::Claim::First);
    }

    void withoutASessionBusEveryCopyRuns()
    {
        // No connection was registered under this name, so Qt returns one that is not connected.
        SingleInstance alone(QDBusConnection(QStringLiteral("tarvolin-no-bus")));
        QCOMPARE(alone.claim(), SingleInstance::Claim::NoBus);
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "test_single_instance.moc"
