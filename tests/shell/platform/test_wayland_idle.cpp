// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Idle time from real Wayland compositors started by the test, headless: KDE's idle protocol
// under sway, and the session's choice of source on a compositor and under Xvfb.

#include "shell/platform/fixtures/desktop_fixtures.h"
#include "shell/platform/idle/session_idle_source.h"
#include "shell/platform/wayland/wayland_idle_source.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Short, so the test does not wait long for "idled".
constexpr quint32 TIMEOUT_MS = 400;
constexpr int RECHECK_MS = 1000;
constexpr int WAIT_MS = 20000;

}  // namespace

class TestWaylandIdle : public QObject {
    Q_OBJECT
private slots:
    void idleTimeGrowsAndInputEndsIt()
    {
        SwayCompositor sway;
        QVERIFY(sway.isRunning());
        auto source = WaylandIdleSource::open(sway.socket(), TIMEOUT_MS);
        QVERIFY(source);
        QCOMPARE(source->name(), QStringLiteral("org_kde_kwin_idle"));
        // No input at all: the compositor says "idled" after the timeout, and the time grows.
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() > 0; }, WAIT_MS));
        // "idled" may come a little early.
        QVERIFY(source->secondsSinceLastInput() >= TIMEOUT_MS / 1000.0 - 0.05);
        const double first = source->secondsSinceLastInput();
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() >= first + 0.5; }, WAIT_MS));
        // Input: back at the desk.
        QVERIFY(sway.typeKey());
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() < 3; }, WAIT_MS));
        QVERIFY(source->isAvailable());
    }

    void kwinOffersTheStandardProtocol()
    {
        KWinCompositor kwin;
        QVERIFY(kwin.isRunning());
        auto source = WaylandIdleSource::open(kwin.socket(), TIMEOUT_MS);
        QVERIFY(source);
        // It offers KDE's own protocol too; the standard one is preferred.
        QCOMPARE(source->name(), QStringLiteral("ext_idle_notifier_v1"));
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() > 0; }, WAIT_MS));
        QVERIFY(source->secondsSinceLastInput() >= TIMEOUT_MS / 1000.0 - 0.05);
        const double first = source->secondsSinceLastInput();
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() >= first + 0.5; }, WAIT_MS));
        QVERIFY(kwin.movePointer());
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() < 3; }, WAIT_MS));
    }

    void watching_data()
    {
        QTest::addColumn<bool>("kwin");
        QTest::addColumn<bool>("idleFirst");  // the seat idled before the video began
        QTest::newRow("sway, a video begun at the desk") << false << false;
        QTest::newRow("sway, a video begun after a moment's idleness") << false << true;
        QTest::newRow("KWin, a video begun at the desk") << true << false;
        QTest::newRow("KWin, a video begun after a moment's idleness") << true << true;
    }
    // A program holds an idle inhibitor, as a video player does: the user watching is at the
    // desk, and once it lets go, the idle time counts from then.
    void watching()
    {
        QFETCH(bool, kwin);
        QFETCH(bool, idleFirst);
        std::unique_ptr<SwayCompositor> sway;
        std::unique_ptr<KWinCompositor> kwinCompositor;
        QByteArray socket;
        if (kwin) {
            kwinCompositor = std::make_unique<KWinCompositor>();
            QVERIFY(kwinCompositor->isRunning());
            socket = kwinCompositor->socket();
        } else {
            sway = std::make_unique<SwayCompositor>();
            QVERIFY(sway->isRunning());
            socket = sway->socket();
        }
        auto source = WaylandIdleSource::open(socket, TIMEOUT_MS, RECHECK_MS);
        QVERIFY(source);
        const auto input = [&] { return kwin ? kwinCompositor->movePointer() : sway->typeKey(); };
        if (idleFirst)
            QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() > 0; }, WAIT_MS));
        else
            QVERIFY(input());
        WaylandWindow player(socket, QStringLiteral("Videos"), true);
        QVERIFY(player.isOpen());
        // At the desk within a recheck, and from then on.
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() == 0; }, WAIT_MS));
        QVERIFY(!QTest::qWaitFor([&] { return source->secondsSinceLastInput() > 0; }, 3 * RECHECK_MS));

        QElapsedTimer sinceTheEnd;
        QVERIFY(player.inhibit(false));
        sinceTheEnd.start();
        QVERIFY(QTest::qWaitFor([&] { return source->secondsSinceLastInput() > 0; }, WAIT_MS));
        const double idle = source->secondsSinceLastInput();
        QVERIFY2(
            idle <= sinceTheEnd.elapsed() / 1000.0 + 0.1,
            qPrintable(QStringLiteral("idle %1 s, %2 s after the end").arg(idle).arg(sinceTheEnd.elapsed() / 1000.0)));
    }

    void aCompositorThatGoesIsNoticed()
    {
        auto sway = std::make_unique<SwayCompositor>();
        QVERIFY(sway->isRunning());
        auto source = WaylandIdleSource::open(sway->socket(), TIMEOUT_MS);
        QVERIFY(source);
        sway.reset();
        QVERIFY(QTest::qWaitFor([&] { return !source->isAvailable(); }, WAIT_MS));
        QCOMPARE(source->secondsSinceLastInput(), 0.0);
    }

    void noCompositorNoSource()
    {
        QTemporaryDir nowhere;
        QVERIFY(!WaylandIdleSource::open(nowhere.filePath(QStringLiteral("wayland-9")).toUtf8()));
        QVERIFY(!WaylandIdleSource::open(QByteArray()));
    }

    void theSessionChoosesTheCompositorThenX11()
    {
        PrivateBus bus;  // no idle service on it
        {
            SwayCompositor sway;
            QVERIFY(sway.isRunning());
            qputenv("WAYLAND_DISPLAY", sway.socket());
            qputenv("XDG_SESSION_TYPE", "wayland");
            // Said once, so a user can tell what their desktop offers.
            QTest::ignoreMessage(QtInfoMsg,
                                 QRegularExpression(QStringLiteral(
                                     "^idle time from org_kde_kwin_idle \\(tried org.gnome.Mutter.IdleMonitor, "
                                     "Wayland idle protocols\\)$")));
            SessionIdleSource session(bus.connect(), IdleProbeTiming{200, 100, 15});
            QVERIFY(QTest::qWaitFor([&] { return !session.isAsking(); }, WAIT_MS));
            QCOMPARE(session.name(), QStringLiteral("org_kde_kwin_idle"));
        }
        qunsetenv("WAYLAND_DISPLAY");
        qunsetenv("XDG_SESSION_TYPE");
        XServer x;
        QVERIFY(x.isRunning());
        qputenv("DISPLAY", x.display());
        SessionIdleSource session(bus.connect(), IdleProbeTiming{200, 100, 15});
        QVERIFY(QTest::qWaitFor([&] { return !session.isAsking(); }, WAIT_MS));
        QCOMPARE(session.name(), QStringLiteral("X Sync IDLETIME"));
        qunsetenv("DISPLAY");
    }

    void aGoneCompositorIsReplaced()
    {
        PrivateBus bus;
        auto sway = std::make_unique<SwayCompositor>();
        QVERIFY(sway->isRunning());
        qputenv("WAYLAND_DISPLAY", sway->socket());
        SessionIdleSource session(bus.connect(), IdleProbeTiming{200, 100, 15});
        QVERIFY(QTest::qWaitFor([&] { return !session.isAsking(); }, WAIT_MS));
        QCOMPARE(session.name(), QStringLiteral("org_kde_kwin_idle"));
        QSignalSpy lost(&session.current(), &IdleSource::lost);
        sway.reset();
        QVERIFY(QTest::qWaitFor([&] { return !session.current().isAvailable(); }, WAIT_MS));
        QCOMPARE(lost.count(), 1);
        QCOMPARE(session.secondsSinceLastInput(), 0.0);
        QVERIFY(QTest::qWaitFor([&] { return !session.isAsking(); }, WAIT_MS));
        QCOMPARE(session.name(), QStringLiteral("none"));
        qunsetenv("WAYLAND_DISPLAY");
    }
};

QTEST_GUILESS_MAIN(TestWaylandIdle)
#include "test_wayland_idle.moc"
