// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line against the real binary in a session of the test's own: actions handed to the
// running copy over the session bus, or to the copy they start, today's figures read with and
// without a copy running, and without a display, and all of it in the desktop's language.

#include "e2e/harness/session.h"
#include "util/waits.h"

#include "model/records.h"
#include "shell/platform/startup/single_instance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QtTest>

#include <csignal>
#include <memory>
#include <vector>

using namespace tarvolin::testing;
using tarvolin::SingleInstance;

namespace {

constexpr int WAIT_MS = 20000;
constexpr int RUN_MS = 30000;

// Today: 35 of 100 reps, squats next.
QByteArray todaysDocument()
{
    return QStringLiteral(R"({"day": "%1", "goal": 100, "next": 3, "log": [
        {"time": "09:00", "awayMs": 60000, "reps": 15, "ex": "pressups"},
        {"time": "10:00", "awayMs": 60000, "reps": 20, "ex": "squats"}]})")
        .arg(tarvolin::dayString())
        .toUtf8();
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// A session bus and a home, and no display at all.
class NoDesktop : public AppSession {
public:
    QString whyNotReady() const override { return bus_.isRunning() ? QString() : QStringLiteral("no session bus"); }
    bool screenshot(const QString&) override { return false; }

protected:
    void addDesktop(QProcessEnvironment&) const override {}
};

// A copy started where there is no display: from a terminal outside the desktop, or a timer.
Run runWithoutDisplay(const AppSession& session, const QStringList& arguments)
{
    QProcessEnvironment env = session.environment();
    env.remove(QStringLiteral("DISPLAY"));
    QProcess process;
    dieWithParent(process);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(TARVOLIN_BINARY), arguments);
    if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

bool paused(const Session& session)
{
    return session.data().value(QStringLiteral("paused")).toBool();
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void actionsReachTheRunningCopy()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());

        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause")}), 0);
        WAIT_FOR(paused(session));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--resume")}), 0);
        WAIT_FOR(!paused(session));
        // From where there is no display, over the same bus.
        QCOMPARE(runWithoutDisplay(session, {QStringLiteral("--pause")}).exitCode, 0);
        WAIT_FOR(paused(session));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--resume")}), 0);
        WAIT_FOR(!paused(session));

        QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
        WAIT_FOR(session.readNames().contains(QStringLiteral("Log a set")));
        QVERIFY(session.screenshot(QStringLiteral("prompt-from-command-line")));
        QVERIFY(session.press(QStringLiteral("Done — log 20")));
        WAIT_FOR(session.data().value(QStringLiteral("log")).toArray().size() == 3);

        // Out of sight, then --show brings the window back in front.
        QCOMPARE(session.runSecondCopy(), 0);
        WAIT_FOR(session.mainWindow() != 0);
        QCOMPARE(
            session.xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                             QString::number(session.mainWindow()), QStringLiteral("key"), QStringLiteral("ctrl+w")}),
            0);
        WAIT_FOR(session.mainWindow() == 0);
        QCOMPARE(session.runSecondCopy({QStringLiteral("--show")}), 0);
        WAIT_FOR(session.mainWindow() != 0);

        // Any other name on the bus is answered and ignored: the copy runs on, unchanged.
        QDBusConnection bus = session.connectToBus();
        const QDBusMessage reply =
            bus.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.tarvolin.Tarvolin"), QStringLiteral("/org/tarvolin/Tarvolin"),
                         QStringLiteral("org.freedesktop.Application"), QStringLiteral("ActivateAction"))
                     << QStringLiteral("exit") << QVariantList() << QVariantMap());
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QVERIFY(session.appIsOnTheBus());
        QCOMPARE(session.app().state(), QProcess::Running);
        QVERIFY(session.mainWindow() != 0);
        QVERIFY(!paused(session));
    }

    // The desktop's language, from LC_ALL or from LANGUAGE: the window and the prompt speak it,
    // and English stays as written.
    void theDesktopsLanguage_data()
    {
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");  // a tab, a card's title, the prompt's caption
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "" << QStringList{"Reiter Heute", "Einstellungen", "Satz eintragen"};
        QTest::newRow("French by LANGUAGE")
            << ""
            << "fr" << QStringList{"Onglet Aujourd'hui", "Paramètres", "Noter une série"};
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "" << QStringList{"Today tab", "Settings", "Log a set"};
    }
    void theDesktopsLanguage()
    {
        QFETCH(QString, lcAll);
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        session.setVariable(QStringLiteral("LC_ALL"), lcAll);
        session.setVariable(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        session.setVariable(QStringLiteral("LANGUAGE"), language);
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy({QStringLiteral("--show")}), 0);
        WAIT_FOR(session.readNames().contains(names.at(0)) && session.readNames().contains(names.at(1)));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--log-now")}), 0);
        WAIT_FOR(session.readNames().contains(names.at(2)));
    }

    void anActionStartsTheAppWhenNoCopyRuns_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("paused");
        QTest::newRow("log-now") << "--log-now"
                                 << "Log a set" << false;
        QTest::newRow("pause") << "--pause"
                               << "Paused" << true;
    }
    void anActionStartsTheAppWhenNoCopyRuns()
    {
        QFETCH(QString, option);
        QFETCH(QString, shown);
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        session.startApp({option});
        WAIT_FOR(session.appIsOnTheBus());
        // A first copy asked only for an action may stay in the tray: ask for the window too.
        QCOMPARE(session.runSecondCopy({QStringLiteral("--show")}), 0);
        WAIT_FOR(session.readNames().contains(shown));
        QTEST(paused(session), "paused");
        QCOMPARE(session.app().state(), QProcess::Running);
    }

    // As launchers that activate over D-Bus do (the desktop entry's DBusActivatable): the bus
    // starts the installed program from its service file when no copy runs, the copy takes the
    // action, and what is asked later reaches the same copy.
    void theSessionBusStartsItOnDemand()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        PrivateBus bus(QStringLiteral(TARVOLIN_SERVICES), session.environment());
        QVERIFY(bus.isRunning());
        QDBusConnection connection = bus.connect();
        const auto ask = [&](const QString& member, const QVariantList& arguments) {
            QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(SingleInstance::SERVICE),
                                                               QString::fromLatin1(SingleInstance::PATH),
                                                               QStringLiteral("org.freedesktop.Application"), member);
            call.setArguments(arguments);
            return connection.call(call, QDBus::Block, WAIT_MS).type() == QDBusMessage::ReplyMessage;
        };
        QVERIFY(ask(QStringLiteral("ActivateAction"), {QStringLiteral("pause"), QVariantList(), QVariantMap()}));
        WAIT_FOR(paused(session));
        const uint pid = connection.interface()->servicePid(QString::fromLatin1(SingleInstance::SERVICE));
        QVERIFY(pid > 0);
        QVERIFY(ask(QStringLiteral("Activate"), {QVariantMap()}));
        WAIT_FOR(session.mainWindow() != 0);
        QCOMPARE(connection.interface()->servicePid(QString::fromLatin1(SingleInstance::SERVICE)).value(), pid);
        // The bus does not end what it started.
        QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
        WAIT_FOR(!connection.interface()->isServiceRegistered(QString::fromLatin1(SingleInstance::SERVICE)));
    }

    // A minute's pause handed to the running copy over the bus and kept in the user settings;
    // one that ends in a few seconds (as the minute's would, later) is over by itself.
    void aTimedPauseEndsByItself()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause-for"), QStringLiteral("1m")}), 0);
        WAIT_FOR(paused(session));
        QString out;
        QCOMPARE(session.runSecondCopy({QStringLiteral("--status")}, &out), 0);
        QVERIFY2(out.startsWith(QStringLiteral("paused until ")), qPrintable(out));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause-for"), QStringLiteral("a while")}), 2);
        QSettings kept(session.settingsPath(), QSettings::IniFormat);
        const QDateTime end = QDateTime::fromString(kept.value(QStringLiteral("pausedUntil")).toString(), Qt::ISODate);
        QVERIFY2(qAbs(QDateTime::currentDateTime().secsTo(end) - 60) <= 5, qPrintable(end.toString(Qt::ISODate)));

        // The pause's end, as a restart finds it: a few seconds off.
        session.app().terminate();
        WAIT_FOR(session.app().state() == QProcess::NotRunning);
        WAIT_FOR(!session.appIsOnTheBus());
        const QDateTime soon = QDateTime::currentDateTime().addSecs(3);
        kept.setValue(QStringLiteral("pausedUntil"), soon.toOffsetFromUtc(soon.offsetFromUtc()).toString(Qt::ISODate));
        kept.sync();
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        QVERIFY(paused(session) || QDateTime::currentDateTime() >= soon);
        WAIT_FOR(!paused(session));
        QCOMPARE(session.app().state(), QProcess::Running);
    }

    void statusWithAndWithoutARunningCopy()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        const QByteArray before = QJsonDocument(session.data()).toJson();
        const QString line = QStringLiteral("35/100 reps · next up: Squats\n");

        QString out;
        QCOMPARE(session.runSecondCopy({QStringLiteral("--status")}, &out), 0);
        QCOMPARE(out, line);
        const Run alone = runWithoutDisplay(session, {QStringLiteral("--status"), QStringLiteral("--json")});
        QCOMPARE(alone.exitCode, 0);
        const QJsonObject json = QJsonDocument::fromJson(alone.out.toUtf8()).object();
        QCOMPARE(json.value(QStringLiteral("text")).toString() + QLatin1Char('\n'), line);
        QCOMPARE(json.value(QStringLiteral("reps")).toInt(), 35);
        QCOMPARE(json.value(QStringLiteral("goal")).toInt(), 100);
        QCOMPARE(json.value(QStringLiteral("next")).toString(), QStringLiteral("Squats"));
        QVERIFY(!session.appIsOnTheBus());
        QCOMPARE(QJsonDocument(session.data()).toJson(), before);

        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.runSecondCopy({QStringLiteral("--status")}, &out), 0);
        QCOMPARE(out, line);
        QCOMPARE(runWithoutDisplay(session, {QStringLiteral("--status"), QStringLiteral("--json")}).out, alone.out);
        QCOMPARE(session.runSecondCopy({QStringLiteral("--pause")}), 0);
        WAIT_FOR(paused(session));
        QCOMPARE(session.runSecondCopy({QStringLiteral("--status")}, &out), 0);
        QCOMPARE(out, QStringLiteral("paused\n"));
    }

    // A status bar asks every few seconds, and reads stderr into its log: a successful answer
    // writes nothing there, with no copy running and with one, on a busy machine (four at once).
    void answersWriteNothingOnStderr()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        const auto askMany = [&](const QList<QStringList>& asks) {
            for (int round = 0; round < 10; ++round) {
                std::vector<std::unique_ptr<QProcess>> running;
                for (const QStringList& ask : asks) {
                    running.push_back(std::make_unique<QProcess>());
                    dieWithParent(*running.back());
                    running.back()->setProcessEnvironment(session.environment());
                    running.back()->start(QStringLiteral(TARVOLIN_BINARY), ask);
                }
                for (std::size_t i = 0; i < running.size(); ++i) {
                    QProcess& process = *running[i];
                    QVERIFY(process.waitForFinished(RUN_MS) && process.exitStatus() == QProcess::NormalExit);
                    QCOMPARE(process.exitCode(), 0);
                    QVERIFY2(process.readAllStandardError().isEmpty(), qPrintable(asks[qsizetype(i)].join(u' ')));
                }
            }
        };
        const QList<QStringList> figures{{QStringLiteral("--status"), QStringLiteral("--json")},
                                         {QStringLiteral("--status"), QStringLiteral("--json")},
                                         {QStringLiteral("--status")},
                                         {QStringLiteral("--export"), QStringLiteral("json")}};
        askMany(figures);
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        askMany(figures.mid(0, 3) + QList<QStringList>{{QStringLiteral("--show")}});
    }

    // The history for a spreadsheet, from the real binary, with no display and no copy running.
    void theHistoryExports()
    {
        NoDesktop session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(todaysDocument()));
        const Run csv = runWithoutDisplay(session, {QStringLiteral("--export"), QStringLiteral("csv")});
        QCOMPARE(csv.exitCode, 0);
        QVERIFY(csv.err.isEmpty());
        const QDate today = QDate::currentDate();
        QCOMPARE(csv.out, QStringLiteral("date,reps,goal,percent,breaks,skips,Press-ups,Squats\r\n"
                                         "%1,35,100,35,2,0,15,20\r\n")
                              .arg(today.toString(Qt::ISODate)));
        const Run log = runWithoutDisplay(session, {QStringLiteral("--export-log"), QStringLiteral("json")});
        QCOMPARE(log.exitCode, 0);
        QCOMPARE(QJsonDocument::fromJson(log.out.toUtf8()).array().size(), 2);
    }

    void withoutADisplayOnlyTheFiguresAndHelpAnswer_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::newRow("help") << "" << QStringList{"--help"} << 0 << "Usage: tarvolin [options]"
                              << "";
        QTest::newRow("version") << "" << QStringList{"--version"} << 0 << "tarvolin "
                                 << "";
        QTest::newRow("unknown option") << "" << QStringList{"--frobnicate"} << 2 << ""
                                        << "tarvolin: unknown option 'frobnicate' (see tarvolin --help)\n";
        // No copy runs to take it, and none can start.
        QTest::newRow("an action") << "" << QStringList{"--log-now"} << 1 << ""
                                   << "tarvolin: no display";
        // In the desktop's language, Qt's own texts included.
        QTest::newRow("help in German") << "de" << QStringList{"--help"} << 0 << "Aufruf: tarvolin [Optionen]\n"
                                        << "";
        QTest::newRow("unknown option in French")
            << "fr" << QStringList{"--frobnicate"} << 2 << ""
            << "tarvolin: option inconnue \"frobnicate\" (voir tarvolin --help)\n";
        QTest::newRow("figures in Spanish")
            << "es" << QStringList{"--status"} << 0 << "0/150 repeticiones · siguiente: Dominadas\n"
            << "";
        QTest::newRow("an action in German") << "de" << QStringList{"--log-now"} << 1 << ""
                                             << "tarvolin: keine Anzeige";
        // Nothing to export without a data file.
        QTest::newRow("an export") << "" << QStringList{"--export", "csv"} << 1 << ""
                                   << "tarvolin: cannot read ";
    }
    void withoutADisplayOnlyTheFiguresAndHelpAnswer()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, arguments);
        QFETCH(QString, out);
        QFETCH(QString, err);
        NoDesktop session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.setVariable(QStringLiteral("LANGUAGE"), language);
        const Run run = runWithoutDisplay(session, arguments);
        QTEST(run.exitCode, "exitCode");
        // Each begins as given, and what is given as empty stays empty.
        QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
        QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.startsWith(err), qPrintable(run.err));
        QCOMPARE(run.err.count(QLatin1Char('\n')), err.isEmpty() ? 0 : 1);
        QVERIFY(!session.appIsOnTheBus());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"
