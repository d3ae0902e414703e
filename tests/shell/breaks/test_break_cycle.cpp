// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The break's states as the cycle names them, through the whole application over fakes: each
// script of inputs (idle time, a lock, "not now", watching, a pause, the prompt's answer) walks
// through the states it should, and the trace under tarvolin.presence says each change.

#include "shell/app_fixture.h"
#include "shell/breaks/break_cycle.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// One input, as a word: "idle 400", "touch", "lock", "call", "calm", "watch", "stop", "pause",
// "resume", "done", "log", "hours 10:00-18:00" (the active hours, from now on).
void step(App& app, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    const QString& word = words.first();
    if (word == QLatin1String("idle")) {
        app.f.clockNow = app.f.clockNow.addSecs(words.value(1).toInt());
        app.idle->seconds += words.value(1).toDouble();
        app.delegate->monitor()->tick();
    } else if (word == QLatin1String("touch")) {
        app.idle->seconds = 0;
        app.delegate->monitor()->tick();
    } else if (word == QLatin1String("lock")) {
        emit app.events->screenLocked();
    } else if (word == QLatin1String("call")) {
        app.notNow->say(HoldReason::Call);
    } else if (word == QLatin1String("calm")) {
        app.notNow->say(std::nullopt);
    } else if (word == QLatin1String("watch") || word == QLatin1String("stop")) {
        app.watching->say(word == QLatin1String("watch"));
    } else if (word == QLatin1String("pause") || word == QLatin1String("resume")) {
        app.delegate->runAction(word);
    } else if (word == QLatin1String("done")) {
        app.delegate->promptPanel()->finishPrompt(5, false);
    } else if (word == QLatin1String("log")) {
        app.delegate->runAction(QStringLiteral("log-now"));
    } else if (word == QLatin1String("hours")) {
        WorkingRhythm rhythm;
        rhythm.hours = parseActiveHours(words.value(1)).value_or(ActiveHours{});
        app.delegate->cycle()->setRhythm(rhythm);
    }
    // The cycle looks once the event loop turns; a held break comes up once "not now" has
    // settled.
    App::settle();
    if (app.delegate->breakHold()->held() && !app.notNow->reason())
        QTRY_VERIFY(!app.delegate->breakHold()->held());
    App::settle();
}

QString names(const QList<BreakState>& states)
{
    QStringList words;
    for (BreakState state : states)
        words << QString::fromLatin1(breakStateName(state));
    return words.join(QStringLiteral(", "));
}

}  // namespace

class BreakCycleTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin")).clear(); }

    void statesFollowTheInputs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("states");  // each change of state, in order
        QTest::newRow("away, back: asked, answered") << "idle 400, touch, done"
                                                     << "away, asking, at desk";
        QTest::newRow("a short absence") << "idle 400, touch, idle 100, touch"
                                         << "away, asking";
        QTest::newRow("back in a call: held, then asked") << "call, idle 400, touch, calm, done"
                                                          << "away, held, asking, at desk";
        QTest::newRow("a lock: away at once") << "lock, touch, done"
                                              << "away, at desk";
        QTest::newRow("watching: never away") << "watch, idle 900, touch"
                                              << "";
        QTest::newRow("paused, then resumed") << "pause, idle 900, touch, resume"
                                              << "paused, at desk";
        QTest::newRow("a held break dropped by a pause") << "call, idle 400, touch, pause, calm, resume"
                                                         << "away, held, paused, at desk";
        QTest::newRow("a set logged by hand replaces a held one") << "call, idle 400, touch, log, done"
                                                                  << "away, held, asking, at desk";
        // The fixture's clock stands at 09:30, and moves with the idle time.
        QTest::newRow("outside the hours: a return is no break") << "hours 10:00-18:00, idle 400, touch"
                                                                 << "resting";
        QTest::newRow("outside the hours, a set logged by hand") << "hours 10:00-18:00, log, done"
                                                                 << "resting, asking, resting";
        // As when a timed pause ends: the desk starts again, and the absence that goes on is
        // seen at the next tick, from the last input.
        QTest::newRow("the hours begin while away") << "hours 09:35-18:00, idle 600, idle 2, touch, done"
                                                    << "resting, at desk, away, asking, at desk";
        QTest::newRow("the hours end while the prompt is up") << "hours 08:00-09:45, idle 301, touch, idle 600, done"
                                                              << "away, asking, resting";
        QTest::newRow("the hours end while away") << "hours 08:00-09:40, idle 301, idle 400, touch"
                                                  << "away, resting";
        QTest::newRow("all day again") << "hours 10:00-18:00, hours 00:00-00:00"
                                       << "resting, at desk";
    }
    void statesFollowTheInputs()
    {
        QFETCH(QString, script);
        AppData data = defaultDocument(local(2025, 3, 4, 9, 0));
        data.idleMin = 5;
        App app(data);
        app.delegate->start();
        App::settle();
        QCOMPARE(app.delegate->cycle()->state(), BreakState::AtDesk);
        QList<BreakState> seen;
        connect(app.delegate->cycle(), &BreakCycle::stateChanged, this, [&](BreakState state) { seen << state; });
        for (const QString& line : script.split(QStringLiteral(", ")))
            step(app, line);
        QTEST(names(seen), "states");
    }

    // QT_LOGGING_RULES="tarvolin.presence.debug=true" tells the story, a line a change.
    void eachChangeIsTraced()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tarvolin.presence.debug=true"));
        AppData data = defaultDocument(local(2025, 3, 4, 9, 0));
        data.idleMin = 5;
        App app(data);
        app.delegate->start();
        App::settle();
        QTest::ignoreMessage(QtDebugMsg, "away after 400 s idle");
        QTest::ignoreMessage(QtDebugMsg, "break: at desk -> away");
        step(app, QStringLiteral("idle 400"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^back after 400")));
        QTest::ignoreMessage(QtDebugMsg, "a break of 400 s earned");
        QTest::ignoreMessage(QtDebugMsg, "break: away -> asking");
        step(app, QStringLiteral("touch"));
        QLoggingCategory::setFilterRules(QString());
    }
};

QTEST_MAIN(BreakCycleTest)
#include "test_break_cycle.moc"
