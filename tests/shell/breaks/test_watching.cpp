// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Watching is presence: while a program keeps the screen on, idle time makes nobody away, and an
// absence counts from when the watching stopped. The whole application over fakes, driven by a
// script of what the user and the desktop do.

#include "shell/app_fixture.h"
#include "shell/breaks/presence_monitor.h"

#include <QSettings>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Runs one step of a script: "watch" and "stop" (a program takes or lets go of its inhibitor),
// "idle N" (N seconds without input, a tick every two), "touch" (input, two seconds later),
// "lock", "pause" and "resume".
void step(App& app, const QString& line)
{
    const QStringList words = line.split(QLatin1Char(' '));
    const QString& what = words.first();
    if (what == QLatin1String("watch") || what == QLatin1String("stop")) {
        app.watching->say(what == QLatin1String("watch"));
    } else if (what == QLatin1String("idle")) {
        for (int elapsed = 0; elapsed < words.value(1).toInt(); elapsed += 2) {
            app.f.clockNow = app.f.clockNow.addSecs(2);
            app.idle->seconds += 2;
            app.delegate->monitor()->tick();
        }
    } else if (what == QLatin1String("touch")) {
        app.f.clockNow = app.f.clockNow.addSecs(2);
        app.idle->seconds = 0;
        app.delegate->monitor()->tick();
    } else if (what == QLatin1String("lock")) {
        app.events->lockScreen();
    } else if (what == QLatin1String("pause") || what == QLatin1String("resume")) {
        QVERIFY(app.delegate->runAction(what));
    } else {
        QFAIL(qPrintable(QStringLiteral("no such step: ") + line));
    }
    App::settle();
}

}  // namespace

class WatchingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin")).clear(); }

    void presence_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::addColumn<bool>("switchedOn");
        QTest::addColumn<double>("promptMs");  // < 0: no prompt
        QTest::addColumn<bool>("away");        // at the end
        const auto script = [](const char* text) { return QString::fromLatin1(text).split(QLatin1String(", ")); };
        QTest::newRow("watched a while, then a touch") << script("watch, idle 120, touch") << true << -1.0 << false;
        QTest::newRow("watched, stopped, away a minute, back: counted from the stop")
            << script("watch, idle 30, stop, idle 64, touch") << true << 66000.0 << false;
        QTest::newRow("watched, stopped, back within the minute")
            << script("watch, idle 300, stop, idle 40, touch") << true << -1.0 << false;
        QTest::newRow("a lock while watching: away at once")
            << script("watch, idle 10, lock, idle 100") << true << -1.0 << true;
        QTest::newRow("a lock while watching, then back")
            << script("watch, idle 10, lock, idle 100, touch") << true << 102000.0 << false;
        QTest::newRow("already away when the watching began")
            << script("idle 70, watch, idle 10, touch") << true << 82000.0 << false;
        QTest::newRow("paused: nothing, watching or not")
            << script("pause, watch, idle 30, stop, idle 100, touch") << true << -1.0 << false;
        QTest::newRow("watching ended during a pause still counts from its end")
            << script("watch, pause, idle 30, stop, idle 20, resume, idle 30, touch") << true << -1.0 << false;
        QTest::newRow("switched off: idle time is idle time")
            << script("watch, idle 120, touch") << false << 122000.0 << false;
    }
    void presence()
    {
        QFETCH(QStringList, script);
        QFETCH(bool, switchedOn);
        QFETCH(double, promptMs);
        QFETCH(bool, away);
        if (!switchedOn)
            QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin"))
                .setValue(QString::fromLatin1(PresenceMonitor::WATCHING_SETTING), QStringLiteral("false"));
        AppData data = defaultDocument(QDateTime::currentDateTime());
        data.idleMin = 1;
        data.day.clear();  // today, as the fixture's clock has it
        App app(data);
        app.delegate->start();
        App::settle();
        for (const QString& line : std::as_const(script))
            step(app, line);
        QCOMPARE(app.store().pending().has_value(), promptMs >= 0);
        if (promptMs >= 0)
            QCOMPARE(app.store().pending()->awayMs, promptMs);
        QCOMPARE(app.store().away(), away);
        QVERIFY(app.store().data().log.isEmpty());
    }
};

QTEST_MAIN(WatchingTest)
#include "test_watching.moc"
