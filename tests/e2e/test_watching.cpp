// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real tarvolin while the user watches a video: on X11 with GNOME's session manager standing
// in on the session bus, and on sway with a real window holding an idle inhibitor. While the
// video plays no idle time counts, whatever the desk's own says; a touch then raises nothing.
// The video stops: the idle time counts from the stop, not from the last input before it. Both
// desks run side by side. (What a minute of either makes of a return, a prompt or none, is the
// presence rules' table, through the fakes.)

#include "e2e/harness/session.h"
#include "util/waits.h"

#include <QDBusObjectPath>
#include <QJsonArray>
#include <QRegularExpression>
#include <QtTest>

#include <functional>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 20000;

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

// The idle time the pill says, in seconds ("At desk · idle 7s"); -1 while it says something else.
int idleSeconds(const Session& session)
{
    static const QRegularExpression idle(QStringLiteral("^At desk · idle (\\d+)s$"));
    for (const QString& name : session.readNames()) {
        const QRegularExpressionMatch match = idle.match(name);
        if (match.hasMatch())
            return match.captured(1).toInt();
    }
    return -1;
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

        // Watching, without a touch: no idle time counts, on X11 while the X server's own grows,
        // on sway as the compositor keeps it at none (idle after 2 s of no input otherwise).
        for (Desk* desk : desks)
            WAIT_FOR(idleSeconds(*desk->session) == 0);
        QVERIFY2(!QTest::qWaitFor(
                     [&] { return idleSeconds(*gnome.session) != 0 || idleSeconds(*wayland.session) != 0; }, 8000),
                 "idle time counted while watching");

        // The video stops, the last input long before: the idle time counts from the stop.
        for (Desk* desk : desks)
            QVERIFY2(desk->stopTheVideo(), qPrintable(desk->label));
        QElapsedTimer sinceTheStop;
        sinceTheStop.start();
        for (Desk* desk : desks) {
            QVERIFY2(QTest::qWaitFor([&] { return idleSeconds(*desk->session) >= 3; }, WAIT_MS),
                     qPrintable(desk->label));
            const int idle = idleSeconds(*desk->session);
            const int since = int(sinceTheStop.elapsed() / 1000);
            QVERIFY2(
                idle >= 0 && idle <= since + 2,
                qPrintable(QStringLiteral("%1: idle %2 s, %3 s after the stop").arg(desk->label).arg(idle).arg(since)));
        }

        // Back: a few seconds away raise nothing, and nothing is logged.
        for (Desk* desk : desks)
            QVERIFY2(desk->touch(), qPrintable(desk->label));
        QVERIFY2(!QTest::qWaitFor([&] { return gnome.session->prompt().id != 0 || wayland.session->prompt().id != 0; },
                                  3000),
                 "a prompt after watching");
        for (Desk* desk : desks) {
            QVERIFY2(!isAway(*desk->session), qPrintable(desk->label));
            QCOMPARE(desk->session->logSize(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(WatchingTest)
#include "test_watching.moc"
