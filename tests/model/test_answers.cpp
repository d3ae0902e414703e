// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Leaves the members after the third at their defaults, so resolveCircuit does not take this break
// for a full round; answersWithoutAPendingBreakAreIgnored relies on that.
Pending single(qint64 ex, double awayMs = 420000)
{
    return Pending{awayMs, ex, 5};
}

// The `true` marks a full round. `reps` and `done` are parallel lists, one position per exercise
// of the rotation, and may differ in length, as the last row of fullRounds_data does.
Pending round(const QList<qint64>& reps, const QList<bool>& done, double awayMs = 600000)
{
    return Pending{awayMs, 0, 5, true, reps, done};
}

// Reps in log order, zeros for skipped exercises included, so one comparison checks both the
// number of entries and their sequence.
QList<qint64> loggedReps(const Store& store)
{
    QList<qint64> reps;
    for (const LogEntry& entry : store.data().log)
        reps.append(entry.reps);
    return reps;
}

}  // namespace

// Checks how answers to breaks become log entries, rotation steps and tallies. Each test that
// opens a store builds its own Fixture, so no document carries over from one case to the next.
class AnswersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before any Fixture exists, because clockNow and the logged times are local wall-clock
    // times.
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void singleAnswers_data()
    {
        QTest::addColumn<qint64>("next");
        QTest::addColumn<qint64>("ex");
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<QString>("loggedEx");
        QTest::addColumn<qint64>("expectedNext");
        // The ll suffix is needed: QTest checks a value's type against its column, and qint64 is
        // long long.
        QTest::newRow("done moves on") << 0ll << 0ll << 6ll << "pullups" << 1ll;
        QTest::newRow("last wraps") << 2ll << 2ll << 10ll << "dips" << 0ll;
        // The rotation continues from the exercise done, index 2, which wraps to 0. Counting from
        // `next`, which is 0, would give 1.
        QTest::newRow("swapped goes on from the one done") << 0ll << 2ll << 10ll << "dips" << 0ll;
        QTest::newRow("skip stays") << 1ll << 1ll << 0ll << "pressups" << 1ll;
    }
    void singleAnswers()
    {
        QFETCH(qint64, next);
        QFETCH(qint64, ex);
        QFETCH(qint64, reps);
        QFETCH(QString, loggedEx);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        // With squats hidden the rotation has three entries, so index 2 is the last one and the
        // wrapping rows hold.
        data.order = {"pullups", "pressups", "dips"};
        data.hidden = {"squats"};
        data.next = next;
        Store& store = f.open(data);
        store.setPending(single(ex));
        // Attached after setPending, so that the signals counted come from resolve alone.
        QSignalSpy spy(&store, &Store::changed);
        store.resolve(reps);
        QVERIFY(spy.count() >= 1);
        QVERIFY(!store.pending());
        QCOMPARE(store.data().log.size(), 1);
        const LogEntry logged = store.data().log.first();
        QCOMPARE(logged.time, QStringLiteral("09:30"));
        QCOMPARE(logged.awayMs, 420000.0);
        QCOMPARE(logged.reps, reps);
        QCOMPARE(logged.ex, loggedEx);
        QTEST(store.data().next, "expectedNext");
        // Read back from disk: resolve has saved by the time it returns, with no further call.
        QCOMPARE(f.saved().log.size(), 1);
        QCOMPARE(store.breaks(), reps > 0 ? 1 : 0);
        QCOMPARE(store.skips(), reps > 0 ? 0 : 1);
    }

    void answersWithoutAPendingBreakAreIgnored()
    {
        Fixture f;
        Store& store = f.open();
        const QByteArray before = f.fileBytes();
        store.resolve(5);
        store.resolveCircuit(false);
        QVERIFY(store.data().log.isEmpty());
        QCOMPARE(f.fileBytes(), before);

        store.setPending(single(0));
        // The wrong kind of answer must not use up the break, or the resolve(5) below would have
        // nothing to log.
        store.resolveCircuit(false);  // not a full round: it stays pending
        QVERIFY(store.pending());
        QVERIFY(store.data().log.isEmpty());
        store.resolve(5);
        store.resolve(5);  // resolved once only
        QCOMPARE(store.data().log.size(), 1);
    }

    void fullRounds_data()
    {
        QTest::addColumn<QList<qint64>>("reps");
        QTest::addColumn<QList<bool>>("done");
        QTest::addColumn<bool>("skip");
        QTest::addColumn<QList<qint64>>("logged");
        QTest::addColumn<qint64>("breaks");
        QTest::addColumn<qint64>("skips");
        // Unticked exercises are still logged, with 0 reps. One ticked exercise is enough for the
        // round to count as a break and not as a skip.
        QTest::newRow("two ticked") << QList<qint64>{5, 15, 10, 20} << QList<bool>{false, true, false, true} << false
                                    << QList<qint64>{0, 15, 0, 20} << 1ll << 0ll;
        QTest::newRow("nothing ticked") << QList<qint64>{5, 15, 10, 20} << QList<bool>{false, false, false, false}
                                        << false << QList<qint64>{0, 0, 0, 0} << 0ll << 1ll;
        // Skipping overrides the ticks: all four are set, yet four zeros are logged.
        QTest::newRow("skipped") << QList<qint64>{5, 15, 10, 20} << QList<bool>{true, true, true, true} << true
                                 << QList<qint64>{0, 0, 0, 0} << 0ll << 1ll;
        // The fourth exercise is ticked but has no rep count, so it is logged with 0.
        QTest::newRow("short lists read as unticked") << QList<qint64>{5, 15, 10} << QList<bool>{true, true, true, true}
                                                      << false << QList<qint64>{5, 15, 10, 0} << 1ll << 0ll;
    }
    void fullRounds()
    {
        QFETCH(QList<qint64>, reps);
        QFETCH(QList<bool>, done);
        QFETCH(bool, skip);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        // Neither 0 nor the round's own `ex`, so a rotation that was reset would show up as well
        // as one that advanced.
        data.next = 2;
        Store& store = f.open(data);
        store.setPending(round(reps, done));
        store.resolveCircuit(skip);
        QVERIFY(!store.pending());
        QTEST(loggedReps(store), "logged");
        for (const LogEntry& entry : store.data().log) {
            QCOMPARE(entry.time, QStringLiteral("09:30"));
            QCOMPARE(entry.awayMs, 600000.0);
        }
        QCOMPARE(store.data().log.at(3).ex, QStringLiteral("squats"));
        QCOMPARE(store.data().next, 2);  // a round does not advance the rotation
        // The four entries share their time and away time and form one break; its 600 seconds are
        // therefore counted once, not four times.
        QCOMPARE(store.breakList().size(), 1);
        QTEST(store.breaks(), "breaks");
        QTEST(store.skips(), "skips");
        QCOMPARE(store.awaySeconds(), 600.0);
        QCOMPARE(f.saved().log.size(), 4);
    }

    void tallies()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.log = {
            {"08:00", 0, 5, "pullups"},      {"08:00", 0, 5, "pullups"},  // two by hand in one minute
            {"09:12", 420000, 0, "pullups"}, {"09:12", 420000, 15, "pressups"}, {"09:12", 420000, 0, "dips"},
            {"09:12", 420000, 20, "squats"}, {"10:40", 600000, 0, "pressups"},  {"11:00", 300000, 5, "pullups"},
        };
        const Store& store = f.open(data);
        QCOMPARE(store.total(), 50);
        // The pair at 08:00 counts as one, then come the round at 09:12 and the set at 11:00. The
        // entry at 10:40 has 0 reps and is the one skip.
        QCOMPARE(store.breaks(), 3);
        QCOMPARE(store.skips(), 1);
        // The round's 420 seconds count once, and the skipped break's 600 count too; the entries
        // made by hand add nothing.
        QCOMPARE(store.awaySeconds(), 420.0 + 600 + 300);
        const Exercise pullups = ALL_EXERCISES[0];
        QCOMPARE(store.count(pullups), 15);
        QCOMPARE(store.sets(pullups), 3);
        // Per exercise, a zero inside a round is a skip, although the round as a whole counts as a
        // break.
        QCOMPARE(store.skipCount(pullups), 1);
        QCOMPARE(store.skipCount(ALL_EXERCISES[2]), 1);
        QCOMPARE(store.count(Exercise{"nosuch", "x"}), 0);
    }

    void breakFigures_data()
    {
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<bool>("allInOne");
        QTest::addColumn<qint64>("effectiveGoal");
        QTest::addColumn<double>("repsPerBreak");
        // The four sets add up to 5 + 10 + 8 + 12 = 35 reps: a single break averages 35 / 4 =
        // 8.75, a full round takes all 35.
        QTest::newRow("average set") << 100ll << false << 100ll << 8.75;
        QTest::newRow("full round") << 100ll << true << 100ll << 35.0;
        // Goals below 1 are raised to 1.
        QTest::newRow("goal of 0") << 0ll << false << 1ll << 8.75;
        QTest::newRow("negative goal") << -20ll << false << 1ll << 8.75;
    }
    void breakFigures()
    {
        QFETCH(qint64, goal);
        QFETCH(bool, allInOne);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.goal = goal;
        data.allInOne = allInOne;
        data.repsBy = {{"pullups", 5}, {"pressups", 10}, {"dips", 8}, {"squats", 12}};
        const Store& store = f.open(data);
        QTEST(store.effectiveGoal(), "effectiveGoal");
        QTEST(store.repsPerBreak(), "repsPerBreak");
    }

    void emptyLogTalliesAreZero()
    {
        Fixture f;
        const Store& store = f.open();
        QCOMPARE(store.total(), 0);
        QCOMPARE(store.breaks(), 0);
        QCOMPARE(store.skips(), 0);
        QCOMPARE(store.awaySeconds(), 0.0);
        QVERIFY(store.breakList().isEmpty());
    }

    void anAnswerAfterMidnightLandsInTheNewDay()
    {
        Fixture f;
        // Set before the document is made and the store opened, so that both begin on Monday.
        f.clockNow = local(2025, 3, 3, 23, 58);
        AppData data = defaultDocument(f.clockNow);
        data.log = {{"22:00", 420000, 10, "dips"}};
        Store& store = f.open(data);
        store.setPending(single(0));
        // The open store reads the clock through the fixture, so this assignment alone moves it
        // past midnight while the break is pending.
        f.clockNow = local(2025, 3, 4, 0, 1);
        store.resolve(5);
        QCOMPARE(store.data().day, QStringLiteral("Tue Mar 04 2025"));
        // Monday's entry has left the log, its 10 reps are in the history, and the answer is the
        // first entry of Tuesday.
        QCOMPARE(store.data().log.size(), 1);
        QCOMPARE(store.data().log.first().time, QStringLiteral("00:01"));
        QCOMPARE(store.data().history.value(QStringLiteral("Mon Mar 03 2025")), 10);

        store.setPending(round({1, 2, 3, 4}, {true, true, true, true}));
        // Midnight exactly already belongs to the new day: Tuesday closes with its 5 reps and the
        // round's four entries open Wednesday.
        f.clockNow = local(2025, 3, 5, 0, 0);
        store.resolveCircuit(false);
        QCOMPARE(store.data().log.size(), 4);
        QCOMPARE(store.data().days.value(QStringLiteral("Tue Mar 04 2025")).reps, 5);
    }
};

// Supplies main() with a QCoreApplication, so no display is needed. The moc include has to follow
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(AnswersTest)
#include "test_answers.moc"
