// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real tarvolin on a real GNOME Shell, headless: idle time from Mutter, the prompt after a
// minute away (centred, in front, focused), the shell's lock, the window as the way in on a
// desktop without a tray, and Tarvolin's own extension in the top bar.

#include "e2e/harness/gnome_session.h"
#include "e2e/harness/prompt_focus.h"
#include "util/waits.h"

#include "model/records.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 30000;
constexpr quint32 KEYSYM_RETURN = 0xff0d;

// The status pill's text, e.g. "At desk · idle 5s", "Away · 0s".
QString pill(const AppSession& session)
{
    for (const QString& name : session.readNames()) {
        if (name.startsWith(QStringLiteral("At desk · ")) || name.startsWith(QStringLiteral("Away · ")) ||
            name == QStringLiteral("Paused"))
            return name;
    }
    return {};
}

// The seconds of "At desk · idle 5s"; -1 for anything else (minutes included).
int idleSeconds(const QString& pill)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^At desk · idle (\\d+)s$")).match(pill);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Today: 35 of 150 reps, 20 squats next.
QByteArray todaysDocument()
{
    return QStringLiteral(R"({"day": "%1", "goal": 150, "next": 3, "log": [
        {"time": "09:00", "awayMs": 60000, "reps": 15, "ex": "pressups"},
        {"time": "10:00", "awayMs": 60000, "reps": 20, "ex": "squats"}]})")
        .arg(tarvolin::dayString())
        .toUtf8();
}

// Tarvolin's item in the top bar as a screen reader reads it, e.g. "35/150, Tarvolin — next up:
// Squats"; empty when it is not among `shellNames`.
QString topBarItem(const QStringList& shellNames)
{
    const QRegularExpression item(QStringLiteral("^\\d+/\\d+, Tarvolin — "));
    for (const QString& name : shellNames) {
        if (item.match(name).hasMatch())
            return name;
    }
    return {};
}

}  // namespace

class GnomeShellTest : public QObject {
    Q_OBJECT
private slots:
    void idleTimeComesFromMutter()
    {
        GnomeSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        // Once in five runs this was not read in time: say what was, and what the app said.
        QVERIFY2(QTest::qWaitFor([&] { return idleSeconds(pill(session)) >= 0; }, WAIT_MS),
                 qPrintable(QStringLiteral("pill \"%1\", app log:\n%2").arg(pill(session), session.appLog())));
        QVERIFY2(session.appLog().contains(QStringLiteral("idle time from org.gnome.Mutter.IdleMonitor")),
                 "the app did not take Mutter's idle time");
        // It grows with no input...
        WAIT_FOR(idleSeconds(pill(session)) >= 4);
        QVERIFY(session.mutterIdleMs() >= 4000);
        // ...and drops with input.
        QVERIFY(session.movePointer());
        WAIT_FOR(session.mutterIdleMs() < 1000);
        WAIT_FOR(idleSeconds(pill(session)) >= 0 && idleSeconds(pill(session)) < 3);
    }

    // A minute without input, so this one takes a little over a minute.
    void aMinuteAwayRaisesThePromptInFront()
    {
        GnomeSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(R"({"idleMin": 1})"));
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);  // the first run opens it
        QVERIFY(session.screenshotOfTheDashboard(QStringLiteral("gnome-main"), session.frameOf(session.mainWindow())));
        QVERIFY2(QTest::qWaitFor([&] { return pill(session).startsWith(QStringLiteral("Away · ")); }, 90000),
                 "not away after 90 s without input");
        QVERIFY(session.movePointer());
        WAIT_FOR(session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));
        WAIT_FOR(session.prompt().id != 0);
        const AppSession::Window panel = session.prompt();
        // Centred on the monitor's free area (the shell's top bar takes a strip along the top),
        // in front with the keyboard.
        const QPoint centre = panel.frame.center();
        QVERIFY2(qAbs(centre.x() - session.monitor().center().x()) <= 2 &&
                     centre.y() >= session.monitor().center().y() && centre.y() <= session.monitor().center().y() + 24,
                 qPrintable(QStringLiteral("prompt centred at %1,%2").arg(centre.x()).arg(centre.y())));
        // (Xwayland does not tell X clients which window has the focus; the app's own view does.)
        WAIT_FOR(session.focusedName() == QStringLiteral("Done — log 5"));
        QVERIFY(session.screenshot(QStringLiteral("gnome-prompt")));
        // The prompt takes no key for a moment after it comes up: Return again a second later
        // if the first came too soon.
        const auto logged = [&] { return session.data().value(QStringLiteral("log")).toArray().size() == 1; };
        WAIT_FOR(logged() || (session.pressKeys({KEYSYM_RETURN}) && QTest::qWaitFor(logged, 1000)));
        QVERIFY(session.firstAwayMs() >= 60000);
    }

    // Tarvolin's window open behind another program's: the prompt stays in sight while the user
    // is in the other program, and when answered gives it the keyboard back, without bringing
    // Tarvolin's window forward.
    void thePromptStaysAndGivesTheKeyboardBack()
    {
        GnomeSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);
        const qulonglong main = session.mainWindow();
        const QProcessEnvironment env = session.environment();
        qputenv("XAUTHORITY", env.value(QStringLiteral("XAUTHORITY")).toUtf8());
        promptStaysAndGivesTheKeyboardBack(session, env.value(QStringLiteral("DISPLAY")).toUtf8(), main,
                                           QStringLiteral("gnome-prompt-above-another-window"));
    }

    void aLockMarksTheUserAway_data()
    {
        QTest::addColumn<bool>("helper");
        QTest::addColumn<QString>("through");
        // The helper repeats the shell's signal: the app hears the lock twice, and counts it once.
        QTest::newRow("org.gnome.ScreenSaver") << true << QStringLiteral("org.gnome.ScreenSaver");
        QTest::newRow("the shell alone") << false << QStringLiteral("org.gnome.Shell.ScreenShield");
    }
    void aLockMarksTheUserAway()
    {
        QFETCH(bool, helper);
        QFETCH(QString, through);
        GnomeSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        if (helper)
            QVERIFY(session.startScreenSaverHelper());
        session.startApp();
        WAIT_FOR(idleSeconds(pill(session)) >= 0);
        QVERIFY(session.lockScreen(through));
        // Away from the lock's time, not dated back by the idle time. (The lock screen counts as
        // activity for Mutter, so the next ticks may see the user back at once: an absence too
        // short for a break, which ends silently.)
        QString away;
        WAIT_FOR((away = pill(session)).startsWith(QStringLiteral("Away · ")));
        QVERIFY2(away.contains(QRegularExpression(QStringLiteral("^Away · [0-3]s$"))), qPrintable(away));
    }

    // The extension shows the running copy's day in the top bar and follows it, its menu's
    // commands reach the copy, and it goes when the copy does. One shell for all of it.
    void theTopBarFollowsTheRunningCopy()
    {
        GnomeSession session(QStringLiteral(TARVOLIN_INSTALLED));
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        session.startApp();
        WAIT_FOR(topBarItem(session.shellNames()) == QStringLiteral("35/150, Tarvolin — next up: Squats"));
        QVERIFY(session.shellNames().contains(QStringLiteral("35/150")));  // what the label shows
        QVERIFY(session.screenshot(QStringLiteral("gnome-top-bar")));

        // A set logged in the app's prompt.
        QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
        WAIT_FOR(session.readNames().contains(QStringLiteral("Done — log 20")));
        QVERIFY(session.press(QStringLiteral("Done — log 20")));
        WAIT_FOR(topBarItem(session.shellNames()).startsWith(QStringLiteral("55/150, Tarvolin — next up: ")));

        // Paused from the command line.
        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause")}), 0);
        WAIT_FOR(topBarItem(session.shellNames()) == QStringLiteral("55/150, Tarvolin — paused"));

        // Resumed from the top bar's menu, which offers what the copy offers now.
        QVERIFY(session.clickInShell(topBarItem(session.shellNames())));
        WAIT_FOR(session.shellNames().contains(QStringLiteral("Resume reminders")));
        QVERIFY(session.screenshot(QStringLiteral("gnome-top-bar-menu")));
        QVERIFY(session.clickInShell(QStringLiteral("Resume reminders")));
        WAIT_FOR(!session.data().value(QStringLiteral("paused")).toBool());
        WAIT_FOR(topBarItem(session.shellNames()).startsWith(QStringLiteral("55/150, Tarvolin — next up: ")));

        // Quit from the menu: the item goes with the copy, and the rest of the top bar stays.
        QVERIFY(session.clickInShell(topBarItem(session.shellNames())));
        WAIT_FOR(session.shellNames().contains(QStringLiteral("Quit")));
        QVERIFY(session.clickInShell(QStringLiteral("Quit")));
        WAIT_FOR(session.app().state() == QProcess::NotRunning);
        QStringList names;
        WAIT_FOR((names = session.shellNames()).contains(QStringLiteral("Activities")) && topBarItem(names).isEmpty());
    }

    void withoutATrayTheWindowIsTheWayIn()
    {
        GnomeSession session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        // Not a first run: the window shows because nothing else would let the user in.
        QVERIFY(session.writeData(R"({"goal": 150})"));
        session.startApp();
        WAIT_FOR(session.mainWindow() != 0);
        // Out of sight (the window may not have the keyboard to close it with).
        QVERIFY(session.press(QStringLiteral("Test it: simulate stepping away")));
        WAIT_FOR(session.mainWindow() == 0);
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy(), 0);
        WAIT_FOR(session.mainWindow() != 0);
    }
};

QTEST_GUILESS_MAIN(GnomeShellTest)
#include "test_gnome_shell.moc"
