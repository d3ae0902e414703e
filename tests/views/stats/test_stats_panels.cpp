// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The week strip and the per-exercise bars of the Stats tab.
#include "stats_fixture.h"

#include <QApplication>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

// Checks the seven-day strip and the exercise bars by building a Stats fixture over a prepared
// document and reading texts, colours, sizes, pixels and accessible names from the widgets. Closed
// days feed the strip's past columns and the streak; today's log feeds the last column and the
// bars. Columns run from oldest to newest, so index 6 is today and 6 - back is a day further back.
// After a change to the store, settle() must run before reading, because the refresh is coalesced.
// Time zone and default locale belong to the whole process, so init() and cleanup() put them back
// around each test.
class StatsPanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Run a second time under a German system locale (see CMakeLists.txt): make sure it is one.
    void initTestCase()
    {
        // Without the variable there is nothing to check. With it, a locale that did not take
        // effect fails here; otherwise the second run would pass without having tested anything
        // different.
        if (const QByteArray expected = qgetenv("TARVOLIN_SYSTEM_LOCALE"); !expected.isEmpty())
            QCOMPARE(QLocale::system().name(), QString::fromLatin1(expected));
    }
    void init() { setTimeZone("UTC"); }
    void cleanup()
    {
        // Runs after a failed test as well, so a zone or locale set halfway through can't leak
        // into the next one.
        setTimeZone("UTC");
        QLocale::setDefault(QLocale::system());
    }

    void onlyTodaysColumnIsHighlighted()
    {
        Stats s(tuesday());
        const QList<DayColumn*> columns = s.columns();
        const QImage strip = s.view->week()->grab().toImage();
        // The highlight fills today's column with the window background, darker than the card.
        for (DayColumn* column : columns) {
            // Four pixels in from the left edge at half height, a spot that shows the column's
            // background and not its text. It is mapped to the strip because the whole strip was
            // grabbed, then scaled to device pixels.
            const QPoint corner = column->mapTo(s.view->week(), QPoint(4, column->height() / 2));
            const QColor seen = strip.pixelColor(corner * strip.devicePixelRatio());
            QCOMPARE(seen, column->cell().isToday ? palette::bg : palette::card);
        }
    }

    void dayColours_data()
    {
        QTest::addColumn<int>("reps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        // The rows sit on both sides of each limit: below 40 is rose, 40 to 69 is amber, 70 and up
        // is lime.
        QTest::newRow("39") << 39 << "39%" << palette::rose;
        QTest::newRow("40") << 40 << "40%" << palette::amber;
        QTest::newRow("69") << 69 << "69%" << palette::amber;
        QTest::newRow("70") << 70 << "70%" << palette::lime;
        QTest::newRow("130, not capped") << 130 << "130%" << palette::lime;
        // A reps of -1 stands for a day without a record, which is not the same as a day with 0
        // reps.
        QTest::newRow("no record") << -1 << "—" << palette::muted;
    }
    void dayColours()
    {
        QFETCH(int, reps);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        // closedDay() records a goal of 100, so the reps of a row are also its percentage.
        const std::optional<qint64> percent = reps < 0 ? std::nullopt : std::optional<qint64>(reps);
        // The colour rule is checked by itself first, then below through the column that uses it.
        QCOMPARE(StatsView::dayColour(percent), colour);
        Stats s(tuesday(), [reps](AppData& data) {
            if (reps >= 0)
                closedDay(data, tuesday(), 1, reps);
        });
        // Index 6 is today, so 5 is yesterday, the day closedDay() filled with back = 1.
        DayColumn* yesterday = s.columns().at(5);
        QCOMPARE(yesterday->value()->text(), text);
        QCOMPARE(textColour(yesterday->value()), colour);
        QCOMPARE(yesterday->glyphOpacity(), reps < 0 ? 0.3 : 1.0);
        QCOMPARE(accessible(yesterday)->text(QAccessible::Name),
                 reps < 0 ? QStringLiteral("Mon: no record") : QStringLiteral("Mon: %1 percent of goal").arg(reps));
        // No children, so a screen reader meets the column as one item and does not read its
        // labels a second time.
        QCOMPARE(accessible(yesterday)->childCount(), 0);
    }

    void streakTexts_data()
    {
        QTest::addColumn<int>("metDays");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "Hit your goal to start a streak";
        QTest::newRow("1") << 1 << "1 day on goal";
        QTest::newRow("5") << 5 << "5 days in a row on goal";
    }
    void streakTexts()
    {
        QFETCH(int, metDays);
        Stats s(tuesday(), [metDays](AppData& data) {
            // Each met day gets slightly over the goal, 101 for yesterday, 102 for the day before
            // and so on. With metDays at 0 the loop adds nothing.
            for (int back = 1; back <= metDays; ++back)
                closedDay(data, tuesday(), back, 100 + back);
            // One rep short of the goal, this day ends the streak at exactly metDays. Today has no
            // reps yet, and the expected texts show that this does not break a streak.
            closedDay(data, tuesday(), metDays + 1, 99);
        });
        QTEST(s.view->streakText(), "text");
        QTEST(s.view->week()->streak()->text(), "text");
    }

    // Where rest days keep the streak, a day off below its goal is no miss: without a record it
    // says so, below the goal it is dimmed, met it counts as any day. Sunday is two days back.
    void restDaysAreNoMisses_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("back");
        QTest::addColumn<int>("reps");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("spoken");
        // Two days before Tuesday is Sunday, which is not in the list of workdays; one day before
        // is Monday, which is.
        QTest::newRow("a day off, no record") << true << 2 << -1 << "Rest" << palette::muted << "Sun: rest day";
        // On a workday 30% would be rose; on a kept rest day it is muted, though the number and
        // the spoken text stay.
        QTest::newRow("a day off, below the goal")
            << true << 2 << 30 << "30%" << palette::muted << "Sun: 30 percent of goal";
        QTest::newRow("a day off, goal met")
            << true << 2 << 120 << "120%" << palette::lime << "Sun: 120 percent of goal";
        QTest::newRow("a workday, no record") << true << 1 << -1 << "—" << palette::muted << "Mon: no record";
        // The same Sunday without a record, but with keep off it reads as any other missing day.
        QTest::newRow("the switch off") << false << 2 << -1 << "—" << palette::muted << "Sun: no record";
    }
    void restDaysAreNoMisses()
    {
        QFETCH(bool, keep);
        QFETCH(int, back);
        QFETCH(int, reps);
        Stats s(tuesday(), [&](AppData& data) {
            if (reps >= 0)
                closedDay(data, tuesday(), back, reps);
        });
        // The columns are read right after this without settle(), so setRhythm() has to bring the
        // strip up to date by itself. parseWorkdays() is dereferenced unchecked, which needs a
        // list it can parse.
        s.view->setRhythm(WorkingRhythm{{}, *parseWorkdays(QStringLiteral("mon tue wed thu fri")), keep});
        DayColumn* day = s.columns().at(6 - back);
        QTEST(day->value()->text(), "text");
        QTEST(textColour(day->value()), "colour");
        QTEST(accessible(day)->text(QAccessible::Name), "spoken");
    }

    // Met on Monday, Friday and Thursday, the weekend without a record: three days with rest
    // days kept, one without.
    void theStreakPassesOverTheWeekend()
    {
        Stats s(tuesday(), [](AppData& data) {
            for (const int back : {1, 4, 5})
                closedDay(data, tuesday(), back, 100);
            // Wednesday, six days back, misses by one rep, so neither count can run on past
            // Thursday.
            closedDay(data, tuesday(), 6, 99);
        });
        // Without kept rest days the empty Sunday ends the streak after Monday.
        QCOMPARE(s.view->week()->streak()->text(), QStringLiteral("1 day on goal"));
        s.view->setRhythm(WorkingRhythm{{}, *parseWorkdays(QStringLiteral("mon tue wed thu fri")), true});
        // Sunday and Saturday are passed over but not counted: Monday, Friday and Thursday make 3,
        // not 5.
        QCOMPARE(s.view->week()->streak()->text(), QStringLiteral("3 days in a row on goal"));
    }

    void barsShareTheLargestCount()
    {
        Stats s(tuesday(), [](AppData& data) {
            // A fifth exercise, one more than there are bar colours, shows that the colours start
            // again from the first.
            data.custom = {Exercise{"custom-0000000a", "Lunges"}};
            data.order = {"pullups", "pressups", "dips", "squats", "custom-0000000a"};
            // Pull-ups add up to 30 over two sets and are the largest count. Press-ups have only a
            // skip, and the last two exercises have no entry at all.
            data.log = {entry(1, 20, "pullups"), entry(2, 10, "pullups"), entry(3, 0, "pressups"),
                        entry(4, 15, "dips")};
        });
        const QList<ExerciseBarRow*> rows = s.rows();
        QCOMPARE(rows.size(), 5);
        const qreal track = rows[0]->bar()->width();
        // Makes sure the layout gave the bar a real width; at 0 the comparisons of fills below
        // would hold without meaning anything.
        QVERIFY(track > 100);
        QCOMPARE(rows[0]->bar()->fillWidth(), track);
        QCOMPARE(rows[1]->bar()->fillWidth(), 0.0);
        // 15 of the largest count, 30, fills half the track.
        QCOMPARE(rows[2]->bar()->fillWidth(), track / 2);
        QCOMPARE(rows[3]->bar()->fillWidth(), 0.0);
        // A count of 0 draws no fill, whether the exercise was skipped or never came up.
        QCOMPARE(rows[4]->bar()->fillWidth(), 0.0);
        const QStringList counts = {"30", "0", "15", "0", "0"};
        const QList<QColor> colours = {palette::lime, palette::amber, palette::sky, palette::violet, palette::lime};
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i]->count()->text(), counts[i]);
            QCOMPARE(rows[i]->bar()->colour(), colours[i]);
            // Equal tracks are what makes the fills comparable from row to row.
            QCOMPARE(rows[i]->bar()->width(), track);
        }
        QCOMPARE(rows[0]->name()->text(), QStringLiteral("Pull-ups"));
        QCOMPARE(rows[4]->name()->text(), QStringLiteral("Lunges"));
        QCOMPARE(rows[0]->detail()->text(), QStringLiteral("2 sets · 0 skipped"));
        // A skipped break is counted apart and does not make a set.
        QCOMPARE(rows[1]->detail()->text(), QStringLiteral("0 sets · 1 skipped"));
        QCOMPARE(rows[2]->detail()->text(), QStringLiteral("1 set · 0 skipped"));
        QCOMPARE(accessible(rows[2])->text(QAccessible::Name), QStringLiteral("Dips: 15 reps, 1 set · 0 skipped"));
        QCOMPARE(accessible(rows[2])->childCount(), 0);
    }

    void aSmallCountStillShowsADot()
    {
        Stats s(tuesday(), [](AppData& data) {
            // With squats first, pull-ups take the second row and are amber below, where they were
            // lime as the first row above: the colour goes with the position, not the exercise.
            data.order = {"squats", "pullups"};
            data.hidden = {"pressups", "dips"};
            data.log = {entry(1, 1000, "squats"), entry(2, 1, "pullups")};
        });
        const QList<ExerciseBarRow*> rows = s.rows();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0]->bar()->fillWidth(), qreal(rows[0]->bar()->width()));
        // In proportion, 1 of 1000 would be about a pixel or less. A count above 0 gets at least
        // 8, so it can't be mistaken for none.
        QCOMPARE(rows[1]->bar()->fillWidth(), 8.0);
        // Painted, too: the dot's far end is filled, the track beyond it is not.
        const QImage bar = rows[1]->bar()->grab().toImage();
        // The sample points are in logical pixels and are scaled to the grabbed image: x = 6 is
        // inside the dot of 8, x = 12 is past it.
        const qreal dpr = bar.devicePixelRatio();
        QCOMPARE(bar.pixelColor(QPointF(6 * dpr, 4 * dpr).toPoint()), palette::amber);
        QCOMPARE(bar.pixelColor(QPointF(12 * dpr, 4 * dpr).toPoint()), palette::line);
    }

    void rowsFollowTheRotation()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 12, "dips")}; });
        QCOMPARE(s.rows().size(), 4);
        // Kept as a pointer to see whether later refreshes reuse the widget.
        ExerciseBarRow* first = s.rows().first();
        s.store().removeExercise(QStringLiteral("squats"));
        s.settle();
        QCOMPARE(s.rows().size(), 3);
        QCOMPARE(s.rows().first(), first);  // kept, not rebuilt
        // Dips go from index 2 to the front. The first widget stays where it is and takes on the
        // new exercise, so its name, count and spoken text must all be replaced.
        s.store().moveExercise(2, 0);
        s.settle();
        QCOMPARE(s.rows().first(), first);
        QCOMPARE(first->name()->text(), QStringLiteral("Dips"));
        QCOMPARE(first->count()->text(), QStringLiteral("12"));
        QCOMPARE(accessible(first)->text(QAccessible::Name), QStringLiteral("Dips: 12 reps, 1 set · 0 skipped"));
    }

    void namesAreShownAsTyped()
    {
        Stats s(tuesday(), [](AppData& data) {
            // The name contains a place marker. If it were put into a pattern and arg() were
            // called again on the result, "%2" would be replaced by the next value.
            data.custom = {Exercise{"custom-0000000c", "Curl 1%2"}};
            data.order = {"custom-0000000c"};
            data.hidden = {"pullups", "pressups", "dips", "squats"};
            data.log = {entry(1, 7, "custom-0000000c")};
        });
        ExerciseBarRow* row = s.rows().first();
        QCOMPARE(row->name()->text(), QStringLiteral("Curl 1%2"));
        QCOMPARE(accessible(row)->text(QAccessible::Name), QStringLiteral("Curl 1%2: 7 reps, 1 set · 0 skipped"));
    }

    // The longest name keeps to one line beside its bar, cut short; the row still reads it whole.
    void aLongNameKeepsToOneLine()
    {
        const QString name = QStringLiteral("Single-leg Romanian lift");
        Stats s(tuesday(), [&name](AppData& data) {
            data.custom = {Exercise{"custom-0000000c", name}};
            data.order = {"custom-0000000c"};
            data.hidden = {"pullups", "pressups", "dips", "squats"};
        });
        QLabel* label = s.rows().first()->name();
        // text() still returns the full name; only the drawing is cut short.
        QCOMPARE(label->text(), name);
        QVERIFY(label->height() < 2 * label->fontMetrics().height());
        // name() returns a plain QLabel, and static_cast does not check the type, so this line
        // depends on the row using an ElidedLabel.
        QVERIFY(static_cast<ElidedLabel*>(label)->isElided());
        QVERIFY(accessible(s.rows().first())->text(QAccessible::Name).startsWith(name + QStringLiteral(": ")));
    }

    void weekLabelsStayEnglish()
    {
        // Set before the view is built, so that labels made with the default locale would come out
        // in German.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Stats s(tuesday());  // Tuesday 4 March 2025
        QStringList labels;
        QStringList keys;
        for (const DayCell& cell : s.view->lastSevenDays()) {
            labels.append(cell.label);
            keys.append(cell.key);
        }
        QCOMPARE(labels, QStringList({"Wed", "Thu", "Fri", "Sat", "Sun", "Mon", "Today"}));
        // The keys must not follow the locale either: closed days are stored under such strings,
        // and a translated key would find no record.
        QCOMPARE(keys.first(), QStringLiteral("Wed Feb 26 2025"));
        QCOMPARE(keys.last(), QStringLiteral("Tue Mar 04 2025"));
        QCOMPARE(s.columns().at(3)->label()->text(), QStringLiteral("Sat"));
    }

    void stripMovesAtMidnight()
    {
        // Two minutes before midnight, with 85 of 100 reps in today's log and no closed day yet.
        Stats s(local(2025, 3, 4, 23, 58), [](AppData& data) { data.log = {entry(1, 85)}; });
        QCOMPARE(s.columns().last()->cell().key, QStringLiteral("Tue Mar 04 2025"));
        QCOMPARE(s.columns().last()->value()->text(), QStringLiteral("85%"));

        // What a presence tick does after midnight: close the day, then move the clock.
        s.f.clockNow = local(2025, 3, 5, 0, 1);
        // The injected clock has already moved, since rollDay() is given no time itself. setNow()
        // then tells the view about the new day.
        s.store().rollDay();
        s.store().setNow(s.f.clockNow);
        s.settle();
        const QList<DayColumn*> columns = s.columns();
        QCOMPARE(columns.size(), 7);
        QCOMPARE(columns.last()->cell(), (DayCell{"Wed Mar 05 2025", "Today", true, {}, QDate(2025, 3, 5)}));
        // Today always has a number: an empty log reads 0%, not the dash of a past day without a
        // record.
        QCOMPARE(columns.last()->value()->text(), QStringLiteral("0%"));
        // Tuesday moves from the last column to the one before it. Its 85% now comes from the
        // closed day, as the log has been emptied.
        QCOMPARE(columns[5]->cell(), (DayCell{"Tue Mar 04 2025", "Tue", false, {}, QDate(2025, 3, 4)}));
        QCOMPARE(columns[5]->value()->text(), QStringLiteral("85%"));
        QCOMPARE(textColour(columns[5]->value()), palette::lime);
        QCOMPARE(columns.first()->cell().key, QStringLiteral("Thu Feb 27 2025"));
        QCOMPARE(s.view->headline(), QStringLiteral("Fresh start."));
    }

    void stripKeepsWholeDaysAcrossClockChanges_data()
    {
        QTest::addColumn<QByteArray>("tz");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("today");
        // Shortly after midnight following a 23-hour day, and late on a 25-hour day: stepping
        // back by 24 hours would land on the wrong day.
        QTest::newRow("Berlin, spring") << QByteArray("Europe/Berlin") << QDateTime(QDate(2025, 3, 31), QTime(0, 30))
                                        << "Tue Mar 25 2025"
                                        << "Mon Mar 31 2025";
        // 25 October is a Saturday of normal length, but the 26th has 25 hours: 24 hours before
        // 23:30 is 00:30 on the same day, which would then appear twice.
        QTest::newRow("Berlin, autumn") << QByteArray("Europe/Berlin") << QDateTime(QDate(2025, 10, 26), QTime(23, 30))
                                        << "Mon Oct 20 2025"
                                        << "Sun Oct 26 2025";
        // The clocks went forward on 9 March, so 24 hours before 00:15 on the 10th is 23:15 on the
        // 8th, and the 9th would be missing.
        QTest::newRow("New York, spring")
            << QByteArray("America/New_York") << QDateTime(QDate(2025, 3, 10), QTime(0, 15)) << "Tue Mar 04 2025"
            << "Mon Mar 10 2025";
    }
    void stripKeepsWholeDaysAcrossClockChanges()
    {
        QFETCH(QByteArray, tz);
        QFETCH(QDateTime, now);
        // The zone has to be in place before the local time is made and the view is built.
        setTimeZone(tz.constData());
        // The local wall-clock time in that zone, whatever zone the row was written under.
        const QDateTime local(now.date(), now.time());
        Stats s(local);
        const QList<DayCell> days = s.view->lastSevenDays();
        QCOMPARE(days.size(), 7);
        QTEST(days.first().key, "first");
        QTEST(days.last().key, "today");
        // Neighbouring keys must differ, which catches a day shown twice. A skipped day shows in
        // the first key, which must lie exactly six days before today.
        for (int i = 1; i < days.size(); ++i)
            QVERIFY2(days[i].key != days[i - 1].key, qPrintable(days[i].key));
        QCOMPARE(s.columns().last()->cell().key, days.last().key);
    }
};

// Translations and theme are installed before any widget exists, because the tests compare
// finished texts and palette colours.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The English texts as the application shows them, plural forms included ("1 set").
    installTranslations(app, QLocale(QLocale::English, QLocale::UnitedStates));
    applyTheme(app);
    StatsPanelsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_stats_panels.moc"
