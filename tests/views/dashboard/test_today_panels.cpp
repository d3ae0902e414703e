// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Today panel and the log panel: today's numbers against the goal, the progress bar, the
// subtitle's rounding, the chips that choose the next exercise, the rotation line, and the log.

#include "dashboard_fixture.h"
#include "views/dashboard/log_panel.h"
#include "views/dashboard/today_panel.h"

#include <QApplication>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Four exercises with reps 5, 10, 8 and 12: 8.75 a set on average, 35 a round.
AppData fourWithReps(const QDateTime& now, qint64 goal, qint64 done, bool allInOne)
{
    // Starts from defaultDocument(), so only the fields set below differ from an untouched
    // document. The averages in the note above come from these four numbers: (5 + 10 + 8 + 12) / 4
    // = 8.75.
    AppData data = defaultDocument(now);
    data.goal = goal;
    data.allInOne = allInOne;
    data.repsBy = {{"pullups", 5}, {"pressups", 10}, {"dips", 8}, {"squats", 12}};
    // An entry of 0 reps is a skipped break, so a done of 0 adds no entry at all instead of
    // logging one.
    if (done > 0)
        data.log = {{"09:00", 60000, done, "pressups"}};
    return data;
}

}  // namespace

// Each test builds an AppData, opens a Dashboard over it and reads the result back in up to three
// places: the widgets, the store and the saved document. Tests that click or change the store
// check that the panels follow, and where it matters that the change was saved. Table rows come
// from the matching _data slot, which Qt Test runs before the test of the same name.
class TodayPanelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersAgainstTheGoal_data()
    {
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("done");
        QTest::addColumn<bool>("allInOne");
        QTest::addColumn<QString>("goalText");
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<QString>("subtitle");
        // 70 reps are left; at 8.75 a set that is exactly 8 breaks.
        QTest::newRow("average set") << 100ll << 30ll << false << "/ 100 reps" << 0.3 << "70 to go · ~8 breaks";
        // With allInOne a break is a whole round of 35, so the same 70 reps take 2 breaks.
        QTest::newRow("full round") << 100ll << 30ll << true << "/ 100 reps" << 0.3 << "70 to go · ~2 breaks";
        // 120 of 100 would be 1.2; the fraction stops at 1.0.
        QTest::newRow("past the goal") << 100ll << 120ll << false << "/ 100 reps" << 1.0 << "Goal smashed 🎉";
        QTest::newRow("right on the goal") << 100ll << 100ll << false << "/ 100 reps" << 1.0 << "Goal smashed 🎉";
        // A goal of 0 is treated as 1, which avoids a division by zero. One rep is only about 0.11
        // of a break, yet the subtitle still says 1, not 0.
        QTest::newRow("goal of 0, nothing done") << 0ll << 0ll << false << "/ 1 reps" << 0.0 << "1 to go · ~1 breaks";
        QTest::newRow("goal of 0, a set done") << 0ll << 5ll << false << "/ 1 reps" << 1.0 << "Goal smashed 🎉";
    }
    void numbersAgainstTheGoal()
    {
        QFETCH(qint64, goal);
        QFETCH(qint64, done);
        QFETCH(bool, allInOne);
        QFETCH(qreal, fraction);
        Dashboard d(fourWithReps(local(2025, 3, 4), goal, done, allInOne));
        QVERIFY(d.shows(QString::number(done)));
        QFETCH(QString, goalText);
        QVERIFY2(d.shows(goalText), qPrintable(goalText));
        QFETCH(QString, subtitle);
        // Checked as the function returns it and then as the panel shows it, so a wrong text can
        // be told from one that never reached the screen.
        QCOMPARE(progressSubtitle(d.store()), subtitle);
        QVERIFY(d.shows(subtitle));
        ProgressBar* bar = d.view->todayPanel()->progressBar();
        QCOMPARE(bar->fraction(), fraction);
        // The spoken name uses the same lifted goal as the visible text: for a goal of 0 with a
        // set done it reads "5 of 1 reps today".
        QCOMPARE(bar->accessibleName(), QStringLiteral("%1 of %2 reps today").arg(done).arg(std::max<qint64>(goal, 1)));
    }

    void aGoalNearTheLimitStillReads()
    {
        // The largest qint64 with nothing done leaves the whole goal as the remainder, so a sum
        // that adds to it in qint64 would overflow.
        Dashboard d(fourWithReps(local(2025, 3, 4), std::numeric_limits<qint64>::max(), 0, false));
        const QString subtitle = progressSubtitle(d.store());
        const QString prefix = QStringLiteral("9223372036854775807 to go · ~");
        // Only the exact parts are compared as text. The number of breaks goes through floating
        // point, so it is parsed and compared with a tolerance.
        QVERIFY2(subtitle.startsWith(prefix) && subtitle.endsWith(QStringLiteral(" breaks")), qPrintable(subtitle));
        bool ok = false;
        // The 7 characters chopped off are " breaks", with its leading space.
        const double breaks = subtitle.mid(prefix.size()).chopped(7).toDouble(&ok);
        QVERIFY(ok);
        // About the remainder over 8.75 reps a break, in plain digits.
        QVERIFY(qAbs(breaks / (9223372036854775807.0 / 8.75) - 1) < 1e-9);
        QVERIFY(d.shows("/ 9223372036854775807 reps"));
    }

    void theBarIsNeverOverfull()
    {
        Dashboard d(fourWithReps(local(2025, 3, 4), 100, 120, false));
        ProgressBar* bar = d.view->todayPanel()->progressBar();
        // The grabbed image is in device pixels, hence the devicePixelRatio() in the sample
        // position; without it the point would lie elsewhere on a scaled screen.
        const QImage image = bar->grab().toImage();
        // Lime to the very end of the track, and nothing drawn beyond the track.
        const QColor end = image.pixelColor(image.width() - 4 * image.devicePixelRatio(), image.height() / 2);
        QCOMPARE(end, palette::lime);
        // At 120 of 100 the widget keeps the width its panel gives it.
        QCOMPARE(bar->width(), d.view->todayPanel()->contentsRect().width() - 40);
    }

    void rotationLine_data()
    {
        QTest::addColumn<bool>("allInOne");
        QTest::addColumn<QString>("text");
        QTest::newRow("one at a time")
            << false << QStringLiteral("Each break rotates press-ups → dips → squats. Click one to make it next.");
        QTest::newRow("full round") << true << QStringLiteral("Full-round mode: every break is all 3, in this order.");
    }
    void rotationLine()
    {
        QFETCH(bool, allInOne);
        QFETCH(QString, text);
        // Three exercises instead of the default four, so the "all 3" of full-round mode has to
        // come from the rotation itself.
        AppData data = rotationDocument(local(2025, 3, 4), {"pressups", "dips", "squats"});
        data.allInOne = allInOne;
        Dashboard d(data);
        QCOMPARE(d.view->rotationText(), text);
        QVERIFY(d.shows(text));
    }

    void chipsChooseTheNextExercise()
    {
        AppData data = defaultDocument(local(2025, 3, 4));
        // Two press-up sets make 15 + 15 = 30 on their chip, while the skipped dips leave theirs
        // at 0.
        data.log = {{"09:00", 60000, 15, "pressups"}, {"10:00", 60000, 15, "pressups"}, {"11:00", 60000, 0, "dips"}};
        Dashboard d(data);
        TodayPanel* panel = d.view->todayPanel();
        QVERIFY(d.shows("NEXT UP: PULL-UPS"));
        ExerciseChip* pressups = panel->chip("pressups");
        QCOMPARE(pressups->repsText(), QStringLiteral("30"));
        QCOMPARE(panel->chip("dips")->repsText(), QStringLiteral("0"));
        QVERIFY(panel->chip("pullups")->isNext());
        QCOMPARE(pressups->toolTip(), QStringLiteral("Make Press-ups next"));
        // Two flexible columns, in rotation order.
        QCOMPARE(panel->chip("pullups")->y(), pressups->y());
        QVERIFY(panel->chip("dips")->y() > pressups->y());
        // One pixel of slack, because an odd width can't be split into two equal columns.
        QVERIFY(qAbs(panel->chip("pullups")->width() - pressups->width()) <= 1);
        QVERIFY(pressups->height() >= 64);

        // The chip is found by its accessible name, which includes today's reps, so this click
        // also checks that text.
        d.click("Press-ups, 30 reps today");
        // next is an index into the rotation, where press-ups come second. The line after it
        // checks that the choice was saved as well.
        QCOMPARE(d.store().data().next, 1);
        QCOMPARE(d.f.saved().next, 1);
        QVERIFY(pressups->isNext());
        QVERIFY(!panel->chip("pullups")->isNext());
        QVERIFY(d.shows("NEXT UP: PRESS-UPS"));
        // Drawn with the lime outline, 2 wide.
        const QImage image = pressups->grab().toImage();
        const int dpr = int(image.devicePixelRatio());
        // Half a device pixel ratio down is still inside the first logical pixel, and so within
        // the outline; the middle of the top edge keeps clear of the corners.
        QCOMPARE(image.pixelColor(image.width() / 2, dpr / 2), palette::lime);

        // After the rotation changes, a chip still makes its own exercise next.
        d.store().moveExercise(0, 3);
        Dashboard::settle();
        d.click("Dips, 0 reps today");
        // Looked up through order because the move shifted the indexes: dips went from 2 to 1. A
        // chip that had kept its old index would choose a different exercise here.
        QCOMPARE(d.store().data().order.at(d.store().data().next), QStringLiteral("dips"));

        d.store().setAllInOne(true);
        Dashboard::settle();
        QVERIFY(d.shows("NEXT UP: FULL ROUND"));
        // In full-round mode a break covers the whole rotation, so clicking a chip must not put a
        // single exercise in the heading.
        d.click("Squats, 0 reps today");
        QVERIFY(d.shows("NEXT UP: FULL ROUND"));
    }

    void logNewestFirst()
    {
        AppData data = defaultDocument(local(2025, 3, 4));
        data.custom = {{"custom-0000000a", "Wall Sits"}};
        // One entry for each way a row can read. Times away are in milliseconds, so 720000 is 12
        // minutes, and 0 marks a set logged by hand. 0 reps read as skipped, a custom exercise
        // shows its name in lower case, and an id that matches no exercise is shown as it is.
        data.log = {{"08:00", 0, 5, "pullups"},
                    {"09:12", 720000, 15, "pressups"},
                    {"10:02", 480000, 0, "dips"},
                    {"10:40", 60000, 12, "custom-0000000a"},
                    {"11:00", 60000, 3, "gone"}};
        Dashboard d(data);
        const QList<LogRow*> rows = d.view->logPanel()->rows();
        QStringList shown;
        for (LogRow* row : rows)
            shown << row->whenLabel()->text() + QStringLiteral(" | ") + row->whatLabel()->text();
        QCOMPARE(shown, QStringList({"11:00 · away 1 min | 3 gone", "10:40 · away 1 min | 12 wall sits",
                                     "10:02 · away 8 min | Skipped dips", "09:12 · away 12 min | 15 press-ups",
                                     "08:00 · logged manually | 5 pull-ups"}));
        // The order of the list says nothing about the screen, so the positions are checked too:
        // the oldest entry must lie lowest.
        for (LogRow* row : rows)
            QVERIFY(row->y() < rows.last()->y() || row == rows.last());
        QLabel* skipped = rows.at(2)->whatLabel();
        QCOMPARE(skipped->palette().color(QPalette::WindowText), palette::muted);
        QCOMPARE(skipped->font().weight(), QFont::Normal);
        QLabel* done = rows.at(3)->whatLabel();
        QCOMPARE(done->palette().color(QPalette::WindowText), palette::lime);
        QCOMPARE(done->font().weight(), QFont::Bold);
        QCOMPARE(rows.at(0)->whenLabel()->palette().color(QPalette::WindowText), palette::soft);
        QVERIFY(!d.shows("No breaks yet. Get up, walk past the bar, come back."));

        // A new entry goes on top; the rows already there stay as they were.
        d.store().setPending(Pending{300000, 0, 5});
        d.store().resolve(6);
        Dashboard::settle();
        QCOMPARE(d.view->logPanel()->rows().size(), 6);
        // This compares pointers: the five earlier rows must be the same widgets, not new ones
        // with equal texts.
        QCOMPARE(d.view->logPanel()->rows().mid(1), rows);
        QCOMPARE(d.view->logPanel()->rows().first()->whatLabel()->text(), QStringLiteral("6 pull-ups"));
    }

    void resetDayEmptiesTheLogAlone()
    {
        AppData data = defaultDocument(local(2025, 3, 4));
        // The goal and the next exercise are set so that a reset which also put these back to
        // their defaults would show up below.
        data.goal = 200;
        data.next = 2;
        data.log = {{"08:00", 0, 5, "pullups"}};
        Dashboard d(data);
        // A copy, taken before the click changes the store's own data.
        AppData before = d.store().data();
        d.click("Reset day");
        QVERIFY(d.store().data().log.isEmpty());
        QVERIFY(d.f.saved().log.isEmpty());
        before.log.clear();
        // Only the log is emptied in the copy, so comparing the whole written documents catches a
        // change to any other saved field.
        QCOMPARE(writeDocument(d.f.saved()), writeDocument(before));
        QVERIFY(d.view->logPanel()->rows().isEmpty());
        QVERIFY(d.shows("No breaks yet. Get up, walk past the bar, come back."));
        QVERIFY(d.shows("Today's log"));
        QVERIFY(d.button("Reset day"));
    }
};

// A main of its own, since the theme has to be on the application before the first widget is
// built; the tests compare colours with the palette.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyTheme(app);
    TodayPanelsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_today_panels.moc"
