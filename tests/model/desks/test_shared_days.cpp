// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One day across the user's computers, through the store: today's figures, closed days, their
// percentages and the streak add up what every desk logged, measured against this desk's goal;
// the other desks' exercises are named as theirs; data.json holds only this desk's answers.

#include "model/export.h"
#include "model/fixture.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Reps of closed days, by days back.
using Days = QMap<int, qint64>;

// Tuesday 4 March 2025, the fixture's day.
QString daysBack(int back)
{
    return dayString(QDate(2025, 3, 4).addDays(-back));
}

// Sets of pull-ups, a break each, from 09:00 on.
QList<LogEntry> sets(const QList<qint64>& reps)
{
    QList<LogEntry> log;
    for (qsizetype i = 0; i < reps.size(); ++i)
        log.append(
            LogEntry{QStringLiteral("%1:00").arg(9 + i, 2, 10, QLatin1Char('0')), 600000, reps.at(i), "pullups"});
    return log;
}

// Another desk: `day` its open day (days back from ours; negative: ahead) with `log`, and its
// closed days as reps against `goal`, by days back.
DeskFile desk(const QString& name, int day, const QList<qint64>& log, const Days& closed = {}, qint64 goal = 100)
{
    DeskFile file;
    file.desk = QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5).toHex());
    file.name = name;
    file.machine = name;
    file.day = daysBack(day);
    file.goal = goal;
    file.log = sets(log);
    for (auto it = closed.cbegin(); it != closed.cend(); ++it)
        file.days.insert(daysBack(it.key()),
                         DaySummary{it.value(), goal, 1, 0, {{QStringLiteral("pullups"), it.value()}}});
    return file;
}

}  // namespace

class SharedDaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    // This desk's goal is 100; it has logged `own` today and kept `ownClosed` (reps by days back,
    // against a goal of 100, or 200 where the row says).
    void addingUp_data()
    {
        QTest::addColumn<QList<qint64>>("own");
        QTest::addColumn<Days>("ownClosed");
        QTest::addColumn<qint64>("ownGoal");
        QTest::addColumn<QList<DeskFile>>("others");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("breaks");
        QTest::addColumn<qint64>("yesterday");  // percent; -1 for no record
        QTest::addColumn<qint64>("streak");
        QTest::newRow("this desk alone") << QList<qint64>{30} << Days{} << 100ll << QList<DeskFile>{} << 30ll << 1ll
                                         << -1ll << 0ll;
        QTest::newRow("two desks today") << QList<qint64>{40} << Days{} << 100ll
                                         << QList<DeskFile>{desk("laptop", 0, {30, 20})} << 90ll << 3ll << -1ll << 0ll;
        QTest::newRow("three desks reach the goal")
            << QList<qint64>{40} << Days{} << 100ll << QList<DeskFile>{desk("laptop", 0, {30}), desk("work", 0, {40})}
            << 110ll << 3ll << -1ll << 1ll;
        QTest::newRow("a day only another desk has")
            << QList<qint64>{} << Days{} << 100ll << QList<DeskFile>{desk("laptop", 0, {}, {{1, 120}})} << 0ll << 0ll
            << 120ll << 1ll;
        QTest::newRow("goals that differ: this desk's counts")
            << QList<qint64>{} << Days{{1, 60}} << 200ll << QList<DeskFile>{desk("laptop", 0, {}, {{1, 60}}, 100)}
            << 0ll << 0ll << 60ll << 0ll;
        QTest::newRow("below the goal on each desk, met together")
            << QList<qint64>{} << Days{{1, 50}, {2, 50}, {3, 50}} << 100ll
            << QList<DeskFile>{desk("laptop", 0, {}, {{1, 50}, {2, 50}, {3, 60}})} << 0ll << 0ll << 100ll << 3ll;
        QTest::newRow("a desk still on yesterday")
            << QList<qint64>{10} << Days{{1, 40}} << 100ll << QList<DeskFile>{desk("laptop", 1, {70})} << 10ll << 1ll
            << 110ll << 1ll;
        QTest::newRow("a desk already on tomorrow")
            << QList<qint64>{10} << Days{} << 100ll << QList<DeskFile>{desk("laptop", -1, {70})} << 10ll << 1ll << -1ll
            << 0ll;
    }
    void addingUp()
    {
        QFETCH(QList<qint64>, own);
        QFETCH(Days, ownClosed);
        QFETCH(qint64, ownGoal);
        QFETCH(QList<DeskFile>, others);
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.goal = ownGoal;
        data.log = sets(own);
        for (auto it = ownClosed.cbegin(); it != ownClosed.cend(); ++it)
            data.days.insert(daysBack(it.key()), DaySummary{it.value(), ownGoal, 1, 0, {}});
        Store& store = f.open(data);
        store.setOtherDesks(others);
        QTEST(store.total(), "total");
        QTEST(store.breaks(), "breaks");
        QTEST(store.percent(daysBack(1)).value_or(-1), "yesterday");
        QTEST(store.goalStreak(), "streak");
        QCOMPARE(store.count(Exercise{QStringLiteral("pullups"), {}}), store.total());
    }

    // Today's log reads in time order with the other desks' entries marked; a full round at the
    // same minute on two desks is two breaks.
    void theLogAcrossDesks()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.log = {{"09:30", 60000, 5, "pullups"}, {"09:30", 60000, 10, "dips"}};
        Store& store = f.open(data);
        DeskFile laptop = desk("laptop", 0, {});
        laptop.log = {{"08:15", 60000, 12, "squats"}, {"09:30", 60000, 8, "pullups"}, {"09:30", 60000, 0, "dips"}};
        store.setOtherDesks({laptop});
        QStringList read;
        for (const LogEntry& entry : store.sharedLog())
            read.append(entry.time + QLatin1Char(' ') + entry.ex + QLatin1Char(' ') + entry.desk);
        QCOMPARE(read, (QStringList{"08:15 squats laptop", "09:30 pullups ", "09:30 dips ", "09:30 pullups laptop",
                                    "09:30 dips laptop"}));
        QCOMPARE(store.breakList().size(), 3);
        QCOMPARE(store.breaks(), 3);
        QCOMPARE(store.skips(), 0);
        QCOMPARE(store.sets(Exercise{QStringLiteral("dips"), {}}), 1);
        QCOMPARE(store.skipCount(Exercise{QStringLiteral("dips"), {}}), 1);
    }

    // Another desk numbers its own exercises its own way: one named as one of ours is ours, any
    // other keeps its name and is not taken for ours.
    void anotherDesksExercises()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.custom = {{"custom-00000001", "Kettlebell swings"}};
        data.order.append("custom-00000001");
        Store& store = f.open(data);
        DeskFile laptop = desk("laptop", 0, {});
        laptop.custom = {{"custom-00000001", "Burpees"}, {"custom-00000002", "kettlebell swings "}};
        laptop.log = {{"09:00", 60000, 7, "custom-00000001"}, {"10:00", 60000, 9, "custom-00000002"}};
        laptop.days.insert(daysBack(1), DaySummary{4, 100, 1, 0, {{"custom-00000001", 4}}});
        store.setOtherDesks({laptop});
        QCOMPARE(store.count(Exercise{"custom-00000001", {}}), 9);
        const QString burpees = laptop.desk + "/custom-00000001";
        QCOMPARE(store.count(Exercise{burpees, {}}), 7);
        QCOMPARE(store.name(burpees), QStringLiteral("Burpees"));
        QCOMPARE(store.closedDay(daysBack(1))->byEx, (QMap<QString, qint64>{{burpees, 4}}));

        // Made alike here later, theirs add up with ours at once, not at their file's next change.
        QVERIFY(store.addExercise(QStringLiteral("Burpees"), 10));
        const QString ours = store.catalog().constLast().id;
        QCOMPARE(store.name(ours), QStringLiteral("Burpees"));
        QCOMPARE(store.count(Exercise{ours, {}}), 7);
        QCOMPARE(store.closedDay(daysBack(1))->byEx, (QMap<QString, qint64>{{ours, 4}}));
    }

    // Whatever the other desks say, data.json gets this desk's answers only, today and once the
    // day has closed; and without them nothing of theirs is left.
    void dataJsonKeepsOnlyThisDesksAnswers()
    {
        Fixture f;
        Store& store = f.open(defaultDocument(f.clockNow));
        store.setOtherDesks({desk("laptop", 0, {50, 50}, {{1, 100}})});
        store.setPending(Pending{60000, 0, 5});
        store.resolve(5);
        QCOMPARE(store.total(), 105);
        QCOMPARE(f.saved().log.size(), 1);
        f.clockNow = f.clockNow.addDays(1);
        store.rollDay();
        QCOMPARE(f.saved().days.value(dayString(QDate(2025, 3, 4))).reps, 5);
        QVERIFY(!f.saved().days.contains(daysBack(1)));
        QCOMPARE(store.ownDeskFile("id", "desk", "machine").log.size(), 0);
        store.setOtherDesks({});
        QCOMPARE(store.closedDay(dayString(QDate(2025, 3, 4)))->reps, 5);
    }

    // The history as exported adds every desk's days up, this desk's goal on each; a day that
    // one desk kept as a total only has no breaks to tell.
    void theExportsAddUp()
    {
        Fixture f;
        AppData data = defaultDocument(f.clockNow);
        data.history.insert(daysBack(2), 30);
        data.days.insert(daysBack(1), DaySummary{40, 100, 2, 1, {{"dips", 40}}});
        data.log = sets({10});
        Store& store = f.open(data);
        DeskFile laptop = desk("laptop", 0, {20}, {{1, 60}, {2, 10}, {3, 70}});
        store.setOtherDesks({laptop});
        const QJsonArray days = QJsonDocument::fromJson(exportHistory(store, ExportFormat::Json)).array();
        QCOMPARE(days.size(), 4);
        const auto day = [&](int i) { return days.at(i).toObject(); };
        QCOMPARE(day(0).value("reps").toInt(), 70);  // only the laptop's
        QCOMPARE(day(0).value("goal").toInt(), 150);
        QCOMPARE(day(1).value("reps").toInt(), 40);
        QVERIFY(day(1).value("breaks").isNull());  // kept here as a total only
        QCOMPARE(day(2).value("reps").toInt(), 100);
        QCOMPARE(day(2).value("percent").toInt(), 100);
        QCOMPARE(day(2).value("breaks").toInt(), 3);
        QCOMPARE(day(2).value("byEx").toObject().value("pullups").toInt(), 60);
        QCOMPARE(day(3).value("reps").toInt(), 30);
        const QByteArray log = exportLog(store, ExportFormat::Csv);
        QVERIFY2(log.startsWith("time,ex,name,reps,awayMs,skipped,desk\r\n"), log.constData());
        QVERIFY2(log.contains(",laptop\r\n"), log.constData());
    }
};

QTEST_GUILESS_MAIN(SharedDaysTest)
#include "test_shared_days.moc"
