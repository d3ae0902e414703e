// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/fixture.h"
#include "shell/breaks/presence_monitor.h"
#include "shell/fakes.h"

#include <QTest>

#include <limits>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// A store, a fake idle source and a monitor that records what it asked for.
struct Desk {
    // Declared first and so destroyed last: the monitor holds references into the fixture's store
    // and to `idle`.
    Fixture f;
    FakeIdleSource idle;
    QList<double> prompts;
    int hides = 0;
    std::unique_ptr<PresenceMonitor> monitor;

    explicit Desk(qint64 idleMin = 5, bool paused = false)
    {
        AppData data = defaultDocument(f.clockNow);
        data.idleMin = idleMin;
        data.paused = paused;
        // The store must be open before the monitor is built on a reference to it.
        f.open(data);
        monitor = std::make_unique<PresenceMonitor>(
            *f.store, idle, [this](double awayMs) { prompts.append(awayMs); }, [this] { ++hides; });
    }
    Store& store() { return *f.store; }
    // Moves the clock by `seconds` and sets the idle time separately, so a test can pair any
    // elapsed time with any sample. Both are in place before the tick reads them.
    void tickAfter(double seconds, double idleSeconds)
    {
        f.clockNow = f.clockNow.addMSecs(static_cast<qint64>(seconds * 1000));
        idle.seconds = idleSeconds;
        monitor->tick();
    }
    double awayFor() const { return f.store->awayStart().msecsTo(f.clockNow) / 1000.0; }
};

}  // namespace

// Drives the monitor tick by tick with a hand-moved clock and chosen idle samples, then checks the
// store's away state and the recorded prompts. Idle time at the threshold starts an absence dated
// back to the last input; a sample under three seconds ends it, and a prompt follows only if the
// absence lasted at least the threshold. A lock and a simulated absence enter the same path by
// setting the away state directly, leaving the next ticks to find the return.
class PresenceMonitorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A fixed zone keeps local days and midnight the same on every machine.
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    // One tick from a given state: at desk or away since some seconds ago.
    void tick_data()
    {
        QTest::addColumn<qint64>("idleMin");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<double>("awaySince");  // < 0: at desk
        QTest::addColumn<double>("sample");
        QTest::addColumn<bool>("away");
        QTest::addColumn<double>("awayFor");   // awayStart before now, when away
        QTest::addColumn<double>("promptMs");  // < 0: none
        const double inf = std::numeric_limits<double>::infinity();
        const qint64 huge = std::numeric_limits<qint64>::max();
        // Five minutes is 300 s and the limit is inclusive: 300.0 goes away, 299.9 in the next row
        // does not.
        QTest::newRow("idle reaches the threshold") << 5ll << false << false << -1.0 << 300.0 << true << 300.0 << -1.0;
        QTest::newRow("idle just below") << 5ll << false << false << -1.0 << 299.9 << false << 0.0 << -1.0;
        QTest::newRow("away, 3.0 s is no return") << 5ll << false << false << 400.0 << 3.0 << true << 400.0 << -1.0;
        QTest::newRow("away, 2.9 s returns") << 5ll << false << false << 400.0 << 2.9 << false << 0.0 << 400000.0;
        // The prompt's limit is inclusive too: 300 s away against 300 s asks, with 300000 ms.
        QTest::newRow("absence exactly the threshold")
            << 5ll << false << false << 300.0 << 0.0 << false << 0.0 << 300000.0;
        QTest::newRow("short absence ends silently") << 5ll << false << false << 120.0 << 0.5 << false << 0.0 << -1.0;
        QTest::newRow("paused: an hour idle") << 5ll << true << false << -1.0 << 3600.0 << false << 0.0 << -1.0;
        // A pause freezes the away state as it stands: the fresh input neither ends the absence
        // nor asks.
        QTest::newRow("paused: no return") << 5ll << true << false << 400.0 << 0.0 << true << 400.0 << -1.0;
        QTest::newRow("pending: an hour idle") << 5ll << false << true << -1.0 << 3600.0 << false << 0.0 << -1.0;
        QTest::newRow("idleMin 0 counts as one minute")
            << 0ll << false << false << -1.0 << 60.0 << true << 60.0 << -1.0;
        QTest::newRow("idleMin 0, 59 s") << 0ll << false << false << -1.0 << 59.0 << false << 0.0 << -1.0;
        // Below one minute the threshold is held at 60 s, so an absence of 90 s is long enough to
        // ask.
        QTest::newRow("negative idleMin, return") << -30ll << false << false << 90.0 << 1.0 << false << 0.0 << 90000.0;
        // This many minutes no longer fits 64 bits once turned into seconds or milliseconds; the
        // threshold must still come out above 1e12 s rather than wrap to something small.
        QTest::newRow("huge idleMin: never away by idle")
            << huge << false << false << -1.0 << 1e12 << false << 0.0 << -1.0;
        QTest::newRow("huge idleMin: lock ends silently")
            << huge << false << false << 1e6 << 1.0 << false << 0.0 << -1.0;
        // An infinite sample is not taken as an absence, although it exceeds the threshold.
        QTest::newRow("idle source gone wild") << 5ll << false << false << -1.0 << inf << false << 0.0 << -1.0;
        // 1.8e16 s is 1.8e19 ms, past the 64-bit limit of about 9.2e18. The user still counts as
        // away, but the start is dated back by 1e12 s at most.
        QTest::newRow("idle past 64-bit milliseconds")
            << 5ll << false << false << -1.0 << 1.8e16 << true << 1e12 << -1.0;
    }
    void tick()
    {
        QFETCH(qint64, idleMin);
        QFETCH(bool, paused);
        QFETCH(bool, pending);
        QFETCH(double, awaySince);
        QFETCH(double, sample);
        QFETCH(bool, away);
        QFETCH(double, promptMs);
        Desk desk(idleMin, paused);
        if (awaySince >= 0) {
            desk.store().setAway(true);
            // Set after the flag, so the row's own start is the one that stands.
            desk.store().setAwayStart(desk.f.clockNow.addMSecs(static_cast<qint64>(-awaySince * 1000)));
        }
        if (pending)
            desk.store().setPending(Pending{0, 0, 5});
        // The clock stays put, so the absence is exactly `awaySince` long when the tick measures
        // it.
        desk.tickAfter(0, sample);
        QCOMPARE(desk.store().away(), away);
        // At the desk the start has no meaning, so the 0.0 in those rows is never compared.
        if (away)
            QTEST(desk.awayFor(), "awayFor");
        QCOMPARE(desk.prompts, promptMs < 0 ? QList<double>() : QList<double>{promptMs});
        // Holds for the paused and pending rows as well: a tick updates the time even when it
        // ignores presence.
        QCOMPARE(desk.store().now(), desk.f.clockNow);
    }

    void aWholeAbsence()
    {
        Desk desk;
        desk.tickAfter(2, 120);
        desk.tickAfter(2, 298.5);
        QVERIFY(!desk.store().away());
        desk.tickAfter(2, 300.5);  // noticed late, dated back to the last input
        QVERIFY(desk.store().away());
        QCOMPARE(desk.awayFor(), 300.5);
        // A hundred ticks of 2 s must neither move the start nor ask. With the last tick that
        // makes 202 s on top of 300.5 s, so the prompt gets 502500 ms.
        for (int i = 0; i < 100; ++i)
            desk.tickAfter(2, 302.5 + 2 * i);
        QVERIFY(desk.prompts.isEmpty());
        desk.tickAfter(2, 0.4);
        QVERIFY(!desk.store().away());
        QCOMPARE(desk.prompts, QList<double>({(300.5 + 202) * 1000}));
    }

    void everyTickWritesIdleAndNowAndRollsTheDay()
    {
        for (const bool paused : {false, true}) {
            Desk desk(5, paused);
            // With a prompt open, and in the second round a pause too, the absence logic is idle;
            // the bookkeeping must go on regardless.
            desk.store().setPending(Pending{0, 0, 5});
            desk.f.clockNow = local(2025, 3, 4, 23, 59, 59);
            desk.tickAfter(0, 7);
            QCOMPARE(desk.store().idle(), 7.0);
            QCOMPARE(desk.store().now(), desk.f.clockNow);
            // One second after 23:59:59 is midnight, so this tick has to move the document to the
            // next day.
            desk.tickAfter(1, 8);
            QCOMPARE(desk.store().data().day, QStringLiteral("Wed Mar 05 2025"));
            QCOMPARE(desk.store().idle(), 8.0);
        }
    }

    void aLockMarksAwayAtOnce_data()
    {
        QTest::addColumn<bool>("alreadyAway");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("pending");
        // Whether this lock itself starts an absence, which it does only from the desk with no
        // pause and no open prompt.
        QTest::addColumn<bool>("marked");
        QTest::newRow("at desk") << false << false << false << true;
        QTest::newRow("already away keeps its start") << true << false << false << false;
        QTest::newRow("paused") << false << true << false << false;
        QTest::newRow("pending") << false << false << true << false;
    }
    void aLockMarksAwayAtOnce()
    {
        QFETCH(bool, alreadyAway);
        QFETCH(bool, paused);
        QFETCH(bool, pending);
        QFETCH(bool, marked);
        Desk desk(5, paused);
        const QDateTime earlier = desk.f.clockNow.addSecs(-1000);
        if (alreadyAway) {
            desk.store().setAway(true);
            desk.store().setAwayStart(earlier);
        }
        if (pending)
            desk.store().setPending(Pending{0, 0, 5});
        // Moves on so that a start stamped by the lock differs from both the old time and
        // `earlier`.
        desk.f.clockNow = desk.f.clockNow.addSecs(10);
        desk.monitor->markAway();
        QCOMPARE(desk.store().away(), marked || alreadyAway);
        // A lock starts the absence at the present moment, with no dating back by idle time.
        if (marked)
            QCOMPARE(desk.store().awayStart(), desk.f.clockNow);
        if (alreadyAway)
            QCOMPARE(desk.store().awayStart(), earlier);
    }

    void lockThenShortUnlockIsSilent()
    {
        Desk desk;
        desk.monitor->markAway();
        // Five seconds idle is no return yet. The next tick, at 120 s in all, sees input, but that
        // is under the 300 s threshold.
        desk.tickAfter(2, 5);
        QVERIFY(desk.store().away());
        desk.tickAfter(118, 1);
        QVERIFY(!desk.store().away());
        QVERIFY(desk.prompts.isEmpty());
        QVERIFY(desk.store().data().log.isEmpty());
    }

    void noNewAbsenceWhileAPromptIsOpen()
    {
        Desk desk;
        desk.store().setPending(Pending{400000, 0, 5});
        desk.monitor->markAway();
        desk.tickAfter(2, 1000);
        QVERIFY(!desk.store().away());
        desk.store().resolve(5);
        // Answering clears the pending prompt, so the idle time still running counts again at the
        // very next tick.
        desk.tickAfter(2, 1002);
        QVERIFY(desk.store().away());
    }

    void simulate_data()
    {
        QTest::addColumn<qint64>("idleMin");
        QTest::addColumn<bool>("prompted");
        // The simulated absence is 420 s, and the tick 1.5 s later makes it 421.5 s: enough for 7
        // minutes (420 s), short of 8 (480 s).
        QTest::newRow("7 minutes") << 7ll << true;
        QTest::newRow("8 minutes") << 8ll << false;
    }
    void simulate()
    {
        QFETCH(qint64, idleMin);
        QFETCH(bool, prompted);
        Desk desk(idleMin);
        desk.monitor->simulate();
        QCOMPARE(desk.hides, 1);
        QVERIFY(desk.store().away());
        QCOMPARE(desk.awayFor(), 420.0);
        desk.tickAfter(1.5, 1.5);
        QVERIFY(!desk.store().away());
        QCOMPARE(desk.prompts, prompted ? QList<double>{421500} : QList<double>());
    }

    void simulateWhilePausedLeadsNowhere()
    {
        Desk desk(5, true);
        // Unlike a lock, a simulation sets the away state even during a pause.
        desk.monitor->simulate();
        QVERIFY(desk.store().away());
        desk.tickAfter(2, 0);
        QVERIFY(desk.store().away());  // ignored while paused
        // Resuming clears the away state, so the following tick finds no return to ask about.
        desk.store().setPaused(false);
        QVERIFY(!desk.store().away());
        desk.tickAfter(2, 0);
        QVERIFY(desk.prompts.isEmpty());
    }
};

// Runs under a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(PresenceMonitorTest)
#include "test_presence_monitor.moc"
