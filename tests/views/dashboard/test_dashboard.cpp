// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dashboard as a whole: the remembered tab, the wide and narrow layouts, the status pill, the
// settings and their side effects, and reading and operating it as a screen reader and a keyboard
// user do.

#include "dashboard_fixture.h"
#include "model/settings/user_settings.h"
#include "views/dashboard/header.h"
#include "views/dashboard/log_panel.h"
#include "views/dashboard/tab_bar.h"
#include "views/dashboard/today_panel.h"
#include "views/editor/exercise_row.h"
#include "views/exercise_editor.h"
#include "views/settings/rhythm_rows.h"
#include "views/settings/settings_panel.h"
#include "views/settings/sync_rows.h"
#include "views/stats_view.h"

#include <QApplication>
#include <QLineEdit>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tarvolin;

// Drives a real Dashboard the way a user would and compares three things: what the view shows,
// what its store holds and what was saved. Most tests build a document, open a Dashboard on it at
// a chosen size, change the store or press a control by its accessible name, let the layout settle
// and then compare. The rows for the working rhythm and for sharing are also tested alone, with
// callbacks that record what they hand on. The remembered tab lives in settings that outlast a
// Dashboard, so it is cleared after every test.
Q_DECLARE_METATYPE(tarvolin::PillExtras)
using namespace tarvolin::testing;

namespace {

// Opens the same store as storeTab() does. QSettings cannot be copied, so the object has to be
// returned straight from the expression that creates it.
QSettings settings()
{
    return QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin"));
}

// No value removes the key, as on a first start. An empty text is a different case: the key is
// then there with nothing useful in it.
void storeTab(const std::optional<QString>& value)
{
    QSettings s(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin"));
    if (value)
        s.setValue(DashboardView::TAB_KEY, *value);
    else
        s.remove(DashboardView::TAB_KEY);
    // Writes the change out now instead of leaving it to a later turn of the event loop.
    s.sync();
}

// Gives a widget's place in the coordinates of root, which has to be one of its ancestors for
// mapTo() to work. The right() and bottom() of a QRect are the last pixel inside it, so the
// comparisons below add 1 before they add a gap.
QRect frameIn(const QWidget* widget, const QWidget* root)
{
    return QRect(widget->mapTo(root, QPoint(0, 0)), widget->size());
}

}  // namespace

class DashboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after every test function and every data row. Without it a test that ends
    // on the Stats tab would make the next Dashboard open there.
    void cleanup() { storeTab(std::nullopt); }

    void tabIsRememberedAcrossViews_data()
    {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<QString>("opens");
        QTest::newRow("nothing stored") << std::optional<QString>() << "today";
        QTest::newRow("empty text") << std::optional<QString>(QString()) << "today";
        // The stored word is matched with its case, so a capital letter makes it unknown and the
        // view falls back to today.
        QTest::newRow("another word") << std::optional<QString>("Stats") << "today";
        QTest::newRow("stats") << std::optional<QString>("stats") << "stats";
    }
    // Opens on the stored tab, clicks the other one and expects the choice to be stored at once.
    // With "stats" stored, the first view opens on stats, the click stores "today", and the second
    // view opens on today.
    void tabIsRememberedAcrossViews()
    {
        QFETCH(std::optional<QString>, stored);
        QFETCH(QString, opens);
        storeTab(stored);
        const QString other = opens == QLatin1String("stats") ? QStringLiteral("today") : QStringLiteral("stats");
        {
            Dashboard d;
            QTEST(d.view->tab(), "opens");
            QCOMPARE(d.view->statsView()->isVisible(), opens == QLatin1String("stats"));
            QCOMPARE(d.view->todayPanel()->isVisible(), opens == QLatin1String("today"));
            QVERIFY(d.view->tabBar()->button(opens)->isSelected());
            d.click(other == QLatin1String("stats") ? "Stats tab" : "Today tab");
            QCOMPARE(d.view->tab(), other);
            QCOMPARE(settings().value(DashboardView::TAB_KEY).toString(), other);
            QVERIFY(d.view->tabBar()->button(other)->isSelected());
            QVERIFY(!d.view->tabBar()->button(opens)->isSelected());
        }
        // The first Dashboard is gone by now, so the tab can only have come from the settings.
        Dashboard again;
        QCOMPARE(again.view->tab(), other);
    }

    // The two widths on either side of the limit; 860 itself already counts as wide.
    void layoutSwitchesAt860_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("859") << 859 << false;
        QTest::newRow("860") << 860 << true;
    }
    // Works out the expected frames from the viewport and compares them with the real ones. For a
    // viewport 860 wide, 804 are left between the margins and each column gets (804 - 20) / 2 =
    // 392: the first starts at 28, the second at 440, and it ends at 832, which is 28 from the
    // edge.
    void layoutSwitchesAt860()
    {
        QFETCH(int, width);
        QFETCH(bool, wide);
        Dashboard d(std::nullopt, QSize(width, 780));
        QCOMPARE(d.view->isWide(), wide);
        QWidget* root = d.view.get();
        const QRect today = frameIn(d.view->todayPanel(), root);
        const QRect log = frameIn(d.view->logPanel(), root);
        const QRect settings = frameIn(d.view->settingsPanel(), root);
        const int sides = wide ? 28 : 20;
        const int available = d.view->scrollArea()->viewport()->width() - 2 * sides;
        if (wide) {
            // Two columns of equal width, 20 apart, ending on the same line.
            QCOMPARE(today.left(), sides);
            QCOMPARE(today.width(), (available - 20) / 2);
            QCOMPARE(settings.left(), today.right() + 1 + 20);
            QCOMPARE(log.left(), today.left());
            QCOMPARE(log.top(), today.bottom() + 1 + 16);
            QCOMPARE(log.bottom(), settings.bottom());
            QCOMPARE(settings.top(), today.top());
            QVERIFY(d.view->logPanel()->fill());
            QVERIFY(d.view->settingsPanel()->fill());
        } else {
            // One column, 520 wide, centred: today, settings, log.
            QCOMPARE(today.width(), DashboardView::NARROW_WIDTH);
            // The division rounds down: a viewport 859 wide puts the column at 169.
            QCOMPARE(today.left(), (d.view->scrollArea()->viewport()->width() - 520) / 2);
            QCOMPARE(settings.left(), today.left());
            QCOMPARE(settings.width(), today.width());
            QCOMPARE(settings.top(), today.bottom() + 1 + 16);
            QCOMPARE(log.top(), settings.bottom() + 1 + 16);
            QVERIFY(!d.view->logPanel()->fill());
            QVERIFY(!d.view->settingsPanel()->fill());
        }
        const QRect header = frameIn(d.view->header(), root);
        // The same for both layouts, so the header does not jump down or up when the window
        // crosses the limit.
        QCOMPARE(header.top(), 44);

        d.click("Stats tab");
        QCOMPARE(d.view->statsView()->isWide(), wide);
        const QRect stats = frameIn(d.view->statsView(), root);
        const int statsAvailable = d.view->scrollArea()->viewport()->width() - 2 * sides;
        // Stats is a single panel: in the wide layout it takes the room of both columns and the
        // gap, in the narrow one it is as wide as the other panels.
        QCOMPARE(stats.width(), wide ? statsAvailable : DashboardView::NARROW_WIDTH);

        // Crossing the line keeps the tab.
        d.resize(QSize(wide ? 600 : 1100, 780));
        // A wide window went to 600 and a narrow one to 1100, so each row crosses the limit in its
        // own direction.
        QCOMPARE(d.view->isWide(), !wide);
        QCOMPARE(d.view->tab(), QStringLiteral("stats"));
        QCOMPARE(d.view->statsView()->isWide(), !wide);
    }

    // No entries leave the log column shorter than the settings; forty make it the taller one.
    // Each case stretches a different panel.
    void wideColumnsEndTogether_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("settings taller") << 0;
        QTest::newRow("log taller") << 40;
    }
    // The bottoms have to meet whichever column is taller. Comparing the log's height with its
    // size hint tells which panel was stretched: a log of forty entries keeps exactly its own
    // height, an empty one is made taller to reach the end of the settings.
    void wideColumnsEndTogether()
    {
        QFETCH(int, entries);
        AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
        for (int i = 0; i < entries; ++i)
            data.log.append(LogEntry{QStringLiteral("09:00"), 60000, 5, QStringLiteral("dips")});
        Dashboard d(data);
        QWidget* root = d.view.get();
        const QRect today = frameIn(d.view->todayPanel(), root);
        const QRect log = frameIn(d.view->logPanel(), root);
        const QRect settings = frameIn(d.view->settingsPanel(), root);
        QCOMPARE(log.bottom(), settings.bottom());
        QCOMPARE(settings.top(), today.top());
        // The taller column sets the height: its panels sit at their own heights.
        if (entries > 0)
            QCOMPARE(log.height(), d.view->logPanel()->sizeHint().height());
        else
            QVERIFY(log.height() > d.view->logPanel()->sizeHint().height());
    }

    void crossingTheLineKeepsWhatTheUserIsDoing()
    {
        Dashboard d(std::nullopt, QSize(1040, 780));
        d.view->activateWindow();
        // Focus is only given to a widget in the active window, so the checks on hasFocus() need
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(d.view.get()));
        // Takes the first line edit found under the view. The later comparison is with the whole
        // text, so the field has to start out empty.
        QLineEdit* field = d.view->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Burp"));
        // The rows move with their panel; one under a drag would go on existing.
        ExerciseRow* row = d.view->settingsPanel()->editor()->row("dips");
        d.resize(QSize(600, 780));
        QVERIFY(!d.view->isWide());
        QCOMPARE(field->text(), QStringLiteral("Burp"));
        QVERIFY(field->hasFocus());
        QCOMPARE(d.view->tab(), QStringLiteral("today"));
        // The same pointer as before the resize shows that the row was moved and not built again.
        QCOMPARE(d.view->settingsPanel()->editor()->row("dips"), row);
    }

    // A wide window can be made as narrow as the narrow layout allows, from the start: which
    // layout shows does not change how narrow the window can go. And the wide layout begins at 860.
    void theLeastWidthIsTheNarrowLayouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1040;
        QTest::newRow("narrow") << 600;
    }
    void theLeastWidthIsTheNarrowLayouts()
    {
        QFETCH(int, width);
        Dashboard d(std::nullopt, QSize(width, 780));
        // The limit is written as a number here, so that a change to the constant is noticed; the
        // last check ties the view's own limit to the constant.
        QCOMPARE(d.view->isWide(), width >= 860);
        QCOMPARE(d.view->minimumSize(), QSize(380, 480));
        QCOMPARE(d.view->wideFrom(), DashboardView::WIDE_FROM);
    }

    // At the least size there is no room for the 520 wide column with 20 on either side, which
    // takes 560. The panel gives way and the margins stay: a viewport of 380 leaves it 340.
    void narrowWindowsKeepTheirMargins()
    {
        Dashboard d(std::nullopt, QSize(380, 480));
        QCOMPARE(d.view->minimumSize(), QSize(380, 480));
        const QRect today = frameIn(d.view->todayPanel(), d.view.get());
        QCOMPARE(today.left(), 20);
        QCOMPARE(today.width(), d.view->scrollArea()->viewport()->width() - 40);
    }

    void statusPill_data()
    {
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("away");
        // A type of the program's own can be a data column because it was declared as a metatype
        // at the top of the file.
        QTest::addColumn<PillExtras>("extras");  // what the shell adds: a timed pause's end, a held break
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        const PillExtras none;
        const PillExtras timed{local(2025, 3, 4, 14, 5), QString()};
        const PillExtras held{std::nullopt, QStringLiteral("Break held: in a call")};
        QTest::newRow("at the desk") << false << false << none << "At desk · idle 1 min" << palette::lime;
        // Taken together the rows fix which state wins when several hold: paused comes before
        // away, away before a held break, and a held break before being at the desk. The end of a
        // timed pause only adds to the paused text.
        QTest::newRow("away") << false << true << none << "Away · 12 min" << palette::amber;
        QTest::newRow("paused") << true << false << none << "Paused" << palette::muted;
        QTest::newRow("paused while away") << true << true << none << "Paused" << palette::muted;
        QTest::newRow("a timed pause") << true << false << timed << "Paused until 14:05" << palette::muted;
        QTest::newRow("a break held") << false << false << held << "Break held: in a call" << palette::sky;
        QTest::newRow("held, then away again") << false << true << held << "Away · 12 min" << palette::amber;
        QTest::newRow("held while paused") << true << false << held << "Paused" << palette::muted;
    }
    // Sets up the presence a row describes and expects the same text and colour from the view and
    // from the pill itself. Both times are cut down to whole minutes: 95 seconds idle reads as 1
    // min, and 754 seconds away, which is 12 minutes 34, as 12 min.
    void statusPill()
    {
        QFETCH(bool, paused);
        QFETCH(bool, away);
        QFETCH(PillExtras, extras);
        QFETCH(QString, text);
        QFETCH(QColor, color);
        AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
        data.paused = paused;
        Dashboard d(data);
        const QDateTime now = local(2025, 3, 4, 9, 30);
        d.store().setNow(now);
        d.store().setIdle(95);
        if (away) {
            d.store().setAway(true);
            d.store().setAwayStart(now.addSecs(-754));
        }
        // The extras go to the header directly, as they are not part of the store.
        d.view->header()->setExtras(extras);
        Dashboard::settle();
        QCOMPARE(d.view->statusText(), text);
        QCOMPARE(d.view->statusColor(), color);
        QCOMPARE(d.view->header()->pill()->text(), text);
        QCOMPARE(d.view->header()->pill()->color(), color);
        QVERIFY(d.shows(text));
    }

    // Away after moves by 1 between 1 and 120, the daily goal by 10 between 10 and 1000. A goal of
    // 0 is below the range: down would give -10 and is brought up to 10, up lands on 10 by itself.
    // The numbers carry ll because a value has to have exactly the type of its column, here
    // qint64.
    void steppersKeepTheirBounds_data()
    {
        QTest::addColumn<bool>("goal");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("shown");
        QTest::newRow("away after at 1") << false << 1ll << "Decrease Away after" << 1ll << "1 min";
        QTest::newRow("away after at 120") << false << 120ll << "Increase Away after" << 120ll << "120 min";
        QTest::newRow("away after up") << false << 5ll << "Increase Away after" << 6ll << "6 min";
        QTest::newRow("goal at 10") << true << 10ll << "Decrease Daily goal" << 10ll << "10";
        QTest::newRow("goal at 1000") << true << 1000ll << "Increase Daily goal" << 1000ll << "1000";
        QTest::newRow("goal down") << true << 150ll << "Decrease Daily goal" << 140ll << "140";
        QTest::newRow("goal of 0 down") << true << 0ll << "Decrease Daily goal" << 10ll << "10";
        QTest::newRow("goal of 0 up") << true << 0ll << "Increase Daily goal" << 10ll << "10";
    }
    // One body serves both steppers: the goal flag picks the field that is filled, the row that is
    // read and the field that is compared.
    void steppersKeepTheirBounds()
    {
        QFETCH(bool, goal);
        QFETCH(qint64, stored);
        QFETCH(QString, button);
        QFETCH(qint64, after);
        AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
        (goal ? data.goal : data.idleMin) = stored;
        Dashboard d(data);
        SettingsPanel* panel = d.view->settingsPanel();
        StepperRow* row = goal ? panel->dailyGoal() : panel->awayAfter();
        // A stored value outside the range shows as it is until a press moves it in.
        QCOMPARE(row->value(), goal ? QString::number(stored) : QStringLiteral("%1 min").arg(stored));
        d.click(button);
        QCOMPARE(goal ? d.store().data().goal : d.store().data().idleMin, after);
        // The store alone would not show that the change was also saved, so the saved document is
        // compared as well.
        QCOMPARE(goal ? d.f.saved().goal : d.f.saved().idleMin, after);
        QTEST(row->value(), "shown");
    }

    // Goes through the switches in one sitting, so each step starts from what the one before left.
    // Every press is followed from the store and the saved document to what the row or the header
    // shows.
    void switchesAndTheirSideEffects()
    {
        AppData data = rotationDocument(local(2025, 3, 4, 9, 30), {"pressups", "dips", "squats"});
        data.launchAtLogin = false;
        Dashboard d(data);
        SettingsPanel* panel = d.view->settingsPanel();
        QCOMPARE(panel->fullRound()->title(), QStringLiteral("All 3 every break"));

        // A switch is found by its title, and this title holds the number of exercises in the
        // rotation, so the name to press changes with it.
        d.click("All 3 every break");
        QVERIFY(d.store().data().allInOne);
        QVERIFY(d.f.saved().allInOne);
        QVERIFY(panel->fullRound()->pillSwitch()->isOn());
        QVERIFY(d.shows("NEXT UP: FULL ROUND"));

        d.click("Launch at login");
        // The callback was called exactly once, with true. The document started with the setting
        // off, so this press turns it on.
        QCOMPARE(d.logins, QList<bool>({true}));
        QVERIFY(d.f.saved().launchAtLogin);
        QVERIFY(panel->launchAtLogin()->pillSwitch()->isOn());

        d.store().setNow(local(2025, 3, 4, 9, 30));
        d.store().setAwayStart(local(2025, 3, 4, 9, 20));
        // Being away for ten minutes first gives the pause something to end.
        d.store().setAway(true);
        Dashboard::settle();
        QCOMPARE(d.view->statusColor(), palette::amber);
        d.click("Pause reminders");
        QVERIFY(d.f.saved().paused);
        // Pausing ends the absence in the store and does not just cover it in the pill. That is
        // why the second press goes back to being at the desk and not to Away.
        QVERIFY(!d.store().away());
        QCOMPARE(d.view->header()->pill()->text(), QStringLiteral("Paused"));
        QCOMPARE(d.view->header()->pill()->color(), palette::muted);
        d.click("Pause reminders");
        QCOMPARE(d.view->header()->pill()->text(), QStringLiteral("At desk · idle 0s"));

        // The title follows the rotation.
        d.click("Remove Dips");
        QCOMPARE(panel->fullRound()->title(), QStringLiteral("All 2 every break"));
        QCOMPARE(panel->fullRound()->pillSwitch()->accessibleName(), QStringLiteral("All 2 every break"));
    }

    // Each button has its own counter in the fixture. A count of exactly 1 also rules out a press
    // that is handed on twice or sets off another button's callback.
    void buttonsCallTheShell()
    {
        Dashboard d;
        d.click("Test it: simulate stepping away");
        d.click("Log a set now");
        d.click("Quit Tarvolin");
        QCOMPARE(d.simulated, 1);
        QCOMPARE(d.loggedNow, 1);
        QCOMPARE(d.quits, 1);
    }

    // Presence changes every few seconds, and rebuilding rows and chips each time could take the
    // focus or a drag from under the user. The same widgets therefore have to survive three
    // updates, while the pill's text follows them.
    void presenceUpdatesOnlyRewriteTexts()
    {
        AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
        data.log = {{"08:00", 0, 5, "pullups"}, {"09:00", 60000, 15, "pressups"}};
        Dashboard d(data);
        const QList<LogRow*> logRows = d.view->logPanel()->rows();
        const QList<ExerciseChip*> chips = d.view->todayPanel()->chips();
        // A QPointer turns null when its widget is deleted. Comparing plain pointers would not be
        // enough, since a new widget can be given the address of an old one.
        QList<QPointer<QWidget>> kept(logRows.begin(), logRows.end());
        for (ExerciseChip* chip : chips)
            kept.append(chip);
        for (int tick = 0; tick < 3; ++tick) {
            // The idle time goes through 0, 2 and 4 seconds with the clock moving along, so the
            // pill ends on 4s.
            d.store().setIdle(tick * 2);
            d.store().setNow(local(2025, 3, 4, 9, 30, tick * 2));
            Dashboard::settle();
        }
        QCOMPARE(d.view->logPanel()->rows(), logRows);
        QCOMPARE(d.view->todayPanel()->chips(), chips);
        for (const QPointer<QWidget>& widget : kept)
            QVERIFY(widget);
        QCOMPARE(d.view->header()->pill()->text(), QStringLiteral("At desk · idle 4s"));
    }

    // Walks the accessible tree from the view's root, first for its names, then for roles and
    // states, and finally presses controls through their action interface, with no mouse or
    // keyboard event. One logged set of 15 reps with a goal of 150 gives the figures in the names,
    // such as 135 to go.
    void readsAndPressesThroughAccessibility()
    {
        AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
        data.log = {{"09:12", 720000, 15, "pressups"}};
        Dashboard d(data);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(d.view.get());
        // A snapshot: it does not follow later changes, so the check after the switch of tabs
        // collects the names again.
        const QStringList names = accessibleNames(root);
        for (const char* text : {"Tarvolin",
                                 "Step away, come back stronger.",
                                 "Today tab",
                                 "Stats tab",
                                 "Today",
                                 "Next up: Pull-ups",
                                 "15 of 150 reps",
                                 "15 of 150 reps today",
                                 "135 to go, about 11 breaks",
                                 "1 breaks",
                                 "Press-ups, 15 reps today",
                                 "Pull-ups, 0 reps today, next",
                                 "Log a set now",
                                 "Today's log",
                                 "Reset day",
                                 "09:12, away 12 min: 15 press-ups",
                                 "Settings",
                                 "Away after",
                                 "Minutes with no keyboard or mouse",
                                 "Decrease Away after",
                                 "5 min",
                                 "Increase Away after",
                                 "Exercises, order & reps per break",
                                 "Drag to reorder",
                                 "Move Squats",
                                 "Remove Squats",
                                 "Decrease Squats",
                                 "New exercise",
                                 "Fewer reps for the new exercise",
                                 "Add",
                                 "All 4 every break",
                                 "Launch at login",
                                 "Pause reminders",
                                 "Test it: simulate stepping away",
                                 "Quit Tarvolin"})
            QVERIFY2(names.contains(QString::fromUtf8(text)), text);
        // Drawn in capitals or with symbols, read as words; a switch's row is read once, by the switch.
        for (const char* text : {"TODAY", "NEXT UP: PULL-UPS", "/ 150 reps", "135 to go · ~11 breaks"})
            QVERIFY2(!names.contains(QString::fromUtf8(text)), text);
        // Finding the name is not enough here: a label beside the switch would be read as well and
        // make the count 2.
        for (const char* text : {"All 4 every break", "Launch at login", "Pause reminders"})
            QVERIFY2(names.count(QString::fromUtf8(text)) == 1, text);

        // What each element is, and where it stands.
        QAccessibleInterface* todayTab = findAccessible(root, "Today tab");
        QCOMPARE(todayTab->role(), QAccessible::PageTab);
        QCOMPARE(todayTab->parent()->role(), QAccessible::PageTabList);
        QAccessibleInterface* progress = findAccessible(root, "15 of 150 reps today");
        QCOMPARE(progress->role(), QAccessible::ProgressBar);
        // Its figures are in its name; a value interface would have the desktop's bridge offer
        // to raise and lower it.
        QVERIFY(!progress->valueInterface());
        QCOMPARE(findAccessible(root, "Settings")->role(), QAccessible::Heading);
        // A heading and a list share this name, so the role has to be given to tell them apart.
        QCOMPARE(findAccessible(root, "Today's log", QAccessible::Heading)->text(QAccessible::Name),
                 QStringLiteral("Today's log"));
        QAccessibleInterface* log = findAccessible(root, "Today's log", QAccessible::List);
        QVERIFY(log);
        QCOMPARE(log->childCount(), 1);
        QCOMPARE(log->child(0)->role(), QAccessible::ListItem);
        // The figure stands between the two buttons on the screen. As a value or description of
        // each button it can be heard from the button itself, without going back to look for it.
        QCOMPARE(findAccessible(root, "Increase Away after")->text(QAccessible::Value), QStringLiteral("5 min"));
        QCOMPARE(findAccessible(root, "Decrease Away after")->text(QAccessible::Description), QStringLiteral("5 min"));
        QAccessibleInterface* pause = findAccessible(root, "Pause reminders", QAccessible::CheckBox);
        QVERIFY(pause->state().checkable);
        QVERIFY(!pause->state().checked);

        // With no children, the figures drawn inside the bar are not read a second time.
        QCOMPARE(progress->childCount(), 0);
        QAccessibleInterface* statsTab = findAccessible(root, "Stats tab");
        QVERIFY(todayTab->state().selected);
        QVERIFY(!statsTab->state().selected);
        QVERIFY(todayTab->state().selectable && statsTab->state().selectable);
        QCOMPARE(findAccessible(root, "Pause reminders", QAccessible::CheckBox)->text(QAccessible::Value),
                 QStringLiteral("Off"));

        findAccessible(root, "Increase Daily goal")
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        Dashboard::settle();
        // One press from the default goal of 150 adds one step of 10.
        QCOMPARE(d.store().data().goal, 160);
        findAccessible(root, "Pause reminders", QAccessible::CheckBox)
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        Dashboard::settle();
        QVERIFY(d.store().data().paused);
        // The element is looked up again after the press, and both its value text and its checked
        // state have to follow.
        QCOMPARE(findAccessible(root, "Pause reminders", QAccessible::CheckBox)->text(QAccessible::Value),
                 QStringLiteral("On"));
        QVERIFY(findAccessible(root, "Pause reminders", QAccessible::CheckBox)->state().checked);
        statsTab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        Dashboard::settle();
        QCOMPARE(d.view->tab(), QStringLiteral("stats"));
        QVERIFY(findAccessible(root, "Stats tab")->state().selected);
        QVERIFY(!accessibleNames(root).contains("Log a set now"));  // the hidden tab is not read
    }

    // The page fits the window's width and ends 28 below its last control, and the tagline keeps
    // to one line while the header has room for it, in either layout and at the narrowest width.
    void pageAndHeaderFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("oneLine");  // the header has room for the tagline on one line
        QTest::newRow("wide") << 1040 << true;
        QTest::newRow("narrow") << 480 << true;
        QTest::newRow("narrowest") << 380 << false;
    }
    // Measures the page against the viewport and the tagline against its own text. Some 600 in
    // height is too little for the whole page in any of the rows, so the distance below the last
    // control is also checked on a page that scrolls.
    void pageAndHeaderFit()
    {
        QFETCH(int, width);
        QFETCH(bool, oneLine);
        // Eight exercises: the longest message the editor shows. Idle a while: a wide status pill.
        Dashboard d(
            rotationDocument(local(2025, 3, 4, 9, 30), FOUR + QStringList{"custom-00000001", "custom-00000002",
                                                                          "custom-00000003", "custom-00000004"}),
            QSize(width, 600));
        d.store().setIdle(95);
        Dashboard::settle();
        QWidget* page = d.view->scrollArea()->widget();
        QCOMPARE(page->width(), d.view->scrollArea()->viewport()->width());  // nothing sticks out at the side
        QAbstractButton* quit = d.button("Quit Tarvolin");
        QVERIFY(page->height() > d.view->scrollArea()->viewport()->height());  // scrolled
        // The bottom edge of the button is mapped into the page, not the window, so the scroll
        // position does not matter.
        QCOMPARE(page->height() - quit->mapTo(page, QPoint(0, quit->height())).y(), 28);
        // The titles take all the room the status pill leaves them.
        QLabel* tagline = d.label("Step away, come back stronger.");
        QWidget* pill = d.view->header()->pill();
        // The point mapped for the tagline lies just past its last pixel, so the gap of 10 needs
        // no correction by 1.
        QCOMPARE(pill->mapTo(d.view.get(), QPoint(0, 0)).x() - 10,
                 tagline->mapTo(d.view.get(), QPoint(tagline->width(), 0)).x());
        // With practically unlimited width the text needs the height of one line. If the label is
        // just as high, it is on one line; at 380 it has to be higher.
        QCOMPARE(tagline->height() == tagline->heightForWidth(QWIDGETSIZE_MAX), oneLine);
        // The label may be higher than its text needs but not lower, or the last line would be cut
        // off.
        QVERIFY(tagline->height() >= tagline->heightForWidth(tagline->width()));
        QWidget* header = d.view->header();
        QVERIFY(header->rect().contains(QRect(tagline->mapTo(header, QPoint(0, 0)), tagline->size())));
    }

    // Switching tabs moves nothing above the page: the title, the tab bar and the status pill keep
    // their place, down and across, though one tab scrolls and the other does not.
    void theHeaderStaysPutAcrossTabs_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("wide") << QSize(1040, 900);
        QTest::newRow("narrow") << QSize(480, 1100);
        QTest::newRow("narrowest") << QSize(380, 1100);
    }
    void theHeaderStaysPutAcrossTabs()
    {
        QFETCH(QSize, size);
        Dashboard d(rotationDocument(local(2025, 3, 4, 9, 30), FOUR), size);
        d.store().setIdle(95);
        Dashboard::settle();
        Dashboard::settle();
        QLabel* title = d.label("Tarvolin");
        QVERIFY(title);
        // Measures anew at each call, so the same three frames can be taken before and after the
        // switch.
        const auto places = [&] {
            return QList<QRect>{
                QRect(title->mapTo(d.view.get(), QPoint()), title->size()),
                QRect(d.view->tabBar()->mapTo(d.view.get(), QPoint()), d.view->tabBar()->size()),
                QRect(d.view->header()->pill()->mapTo(d.view.get(), QPoint()), d.view->header()->pill()->size())};
        };
        const QList<QRect> today = places();
        const bool scrolled = scrollIndicator(d.view->scrollArea())->isVisible();
        d.view->selectTab(QStringLiteral("stats"));
        Dashboard::settle();
        // Makes sure the case is really tested: if both tabs scrolled, or neither did, the frames
        // would agree without showing anything.
        QVERIFY(scrolled != scrollIndicator(d.view->scrollArea())->isVisible());
        QCOMPARE(places(), today);
        // The page still fills the viewport exactly, so the scroll indicator coming or going takes
        // no width from it.
        QCOMPARE(d.view->scrollArea()->widget()->width(), d.view->scrollArea()->viewport()->width());
    }

    // The working rhythm's rows: a quarter of an hour a step, round the clock; a chip a day in
    // the order the user's week has, the last one kept on; each change handed on at once.
    void theWorkingRhythmRows()
    {
        QList<WorkingRhythm> handed;
        RhythmRows rows(WorkingRhythm{}, [&](const WorkingRhythm& rhythm) { handed.append(rhythm); });
        rows.show();
        // A failed check inside a lambda leaves only the lambda, but it still marks the test as
        // failed and names the button.
        const auto press = [&](const QString& name) { QVERIFY2(clickButton(rows, name), qPrintable(name)); };
        // Both times start at 00:00. A step up gives 00:15, and a step down goes back past
        // midnight to 23:45.
        press(QStringLiteral("Increase Active from"));
        QCOMPARE(rows.rhythm().hours.from, QTime(0, 15));
        press(QStringLiteral("Decrease Active until"));
        QCOMPARE(rows.rhythm().hours.until, QTime(23, 45));
        QCOMPARE(rows.until()->value(), QStringLiteral("23:45"));
        // Two presses, two calls: changes are neither collected nor repeated.
        QCOMPARE(handed.size(), 2);
        QCOMPARE(handed.last(), rows.rhythm());

        // Saturday and Sunday off, then every day off but Monday: Monday stays.
        press(QStringLiteral("Saturday"));
        press(QStringLiteral("Sunday"));
        // All seven days are on at the start, so two presses leave Monday to Friday.
        QCOMPARE(rows.rhythm().workdays, *parseWorkdays(QStringLiteral("mon tue wed thu fri")));
        QAccessibleInterface* saturday =
            QAccessible::queryAccessibleInterface(findButton(rows, QStringLiteral("Saturday")));
        QCOMPARE(saturday->role(), QAccessible::CheckBox);
        QVERIFY(!saturday->state().checked);
        // The first four presses leave only Monday. The fifth tries to turn that off too and has
        // to be refused, as a week with no workday is not allowed.
        for (const char* day : {"Tuesday", "Wednesday", "Thursday", "Friday", "Monday"})
            press(QString::fromLatin1(day));
        QCOMPARE(rows.rhythm().workdays, weekdayBit(Qt::Monday));
        // The chip has to stay checked as well, or the screen would disagree with the rhythm kept
        // behind it.
        QVERIFY(QAccessible::queryAccessibleInterface(findButton(rows, QStringLiteral("Monday")))->state().checked);
    }

    // The hours may be typed as people write them; what cannot be read leaves the time as it was.
    void theActiveHoursMayBeTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QTime>("until");
        QTest::newRow("hours and minutes") << "17:30" << QTime(17, 30);
        QTest::newRow("the hour alone") << "18" << QTime(18, 0);
        // With no separator the last two digits are the minutes.
        QTest::newRow("digits alone") << "0745" << QTime(7, 45);
        QTest::newRow("a dot") << "9.05" << QTime(9, 5);
        // The last three rows expect 00:00 because that is the time the field had before, not
        // because the text was read as midnight.
        QTest::newRow("no such hour") << "25:00" << QTime(0, 0);
        QTest::newRow("words") << "six" << QTime(0, 0);
        QTest::newRow("nothing") << "" << QTime(0, 0);
    }
    // Replaces the field's text, confirms it with Return and compares both the time kept and the
    // text shown. No listener is given, so the rows also have to work with an empty callback.
    void theActiveHoursMayBeTyped()
    {
        QFETCH(QString, typed);
        RhythmRows rows(WorkingRhythm{}, {});
        rows.show();
        QLineEdit* field = rows.until()->valueField();
        QVERIFY(field);
        QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), QStringLiteral("Active until"));
        field->setFocus();
        field->selectAll();
        // Clears the field first, because typing an empty text sends no key; without this the row
        // for nothing would leave the old time standing.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QTEST(rows.rhythm().hours.until, "until");
        // The field is written anew from the time kept: 9.05 turns into 09:05, and six goes back
        // to 00:00.
        QCOMPARE(field->text(), rows.rhythm().hours.until.toString(QStringLiteral("HH:mm")));
        // Up steps on to the next quarter of an hour, as the plus button does.
        const QTime before = rows.rhythm().hours.until;
        QTest::keyClick(field, Qt::Key_Up);
        const QTime after = rows.rhythm().hours.until;
        // A typed time need not lie on a quarter, so the step may be shorter: 09:05 goes to 09:15,
        // 17:30 to 17:45. None of the rows is late enough to pass midnight, where secsTo() would
        // be negative.
        QVERIFY(before.secsTo(after) > 0 && before.secsTo(after) <= 15 * 60);
        QCOMPARE(after.minute() % 15, 0);
    }

    // Switched on, the rows ask for a folder (the user may change their mind); off, they share no
    // longer; the hint says where, or that the folder is not there; the name goes as typed.
    void theRowsForSharingTheDay()
    {
        QTemporaryDir folder;
        // Stands in for the folder dialog's answer. While it is empty, the user has closed the
        // dialog without choosing.
        QString chosen;
        QStringList names;
        // The three callbacks ask for a folder, store the one chosen and take the name. The second
        // writes the real setting, because the rows read their state back from there.
        SyncRows rows({[&] { return chosen; },
                       [](const QString& path) {
                           UserSettings::setText(UserSettings::SYNC_FOLDER, path);
                           return true;
                       },
                       [&](const QString& name) { names.append(name); }});
        rows.show();
        QVERIFY(!rows.nameField()->isVisible());
        QTest::mouseClick(rows.share()->pillSwitch(), Qt::LeftButton);
        QCOMPARE(UserSettings::text(UserSettings::SYNC_FOLDER), QString());  // changed their mind
        // The switch goes back to off by itself, since no folder was stored.
        QVERIFY(!rows.share()->pillSwitch()->isOn());

        chosen = folder.path();
        QTest::mouseClick(rows.share()->pillSwitch(), Qt::LeftButton);
        QCOMPARE(UserSettings::text(UserSettings::SYNC_FOLDER), folder.path());
        QVERIFY(rows.share()->pillSwitch()->isOn());
        QVERIFY(rows.nameField()->isVisible());
        // The hint carries zero-width spaces, which let a long path break across lines. They are
        // taken out before the comparison.
        QCOMPARE(rows.share()->hint()->remove(QChar(0x200b)), folder.path());
        rows.nameField()->setFocus();
        QTest::keyClicks(rows.nameField(), QStringLiteral("Laptop"));
        QTest::keyClick(rows.nameField(), Qt::Key_Return);
        // One entry for six typed letters: the name is handed on when Return confirms it, not at
        // each key.
        QCOMPARE(names, QStringList{QStringLiteral("Laptop")});

        UserSettings::setText(UserSettings::SYNC_FOLDER, folder.path() + QStringLiteral("/gone"));
        // The setting was changed behind the rows' back, so they have to be told to read it again.
        rows.refresh();
        QVERIFY2(rows.share()->hint()->endsWith(QStringLiteral("is not there: waiting for it")),
                 qPrintable(*rows.share()->hint()));
        // Sharing can be switched off even while the folder is missing. The setting is emptied and
        // the name field hidden again.
        QTest::mouseClick(rows.share()->pillSwitch(), Qt::LeftButton);
        QCOMPARE(UserSettings::text(UserSettings::SYNC_FOLDER), QString());
        QVERIFY(!rows.nameField()->isVisible());
    }

    void theWeekStartsWhereTheUserLives_data()
    {
        QTest::addColumn<QLocale>("locale");
        // Qt numbers the days from 1 for Monday to 7 for Sunday.
        QTest::addColumn<int>("first");
        QTest::newRow("the United States: Sunday") << QLocale(QLocale::English, QLocale::UnitedStates) << 7;
        QTest::newRow("Germany: Monday") << QLocale(QLocale::German, QLocale::Germany) << 1;
    }
    void theWeekStartsWhereTheUserLives()
    {
        QFETCH(QLocale, locale);
        const QLocale before;
        QLocale::setDefault(locale);
        RhythmRows rows(WorkingRhythm{}, {});
        // The locale matters only while the rows are built. It is put back before the first
        // comparison, because a failed one returns at once and would leave the other tests with
        // the wrong locale.
        QLocale::setDefault(before);
        QTEST(rows.chips().first()->dayOfWeek(), "first");
        QCOMPARE(rows.chips().size(), 7);
    }

    // Card titles are set bold in the rounded face, as heavy as it comes.
    void cardTitlesAreBold()
    {
        if (!hasRoundedFamily())
            QSKIP("the rounded face is not installed");
        Dashboard d;
        for (const char* title : {"Settings", "Today's log"}) {
            QLabel* label = d.label(QString::fromLatin1(title));
            QVERIFY2(label, title);
            // A QFont tells what was asked for, a QRawFont which face was really loaded. Only the
            // second shows whether the bold style was found or something else took its place.
            const QRawFont face = QRawFont::fromFont(label->font());
            QCOMPARE(face.familyName(), QString::fromLatin1(ROUNDED_FAMILY));
            QCOMPARE(face.styleName(), QStringLiteral("Bold"));
        }
    }

    // A screen reader reads the page as it stands: the rotation's chips before "Log a set now",
    // the editor's rows before the add field and the removed exercises, also after a row was
    // added or moved.
    void aScreenReaderReadsInTheScreensOrder()
    {
        Dashboard d(rotationDocument(local(2025, 3, 4, 9, 30), {"pressups", "dips"}), QSize(1040, 780));
        QVERIFY(d.store().addExercise(QStringLiteral("Burpees"), 10));
        // The new exercise was added at the end, as index 2, and now becomes the first. Press-ups
        // stays next all the same, so what is next does not simply follow from the place in the
        // list.
        d.store().moveExercise(2, 0);
        Dashboard::settle();
        const QStringList names = accessibleNames(QAccessible::queryAccessibleInterface(d.view.get()));
        // Both names have to be there: indexOf() gives -1 for a missing one, which would otherwise
        // count as coming first.
        const auto before = [&](const char* first, const char* second) {
            const qsizetype a = names.indexOf(QString::fromUtf8(first));
            const qsizetype b = names.indexOf(QString::fromUtf8(second));
            return a >= 0 && b >= 0 && a < b;
        };
        QVERIFY(before("Burpees, 0 reps today", "Press-ups, 0 reps today, next"));
        QVERIFY(before("Dips, 0 reps today", "Log a set now"));
        QVERIFY(before("Remove Burpees", "Remove Dips"));
        QVERIFY(before("Remove Dips", "New exercise"));
        // Pull-ups and Squats are not in this rotation, so their plain names belong to the removed
        // exercises, below the add field.
        QVERIFY(before("New exercise", "Pull-ups"));
        QVERIFY(before("Pull-ups", "Squats"));
    }

    void tabReachesEveryControlInReadingOrder_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide") << 1040;
        QTest::newRow("narrow") << 480;
    }
    // Presses Tab from the first control until a name comes round again, then compares the whole
    // list of names. Nothing may be missing, doubled or out of place.
    void tabReachesEveryControlInReadingOrder()
    {
        QFETCH(int, width);
        AppData data = rotationDocument(local(2025, 3, 4, 9, 30), {"pressups", "dips"});
        Dashboard d(data, QSize(width, 780));
        // Rows made after the window was built still take their place in the order.
        QVERIFY(d.store().addExercise(QStringLiteral("Burpees"), 10));
        Dashboard::settle();
        d.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(d.view.get()));
        // The window gives the focus to its first control when it opens; Tab goes on from there.
        QStringList visited;
        // The full round has 48 stops, so 60 is enough and still ends the loop if the focus never
        // comes back to its start.
        for (int i = 0; i < 60; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            const QString name = QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
            // Controls are told apart by name alone, so two with the same name would end the walk
            // early and the lists would differ.
            if (visited.contains(name))
                break;
            visited.append(name);
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        const QStringList today = {"Press-ups, 0 reps today, next", "Dips, 0 reps today", "Burpees, 0 reps today",
                                   "Log a set now"};
        const QStringList log = {"Reset day"};
        // The field for this computer's name is not in the list: it is hidden while sharing is
        // off, and Tab skips hidden widgets.
        const QStringList settings = {"Decrease Away after",
                                      "Increase Away after",
                                      "Decrease Daily goal",
                                      "Increase Daily goal",
                                      "Move Press-ups",
                                      "Decrease Press-ups",
                                      "Increase Press-ups",
                                      "Remove Press-ups",
                                      "Move Dips",
                                      "Decrease Dips",
                                      "Increase Dips",
                                      "Remove Dips",
                                      "Move Burpees",
                                      "Decrease Burpees",
                                      "Increase Burpees",
                                      "Remove Burpees",
                                      "New exercise",
                                      "Fewer reps for the new exercise",
                                      "More reps for the new exercise",
                                      "Pull-ups",
                                      "Squats",
                                      "All 3 every break",
                                      "Launch at login",
                                      "Pause reminders",
                                      "Decrease Active from",
                                      "Active from",
                                      "Increase Active from",
                                      "Decrease Active until",
                                      "Active until",
                                      "Increase Active until",
                                      "Monday",
                                      "Tuesday",
                                      "Wednesday",
                                      "Thursday",
                                      "Friday",
                                      "Saturday",
                                      "Sunday",
                                      "Rest days keep my streak",
                                      "Share my day with my other computers",
                                      "Test it: simulate stepping away"};
        QStringList expected = {"Today tab", "Stats tab"};
        expected += today;
        // The order follows the screen: the wide layout has the log under today in the first
        // column and settings in the second, the narrow one puts settings between today and the
        // log.
        expected += width >= DashboardView::WIDE_FROM ? log + settings : settings + log;
        expected += "Quit Tarvolin";
        // Add is disabled with nothing typed, so Tab passes over it.
        QCOMPARE(visited, expected);
    }
};

// A main of its own leaves room to apply the theme after the application exists and before the
// first widget is built, which the sizes and colours compared above depend on.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyTheme(app);
    DashboardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_dashboard.moc"
