// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The working rhythm against the real binary: outside the active hours a minute away raises no
// prompt and the figures say Tarvolin rests; inside them the prompt comes up; and the goal streak
// the figures give passes over the weekends where rest days keep it. The minute is a stand-in's
// idle time; the hours are set around the real clock.

#include "e2e/harness/session.h"
#include "util/waits.h"

#include "model/records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QtTest>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

// The hours `from` and `until` hours from now, as the settings file keeps them.
QString hoursAroundNow(int from, int until)
{
    const QTime now = QTime::currentTime();
    const auto at = [&](int hours) { return now.addSecs(hours * 3600).toString(QStringLiteral("HH:mm")); };
    return at(from) + QLatin1Char('-') + at(until);
}

void keep(const AppSession& session, const QList<std::pair<QString, QString>>& values)
{
    QSettings kept(session.settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : values)
        kept.setValue(key, value);
    kept.sync();
}

}  // namespace

class WorkingRhythmTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A minute away and back outside the hours: the return is looked at and raises nothing,
    // nothing is logged; the pill and the figures say until when it rests; a set can still be
    // logged by hand.
    void outsideTheHoursAReturnRaisesNoPrompt()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(R"({"idleMin": 1})"));
        keep(session, {{QStringLiteral("activeHours"), hoursAroundNow(2, 4)}});
        session.setVariable(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tarvolin.presence.debug=true"));
        session.standInForIdleTime();
        session.startApp();
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Resting until ")));
        QVERIFY(session.screenshot(QStringLiteral("main-resting")));
        const QJsonObject resting = session.figures();
        QCOMPARE(resting.value(QStringLiteral("resting")), QJsonValue(true));
        QString out;
        QCOMPARE(session.runSecondCopy({QStringLiteral("--status")}, &out), 0);
        QVERIFY2(out.contains(QStringLiteral("resting until ")), qPrintable(out));

        session.setIdleSeconds(65);
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Away · ")));
        session.setIdleSeconds(0);
        WAIT_FOR(session.appLog().contains(QStringLiteral("a return while resting raises nothing")));
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Resting until ")));
        QVERIFY(!session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));
        QCOMPARE(session.logSize(), 0);

        QVERIFY(session.press(QStringLiteral("Log a set now")));
        WAIT_FOR(session.readNames().contains(QStringLiteral("Log a set")));
    }

    void insideTheHoursTheReturnRaisesThePrompt()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        QVERIFY(session.writeData(R"({"idleMin": 1})"));
        keep(session, {{QStringLiteral("activeHours"), hoursAroundNow(-2, 2)}});
        session.standInForIdleTime();
        session.startApp();
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("At desk · idle")));
        QCOMPARE(session.figures().value(QStringLiteral("resting")), QJsonValue(false));
        session.setIdleSeconds(65);
        WAIT_FOR(session.readsNameStartingWith(QStringLiteral("Away · ")));
        session.setIdleSeconds(0);
        WAIT_FOR(session.readNames().contains(QStringLiteral("Welcome back, away 1 min")));
    }

    // The rows over AT-SPI, as a screen reader reads and presses them: the days are check boxes,
    // the hours' buttons say the value they leave, and each press is kept at once.
    void theRowsOverAtSpi()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        session.startApp();
        WAIT_FOR(session.readNames().contains(QStringLiteral("Rest days keep my streak")));
        QCOMPARE(session.saidOf(QStringLiteral("Saturday")), QStringLiteral("check box\tchecked"));
        QVERIFY(session.actionsOf(QStringLiteral("Saturday")).contains(QStringLiteral("Toggle")));
        QCOMPARE(session.saidOf(QStringLiteral("Rest days keep my streak")), QStringLiteral("check box\tnot checked"));
        QCOMPARE(session.saidOf(QStringLiteral("Active hours")), QStringLiteral("label\t-"));

        QVERIFY(session.press(QStringLiteral("Saturday")));
        WAIT_FOR(session.saidOf(QStringLiteral("Saturday")) == QStringLiteral("check box\tnot checked"));
        QVERIFY(session.press(QStringLiteral("Increase Active from")));
        QVERIFY(session.press(QStringLiteral("Rest days keep my streak")));
        WAIT_FOR(session.saidOf(QStringLiteral("Rest days keep my streak")) == QStringLiteral("check box\tchecked"));
        QSettings kept(session.settingsPath(), QSettings::IniFormat);
        QCOMPARE(kept.value(QStringLiteral("workdays")).toString(), QStringLiteral("mon tue wed thu fri sun"));
        QCOMPARE(kept.value(QStringLiteral("activeHours")).toString(), QStringLiteral("00:15-00:00"));
        QCOMPARE(kept.value(QStringLiteral("restDaysKeepStreak")).toString(), QStringLiteral("true"));
    }

    // Three weeks of workdays on goal, the weekends without a record: the figures' streak passes
    // over the weekends where rest days keep it, and ends at the last one where they do not.
    // Worked out from the real date, whatever day of the week the test runs.
    void theStreakAcrossWeekends()
    {
        Session session;
        QVERIFY2(session.isReady(), qPrintable(session.whyNotReady()));
        const QDate today = QDate::currentDate();
        QJsonObject history;
        int workdays = 0;
        int sinceTheWeekend = -1;
        for (int back = 1; back <= 21; ++back) {
            const QDate day = today.addDays(-back);
            if (day.dayOfWeek() >= Qt::Saturday) {
                if (sinceTheWeekend < 0)
                    sinceTheWeekend = workdays;
                continue;
            }
            history.insert(tarvolin::dayString(day), 100);
            ++workdays;
        }
        const QJsonObject document{{QStringLiteral("day"), tarvolin::dayString(today)},
                                   {QStringLiteral("goal"), 100},
                                   {QStringLiteral("history"), history}};
        QVERIFY(session.writeData(QJsonDocument(document).toJson()));
        keep(session, {{QStringLiteral("workdays"), QStringLiteral("mon tue wed thu fri")}});
        QCOMPARE(session.figures().value(QStringLiteral("streak")).toInt(), sinceTheWeekend);
        keep(session, {{QStringLiteral("restDaysKeepStreak"), QStringLiteral("true")}});
        QCOMPARE(session.figures().value(QStringLiteral("streak")).toInt(), workdays);

        // And from the running copy, as its Stats tab shows it.
        session.startApp();
        WAIT_FOR(session.appIsOnTheBus());
        QCOMPARE(session.figures().value(QStringLiteral("streak")).toInt(), workdays);
        WAIT_FOR(session.press(QStringLiteral("Stats tab")));
        WAIT_FOR(session.readNames().contains(QStringLiteral("%1 days in a row on goal").arg(workdays)));
    }
};

QTEST_GUILESS_MAIN(WorkingRhythmTest)
#include "test_working_rhythm.moc"
