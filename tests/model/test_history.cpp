// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixture.h"
#include "model/settings/working_rhythm.h"

#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Days with `reps` against a goal of 100, `count` of them ending `first` days before today.
void addMetDays(AppData& data, const QDate& today, int first, int count, qint64 reps = 100)
{
    // Day `first` back is the newest one inserted and `first + count - 1` the oldest, so (4, 10)
    // fills the days 4 to 13 before today. With `first` at 1 or more, today stays out of `days`,
    // where the store would not look for it anyway. A count of 0 inserts nothing.
    for (int i = first; i < first + count; ++i)
        data.days.insert(dayString(today.addDays(-i)), DaySummary{reps, 100, 1, 0, {}});
}

}  // namespace

// Percentages and goal streaks as the store works them out from three sources: today's log, the
// closed days in `days` and the bare totals in `history`. Each test builds a document, opens it in
// a `Fixture` whose clock says which day is today, then asks `percent` or `goalStreak`.
class HistoryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Day keys and `local` times depend on the time zone. The daylight saving test needs one whose
    // clocks change on known dates.
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void rounding_data()
    {
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("percent");
        // Halves round up: 1 of 8 is 12.5 and reads 13. So 199 of 200, 99.5, reads 100 although
        // the goal is not met. A goal of 0 or less counts as 1, which makes 3 reps 300 percent.
        // The last row would overflow when multiplied by 100 and has to stop at the largest qint64
        // instead of wrapping.
        const struct {
            qint64 r, g, p;
        } rows[] = {
            {1, 8, 13},
            {1, 200, 1},
            {1, 3, 33},
            {2, 3, 67},
            {149, 150, 99},
            {199, 200, 100},
            {300, 150, 200},
            {3, 0, 300},
            {3, -5, 300},
            {0, 150, 0},
            {std::numeric_limits<qint64>::max(), 1, std::numeric_limits<qint64>::max()},
        };
        for (const auto& row : rows)
            QTest::newRow(qPrintable(QStringLiteral("%1 of %2").arg(row.r).arg(row.g))) << row.r << row.g << row.p;
    }
    void rounding()
    {
        QFETCH(qint64, reps);
        QFETCH(qint64, goal);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        // The same reps and goal go in twice, as a closed day with its own goal and as today's log
        // against the current goal, so both ways to a percentage must round alike.
        data.days.insert(QStringLiteral("Mon Mar 03 2025"), DaySummary{reps, goal, 0, 0, {}});
        data.goal = goal;
        data.log = {{"09:00", 0, reps, "dips"}};
        const Store& store = f.open(data);
        QTEST(store.percent(QStringLiteral("Mon Mar 03 2025")).value(), "percent");
        QTEST(store.percent(store.data().day).value(), "percent");
    }

    void sourcesInOrder()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        // A goal other than Monday's 100 shows which one was used: Monday's 120 reps are 120
        // percent of their own goal, but would be 60 of today's 200.
        data.goal = 200;
        data.days.insert(QStringLiteral("Mon Mar 03 2025"), DaySummary{120, 100, 0, 0, {}});
        // Monday is in both maps and its summary has to win; this total of 1 would read 1 percent.
        data.history.insert(QStringLiteral("Mon Mar 03 2025"), 1);
        data.history.insert(QStringLiteral("Sun Mar 02 2025"), 150);
        // A summary filed under today's date must be ignored: it would give 1000 percent where the
        // empty log gives 0.
        data.days.insert(QStringLiteral("Tue Mar 04 2025"), DaySummary{1000, 100, 0, 0, {}});
        Store& store = f.open(data);
        QCOMPARE(store.percent(QStringLiteral("Tue Mar 04 2025")), 0);    // today: live log, even if empty
        QCOMPARE(store.percent(QStringLiteral("Mon Mar 03 2025")), 120);  // its own goal
        QCOMPARE(store.percent(QStringLiteral("Sun Mar 02 2025")), 75);   // today's goal
        // Sunday has only a total, so its percentage moves with the current goal: 150 reps are 75
        // percent of 200 and 100 percent of 150. A day without any record has no percentage at
        // all, which differs from 0.
        store.adjust(&AppData::goal, -50, 10, 1000);
        QCOMPARE(store.percent(QStringLiteral("Sun Mar 02 2025")), 100);
        QCOMPARE(store.percent(QStringLiteral("Sat Mar 01 2025")), std::nullopt);
    }

    void streaks_data()
    {
        QTest::addColumn<qint64>("todayReps");
        QTest::addColumn<int>("pastMet");  // met days from yesterday back
        QTest::addColumn<qint64>("streak");
        QTest::newRow("today unfinished, three before") << 120ll << 3 << 3ll;
        QTest::newRow("today met, three before") << 150ll << 3 << 4ll;
        QTest::newRow("today met, yesterday not") << 150ll << 0 << 1ll;
        QTest::newRow("neither") << 0ll << 0 << 0ll;
        // The walk back covers at most 400 days, today included. With 450 met days behind it, a
        // met today gives 400, while an unfinished today takes up its place without counting and
        // leaves 399.
        QTest::newRow("400 days and today") << 150ll << 450 << 400ll;
        QTest::newRow("400 days, today not yet") << 0ll << 450 << 399ll;
    }
    void streaks()
    {
        QFETCH(qint64, todayReps);
        QFETCH(int, pastMet);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        if (todayReps > 0)
            data.log = {{"09:00", 0, todayReps, "dips"}};
        addMetDays(data, f.clockNow.date(), 1, pastMet);
        // A day at 99 of 100 right behind the met ones has to end the streak. When `pastMet` is 0
        // it is yesterday.
        data.days.insert(dayString(f.clockNow.date().addDays(-pastMet - 1)), DaySummary{99, 100, 0, 0, {}});
        QTEST(f.open(data).goalStreak(), "streak");
    }

    void streakCountsHistoryOnlyDaysAndStopsAtAGap()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        const QDate today = f.clockNow.date();
        // Yesterday has only a total, which meets the default goal of 150 exactly. With the
        // summary at -2 that makes 2; the ten met days beyond the gap must not be added.
        data.history.insert(dayString(today.addDays(-1)), 150);
        addMetDays(data, today, 2, 1);
        addMetDays(data, today, 4, 10);  // the day at -3 has no record
        QCOMPARE(f.open(data).goalStreak(), 2);
    }

    // Rest days keep the streak: a day off that is not met neither ends nor extends it, one that
    // is met counts; with the switch off the streak is exactly as above. The days from today
    // back, a letter each: M met, m below the goal, . no record. Monday to Friday are workdays.
    void streaksWithRestDays_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("days");
        QTest::addColumn<bool>("restDaysKeepStreak");
        QTest::addColumn<qint64>("streak");
        const QDateTime tuesday = local(2025, 3, 4, 9, 30);
        const QDateTime saturday = local(2025, 3, 8, 9, 30);
        // From Tuesday back: Tue Mon Sun Sat Fri Thu Wed Tue Mon Sun Sat ...
        const QString threeWeeks = QStringLiteral(".M..MMMMM..MMMMM..MMMMM..");
        // Monday's one day and three full weeks of five make 16; the weekends without a record are
        // passed over. With the switch off, the first empty Sunday ends the streak at 1.
        QTest::newRow("three weeks of workdays, weekends away") << tuesday << threeWeeks << true << 16ll;
        QTest::newRow("the same, the switch off") << tuesday << threeWeeks << false << 1ll;
        QTest::newRow("a rest day met still counts") << tuesday << QStringLiteral(".MM.MM.") << true << 4ll;
        QTest::newRow("a workday missed ends it") << tuesday << QStringLiteral(".M..M.MM") << true << 2ll;
        QTest::newRow("a rest day below the goal passes") << tuesday << QStringLiteral(".Mm.M.MM") << true << 2ll;
        QTest::newRow("today a rest day, not met") << saturday << QStringLiteral(".MMMMM...") << true << 5ll;
        QTest::newRow("today a rest day, met") << saturday << QStringLiteral("MMMMMM.") << true << 6ll;
    }
    void streaksWithRestDays()
    {
        QFETCH(QDateTime, now);
        QFETCH(QString, days);
        QFETCH(bool, restDaysKeepStreak);
        Fixture f;
        f.clockNow = now;
        AppData data = defaultDocument(now);
        // Today is measured against this goal, so an M today, 100 reps, only counts as met if the
        // default 150 is lowered.
        data.goal = 100;
        for (int back = 0; back < days.size(); ++back) {
            const QChar day = days.at(back);
            if (day == QLatin1Char('.'))
                continue;
            const qint64 reps = day == QLatin1Char('M') ? 100 : 40;
            // Today's reps must go to the log, since a summary for today is not read.
            if (back == 0)
                data.log = {{"09:00", 0, reps, "dips"}};
            else
                data.days.insert(dayString(now.date().addDays(-back)), DaySummary{reps, 100, 1, 0, {}});
        }
        WorkingRhythm rhythm;
        rhythm.workdays = *parseWorkdays(QStringLiteral("mon tue wed thu fri"));
        rhythm.restDaysKeepStreak = restDaysKeepStreak;
        const Store& store = f.open(data);
        QTEST(store.goalStreak([&rhythm](QDate date) { return rhythm.isRestDay(date); }), "streak");
        // `goalStreak` learns of the switch only through this predicate, so with the switch off
        // `isRestDay` has to be false even for a Sunday.
        if (!restDaysKeepStreak)
            QCOMPARE(store.goalStreak([&rhythm](QDate date) { return rhythm.isRestDay(date); }), store.goalStreak());
    }

    void streakWalksLocalCalendarDaysAcrossDaylightSaving()
    {
        // Early on the Monday after Berlin's spring change, and late on the day after autumn's.
        for (const QDateTime& now : {local(2025, 3, 31, 0, 30), local(2025, 10, 27, 23, 30)}) {
            // Stepping back by 24 hours instead of by dates would go wrong here: from 00:30 on
            // Monday 31 March it lands at 23:30 on Saturday and misses Sunday, which had 23 hours.
            // In autumn, two such steps from 23:30 on 27 October both land on the 26th, which had
            // 25.
            Fixture f;
            f.clockNow = now;
            AppData data = defaultDocument(now);
            addMetDays(data, now.date(), 1, 5);
            QCOMPARE(f.open(data).goalStreak(), 5);
        }
    }
};

QTEST_GUILESS_MAIN(HistoryTest)
#include "test_history.moc"
