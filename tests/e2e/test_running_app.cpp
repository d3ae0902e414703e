// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real tarvolin in a session of the test's own: the first run's window, one running copy, the
// break from "simulate" to a logged set, a screen lock, the tray icon and its menu, and what a
// restart keeps.

#include "e2e/harness/session.h"
#include "util/waits.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QProcess>
#include <QtTest>

#include <algorithm>

using namespace tarvolin::testing;

namespace {

// Waits in real time, however long each look takes (QTRY counts its own steps instead).
constexpr int WAIT_MS = 20000;

// The tray icon: a small window of the app docked in the tray host's panel.
qulonglong trayIcon(const Session& session)
{
    const QRect panel = session.trayPanel();
    for (const Session::Window& window : session.appWindows()) {
        if (window.frame.width() <= 48 && panel.contains(window.frame.center()))
            return window.id;
    }
    return 0;
}

// A pop-up menu of the app: neither the tray icon nor a window as wide as the main one.
bool menuIsOpen(const Session& session)
{
    const QList<Session::Window> windows = session.appWindows();
    return std::any_of(windows.begin(), windows.end(), [](const Session::Window& w) {
        return w.frame.width() > 100 && w.frame.width() < 380 && w.frame.height() > 100;
    });
}

// Whether the prompt has been answered with Return, `logged` sets in the log by then. The prompt
// takes no key for a moment after it comes up: a Return that came too soon is pressed again a
// second later.
bool answeredWithReturn(const Session& session, int logged)
{
    if (session.logSize() >= logged)
        return true;
    return session.xdotool({QStringLiteral("key"), QStringLiteral("Return")}) == 0 &&
           QTest::qWaitFor([&] { return session.logSize() >= logged; }, 1000);
}

// A tray host's watcher, as a StatusNotifierItem host (waybar, KDE's panel) owns it: the app's
// tray icon registers with it and is then shown by the host over the bus.
class StandInWatcher : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
public:
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }
    QStringList items() const { return items_; }

public slots:
    void RegisterStatusNotifierItem(const QString& service) { items_.append(service); }
    void RegisterStatusNotifierHost(const QString&) {}

signals:
    void StatusNotifierItemRegistered(const QString& service);
    void StatusNotifierHostRegistered();

private:
    QStringList items_;
};

// Counts the signals connected to it.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    int counted = 0;
public slots:
    void count() { ++counted; }
};

// The menu's items as a host reads them (com.canonical.dbusmenu's GetLayout): label to id.
void readLayout(const QDBusArgument& node, QMap<QString, int>& ids)
{
    int id = 0;
    QVariantMap properties;
    node.beginStructure();
    node >> id >> properties;
    node.beginArray();
    while (!node.atEnd()) {
        QDBusVariant child;
        node >> child;
        readLayout(qvariant_cast<QDBusArgument>(child.variant()), ids);
    }
    node.endArray();
    node.endStructure();
    ids.insert(properties.value(QStringLiteral("label")).toString(), id);
}

}  // namespace

class RunningAppTest : public QObject {
    Q_OBJECT
private slots:
    void firstRunShowsTheWindowAndASecondLaunchBringsItBack()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);
        const qulonglong window = session.mainWindow();
        QCOMPARE(session.frameOf(window).size(), QSize(1040, 780));
        // Wide, and already as narrow as the narrow layout allows, before the Stats tab was shown.
        QCOMPARE(session.minimumSizeOf(window), QSize(380, 480));
        QString title;
        QCOMPARE(session.xdotool({QStringLiteral("getwindowname"), QString::number(window)}, &title), 0);
        QCOMPARE(title.trimmed(), QStringLiteral("Tarvolin"));
        WAIT_FOR(session.readNames().contains(QStringLiteral("Today tab")));
        QVERIFY(session.screenshot(QStringLiteral("main-today")));
        QVERIFY(session.press(QStringLiteral("Stats tab")));
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("0 percent of today")));
        QVERIFY(session.screenshot(QStringLiteral("main-stats")));

        // Closing only hides; a second launch brings the same window back and ends.
        QCOMPARE(session.xdotool({QStringLiteral("key"), QStringLiteral("ctrl+w")}), 0);
        WAIT_FOR(session.mainWindow() == 0);
        QVERIFY(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy(), 0);
        WAIT_FOR(session.mainWindow() != 0);
        // In front, with the keyboard.
        WAIT_FOR(session.focusedWindow() == session.mainWindow());
        QCOMPARE(session.app().state(), QProcess::Running);
    }

    void simulateLeadsToThePromptAndReturnLogsASet()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.readNames().contains(QStringLiteral("Test it: simulate stepping away")));
        QVERIFY(session.press(QStringLiteral("Test it: simulate stepping away")));
        WAIT_FOR(session.mainWindow() == 0);
        // Back at the desk: any input.
        QCOMPARE(session.xdotool({QStringLiteral("mousemove"), QStringLiteral("400"), QStringLiteral("400")}), 0);
        WAIT_FOR(session.readNames().contains(QStringLiteral("Welcome back, away 7 min")));
        QVERIFY(session.screenshot(QStringLiteral("prompt")));
        WAIT_FOR(answeredWithReturn(session, 1));
        const QJsonObject entry = session.data().value(QStringLiteral("log")).toArray().first().toObject();
        QCOMPARE(entry.value(QStringLiteral("ex")).toString(), QStringLiteral("pullups"));
        QCOMPARE(entry.value(QStringLiteral("reps")).toInt(), 5);
        QVERIFY(entry.value(QStringLiteral("awayMs")).toDouble() >= 420000);
        QCOMPARE(session.data().value(QStringLiteral("next")).toInt(), 1);
    }

    void aScreenLockMarksTheUserAway()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("At desk · idle")));
        // A screensaver owning its name says the screen is locked. The app follows the name to
        // its new owner on its own time, so the signal is said again until it is heard.
        QDBusConnection saver = session.connectToBus();
        QVERIFY(saver.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        WAIT_FOR(saver.send(QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                       QStringLiteral("org.freedesktop.ScreenSaver"),
                                                       QStringLiteral("ActiveChanged"))
                            << true) &&
                 session.readsNameStartingWith(QStringLiteral("Away · ")));
        QVERIFY(session.screenshot(QStringLiteral("main-away")));
    }

    // What a screen reader gets over AT-SPI, not only through Qt's interface: switches and the
    // full round's ticks are check boxes that say whether they are checked, card titles are
    // headings, the progress bar offers nothing to press, and the page reads in its own order.
    void whatAScreenReaderGets()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(R"({"allInOne": true, "launchAtLogin": false})"));
        session.startApp();
        WAIT_FOR(session.readNames().contains(QStringLiteral("Pause reminders")));
        const auto said = [&](const QString& name) { return session.saidOf(name); };
        const auto actions = [&](const QString& name) { return session.actionsOf(name); };
        QCOMPARE(said(QStringLiteral("Pause reminders")), QStringLiteral("check box\tnot checked"));
        QCOMPARE(said(QStringLiteral("All 4 every break")), QStringLiteral("check box\tchecked"));
        QVERIFY(actions(QStringLiteral("Pause reminders")).contains(QStringLiteral("Toggle")));
        QCOMPARE(said(QStringLiteral("Settings")), QStringLiteral("heading\t-"));
        QCOMPARE(said(QStringLiteral("Today's log")), QStringLiteral("heading\t-"));
        QCOMPARE(said(QStringLiteral("0 of 150 reps today")), QStringLiteral("progress bar\t-"));
        for (const char* raise : {"Increase", "Decrease"})
            QVERIFY2(!actions(QStringLiteral("0 of 150 reps today")).contains(QString::fromLatin1(raise)), raise);
        const QStringList names = session.readNames();
        QVERIFY(names.indexOf(QStringLiteral("Squats, 0 reps today")) < names.indexOf(QStringLiteral("Log a set now")));
        QVERIFY(names.indexOf(QStringLiteral("Remove Squats")) < names.indexOf(QStringLiteral("New exercise")));

        QVERIFY(session.press(QStringLiteral("Pause reminders")));
        WAIT_FOR(said(QStringLiteral("Pause reminders")) == QStringLiteral("check box\tchecked"));
        QVERIFY(session.press(QStringLiteral("Log a set now")));
        WAIT_FOR(said(QStringLiteral("Mark Dips as done")) == QStringLiteral("check box\tchecked"));
        QVERIFY(session.press(QStringLiteral("Mark Dips as done")));
        WAIT_FOR(said(QStringLiteral("Mark Dips as done")) == QStringLiteral("check box\tnot checked"));
    }

    void theTrayIconAndItsMenu()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(trayIcon(session) != 0);
        WAIT_FOR(session.mainWindow() != 0);
        // A left click hides the window in front, and brings it back (a quick second click
        // counts as a double click, which shows it too).
        const qulonglong icon = trayIcon(session);
        const QStringList onIcon = {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(icon),
                                    QStringLiteral("8"),         QStringLiteral("8"),        QStringLiteral("click")};
        QCOMPARE(session.xdotool(onIcon + QStringList{QStringLiteral("1")}), 0);
        WAIT_FOR(session.mainWindow() == 0);
        QCOMPARE(session.xdotool(onIcon + QStringList{QStringLiteral("1")}), 0);
        WAIT_FOR(session.mainWindow() != 0);

        // A right click opens the menu on its first command, which a screen reader hears of
        // (the menu is in no tree: the focus is all it follows), and the keyboard moves on from
        // there: Open, Log a set, Pause.
        QProcess listener;
        listener.setProcessEnvironment(session.environment());
        listener.start(QStringLiteral(TARVOLIN_ATSPI), {QStringLiteral("listen")});
        WAIT_FOR(listener.waitForReadyRead(100) || listener.canReadLine());
        QCOMPARE(listener.readLine().trimmed(), QByteArray("listening"));
        QString heard;
        const auto hears = [&](const QString& line) {
            heard += QString::fromUtf8(listener.readAll());
            return heard.split(QLatin1Char('\n')).contains(line);
        };
        QCOMPARE(session.xdotool(onIcon + QStringList{QStringLiteral("3")}), 0);
        WAIT_FOR(menuIsOpen(session));
        QVERIFY(session.screenshot(QStringLiteral("tray-menu")));
        WAIT_FOR((listener.waitForReadyRead(100), hears(QStringLiteral("menu item\tOpen Tarvolin"))));
        QCOMPARE(session.xdotool({QStringLiteral("key"), QStringLiteral("Down"), QStringLiteral("Down")}), 0);
        WAIT_FOR((listener.waitForReadyRead(100), hears(QStringLiteral("menu item\tPause reminders"))));
        listener.kill();
        listener.waitForFinished();
        QCOMPARE(session.xdotool({QStringLiteral("key"), QStringLiteral("Return")}), 0);
        WAIT_FOR(session.data().value(QStringLiteral("paused")).toBool());
        WAIT_FOR(session.readNames().contains(QStringLiteral("Paused")));
    }

    // Under a StatusNotifierItem host the tray's icon and menu go over the bus: the icon fades
    // while paused, and the host hears of a new layout only when the menu holds other items, not
    // at each opening or click.
    void theTrayOverStatusNotifier()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QDBusConnection host = session.connectToBus();
        StandInWatcher watcher;
        QVERIFY(host.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                    QDBusConnection::ExportAllContents));
        QVERIFY(host.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
        session.startApp();
        WAIT_FOR(!watcher.items().isEmpty());
        const QString item = watcher.items().first();
        const auto icon = [&] {
            QDBusMessage get = QDBusMessage::createMethodCall(item, QStringLiteral("/StatusNotifierItem"),
                                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                                              QStringLiteral("Get"));
            get << QStringLiteral("org.kde.StatusNotifierItem") << QStringLiteral("IconPixmap");
            const QDBusMessage reply = host.call(get);
            return reply.type() == QDBusMessage::ReplyMessage
                       ? reply.arguments().value(0).value<QDBusVariant>().variant()
                       : QVariant();
        };
        const auto menu = [&](const QString& member, const QVariantList& arguments) {
            QDBusMessage call = QDBusMessage::createMethodCall(item, QStringLiteral("/MenuBar"),
                                                               QStringLiteral("com.canonical.dbusmenu"), member);
            call.setArguments(arguments);
            return host.call(call);
        };
        SignalCounter layouts;
        QVERIFY(host.connect(item, QStringLiteral("/MenuBar"), QStringLiteral("com.canonical.dbusmenu"),
                             QStringLiteral("LayoutUpdated"), &layouts, SLOT(count())));
        const QVariant running = icon();
        QVERIFY(running.isValid());

        // Two openings, each reading the menu, and two clicks on a switch.
        QMap<QString, int> ids;
        for (int opening = 0; opening < 2; ++opening) {
            QCOMPARE(menu(QStringLiteral("AboutToShow"), {0}).type(), QDBusMessage::ReplyMessage);
            const QDBusMessage layout = menu(QStringLiteral("GetLayout"), {0, -1, QStringList()});
            QCOMPARE(layout.type(), QDBusMessage::ReplyMessage);
            readLayout(qvariant_cast<QDBusArgument>(layout.arguments().value(1)), ids);
        }
        QVERIFY2(ids.contains(QStringLiteral("Launch at login")), qPrintable(ids.keys().join(QLatin1Char(','))));
        const int launchAtLogin = ids.value(QStringLiteral("Launch at login"));
        const bool was = session.data().value(QStringLiteral("launchAtLogin")).toBool();
        for (int click = 0; click < 2; ++click) {
            QCOMPARE(menu(QStringLiteral("Event"),
                          {launchAtLogin, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u})
                         .type(),
                     QDBusMessage::ReplyMessage);
            WAIT_FOR(session.data().value(QStringLiteral("launchAtLogin")).toBool() == (click == 0 ? !was : was));
        }
        QVERIFY(!QTest::qWaitFor([&] { return layouts.counted > 0; }, 1000));
        // Paused: the icon is another, and the menu, opened again, holds other items (Resume for
        // the pauses), which the host hears of.
        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause")}), 0);
        WAIT_FOR(icon() != running);
        QCOMPARE(menu(QStringLiteral("AboutToShow"), {0}).type(), QDBusMessage::ReplyMessage);
        WAIT_FOR(layouts.counted > 0);
        ids.clear();
        readLayout(qvariant_cast<QDBusArgument>(
                       menu(QStringLiteral("GetLayout"), {0, -1, QStringList()}).arguments().value(1)),
                   ids);
        QVERIFY(ids.contains(QStringLiteral("Resume reminders")));
    }

    // A minute away in a Wayland session, its windows through Xwayland: the prompt on return.
    // The minute is a stand-in's idle time (the compositor's own is proven by the platform
    // tests, against a real sway and KWin).
    void aMinuteAwayInAWaylandSessionRaisesThePrompt()
    {
        SwayCompositor sway;
        QVERIFY(sway.isRunning());
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.setWaylandDisplay(sway.socket());
        QVERIFY(session.writeData(R"({"idleMin": 1})"));
        session.standInForIdleTime();
        session.startApp();
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("At desk · idle")));
        session.setIdleSeconds(65);
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Away · ")));
        session.setIdleSeconds(0);
        WAIT_FOR(session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));
        QVERIFY(session.screenshot(QStringLiteral("prompt-wayland")));
        WAIT_FOR(answeredWithReturn(session, 1));
        QVERIFY(session.firstAwayMs() >= 60000);
    }

    void aRestartKeepsTheLogTheTabAndTheFrame()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);
        WAIT_FOR(session.press(QStringLiteral("Log a set now")));
        WAIT_FOR(session.readNames().contains(QStringLiteral("Log a set")));
        WAIT_FOR(answeredWithReturn(session, 1));
        QVERIFY(session.press(QStringLiteral("Stats tab")));
        // The window as it is now, after the prompt came and went: the one that is moved.
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("3 percent of today")));
        const qulonglong window = session.mainWindow();
        QVERIFY(window != 0);
        QCOMPARE(session.xdotool({QStringLiteral("windowsize"), QString::number(window), QStringLiteral("900"),
                                  QStringLiteral("700"), QStringLiteral("windowmove"), QString::number(window),
                                  QStringLiteral("60"), QStringLiteral("50")}),
                 0);
        WAIT_FOR(session.frameOf(window) == QRect(60, 50, 900, 700));
        // The Stats tab has no quit button: the window's quit key.
        QCOMPARE(
            session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                             QString::number(session.mainWindow()), QStringLiteral("key"), QStringLiteral("ctrl+q")}),
            0);
        WAIT_FOR(session.app().state() == QProcess::NotRunning);
        QCOMPARE(session.app().exitCode(), 0);

        session.startApp();
        // Whether it shows itself depends on the machine's uptime: ask, as a later launch would.
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy(), 0);
        WAIT_FOR(session.mainWindow() != 0);
        QCOMPARE(session.frameOf(session.mainWindow()), QRect(60, 50, 900, 700));
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("3 percent of today")));
        QCOMPARE(session.logSize(), 1);
    }
};

QTEST_GUILESS_MAIN(RunningAppTest)
#include "test_running_app.moc"
