// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The two-second tick with everything that listens to it: the store's presence fields, the tray's
// title (deferred to the next turn), the main window's dashboard, hidden as it is most of the
// day, and what holds a break. A fake idle source stands in for the desktop; "not now" comes from
// this session's own sources (notification server, GSettings, PipeWire, X11, whichever there are),
// or with a break held, from a fake that says a call is on.
#include "model/store.h"
#include "shell/app_delegate.h"
#include "shell/breaks/break_hold.h"
#include "shell/breaks/presence_monitor.h"
#include "shell/fakes.h"
#include "shell/platform/not_now/not_now.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvolin;

namespace {

// A rotation of eight and a morning's log.
AppData busyMorning()
{
    AppData data = defaultDocument(QDateTime::currentDateTime());
    for (int i = 1; i <= 4; ++i) {
        const QString id = QStringLiteral("custom-0000000%1").arg(i);
        data.custom.append(Exercise{id, QStringLiteral("Custom exercise %1").arg(i)});
        data.order.append(id);
    }
    for (int i = 0; i < 40; ++i)
        data.log.append(LogEntry{QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')), 420000.0, 10,
                                 data.order.at(i % data.order.size())});
    return data;
}

enum class NotNow { None, SessionSources, HeldForACall };

void tick(benchmark::State& state, NotNow notNow)
{
    QTemporaryDir dir;
    writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(busyMorning()));
    Desktop desktop;
    auto idle = std::make_unique<FakeIdleSource>();
    FakeIdleSource* seconds = idle.get();
    desktop.idle = std::move(idle);
    desktop.events = std::make_unique<FakeSystemEvents>();
    desktop.chime = std::make_unique<FakeChime>();
    desktop.loginItem = std::make_unique<FakeLoginItem>();
    desktop.log = std::make_unique<FakeSystemLog>();
    desktop.uptimeSeconds = [] { return 10.0; };  // at login: the window stays hidden
    desktop.hasTray = [] { return true; };
    FakeNotNow* fake = nullptr;
    if (notNow == NotNow::SessionSources) {
        desktop.notNow = makeNotNow(QDBusConnection::sessionBus());
    } else if (notNow == NotNow::HeldForACall) {
        desktop.notNow = std::make_unique<FakeNotNow>();
        fake = static_cast<FakeNotNow*>(desktop.notNow.get());
    }
    AppDelegate app(std::make_unique<Store>(dir.path()), std::move(desktop));
    app.start();
    if (fake) {
        fake->say(HoldReason::Call);
        app.breakHold()->offer(420000);
    }
    QCoreApplication::processEvents();
    for (auto _ : state) {
        seconds->seconds += 2;  // the user is reading, not typing
        app.monitor()->tick();
        QCoreApplication::processEvents();
    }
}
void BM_Tick(benchmark::State& state)
{
    tick(state, NotNow::None);
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMicrosecond);

void BM_TickWithNotNowSources(benchmark::State& state)
{
    tick(state, NotNow::SessionSources);
}
BENCHMARK(BM_TickWithNotNowSources)->Unit(benchmark::kMicrosecond);

void BM_TickWithABreakHeld(benchmark::State& state)
{
    tick(state, NotNow::HeldForACall);
}
BENCHMARK(BM_TickWithABreakHeld)->Unit(benchmark::kMicrosecond);

}  // namespace
