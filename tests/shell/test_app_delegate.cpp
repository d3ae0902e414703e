// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The running application over fakes of the desktop: start-up, the tray's texts and menu, the
// login item, the main window's toggling, and the dashboard's way into the shell.

#include "model/fixture.h"
#include "shell/app_delegate.h"
#include "shell/app_fixture.h"
#include "shell/breaks/break_hold.h"
#include "shell/breaks/prompt_panel.h"
#include "shell/breaks/timed_pause.h"
#include "shell/main_window.h"
#include "shell/status_item.h"
#include "views/dashboard.h"
#include "views/dashboard/notice_card.h"
#include "views/theme.h"
#include "views/toolkit/translations.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTranslator>

#include <cmath>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// The tray's menu as the running app draws it: in the dark theme, built and laid out.
QMenu* drawnTrayMenu(App& app)
{
    applyTheme(*qApp);
    app.delegate->start();
    app.item()->buildMenu();
    QMenu* menu = app.item()->menu();
    menu->ensurePolished();
    menu->resize(menu->sizeHint());
    return menu;
}

// A document for 4 March 2025, 09:30, with `done` reps in a single entry at 09:00, or no entry
// added when `done` is 0. `next` is an index into the exercise order, and 3 is Squats in the
// default one. So day(100, 35) gives the tray " 35/100" and "Next up: Squats".
AppData day(qint64 goal, qint64 done, qint64 next = 3)
{
    AppData data = defaultDocument(local(2025, 3, 4, 9, 30));
    data.goal = goal;
    data.next = next;
    if (done > 0)
        data.log = {{"09:00", 60000, done, "pressups"}};
    return data;
}

}  // namespace

class AppDelegateTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test starts from the user's settings as a new user has them.
    void init() { QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin")).clear(); }

    void whenTheWindowShowsAtStart_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::addColumn<double>("uptime");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("shows");
        // A low uptime means Tarvolin was started by the login and should stay in the background.
        // A first run and a missing tray each override that, as the first and last rows show.
        QTest::newRow("first run at login") << true << 30.0 << true << true;
        QTest::newRow("at login") << false << 30.0 << true << false;
        // The limit belongs to the login side: 180 s still keeps the window hidden, and 181 s
        // shows it.
        QTest::newRow("at 180 s") << false << 180.0 << true << false;
        QTest::newRow("at 181 s") << false << 181.0 << true << true;
        QTest::newRow("no tray at login") << false << 30.0 << false << true;
    }
    void whenTheWindowShowsAtStart()
    {
        QFETCH(bool, firstRun);
        QFETCH(double, uptime);
        QFETCH(bool, tray);
        // The decision is a static function of three values, so the table needs no App and no
        // event loop.
        QTEST(AppDelegate::showsWindowAtStart(firstRun, uptime, tray), "shows");
    }

    void startUp()
    {
        App app;  // no document yet: a first run
        app.uptime = 20;
        app.delegate->start();
        QVERIFY(app.store().isFirstRun());
        QVERIFY(app.window());
        // start() leaves the showing to the event loop, and nothing has run it yet. The window
        // comes at the QTRY_VERIFY below, despite an uptime of 20 s, because this is a first run.
        QVERIFY(!app.window()->isVisible());
        QCOMPARE(app.window()->windowTitle(), QStringLiteral("Tarvolin"));
        QCOMPARE(app.window()->minimumSize(), QSize(380, 480));
        QCOMPARE(app.window()->size(),
                 MainWindow::firstSize(QGuiApplication::primaryScreen()->availableGeometry().size()));
        QCOMPARE(app.delegate->timer().interval(), 2000);
        QVERIFY(app.delegate->timer().isActive());
        // The timer's first timeout is 2000 ms away and no events have been processed, so this one
        // sample can only come from a tick made by start() itself.
        QCOMPARE(app.idle->samples, 1);  // the first tick ran at once
        QTRY_VERIFY(app.window()->isVisible());
        // The document's login setting reached the desktop.
        QCOMPARE(app.login->registered, app.store().data().launchAtLogin);
    }

    void withoutATrayTheWindowIsTheWayIn()
    {
        App app(day(100, 0));
        app.uptime = 20;  // at login, not a first run
        app.tray = false;
        app.delegate->start();
        QVERIFY(!app.window()->isVisible());
        // The window may wait out the grace time given to a late tray, so the test allows that
        // time and 3 s more. With a document present and an uptime of 20 s, the missing tray is
        // the one reason left to show it.
        QTRY_VERIFY_WITH_TIMEOUT(app.window()->isVisible(), AppDelegate::TRAY_GRACE_MS + 3000);
    }

    // Never two status items: where the top bar shows its own, the tray icon goes, and comes
    // back when the top bar's goes.
    void aTopBarItemTakesTheTrayIconsPlace()
    {
        App app(day(100, 0));
        // Assigned directly because start() has to find it so. Later changes go through set(), and
        // the tray icon has to follow them at once: no events are processed between the calls and
        // the checks.
        app.topBar->shown = true;
        app.delegate->start();
        QVERIFY(!app.item()->trayIcon()->isVisible());
        app.topBar->set(false);
        QVERIFY(app.item()->trayIcon()->isVisible());
        app.topBar->set(true);
        QVERIFY(!app.item()->trayIcon()->isVisible());
    }

    void theTopBarIsAdvisedOnceWhereItCouldShow_data()
    {
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("topBar");
        QTest::addColumn<bool>("advised");
        // The advice needs all three conditions: GNOME, no tray, and no top bar item yet. Each of
        // the other rows breaks exactly one of them.
        QTest::newRow("GNOME without a tray") << true << false << false << true;
        QTest::newRow("GNOME with a tray") << true << true << false << false;
        QTest::newRow("GNOME with the top bar's item") << true << false << true << false;
        QTest::newRow("elsewhere without a tray") << false << false << false << false;
    }
    void theTopBarIsAdvisedOnceWhereItCouldShow()
    {
        QFETCH(bool, gnome);
        QFETCH(bool, tray);
        QFETCH(bool, topBar);
        QFETCH(bool, advised);
        // QSettings() takes its place from the application's own names, while init() clears one
        // that is named explicitly, so the key is removed here too. A key left by an earlier run
        // would hold the advice back.
        QSettings().remove(QString::fromLatin1(AppDelegate::TOP_BAR_ADVICE_KEY));
        App app(day(100, 0));
        app.tray = tray;
        app.topBar->gnome = gnome;
        app.topBar->shown = topBar;
        app.delegate->start();
        // Called directly, so the test doesn't depend on when the application would give the
        // advice by itself.
        app.delegate->adviseTopBar();
        NoticeCard* notice = app.window()->dashboard()->notice();
        // The window is still hidden, so isVisible() would be false in any case. isVisibleTo()
        // asks whether the notice would show once its window does.
        QCOMPARE(notice->isVisibleTo(app.window()), advised);
        if (!advised)
            return;
        QVERIFY(notice->text().contains(QStringLiteral("gnome-extensions enable tarvolin@tarvolin.org")));
        // Once: not at the next start.
        App again(day(100, 0));
        // The same desktop as in the advised row, met by a second App while the first still lives.
        // What differs is the settings, where the first has noted that the advice was given.
        again.tray = false;
        again.topBar->gnome = true;
        again.delegate->start();
        again.delegate->adviseTopBar();
        QVERIFY(!again.window()->dashboard()->notice()->isVisibleTo(again.window()));
        // The item came: the advice goes.
        app.topBar->set(true);
        QVERIFY(!notice->isVisibleTo(app.window()));
    }

    void aLateLaunchShowsTheWindow()
    {
        App app(day(100, 0));
        // One second past the login limit. There is a document and a tray, so the uptime alone
        // brings the window up.
        app.uptime = 181;
        app.delegate->start();
        QTRY_VERIFY(app.window()->isVisible());
    }

    void trayTexts()
    {
        AppData data = day(100, 35);
        data.repsBy.insert("squats", 15);
        App app(data);
        app.delegate->start();
        QCOMPARE(statusTitle(app.store()), QStringLiteral(" 35/100"));
        QCOMPARE(app.item()->title(), QStringLiteral(" 35/100"));
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nTarvolin — next up: Squats"));
        QVERIFY(app.delegate->mainWindow()->dashboard()->statusText().startsWith(QStringLiteral("At desk")));
        QStringList texts;
        for (QAction* action : app.menu())
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        QCOMPARE(texts,
                 QStringList({"Today: 35 / 100 reps", "Next up: Squats (15)", "---", "Open Tarvolin", "Log a set now…",
                              "Pause reminders", "Pause for 1 hour", "Pause until tomorrow", "---",
                              "Hold breaks during calls and Do Not Disturb", "Launch at login", "---", "Quit"}));
        const QList<QAction*> items = app.menu();
        QVERIFY(!items.at(0)->isEnabled());
        QVERIFY(!items.at(1)->isEnabled());
        QVERIFY(items.at(3)->isEnabled());
        QVERIFY(items.at(9)->isChecked());
        QCOMPARE(items.at(10)->isChecked(), app.store().data().launchAtLogin);
        // No keys: a tray's menu is opened by the pointer, and a host over D-Bus has no use for one.
        QVERIFY(items.at(12)->shortcut().isEmpty());
    }

    // The menu's separators stand out from the menu as the screens' dividers do.
    // The tray in the user's language (a popup menu is not in the tree the end-to-end tests
    // read through AT-SPI, so it is read here).
    void trayTextsInGerman()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(":/i18n/tarvolin_de.qm")));
        QCoreApplication::installTranslator(&german);
        App app(day(100, 35));
        app.delegate->start();
        QStringList texts;
        for (QAction* action : app.menu())
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nTarvolin — als Nächstes: Kniebeugen"));
        QCOMPARE(texts, QStringList({"Heute: 35 / 100 Wiederholungen", "Als Nächstes: Kniebeugen (20)", "---",
                                     "Tarvolin öffnen", "Jetzt einen Satz eintragen …", "Erinnerungen anhalten",
                                     "1 Stunde anhalten", "Bis morgen anhalten", "---",
                                     "Pausen bei Anrufen und „Nicht stören“ aufschieben", "Beim Anmelden starten",
                                     "---", "Beenden"}));
    }

    // A pause that ends by itself: said in the tray while it runs, over at its end whenever the
    // time passed (awake, asleep, or not running), and ended at once by resuming.
    void aTimedPauseEndsByItself()
    {
        {
            App app(day(100, 35));
            app.delegate->start();
            app.choose(QStringLiteral("Pause for 1 hour"));
            QVERIFY(app.store().data().paused);
            QVERIFY(app.f.saved().paused);
            QCOMPARE(app.delegate->timedPause()->end(), app.f.clockNow.addSecs(3600));
            QCOMPARE(app.menu().first()->text(), QStringLiteral("Paused until 10:30"));
            App::settle();
            QVERIFY(app.item()->toolTip().endsWith(QStringLiteral("Tarvolin — paused until 10:30")));
            for (QAction* action : app.menu())
                QVERIFY(action->text() != QLatin1String("Pause for 1 hour"));

            app.f.clockNow = app.f.clockNow.addSecs(3599);
            app.delegate->timedPause()->check();
            QVERIFY(app.store().data().paused);
            // Two hours asleep: the first tick on waking ends it.
            app.f.clockNow = app.f.clockNow.addSecs(7200);
            app.delegate->timedPause()->check();
            QVERIFY(!app.store().data().paused);
            QVERIFY(!app.f.saved().paused);
            QVERIFY(!app.delegate->timedPause()->end());
            App::settle();
            QVERIFY(!app.item()->toolTip().contains(QStringLiteral("paused")));

            // Resuming from the tray ends it at once; pausing there again lasts until turned off.
            app.choose(QStringLiteral("Pause until tomorrow"));
            QCOMPARE(app.delegate->timedPause()->end(), QDateTime(app.f.clockNow.date().addDays(1), QTime(0, 0)));
            app.choose(QStringLiteral("Resume reminders"));
            QVERIFY(!app.store().data().paused && !app.delegate->timedPause()->end());
            app.choose(QStringLiteral("Pause for 1 hour"));
        }
        // Asked for by another launch (--pause-for, --pause-until): what it cannot read changes nothing.
        {
            App asked(day(100, 35));
            asked.delegate->start();
            QVERIFY(!asked.delegate->runAction(QStringLiteral("pause-for"), QStringLiteral("forever")));
            QVERIFY(!asked.delegate->runAction(QStringLiteral("pause-until"), QString()));
            QVERIFY(!asked.store().data().paused);
            QVERIFY(asked.delegate->runAction(QStringLiteral("pause-until"), QStringLiteral("12:00")));
            QCOMPARE(asked.delegate->timedPause()->end(), local(2025, 3, 4, 12, 0));
            // --pause while it runs: paused until turned off.
            QVERIFY(asked.delegate->runAction(QStringLiteral("pause")));
            QVERIFY(asked.store().data().paused && !asked.delegate->timedPause()->end());
            // The dashboard's switch turned off: the next tick forgets the end.
            QVERIFY(asked.delegate->runAction(QStringLiteral("pause-for"), QStringLiteral("20m")));
            asked.store().setPaused(false);
            asked.delegate->timedPause()->check();
            QVERIFY(!asked.delegate->timedPause()->end());
            QVERIFY(asked.delegate->runAction(QStringLiteral("pause-for"), QStringLiteral("1h30m")));
            QCOMPARE(asked.delegate->timedPause()->end(), local(2025, 3, 4, 11, 0));
            QCOMPARE(asked.delegate->mainWindow()->dashboard()->statusText(), QStringLiteral("Paused until 11:00"));
        }
        // Its end (11:00, from the launch above) is kept over a restart; one that passed while
        // Tarvolin was not running ends the pause as it starts.
        AppData paused = day(100, 35);
        paused.paused = true;
        {
            App again(paused);
            again.delegate->start();
            QVERIFY(again.store().data().paused);
            QCOMPARE(again.delegate->timedPause()->end(), local(2025, 3, 4, 11, 0));
        }
        App later(paused);
        later.f.clockNow = local(2025, 3, 4, 11, 0);
        later.delegate->start();
        QVERIFY(!later.store().data().paused);
        QVERIFY(!later.delegate->timedPause()->end());
    }

    void traySeparatorsCanBeSeen()
    {
        App app(day(100, 35));
        QMenu* menu = drawnTrayMenu(app);
        const QImage picture = menu->grab().toImage();
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.at(2)->isSeparator(), true);
        const QRect separator = menu->actionGeometry(items.at(2));
        const auto luminance = [](QColor c) {
            const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        double lightest = 0;
        for (int y = separator.top(); y <= separator.bottom(); ++y)
            lightest = std::max(lightest, luminance(picture.pixelColor(separator.center().x(), y)));
        const double background = luminance(picture.pixelColor(separator.center().x(), separator.top() - 2));
        QVERIFY2((lightest + 0.05) / (background + 0.05) >= 1.5,
                 qPrintable(QStringLiteral("contrast %1:1").arg((lightest + 0.05) / (background + 0.05))));
    }

    // The menu stands out from the dashboard it opens over: an edge, and a fill of its own. Its
    // information rows are drawn once (no etched shadow).
    void trayMenuHasAnEdge()
    {
        App app(day(100, 35));
        QMenu* menu = drawnTrayMenu(app);
        const QImage picture = menu->grab().toImage();
        const int middle = picture.height() / 2;
        QCOMPARE(picture.pixelColor(0, middle), palette::line2);
        QCOMPARE(picture.pixelColor(picture.width() - 1, middle), palette::line2);
        QCOMPARE(picture.pixelColor(3, 2), palette::card);
        QCOMPARE(menu->style()->styleHint(QStyle::SH_EtchDisabledText, nullptr, menu), 0);
    }

    // The row under the pointer or the keyboard stands out, its text on the highlight; an
    // unchecked item draws no box where a checked one has its mark.
    void trayMenuShowsTheActiveRow()
    {
        AppData data = day(100, 35);
        data.launchAtLogin = false;
        App app(data);
        QMenu* menu = drawnTrayMenu(app);
        const QList<QAction*> items = menu->actions();
        const auto named = [&](const QString& text) {
            return *std::find_if(items.begin(), items.end(), [&](QAction* a) { return a->text() == text; });
        };
        QAction* open = named(QStringLiteral("Open Tarvolin"));
        menu->setActiveAction(open);
        QImage picture = menu->grab().toImage();
        // In the menu's own points, whatever the scale it is drawn at.
        const auto at = [&](int x, int y) {
            return picture.pixelColor((QPointF(x, y) * picture.devicePixelRatio()).toPoint());
        };
        const QRect row = menu->actionGeometry(open);
        QCOMPARE(at(row.left() + 2, row.center().y()), palette::lime);

        menu->setActiveAction(nullptr);
        QAction* login = named(QStringLiteral("Launch at login"));
        QVERIFY(login->isCheckable() && !login->isChecked());
        picture = menu->grab().toImage();
        const QRect unchecked = menu->actionGeometry(login);
        // Left of the text, where a checked item has its mark: the menu's own colour throughout.
        for (int x = unchecked.left() + 2; x < unchecked.left() + 16; ++x) {
            for (int y = unchecked.top() + 2; y < unchecked.bottom() - 1; ++y)
                QVERIFY2(at(x, y) == palette::card,
                         qPrintable(QStringLiteral("%1,%2: %3").arg(x).arg(y).arg(at(x, y).name())));
        }
    }

    // A tray host that shows the menu itself (over D-Bus) hears of every item added or removed:
    // opening the menu again adds none, and a change of figures changes the texts in place.
    void trayMenuChangesInPlace()
    {
        App app(day(100, 35));
        app.delegate->start();
        QMenu* menu = app.item()->menu();
        struct Counter : QObject {
            int addedOrRemoved = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionRemoved)
                    ++addedOrRemoved;
                return false;
            }
        } counter;
        menu->installEventFilter(&counter);
        for (int opening = 0; opening < 2; ++opening)
            emit menu->aboutToShow();
        QCOMPARE(counter.addedOrRemoved, 0);
        app.store().setPending(Pending{0, 3, 15});
        app.store().resolve(15);
        app.item()->buildMenu();
        QCOMPARE(counter.addedOrRemoved, 0);
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("Today: 50 / 100 reps"));
        // Paused, the menu holds other items: made again.
        app.choose(QStringLiteral("Pause reminders"));
        app.item()->buildMenu();
        QVERIFY(counter.addedOrRemoved > 0);
        QCOMPARE(menu->actions().at(5)->text(), QStringLiteral("Resume reminders"));
    }

    // Paused, the tray's icon is quiet, as the top bar's item is.
    void theTrayIconDimsWhilePaused()
    {
        App app(day(100, 35));
        app.delegate->start();
        App::settle();
        const QImage running = app.item()->trayIcon()->icon().pixmap(32).toImage();
        app.choose(QStringLiteral("Pause reminders"));
        App::settle();
        const QImage paused = app.item()->trayIcon()->icon().pixmap(32).toImage();
        QVERIFY(running != paused);
        QCOMPARE(paused, renderStatusIcon(32, 35, 100, true).convertToFormat(paused.format()));
    }

    // A break earned in a call waits; the tray says why, first thing, and the prompt comes with
    // its chime once the call is over.
    // Without a way to the tray from the keyboard, the window's command menu (Shift+F10, the
    // Menu key) holds the tray's items, read out with their states, then the window's own.
    void theTrayCommandsAreInTheWindowsMenu()
    {
        App app(day(150, 35));
        app.delegate->start();
        app.window()->show();
        app.window()->activateWindow();
        // A key press needs an active window to go to, so the test waits for that before sending
        // Shift+F10.
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        QTest::keyClick(app.window(), Qt::Key_F10, Qt::ShiftModifier);
        QMenu* menu = app.window()->commandMenu();
        QTRY_VERIFY(menu->isVisible());
        // Read through the accessibility interface, as a screen reader would, so the test covers
        // the names and states read out and not just the actions' texts.
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(menu);
        QCOMPARE(read->role(), QAccessible::PopupMenu);
        QStringList names;
        for (int i = 0; i < read->childCount(); ++i)
            names.append(read->child(i)->text(QAccessible::Name));
        for (const char* text : {"Today: 35 / 150 reps", "Open Tarvolin", "Log a set now…", "Pause reminders",
                                 "Launch at login", "Quit", "About Tarvolin", "Hide Tarvolin"})
            QVERIFY2(names.contains(QString::fromUtf8(text)), text);
        // The names were collected in the order of the children, so a position in the list is also
        // the child's index. indexOf() gives -1 when the text is missing, hence the check before
        // it is used.
        const int hold = int(names.indexOf(QStringLiteral("Hold breaks during calls and Do Not Disturb")));
        QVERIFY(hold >= 0);
        QVERIFY(read->child(hold)->state().checkable);
        QVERIFY(read->child(hold)->state().checked);
        menu->hide();
        for (QAction* action : menu->actions()) {
            if (action->text() == QLatin1String("Pause reminders"))
                action->trigger();
        }
        App::settle();
        QVERIFY(app.store().data().paused);
    }

    // The desktop's high contrast draws the outlines of controls in a colour that stands out.
    void highContrastFollowsTheDesktop()
    {
        App app(day(150, 35));
        // Set before start(), which has to pick up the desktop's present state; the calls to set()
        // then test the changes.
        app.contrast->high = true;
        app.delegate->start();
        QVERIFY(highContrast());
        app.contrast->set(false);
        QVERIFY(!highContrast());
        app.contrast->set(true);
        QVERIFY(highContrast());
        // highContrast() takes no App and so outlives this one. Switching it back keeps the tests
        // that follow from running with the stronger outlines.
        app.contrast->set(false);
    }

    // Outside the active hours the tray and the dashboard's pill say until when it rests, as they
    // say a pause's end; the rest of the menu stays.
    void restingShowsInTheTray()
    {
        App app(day(100, 35));  // Tuesday, 09:30
        app.delegate->start();
        WorkingRhythm rhythm;
        rhythm.hours = ActiveHours{{10, 0}, {18, 0}};
        app.delegate->cycle()->setRhythm(rhythm);
        App::settle();
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nTarvolin — resting until 10:00"));
        QCOMPARE(app.menu().first()->text(), QStringLiteral("Resting until 10:00"));
        QCOMPARE(app.delegate->mainWindow()->dashboard()->statusText(), QStringLiteral("Resting until 10:00"));
        const QList<QAction*> items = app.menu();
        QVERIFY(std::any_of(items.begin(), items.end(),
                            [](QAction* a) { return a->text() == QStringLiteral("Log a set now…"); }));
        rhythm.workdays = *parseWorkdays(QStringLiteral("wed thu"));
        app.delegate->cycle()->setRhythm(rhythm);
        App::settle();
        QCOMPARE(app.menu().first()->text(), QStringLiteral("Resting until Wed 10:00"));
        app.delegate->cycle()->setRhythm(WorkingRhythm{});
        App::settle();
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nTarvolin — next up: Squats"));
    }

    void aHeldBreakShowsInTheTray()
    {
        AppData data = day(100, 35);
        data.idleMin = 5;
        App app(data);
        app.delegate->start();
        app.notNow->say(HoldReason::Call);
        app.store().setAwayStart(app.store().currentTime().addSecs(-400));
        app.store().setAway(true);
        app.delegate->monitor()->tick();  // the fake idle source says 0: back at the desk
        App::settle();
        QVERIFY(!app.store().pending());
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nBreak held: in a call\nTarvolin — next up: Squats"));
        QCOMPARE(app.menu().first()->text(), QStringLiteral("Break held: in a call"));
        QVERIFY(!app.menu().first()->isEnabled());
        QCOMPARE(app.delegate->mainWindow()->dashboard()->statusText(), QStringLiteral("Break held: in a call"));

        app.notNow->say(std::nullopt);
        QTRY_VERIFY(app.store().pending());
        QCOMPARE(app.store().pending()->awayMs, 400000.0);
        QCOMPARE(app.menu().first()->text(), QStringLiteral("Today: 35 / 100 reps"));
        App::settle();
        QCOMPARE(app.item()->toolTip(), QStringLiteral("35/100\nTarvolin — next up: Squats"));
    }

    // What the user asks for comes at once, and takes the place of a held break.
    void whatTheUserAsksForIsNeverHeld_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("tray") << "tray";
        QTest::newRow("another launch") << "log-now";
        QTest::newRow("simulate") << "simulate";
    }
    void whatTheUserAsksForIsNeverHeld()
    {
        QFETCH(QString, how);
        App app(day(100, 0));
        app.delegate->start();
        app.notNow->say(HoldReason::DoNotDisturb);
        // Hands over a break of 400 s directly, without playing an absence. Do Not Disturb makes
        // it wait, so there is something for the user's request to replace.
        app.delegate->breakHold()->offer(400000);
        QVERIFY(app.delegate->breakHold()->held());
        if (how == "tray") {
            app.choose("Log a set now…");
        } else if (how == "log-now") {
            QVERIFY(app.delegate->runAction(how));
        } else {
            // simulate() alone brings no prompt. The tick after it finds the user back, since the
            // fake idle source reports 0, and that ends the simulated absence.
            app.delegate->monitor()->simulate();
            app.delegate->monitor()->tick();
        }
        QVERIFY(app.store().pending());
        QVERIFY(!app.delegate->breakHold()->held());
        // Logging by request has no absence behind it and gives 0, while a simulated one has a
        // length. So the prompt for the first two ways isn't the held break of 400000 ms coming
        // through.
        QCOMPARE(app.store().pending()->awayMs > 0, how == "simulate");
    }

    void holdingCanBeTurnedOffFromTheTray()
    {
        App app(day(100, 0));
        app.delegate->start();
        app.notNow->say(HoldReason::Presenting);
        app.delegate->breakHold()->offer(400000);
        app.choose("Hold breaks during calls and Do Not Disturb");
        // Off: the held break comes up now, and the choice outlives the run.
        QVERIFY(app.store().pending());
        QVERIFY(!app.delegate->breakHold()->isEnabled());
        QVERIFY(!app.menu().at(6)->isChecked());
        // Compared as text because a settings file may give back a string where a bool was stored;
        // both read "false". init() clears this value, or the next tests would begin with holding
        // turned off.
        QCOMPARE(QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin")).value("holdBreaks").toString(),
                 QStringLiteral("false"));
    }

    void namesAreShownAsTyped()
    {
        // Index 4 is the place just after the default order, where the custom exercise is
        // appended. Its id ties the order, the name and the reps together.
        AppData data = day(100, 0, 4);
        data.order.append("custom-00000001");
        data.custom = {{"custom-00000001", "Push & pull %1"}};
        data.repsBy.insert("custom-00000001", 7);
        App app(data);
        app.delegate->start();
        const QAction* next = app.menu().at(1);
        // The name holds a "%1" that must survive being put into a translated sentence, and an "&"
        // that is doubled because Qt menus take a single one as the mark of a shortcut letter. The
        // tooltip has no such marks, so there it stays single.
        QCOMPARE(next->text(), QStringLiteral("Next up: Push && pull %1 (7)"));
        // What the menu shows: the "&" is a character, not an accelerator.
        QCOMPARE(next->iconText(), QStringLiteral("Next up: Push & pull %1 (7)"));
        QCOMPARE(app.item()->toolTip(), QStringLiteral("0/100\nTarvolin — next up: Push & pull %1"));
    }

    void theTitleFollowsTheStoreAfterTheTurn()
    {
        App app(day(100, 35));
        app.delegate->start();
        // Lets the refreshes left over from start() run first, so the title checked next can
        // change through resolve() alone: 35 + 10 = 45.
        App::settle();
        app.store().setPending(Pending{1000, 0, 5});
        app.store().resolve(10);
        // Deferred: the change lands whole before the tray reads it.
        QCOMPARE(app.item()->title(), QStringLiteral(" 35/100"));
        App::settle();
        QCOMPARE(app.item()->title(), QStringLiteral(" 45/100"));
        QCOMPARE(app.menu().first()->text(), QStringLiteral("Today: 45 / 100 reps"));
    }

    void pausingFromTheTray()
    {
        App app(day(100, 0));
        app.delegate->start();
        // Puts an absence in progress, which pausing has to end: the user isn't to come back to a
        // prompt while reminders are off.
        app.store().setAwayStart(app.store().currentTime());
        app.store().setAway(true);
        app.choose("Pause reminders");
        QVERIFY(app.store().data().paused);
        QVERIFY(!app.store().away());
        QVERIFY(app.f.saved().paused);
        App::settle();
        QCOMPARE(app.item()->toolTip(), QStringLiteral("0/100\nTarvolin — paused"));
        app.choose("Resume reminders");
        QVERIFY(!app.f.saved().paused);
    }

    void actionsFromOtherLaunches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("window");
        // What else the action changed: "hold" (breaks no longer held), "login" (launch at
        // login off), "quit".
        QTest::addColumn<QString>("other");
        // The columns after the name are: known, paused, prompt, window, other. Each known action
        // changes just its own one, and "resume" changes nothing here because nothing is paused.
        QTest::newRow("log-now") << "log-now" << true << false << true << false << "";
        QTest::newRow("pause") << "pause" << true << true << false << false << "";
        QTest::newRow("resume") << "resume" << true << false << false << false << "";
        QTest::newRow("show") << "show" << true << false << false << true << "";
        // The status menu's own commands, for a menu shown by another program.
        QTest::newRow("hold-breaks") << "hold-breaks" << true << false << false << false << "hold";
        QTest::newRow("launch-at-login") << "launch-at-login" << true << false << false << false << "login";
        QTest::newRow("quit") << "quit" << true << false << false << false << "quit";
        // Anything else on the bus is ignored, however close to a known name.
        QTest::newRow("empty") << "" << false << false << false << false << "";
        QTest::newRow("other case") << "Pause" << false << false << false << false << "";
        QTest::newRow("trailing space") << "log-now " << false << false << false << false << "";
        QTest::newRow("the tray's wording") << "Log a set now…" << false << false << false << false << "";
        QTest::newRow("exit") << "exit" << false << false << false << false << "";
    }
    void actionsFromOtherLaunches()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QString, other);
        App app(day(100, 0));
        app.delegate->start();
        QSignalSpy quit(app.delegate.get(), &AppDelegate::quitRequested);
        // Has to come before the call. It keeps the expected warning out of the output and also
        // makes the row fail if no such warning is given.
        if (!known)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ignored an unknown action"));
        QCOMPARE(app.delegate->runAction(name), known);
        QTEST(app.store().data().paused, "paused");
        QTEST(app.f.saved().paused, "paused");
        QTEST(app.store().pending().has_value(), "prompt");
        // Checked before any events are processed. With the default uptime, start-up will show the
        // window by itself a little later, and that must not be taken for the action's work.
        QTEST(app.window()->isVisible(), "window");
        // Holding breaks and launching at login both start out on, so each of these two actions,
        // being a switch, turns its setting off. The other rows prove that both are left alone.
        QCOMPARE(!app.delegate->breakHold()->isEnabled(), other == QLatin1String("hold"));
        QCOMPARE(!app.store().data().launchAtLogin, other == QLatin1String("login"));
        QCOMPARE(quit.count(), other == QLatin1String("quit") ? 1 : 0);
        // The store has its pending break at once, but the panel is made and shown later, so
        // panel() may still be null here.
        if (app.store().pending())
            QTRY_VERIFY(app.delegate->promptPanel()->panel() && app.delegate->promptPanel()->panel()->isVisible());
    }

    void pauseAndResumeChangeOnlyWhatDiffers_data()
    {
        QTest::addColumn<bool>("pausedBefore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<bool>("away");
        // A status bar that says "resume" on every click must not end an absence in progress.
        QTest::newRow("resume while running") << false << "resume" << false << true;
        QTest::newRow("pause while running") << false << "pause" << true << false;
        QTest::newRow("resume while paused") << true << "resume" << false << false;
        QTest::newRow("pause while paused") << true << "pause" << true << false;
    }
    void pauseAndResumeChangeOnlyWhatDiffers()
    {
        QFETCH(bool, pausedBefore);
        QFETCH(QString, name);
        AppData data = day(100, 0);
        data.paused = pausedBefore;
        App app(data);
        app.delegate->start();
        if (!pausedBefore) {
            app.store().setAwayStart(app.store().currentTime());
            app.store().setAway(true);
        }
        QVERIFY(app.delegate->runAction(name));
        QTEST(app.store().data().paused, "paused");
        QTEST(app.store().away(), "away");
    }

    void otherTrayCommands()
    {
        AppData data = day(100, 0);
        // Off in the document and not registered on the desktop, so choosing the item turns it on,
        // and the change has to reach both the saved file and the desktop.
        data.launchAtLogin = false;
        App app(data);
        app.delegate->start();
        app.choose("Launch at login");
        QVERIFY(app.f.saved().launchAtLogin);
        QVERIFY(app.login->registered);
        app.choose("Log a set now…");
        QCOMPARE(app.store().pending()->awayMs, 0.0);
        QTRY_VERIFY(app.delegate->promptPanel()->panel() && app.delegate->promptPanel()->panel()->isVisible());
        app.choose("Open Tarvolin");
        QVERIFY(app.window()->isVisible());
        app.choose("Quit");
        QCOMPARE(app.quits, 1);
    }

    void loginItemFollowsTheDocumentAtStart_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<int>("registrations");
        QTest::addColumn<int>("removals");
        // start() touches the desktop's entry only where it differs from the document, which has
        // the last word. Where the two agree, neither count may rise.
        QTest::newRow("on, not registered") << true << false << 1 << 0;
        QTest::newRow("off, registered") << false << true << 0 << 1;
        QTest::newRow("on, registered") << true << true << 0 << 0;
        QTest::newRow("off, not registered") << false << false << 0 << 0;
    }
    void loginItemFollowsTheDocumentAtStart()
    {
        QFETCH(bool, setting);
        QFETCH(bool, registered);
        AppData data = day(100, 0);
        data.launchAtLogin = setting;
        App app(data, registered);
        app.delegate->start();
        QTEST(app.login->registrations, "registrations");
        QTEST(app.login->removals, "removals");
        QCOMPARE(app.login->registered, setting);
        QVERIFY(app.log->lines.isEmpty());
    }

    void aFailedLoginChangeIsLoggedAndTheSettingKept()
    {
        AppData data = day(100, 0);
        data.launchAtLogin = false;
        App app(data);
        // start() doesn't run into this failure: the setting is off and nothing is registered, so
        // there is nothing to change. The first attempt is the setLogin() below.
        app.login->failure = QStringLiteral("cannot write the entry");
        app.delegate->start();
        // In the system log, and through the logging category on standard error.
        QTest::ignoreMessage(QtWarningMsg, "login item change failed: cannot write the entry");
        app.delegate->setLogin(true);
        // The system log's line carries the program's name in front, which the logging category's
        // message doesn't have. The setting stays on although the desktop refused, so a later
        // start finds the two differing and tries again.
        QCOMPARE(app.log->lines, QStringList{"Tarvolin: login item change failed: cannot write the entry"});
        QVERIFY(app.store().data().launchAtLogin);
        QVERIFY(app.f.saved().launchAtLogin);
    }

    void aLeftClickShowsOrHidesTheWindow()
    {
        // (A double click always shows it: see StatusItem.)
        App app(day(100, 0));
        app.delegate->start();
        QVERIFY(!app.window()->isVisible());
        app.delegate->statusClicked();
        QVERIFY(app.window()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        app.delegate->statusClicked();
        QVERIFY(!app.window()->isVisible());
        // Closing hides the same window, with its state, for the next click.
        app.delegate->statusClicked();
        // Kept to compare after closing and reopening: the same pointer means the dashboard was
        // hidden and not built anew.
        DashboardView* dashboard = app.window()->dashboard();
        QVERIFY(app.window()->close());
        QVERIFY(!app.window()->isVisible());
        app.delegate->statusClicked();
        QVERIFY(app.window()->isVisible());
        QCOMPARE(app.window()->dashboard(), dashboard);
    }

    void theDashboardReachesTheShell()
    {
        App app(day(100, 0));
        app.delegate->start();
        app.delegate->showPopover();
        QVERIFY(QTest::qWaitForWindowActive(app.window()));
        // Clicks a button of the window by its exact text, skipping those not visible, so the
        // window has to be open at each press. A missing button fails the test, but QFAIL leaves
        // only the lambda.
        const auto press = [&app](const QString& text) {
            for (QAbstractButton* b : app.window()->findChildren<QAbstractButton*>()) {
                if (b->isVisible() && b->text() == text) {
                    QTest::mouseClick(b, Qt::LeftButton);
                    App::settle();
                    return;
                }
            }
            QFAIL(qPrintable(text));
        };
        // Simulating an absence also hides the window, which is why it is shown again before the
        // next press.
        press("Test it: simulate stepping away");
        QVERIFY(app.store().away());
        QVERIFY(!app.window()->isVisible());
        app.delegate->showPopover();
        press("Log a set now");
        QCOMPARE(app.store().pending()->awayMs, 0.0);
        app.delegate->promptPanel()->finishPrompt(5, false);
        press("Quit Tarvolin");
        QCOMPARE(app.quits, 1);
    }

    // The dashboard's size where the screen holds it with a title bar; otherwise what it holds.
    void theFirstFrameFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("first");
        QTest::newRow("1920x1080") << QSize(1920, 1052) << QSize(1040, 780);
        // The rows imply a frame of 16 by 48 pixels around the window: 1040 + 16 = 1056 and 780 +
        // 48 = 828 just fit. On 1280x720 the width fits and the height becomes 720 - 48 = 672.
        QTest::newRow("just enough") << QSize(1056, 828) << QSize(1040, 780);
        QTest::newRow("1280x720") << QSize(1280, 720) << QSize(1040, 672);
        QTest::newRow("1366x768 with a panel") << QSize(1366, 736) << QSize(1040, 688);
        // Less the frame this would leave 304x352, below the window's minimum, so the minimum of
        // 380x480 is used although it doesn't fit the screen.
        QTest::newRow("smaller than the dashboard can be") << QSize(320, 400) << QSize(380, 480);
    }
    void theFirstFrameFitsTheScreen()
    {
        QFETCH(QSize, available);
        QTEST(MainWindow::firstSize(available), "first");
    }

    // The window opens wide, and can be made as narrow as the narrow layout allows from the
    // start, before and after it is first shown, whatever it showed first.
    void theWindowCanBeNarrowFromTheStart()
    {
        App app(day(100, 0));
        app.delegate->start();
        app.window()->resize(MainWindow::CONTENT_SIZE);  // as on a screen that holds it whole
        App::settle();
        QCOMPARE(app.window()->minimumSize(), MainWindow::MINIMUM_SIZE);
        app.delegate->showPopover();
        QVERIFY(app.window()->dashboard()->isWide());
        QTRY_COMPARE(app.window()->minimumSize(), MainWindow::MINIMUM_SIZE);
        app.window()->resize(MainWindow::MINIMUM_SIZE);
        QTRY_COMPARE(app.window()->width(), MainWindow::MINIMUM_SIZE.width());
    }

    // A language longer than English needs a wider page: the window cannot be made narrower.
    void theWindowIsAsWideAsTheLanguageNeeds()
    {
        PseudoTranslator longer;
        // Installed before the App, so that the dashboard is laid out with the longer texts from
        // the beginning.
        QCoreApplication::installTranslator(&longer);
        App app(day(100, 0));
        app.delegate->start();
        app.delegate->showPopover();
        const int least = app.window()->dashboard()->minimumSizeHint().width();
        QVERIFY(least > MainWindow::MINIMUM_SIZE.width());
        // The minimum is adjusted through the event loop, hence the wait. Only the width grows
        // with the language; the height stays at the fixed minimum. Qt then stops the resize below
        // at the new width.
        QTRY_COMPARE(app.window()->minimumSize(), QSize(least, MainWindow::MINIMUM_SIZE.height()));
        app.window()->resize(MainWindow::MINIMUM_SIZE);
        QCOMPARE(app.window()->width(), least);
        QCoreApplication::removeTranslator(&longer);
    }

    void theFrameIsKeptAndComesBackOnAScreen()
    {
        {
            App app(day(100, 0));
            app.delegate->start();
            // Nothing saved yet: centred on the screen with the frame a window manager puts
            // round it (none here, where the window stands where its frame would).
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            // The window's position is where its frame begins, so the frame is the window's size
            // plus DECORATION. Centring is checked on that whole, and not on the contents alone.
            const QRect frame(app.window()->pos(), app.window()->size() + MainWindow::DECORATION);
            QCOMPARE(frame.center(), screen.center());
            app.delegate->showPopover();
            app.window()->setGeometry(40, 30, 700, 500);
            app.window()->hide();  // a frame changed a moment ago is saved on the way out
        }
        {
            App app(day(100, 0));
            app.delegate->start();
            // The saved frame is already in place after start(), before the window is first shown.
            QCOMPARE(app.window()->geometry(), QRect(40, 30, 700, 500));
            // On a monitor that has since gone.
            app.delegate->showPopover();
            app.window()->setGeometry(9000, 7000, 700, 500);
            app.window()->hide();
        }
        App app(day(100, 0));
        app.delegate->start();
        // The saved position lay off every screen, so the window must be moved to where at least a
        // part of it can be seen. Its size was fine and has to be kept.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().intersects(app.window()->geometry()));
        QCOMPARE(app.window()->size(), QSize(700, 500));
    }

    void locksAndSleepMarkTheUserAway()
    {
        App app(day(100, 0));
        app.delegate->start();
        app.events->lockScreen();
        QVERIFY(app.store().away());
        // Cleared in between, or the second check would pass on the mark left by the lock.
        app.store().setAway(false);
        app.events->sleep();
        QVERIFY(app.store().away());
    }
};

int main(int argc, char* argv[])
{
    // Widgets need the application object before any of them is made. Being declared first, it
    // also outlives the test object. The exit code is 0 when every test passes.
    QApplication app(argc, argv);
    AppDelegateTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_app_delegate.moc"
