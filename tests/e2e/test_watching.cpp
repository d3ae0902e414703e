// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real tarvolin while the user watches a video: on X11 with GNOME's session manager standing
// in on the session bus, and on sway with a real window holding an idle inhibitor. Watched for
// longer than the minute idleMin allows, then a touch: no prompt, nothing logged. The video stops,
// the user is away a minute and back: a prompt, whose absence counts from the stop. Both desks
// run side by side, so the real minutes are waited once.

#include "session.h"

#include <QDBusObjectPath>
#include <QJsonArray>
#include <QtTest>

#include <functional>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;
#define WAIT_FOR(condition) QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, WAIT_MS), #condition)

const QString GNOME_SESSION = QStringLiteral("org.gnome.SessionManager");
const QString GNOME_SESSION_PATH = QStringLiteral("/org/gnome/SessionManager");

// One desk: the app on it, a video that keeps the screen on, and the user's hand.
struct Desk {
    QString label;
    std::unique_ptr<Session> session;
    std::function<bool()> touch;
    std::function<bool()> stopTheVideo;
};

bool isAway(const Session& session)
{
    return session.readsNameStartingWith(QStringLiteral("Away · "));
}

int logSize(const Session& session)
{
    return int(session.data().value(QStringLiteral("log")).toArray().size());
}

}  // namespace

class WatchingTest : public QObject {
    Q_OBJECT
private slots:
    void watchingIsBeingAtTheDesk()
    {
        // X11: GNOME's session manager says an inhibitor of idleness is held (a video in a
        // browser asks it through the portal); X's own idle time grows all the while.
        Desk gnome{QStringLiteral("X11 with GNOME's session manager"), std::make_unique<Session>(), {}, {}};
        QVERIFY2(gnome.session->isReady(), qPrintable(gnome.session->whyNotReady()));
        FakeService manager(gnome.session->bus(), GNOME_SESSION);
        manager.answer(GNOME_SESSION_PATH, GNOME_SESSION, QStringLiteral("IsInhibited"), true);
        gnome.touch = [&] { return gnome.session->xdotool({QStringLiteral("key"), QStringLiteral("shift")}) == 0; };
        gnome.stopTheVideo = [&] {
            manager.answer(GNOME_SESSION_PATH, GNOME_SESSION, QStringLiteral("IsInhibited"), false);
            manager.emitSignal(GNOME_SESSION_PATH, GNOME_SESSION, QStringLiteral("InhibitorRemoved"),
                               {QVariant::fromValue(QDBusObjectPath("/org/gnome/SessionManager/Inhibitor1"))});
            return true;
        };

        // sway: a native Wayland window holds an idle inhibitor, as a video player does; the idle
        // time is the compositor's.
        SwayCompositor sway;
        QVERIFY(sway.isRunning());
        Desk wayland{QStringLiteral("sway with a real idle inhibitor"), std::make_unique<Session>(), {}, {}};
        QVERIFY2(wayland.session->isReady(), qPrintable(wayland.session->whyNotReady()));
        wayland.session->setWaylandDisplay(sway.socket());
        WaylandWindow player(sway.socket(), QStringLiteral("Videos"), true);
        QVERIFY(player.isOpen());
        wayland.touch = [&] { return sway.typeKey(); };
        wayland.stopTheVideo = [&] { return player.inhibit(false); };

        Desk* desks[] = {&gnome, &wayland};
        for (Desk* desk : desks) {
            QVERIFY(desk->session->writeData(R"({"idleMin": 1})"));
            desk->session->startApp();
            WAIT_FOR(desk->session->readsNameStartingWith(QStringLiteral("At desk · idle")));
            QVERIFY(desk->touch());
        }

        // Watched for longer than the minute: never away, and a touch raises nothing.
        QVERIFY2(!QTest::qWaitFor([&] { return isAway(*gnome.session) || isAway(*wayland.session); }, 75000),
                 "away while watching");
        for (Desk* desk : desks) {
            QVERIFY2(desk->touch(), qPrintable(desk->label));
            QVERIFY2(desk->session->readsNameStartingWith(QStringLiteral("At desk · idle")), qPrintable(desk->label));
        }
        QVERIFY2(!QTest::qWaitFor([&] { return gnome.session->prompt().id != 0 || wayland.session->prompt().id != 0; },
                                  5000),
                 "a prompt after watching");

        // The video stops and the user goes: away a minute after the stop, and back.
        for (Desk* desk : desks)
            QVERIFY2(desk->stopTheVideo(), qPrintable(desk->label));
        QElapsedTimer sinceTheStop;
        sinceTheStop.start();
        for (Desk* desk : desks)
            QVERIFY2(QTest::qWaitFor([&] { return isAway(*desk->session); }, 90000), qPrintable(desk->label));
        for (Desk* desk : desks) {
            QVERIFY2(desk->touch(), qPrintable(desk->label));
            QVERIFY2(QTest::qWaitFor([&] { return desk->session->prompt().id != 0; }, WAIT_MS),
                     qPrintable(desk->label));
        }
        const double sinceStopMs = double(sinceTheStop.elapsed());
        for (Desk* desk : desks) {
            WAIT_FOR(desk->session->press(QStringLiteral("Done — log 5")));
            WAIT_FOR(logSize(*desk->session) == 1);
            const double awayMs = desk->session->firstAwayMs();
            QVERIFY2(awayMs >= 60000 && awayMs <= sinceStopMs + 1000,
                     qPrintable(QStringLiteral("%1: away %2 ms, the video stopped %3 ms before the return")
                                    .arg(desk->label)
                                    .arg(awayMs)
                                    .arg(sinceStopMs)));
        }
    }
};

QTEST_GUILESS_MAIN(WatchingTest)
#include "test_watching.moc"
