// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Stats tab as a whole: the hero, the tiles, both layouts, what a screen reader reads, and
// pictures of its main states.
#include "stats_fixture.h"

#include "views/dashboard.h"
#include "views/dashboard/tab_bar.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

class StatsViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { setTimeZone("UTC"); }
    void cleanup()
    {
        setTimeZone("UTC");
        QLocale::setDefault(QLocale::c());
    }

    void headlineFollowsTodaysPercent_data()
    {
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<QString>("headline");
        QTest::addColumn<qreal>("arc");
        QTest::newRow("0") << 0ll << "Fresh start." << 0.0;
        QTest::newRow("1") << 1ll << "Warming up." << 0.01;
        QTest::newRow("39") << 39ll << "Warming up." << 0.39;
        QTest::newRow("40") << 40ll << "Keep it rolling." << 0.4;
        QTest::newRow("70") << 70ll << "Great rhythm." << 0.7;
        QTest::newRow("100") << 100ll << "Goal smashed." << 1.0;
        QTest::newRow("140, not capped") << 140ll << "Goal smashed." << 1.0;
    }
    void headlineFollowsTodaysPercent()
    {
        QFETCH(qint64, reps);
        QFETCH(QString, headline);
        QFETCH(qreal, arc);
        Stats s(tuesday(), [reps](AppData& data) {
            if (reps > 0)
                data.log = {entry(1, reps)};
        });
        QCOMPARE(s.view->percent(), reps);  // a goal of 100
        QCOMPARE(s.view->headline(), headline);
        QCOMPARE(s.hero().headline()->text(), headline);
        ProgressRing* ring = s.hero().ring();
        QCOMPARE(ring->centreText(), QStringLiteral("%1%").arg(reps));
        QCOMPARE(ring->findChildren<QLabel*>().first()->text(), ring->centreText());
        QCOMPARE(ring->arcFraction(), arc);
        QCOMPARE(accessible(ring)->text(QAccessible::Name), QStringLiteral("%1 percent of today's goal").arg(reps));
        QCOMPARE(accessible(ring)->childCount(), 0);
        QCOMPARE(s.hero().reps()->text(), QStringLiteral("%1 of 100 reps today").arg(reps));
    }

    // The arc as painted over the track: from twelve o'clock, clockwise, and nothing at 0 %.
    void ringArcRunsClockwiseFromTheTop_data()
    {
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<QList<QColor>>("clock");  // at 12, 3, 6 and 9 o'clock
        const QColor lime = palette::lime;
        const QColor line = palette::line;
        QTest::newRow("0") << 0ll << QList<QColor>{line, line, line, line};
        QTest::newRow("25") << 25ll << QList<QColor>{lime, lime, line, line};
        QTest::newRow("60") << 60ll << QList<QColor>{lime, lime, lime, line};
        QTest::newRow("140") << 140ll << QList<QColor>{lime, lime, lime, lime};
    }
    void ringArcRunsClockwiseFromTheTop()
    {
        QFETCH(qint64, reps);
        QFETCH(QList<QColor>, clock);
        Stats s(tuesday(), [reps](AppData& data) {
            if (reps > 0)
                data.log = {entry(1, reps)};  // a goal of 100
        });
        const QImage picture = s.hero().grab().toImage();
        const qreal dpr = picture.devicePixelRatio();
        // The stroke is centred on the ring's frame, a circle of 64 points' radius.
        const QRectF ring(s.hero().ring()->geometry());
        const qreal r = ring.width() / 2;
        const QList<QPointF> hours = {{0, -r}, {r, 0}, {0, r}, {-r, 0}};
        for (int i = 0; i < hours.size(); ++i) {
            const QPoint pixel = ((ring.center() + hours[i]) * dpr).toPoint();
            QCOMPARE(picture.pixelColor(pixel), clock[i]);
        }
    }

    void theVerdictMovesWithTheStore()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 39)}; });
        QCOMPARE(s.hero().headline()->text(), QStringLiteral("Warming up."));
        s.store().adjust(&AppData::goal, -10, 1, 10000);                       // 39 of 90 is 43 %
        QCOMPARE(s.hero().headline()->text(), QStringLiteral("Warming up."));  // not before the next turn
        s.settle();
        QCOMPARE(s.hero().headline()->text(), QStringLiteral("Keep it rolling."));
        QCOMPARE(s.hero().ring()->centreText(), QStringLiteral("43%"));
        QCOMPARE(s.hero().reps()->text(), QStringLiteral("39 of 90 reps today"));
    }

    void nothingLoggedToday()
    {
        Stats s(tuesday());
        QCOMPARE(s.view->headline(), QStringLiteral("Fresh start."));
        QCOMPARE(s.hero().ring()->arcFraction(), 0.0);
        RecentBreaks* recent = s.hero().recentBreaks();
        QVERIFY(recent->emptyText()->isVisible());
        QCOMPARE(recent->emptyText()->text(), QStringLiteral("No breaks yet today."));
        QVERIFY(!recent->dots()->isVisible());
        QCOMPARE(s.tileValues(), QStringList({"0", "0", "0", "0 min"}));
        QVERIFY(s.buddy().isVisible());
        QVERIFY(!s.buddy().isDrooping());
        QCOMPARE(s.buddy().pose(), 0.0);
        QCOMPARE(s.buddy().colour(), palette::ink);
        QCOMPARE(s.buddy().toolTip(), QStringLiteral("Keep it up"));
        QCOMPARE(s.view->week()->streak()->text(), QStringLiteral("Hit your goal to start a streak"));

        const QList<DayColumn*> columns = s.columns();
        QCOMPARE(columns.size(), 7);
        for (int i = 0; i < 6; ++i) {
            QVERIFY(!columns[i]->cell().isToday);
            QCOMPARE(columns[i]->value()->text(), QStringLiteral("—"));
            QCOMPARE(textColour(columns[i]->value()), palette::muted);
            QCOMPARE(columns[i]->glyphOpacity(), 0.3);
        }
        DayColumn* today = columns.last();
        QVERIFY(today->cell().isToday);
        QCOMPARE(today->label()->text(), QStringLiteral("Today"));
        QCOMPARE(today->value()->text(), QStringLiteral("0%"));  // today always has a percentage
        QCOMPARE(textColour(today->value()), palette::rose);
        QCOMPARE(today->glyphOpacity(), 1.0);
        QCOMPARE(accessible(today)->text(QAccessible::Name), QStringLiteral("Today: 0 percent of goal"));
        QCOMPARE(accessible(columns.first())->text(QAccessible::Name), QStringLiteral("Wed: no record"));

        for (ExerciseBarRow* row : s.rows()) {
            QCOMPARE(row->count()->text(), QStringLiteral("0"));
            QCOMPARE(row->bar()->fillWidth(), 0.0);
        }
    }

    void lastTenOfTwelveBreaks()
    {
        Stats s(tuesday(), [](AppData& data) {
            // The two oldest are done, so counting them would change the label.
            const QList<qint64> reps = {5, 5, 0, 5, 0, 0, 5, 5, 5, 0, 5, 5};
            for (int i = 0; i < reps.size(); ++i)
                data.log.append(entry(i, reps[i]));
        });
        BreakDots* dots = s.hero().recentBreaks()->dots();
        QVERIFY(dots->isVisible());
        QVERIFY(!s.hero().recentBreaks()->emptyText()->isVisible());
        QCOMPARE(dots->pattern(), QList<bool>({false, true, false, false, true, true, true, false, true, true}));
        QCOMPARE(accessible(dots)->text(QAccessible::Name), QStringLiteral("6 of the last 10 breaks done"));
        QCOMPARE(accessible(dots)->childCount(), 0);
        // All ten painted on one line inside the panel, oldest on the left.
        QCOMPARE(paintedDots(s.hero()), dots->pattern());
    }

    void fewBreaksAreAllShown()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 5), entry(2, 0), entry(3, 8)}; });
        BreakDots* dots = s.hero().recentBreaks()->dots();
        QCOMPARE(dots->pattern(), QList<bool>({true, false, true}));
        QCOMPARE(accessible(dots)->text(QAccessible::Name), QStringLiteral("2 of the last 3 breaks done"));
    }

    void buddyDroopsAfterASkip_data()
    {
        QTest::addColumn<QList<LogEntry>>("log");
        QTest::addColumn<bool>("drooping");
        QTest::newRow("no breaks") << QList<LogEntry>{} << false;
        QTest::newRow("last skipped") << QList<LogEntry>{entry(1, 5), entry(2, 0)} << true;
        QTest::newRow("skip then a set") << QList<LogEntry>{entry(1, 0), entry(2, 5)} << false;
    }
    void buddyDroopsAfterASkip()
    {
        QFETCH(QList<LogEntry>, log);
        QFETCH(bool, drooping);
        Stats s(tuesday(), [&log](AppData& data) { data.log = log; });
        QCOMPARE(s.view->drooping(), drooping);
        QCOMPARE(s.buddy().isDrooping(), drooping);
        QCOMPARE(s.buddy().pose(), drooping ? 1.0 : 0.0);  // drawn in place at once
        QCOMPARE(s.buddy().colour(), drooping ? palette::muted : palette::ink);
        QCOMPARE(s.buddy().toolTip(),
                 drooping ? QStringLiteral("You skipped the last one") : QStringLiteral("Keep it up"));
        // Decoration: not among the children of anything a screen reader walks.
        QAccessibleInterface* parent = accessible(s.buddy().parentWidget());
        for (int i = 0; i < parent->childCount(); ++i)
            QVERIFY(parent->child(i)->object() != &s.buddy());
    }

    // A full round answered in the prompt is one break: skipped when nothing was ticked (its
    // reps total 0) or when it was skipped as a whole.
    void aFullRoundIsOneBreak_data()
    {
        QTest::addColumn<QList<bool>>("ticked");
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<bool>("drooping");
        QTest::newRow("nothing ticked") << QList<bool>{false, false, false, false} << false << true;
        QTest::newRow("one ticked") << QList<bool>{false, false, true, false} << false << false;
        QTest::newRow("skipped as a whole") << QList<bool>{true, true, true, true} << true << true;
    }
    void aFullRoundIsOneBreak()
    {
        QFETCH(QList<bool>, ticked);
        QFETCH(bool, skipped);
        QFETCH(bool, drooping);
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 5)}; });
        QVERIFY(!s.buddy().isDrooping());
        s.store().setPending(Pending{600000, 0, 0, true, {5, 15, 10, 20}, ticked});
        s.store().resolveCircuit(skipped);
        QCoreApplication::processEvents();
        QCOMPARE(s.view->drooping(), drooping);
        QCOMPARE(s.buddy().isDrooping(), drooping);
        QCOMPARE(s.buddy().colour(), drooping ? palette::muted : palette::ink);
        QCOMPARE(s.buddy().toolTip(),
                 drooping ? QStringLiteral("You skipped the last one") : QStringLiteral("Keep it up"));
        // One dot for the round, however many exercises it had.
        QCOMPARE(s.hero().recentBreaks()->dots()->pattern(), QList<bool>({true, !drooping}));
        QCOMPARE(s.tileValues().at(2), drooping ? QStringLiteral("1") : QStringLiteral("0"));
    }

    // The buddy as painted: in its colour, upright in its frame, and after a skip the same
    // glyph turned 14 degrees anticlockwise about its centre and dropped 10 points.
    void buddyIsPaintedInItsPose()
    {
        Stats upright(tuesday());
        Stats drooped(tuesday(), [](AppData& data) { data.log = {entry(1, 5), entry(2, 0)}; });
        const Painted up = paintedBuddy(upright);
        const Painted down = paintedBuddy(drooped);
        QCOMPARE(up.body, upright.buddy().colour());
        QCOMPARE(up.body, palette::ink);
        QCOMPARE(down.body, drooped.buddy().colour());
        QCOMPARE(down.body, palette::muted);

        const QImage glyph = renderGlyph(Buddy::SIZE, palette::ink, up.dpr);
        const qreal inPlace = overlap(up.glyph, posed(glyph, up.dpr, 0, 0));
        const qreal asDrooped = overlap(down.glyph, posed(glyph, down.dpr, -14, 10));
        const qreal otherWay = overlap(down.glyph, posed(glyph, down.dpr, 14, 10));
        const qreal notDropped = overlap(down.glyph, posed(glyph, down.dpr, -14, 0));
        const qreal notTurned = overlap(down.glyph, posed(glyph, down.dpr, 0, 10));
        QVERIFY(inPlace > 0.95);
        QVERIFY(asDrooped > 0.95);
        for (qreal wrong : {otherWay, notDropped, notTurned})
            QVERIFY2(wrong < asDrooped - 0.1, qPrintable(QString::number(wrong)));
    }

    void buddySpringsBackAfterASet()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 0)}; });
        QVERIFY(s.buddy().isDrooping());
        s.store().setPending(Pending{600000, 0, 5});
        s.store().resolve(5);
        s.view->refresh();  // at once, so no animation frame has run yet
        QVERIFY(!s.buddy().isDrooping());
        QCOMPARE(s.buddy().toolTip(), QStringLiteral("Keep it up"));
        QCOMPARE(s.buddy().colour(), palette::ink);
        // It springs from the drooped pose rather than jumping.
        QCOMPARE(s.buddy().pose(), 1.0);
        auto* spring = s.buddy().findChild<ValueAnimation*>(QStringLiteral("pose"));
        QVERIFY(spring);
        QCOMPARE(spring->spec().kind, AnimationSpec::Kind::Spring);
        QCOMPARE(spring->spec().response, 0.5);
        QCOMPARE(spring->spec().dampingFraction, 0.6);
        QCOMPARE(spring->endValue().toReal(), 0.0);

        s.store().setPending(Pending{700000, 0, 5});
        s.store().resolve(0);
        s.view->refresh();
        QVERIFY(s.buddy().isDrooping());
        QCOMPARE(s.buddy().toolTip(), QStringLiteral("You skipped the last one"));
        spring = s.buddy().findChild<ValueAnimation*>(QStringLiteral("pose"));
        QVERIFY(spring);
        QCOMPARE(spring->endValue().toReal(), 1.0);
    }

    // A skip made while the tab (or its window) was hidden is not played back when it shows
    // again: the buddy stands in its new pose at once. The next change springs as ever.
    void buddyTakesItsPoseAtOnceWhenShown_data()
    {
        QTest::addColumn<bool>("window");
        QTest::newRow("another tab") << false;
        QTest::newRow("window closed") << true;
    }
    void buddyTakesItsPoseAtOnceWhenShown()
    {
        QFETCH(bool, window);
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 5)}; });
        QWidget* hidden = window ? s.frame.get() : s.view;
        hidden->hide();
        s.store().setPending(Pending{600000, 0, 5});
        s.store().resolve(0);
        QCoreApplication::processEvents();
        QVERIFY(!s.buddy().isDrooping());  // not refreshed while hidden
        hidden->show();
        QCoreApplication::processEvents();
        QVERIFY(s.buddy().isDrooping());
        QCOMPARE(s.buddy().pose(), 1.0);
        auto* spring = s.buddy().findChild<ValueAnimation*>(QStringLiteral("pose"));
        QVERIFY(!spring || spring->state() != QAbstractAnimation::Running);

        s.store().setPending(Pending{700000, 0, 5});
        s.store().resolve(5);
        QCoreApplication::processEvents();
        QVERIFY(!s.buddy().isDrooping());
        spring = s.buddy().findChild<ValueAnimation*>(QStringLiteral("pose"));
        QVERIFY(spring && spring->state() == QAbstractAnimation::Running);
        QCOMPARE(spring->endValue().toReal(), 0.0);
    }

    void tiles_data()
    {
        QTest::addColumn<QList<LogEntry>>("log");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("nothing") << QList<LogEntry>{} << QStringList{"0", "0", "0", "0 min"};
        LogEntry byHand = entry(1, 12);
        byHand.awayMs = 0;  // a set logged by hand: no time away
        QTest::newRow("no time away") << QList<LogEntry>{byHand} << QStringList{"12", "1", "0", "0 min"};
        QTest::newRow("a skipped break") << QList<LogEntry>{entry(0, 0)} << QStringList{"0", "0", "1", "5 min"};
        LogEntry shortOne = entry(1, 10);
        shortOne.awayMs = 42000;
        QTest::newRow("under a minute") << QList<LogEntry>{shortOne} << QStringList{"10", "1", "0", "42s"};
        QTest::newRow("busy") << QList<LogEntry>{entry(1, 5), entry(2, 0), entry(3, 15)}
                              << QStringList{"20", "2", "1", "21 min"};
    }
    void tiles()
    {
        QFETCH(QList<LogEntry>, log);
        Stats s(tuesday(), [&log](AppData& data) { data.log = log; });
        QTEST(s.tileValues(), "values");
        const QStringList titles = {"Reps today", "Breaks taken", "Skipped", "Time away"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(s.view->tiles()->tiles().at(i)->title()->text(), titles.at(i));
    }

    void narrowLayout()
    {
        Stats s(
            tuesday(),
            [](AppData& data) {
                data.log = {entry(1, 12, "dips"), entry(2, 0, "pullups")};
            },
            false, NARROW);
        QVERIFY(!s.buddy().isVisible());
        QVERIFY(s.view->drooping());  // still known, only not drawn
        const QList<StatTile*> tiles = s.view->tiles()->tiles();
        QCOMPARE(tiles[0]->y(), tiles[1]->y());
        QCOMPARE(tiles[2]->y(), tiles[3]->y());
        QVERIFY(tiles[2]->y() >= tiles[0]->y() + tiles[0]->height() + 12);
        QCOMPARE(tiles[0]->x(), tiles[2]->x());
        QCOMPARE(tiles[0]->width(), tiles[1]->width());
        QVERIFY(s.view->week()->y() > s.hero().y() + s.hero().height());
        for (ExerciseBarRow* row : s.rows()) {
            QVERIFY(!row->detail()->isVisible());
            QVERIFY(accessible(row)->text(QAccessible::Name).contains(row->detail()->text()));
        }
        QCOMPARE(accessible(s.rows()[2])->text(QAccessible::Name), QStringLiteral("Dips: 12 reps, 1 set · 0 skipped"));
    }

    void wideLayout()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 12, "dips")}; });
        QVERIFY(s.buddy().isVisible());
        QCOMPARE(s.hero().y(), s.view->week()->y());
        QCOMPARE(s.hero().height(), s.view->week()->height());
        QVERIFY(qAbs(s.hero().width() - s.view->week()->width()) <= 1);
        const QList<StatTile*> tiles = s.view->tiles()->tiles();
        for (StatTile* tile : tiles) {
            QCOMPARE(tile->y(), tiles[0]->y());
            QVERIFY(qAbs(tile->width() - tiles[0]->width()) <= 1);
        }
        for (ExerciseBarRow* row : s.rows())
            QVERIFY(row->detail()->isVisible());
        // Texts that may wrap in a squeezed window keep to one line here.
        for (QLabel* text : {s.view->week()->streak(), s.hero().headline(), s.hero().reps()})
            QVERIFY2(text->height() < 2 * text->fontMetrics().lineSpacing(), qPrintable(text->text()));

        // Given more height than it needs (a tall window), it keeps its panels as they were.
        const QRect tile = tiles[0]->geometry();
        const QRect exercises = s.view->byExercise()->geometry();
        s.frame->resize(s.frame->width(), s.frame->height() + 300);
        QCoreApplication::processEvents();
        QCOMPARE(tiles[0]->geometry(), tile);
        QCOMPARE(s.view->byExercise()->geometry(), exercises);

        s.view->setWide(false);  // the dashboard narrowing the window
        s.settle();
        QVERIFY(!s.buddy().isVisible());
        QVERIFY(tiles[2]->y() > tiles[0]->y());
        QVERIFY(!s.rows()[0]->detail()->isVisible());
    }

    // Side by side, hero and week split the row equally, the hero's texts wrapping in its half.
    // Only where half the row cannot hold the last ten breaks on one line is the hero wider,
    // and then just as wide as the dots need.
    void heroAndWeekShareTheRow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("equal");
        QTest::newRow("no breaks, 900") << "empty" << 900 << false;  // the legend sets the hero's minimum
        QTest::newRow("no breaks, 966") << "empty" << 966 << true;
        QTest::newRow("3 breaks, 966") << "streak" << 966 << true;
        QTest::newRow("10 breaks, 844") << "busy" << 844 << false;
        QTest::newRow("10 breaks, 1040") << "busy" << WIDE << false;
        QTest::newRow("10 breaks, 1100") << "busy" << 1100 << true;
    }
    void heroAndWeekShareTheRow()
    {
        QFETCH(QString, state);
        QFETCH(int, width);
        QFETCH(bool, equal);
        Stats s(tuesday(), states().at(state), true, width);
        HeroPanel& hero = s.hero();
        WeekCard* week = s.view->week();
        BreakDots* dots = hero.recentBreaks()->dots();
        QCOMPARE(hero.y(), week->y());
        QCOMPARE(hero.height(), week->height());
        QCOMPARE(hero.width() + 20 + week->width(), s.view->width());
        QCOMPARE(qAbs(hero.width() - week->width()) <= 1, equal);
        QVERIFY(hero.width() >= week->width());
        if (!equal && dots->isVisible())
            QCOMPARE(dots->height(), dots->heightForWidth(QWIDGETSIZE_MAX));  // one line
        for (QWidget* part : std::initializer_list<QWidget*>{hero.ring(), hero.headline(), hero.reps(),
                                                             hero.recentBreaks(), &s.buddy()})
            QVERIFY2(shownWhole(part, &hero), part->metaObject()->className());
        for (DayColumn* column : s.columns())
            QVERIFY2(shownWhole(column, week), qPrintable(column->cell().label));
    }

    // The narrowest windows the dashboard shows either layout in, laid out by the dashboard
    // itself: its page's padding and a scroll bar come off the window's width.
    void fitsTheNarrowestWindow_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("wide");
        for (const char* state : {"busy", "streak"}) {
            QTest::newRow(QByteArray(state) + " wide") << QString::fromLatin1(state) << true;
            QTest::newRow(QByteArray(state) + " narrow") << QString::fromLatin1(state) << false;
        }
    }
    void fitsTheNarrowestWindow()
    {
        QFETCH(QString, state);
        QFETCH(bool, wide);
        Fixture f;
        f.clockNow = tuesday();
        AppData data = document(tuesday());
        states().at(state)(data);
        f.open(std::move(data));
        DashboardView board(*f.store, Actions{});
        board.selectTab(QString::fromLatin1(TabBar::STATS));
        board.resize(wide ? DashboardView::WIDE_FROM : board.minimumSizeHint().width(), 600);
        board.show();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(board.isWide(), wide);
        QVERIFY(scrollIndicator(board.scrollArea())->isVisible());

        StatsView* view = board.statsView();
        HeroPanel* hero = view->hero();
        WeekCard* week = view->week();
        QVERIFY(view->width() >= view->minimumSizeHint().width());
        for (QWidget* panel : std::initializer_list<QWidget*>{hero, week, view->tiles(), view->byExercise()})
            QVERIFY2(shownWhole(panel, view), panel->metaObject()->className());
        for (QWidget* part : std::initializer_list<QWidget*>{hero->ring(), hero->headline(), hero->reps(),
                                                             hero->recentBreaks()->dots()})
            QVERIFY2(shownWhole(part, hero), part->metaObject()->className());
        QCOMPARE(hero->buddy()->isVisible(), wide);
        if (wide)
            QVERIFY(shownWhole(hero->buddy(), hero));
        for (DayColumn* column : week->columns())
            QVERIFY2(shownWhole(column, week), qPrintable(column->cell().label));
        // The columns share the strip equally, whatever each shows; only a column whose texts need
        // more keeps that, and no two figures touch.
        const QList<DayColumn*> columns = week->columns();
        int share = 0;
        for (DayColumn* column : columns) {
            if (column->width() > column->minimumSizeHint().width())
                share = qMax(share, column->width());
        }
        for (DayColumn* column : columns) {
            const bool held = column->width() == column->minimumSizeHint().width() && column->width() >= share;
            QVERIFY2(held || qAbs(column->width() - share) <= 1, qPrintable(column->cell().label));
        }
        for (qsizetype i = 1; i < columns.size(); ++i) {
            const int leftEnds = columns[i - 1]->value()->mapTo(week, QPoint(columns[i - 1]->value()->width(), 0)).x();
            const int rightStarts = columns[i]->value()->mapTo(week, QPoint(0, 0)).x();
            QVERIFY2(rightStarts - leftEnds >= 4, qPrintable(columns[i]->cell().label));
        }
        // Today's texts keep clear of its outline.
        DayColumn* today = week->columns().last();
        for (QLabel* text : {today->label(), today->value()})
            QVERIFY2(sideClearance(text, today) >= 3, qPrintable(text->text()));
        if (!wide && state == QLatin1String("busy"))  // too narrow for ten dots on a line: two lines, not cut off
            QVERIFY(hero->recentBreaks()->dots()->height() > 2 * BreakDots::DOT);
    }

    void aLongValueShrinksToFit()
    {
        Stats s(
            tuesday(), [](AppData& data) { data.log = {entry(1, 123456789012345)}; }, false, NARROW);
        FitLabel* value = s.view->tiles()->tiles().first()->value();
        QCOMPARE(value->text(), QStringLiteral("123456789012345"));
        QVERIFY(value->scale() < 1.0);
        QVERIFY(value->scale() >= StatTile::MIN_SCALE);
    }

    void compositesAreOneElementAndTextsAreReadable()
    {
        Stats s(tuesday(), [](AppData& data) { data.log = {entry(1, 12, "dips"), entry(2, 0, "pullups")}; });
        QStringList names;
        names += accessibleNames(accessible(s.view), Fillers::Skipped);
        for (const char* text : {"Keep it up", "You skipped the last one"})
            QVERIFY2(!names.contains(QString::fromUtf8(text)), text);  // the buddy is hidden
        for (const char* text :
             {"12 percent of today's goal", "Warming up.", "12 of 100 reps today", "Last 10 breaks",
              "1 of the last 2 breaks done", "done", "skipped", "Reps today: 12", "Breaks taken: 1", "Skipped: 1",
              "Time away: 13 min", "This week", "Hit your goal to start a streak", "Today: 12 percent of goal",
              "Mon: no record", "By exercise", "Today's reps for each exercise, with sets done and skipped.",
              "Dips: 12 reps, 1 set · 0 skipped", "Pull-ups: 0 reps, 0 sets · 1 skipped"})
            QVERIFY2(names.contains(QString::fromUtf8(text)), text);
        // A tile is one element: its title with its painted value.
        for (StatTile* tile : s.view->tiles()->tiles()) {
            QCOMPARE(accessible(tile)->childCount(), 0);
            QVERIFY(accessible(tile)->text(QAccessible::Name).endsWith(QStringLiteral(": ") + tile->value()->text()));
        }
        // Every text on screen is read, either itself or as part of an element read as one.
        for (QLabel* label : s.view->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(s.view))
                continue;
            bool inOne = false;
            for (QWidget* up = label->parentWidget(); up && up != s.view; up = up->parentWidget())
                inOne =
                    inOne || (accessible(up)->childCount() == 0 && !accessible(up)->text(QAccessible::Name).isEmpty());
            // Captions are drawn in capitals and read as written.
            QVERIFY2(inOne || names.contains(label->text(), Qt::CaseInsensitive), qPrintable(label->text()));
        }
    }

    // The Stats tab in its main states, wide and narrow, for looking at.
    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("width");
        for (const char* state : {"empty", "busy", "streak", "rest"}) {
            QTest::newRow(state) << QString::fromLatin1(state) << true << WIDE;
            QTest::newRow(QByteArray(state) + " narrow") << QString::fromLatin1(state) << false << NARROW;
        }
        // The narrowest windows of either layout.
        QTest::newRow("busy tightest") << QStringLiteral("busy") << true << 844;
        QTest::newRow("busy tightest narrow") << QStringLiteral("busy") << false << 364;
        // Halves of the row too narrow for the hero's texts on one line: they wrap.
        QTest::newRow("streak, shared row") << QStringLiteral("streak") << true << 966;
    }
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(bool, wide);
        QFETCH(int, width);
        Stats s(tuesday(), states().at(name), wide, width);
        if (name == QLatin1String("rest")) {
            s.view->setRhythm(WorkingRhythm{{}, *parseWorkdays(QStringLiteral("mon tue wed thu fri")), true});
            s.settle();
        }
        const QString dir = QStringLiteral(TARVOLIN_PICTURES_DIR);
        QDir().mkpath(dir);
        const QString file = QStringLiteral("%1/stats-%2-%3%4.png")
                                 .arg(dir, name, wide ? "wide" : "narrow",
                                      width == WIDE || width == NARROW ? QString() : QStringLiteral("-%1").arg(width));
        QVERIFY(s.frame->grab().save(file));
    }

private:
    // Room around the buddy's frame for its tilt and drop.
    static constexpr int REACH = 24;

    // The buddy as painted over its panel, in the frame it may reach: which pixels are glyph,
    // and the colour most of them have.
    struct Painted {
        QImage glyph;
        QColor body;
        qreal dpr;
    };
    static Painted paintedBuddy(Stats& s)
    {
        const QImage picture = s.hero().grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const qreal dpr = picture.devicePixelRatio();
        const QRectF reach = QRectF(s.buddy().geometry()).adjusted(-REACH, -REACH, REACH, REACH);
        const QImage area = picture.copy(QRectF(reach.topLeft() * dpr, reach.size() * dpr).toRect());
        const QRgb card = palette::card.rgb();
        QHash<QRgb, int> counts;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (area.pixel(x, y) != card)
                    ++counts[area.pixel(x, y)];
        QRgb body = card;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(body))
                body = it.key();
        // A pixel is glyph when it is nearer the glyph's colour than the card's.
        const auto distance = [](QRgb a, QRgb b) {
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        };
        QImage glyph(area.size(), QImage::Format_ARGB32);
        glyph.fill(Qt::transparent);
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                if (distance(area.pixel(x, y), body) < distance(area.pixel(x, y), card))
                    glyph.setPixel(x, y, 0xFFFFFFFF);
        return {glyph, QColor(body), dpr};
    }
    // `glyph` (rendered at `dpr`) placed in the buddy's frame as Painted holds it, turned by
    // `degrees` about its centre and dropped by `drop` points.
    static QImage posed(QImage glyph, qreal dpr, qreal degrees, qreal drop)
    {
        const int side = qRound((Buddy::SIZE + 2 * REACH) * dpr);
        QImage out(side, side, QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        glyph.setDevicePixelRatio(1);
        QPainter painter(&out);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal centre = side / 2.0;
        painter.translate(centre, centre + drop * dpr);
        painter.rotate(degrees);
        painter.drawImage(QPointF(-glyph.width() / 2.0, -glyph.height() / 2.0), glyph);
        return out;
    }
    // How far two pictures' opaque pixels coincide: shared over either's.
    static qreal overlap(const QImage& a, const QImage& b)
    {
        int both = 0;
        int either = 0;
        for (int y = 0; y < qMin(a.height(), b.height()); ++y)
            for (int x = 0; x < qMin(a.width(), b.width()); ++x) {
                const bool inA = qAlpha(a.pixel(x, y)) > 127;
                const bool inB = qAlpha(b.pixel(x, y)) > 127;
                both += inA && inB;
                either += inA || inB;
            }
        return either ? qreal(both) / either : 0;
    }

    // The dots as the hero paints them, left to right along the middle of their first line:
    // true for a lime dot, false for a rose ring (met twice across).
    static QList<bool> paintedDots(HeroPanel& hero)
    {
        BreakDots* dots = hero.recentBreaks()->dots();
        const QImage picture = hero.grab().toImage();
        const qreal dpr = picture.devicePixelRatio();
        const QPoint origin = dots->mapTo(&hero, QPoint(0, 0));
        const int y = qRound((origin.y() + dots->heightForWidth(QWIDGETSIZE_MAX) / 2.0) * dpr);
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
        };
        enum class Seen { Other, Lime, Rose };
        QList<bool> found;
        bool inRing = false;
        Seen previous = Seen::Other;
        for (int x = qRound(origin.x() * dpr); x < picture.width(); ++x) {
            const QColor colour = picture.pixelColor(x, y);
            const Seen seen = near(colour, palette::lime)   ? Seen::Lime
                              : near(colour, palette::rose) ? Seen::Rose
                                                            : Seen::Other;
            if (seen == Seen::Lime && previous != Seen::Lime)
                found.append(true);
            if (seen == Seen::Rose && previous != Seen::Rose && (inRing = !inRing))
                found.append(false);
            previous = seen;
        }
        return found;
    }

    // The states the pictures show.
    static std::map<QString, std::function<void(AppData&)>> states()
    {
        return {{"empty", [](AppData& data) { data.goal = 150; }},
                {"busy", busyDay},
                {"streak", streakHistory},
                {"rest", restWeek}};
    }

    // Twelve breaks over five exercises, the last one skipped.
    static void busyDay(AppData& data)
    {
        data.goal = 150;
        data.custom = {Exercise{"custom-0000000b", "Single-leg Romanian lift"}};  // as long as a name can be
        data.order = {"pullups", "pressups", "dips", "squats", "custom-0000000b"};
        const char* ex[] = {"pullups",  "pressups", "dips",   "squats",  "custom-0000000b", "pullups",
                            "pressups", "dips",     "squats", "pullups", "pressups",        "dips"};
        const qint64 reps[] = {5, 15, 0, 20, 10, 6, 15, 10, 0, 5, 18, 0};
        for (int i = 0; i < 12; ++i)
            data.log.append(entry(i, reps[i], ex[i]));
    }

    // Five days on goal up to yesterday, one of them at 130 %, and today under way.
    static void streakHistory(AppData& data)
    {
        data.goal = 100;
        const qint64 back[] = {0, 104, 130, 100, 112, 101, 38};
        for (int i = 1; i <= 6; ++i)
            closedDay(data, tuesday(), i, back[i]);
        data.log = {entry(1, 20, "pullups"), entry(2, 30, "pressups"), entry(3, 12, "dips")};
    }

    // A week of workdays on goal around a weekend off: Saturday below the goal, Sunday without a
    // record (shown with rest days keeping the streak).
    static void restWeek(AppData& data)
    {
        data.goal = 100;
        const qint64 back[] = {0, 110, -1, 30, 120, 100, 104};
        for (int i = 1; i <= 6; ++i) {
            if (back[i] >= 0)
                closedDay(data, tuesday(), i, back[i]);
        }
        data.log = {entry(1, 20, "pullups"), entry(2, 30, "pressups")};
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The English texts as the application shows them, plural forms included ("1 set").
    installTranslations(app, QLocale(QLocale::English, QLocale::UnitedStates));
    applyTheme(app);
    StatsViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_stats_view.moc"
