// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The dashboard's redraw: what a presence tick costs every two seconds while the window is open,
// with a full rotation of 8 exercises and a long day of 500 log entries.
#include "model/store.h"
#include "views/dashboard.h"
#include "views/theme.h"

#include <QApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvolin;

namespace {

AppData busyDocument()
{
    AppData data = defaultDocument(QDateTime::currentDateTime());
    data.day = dayString();
    for (int i = 1; i <= 4; ++i) {
        const QString id = QStringLiteral("custom-0000000%1").arg(i);
        data.custom.append(Exercise{id, QStringLiteral("Custom exercise %1").arg(i)});
        data.order.append(id);
        data.repsBy.insert(id, 10 + i);
    }
    for (int i = 0; i < 500; ++i) {
        const LogEntry entry{
            QStringLiteral("%1:%2").arg(8 + i / 60, 2, 10, QLatin1Char('0')).arg(i % 60, 2, 10, QLatin1Char('0')),
            i % 3 ? 420000.0 : 0.0, i % 7 ? 5 : 0, data.order.at(i % data.order.size())};
        data.log.append(entry);
    }
    return data;
}

// A shown dashboard over a store holding busyDocument().
struct Busy {
    QTemporaryDir dir;
    std::unique_ptr<Store> store;
    std::unique_ptr<DashboardView> view;

    Busy()
    {
        QSaveFile file(dir.filePath(QStringLiteral("data.json")));
        file.open(QIODevice::WriteOnly);
        file.write(writeDocument(busyDocument()));
        file.commit();
        store = std::make_unique<Store>(dir.path());
        view = std::make_unique<DashboardView>(*store, Actions{});
        view->resize(1040, 780);
        view->show();
        QCoreApplication::processEvents();
    }
};

void BM_DashboardTick(benchmark::State& state)
{
    Busy busy;
    double idle = 0;
    for (auto _ : state) {
        busy.store->setIdle(idle += 2);
        busy.store->setNow(busy.store->currentTime());
        // The refresh, then the layout and painting the changed texts bring (they run as events).
        QCoreApplication::processEvents();
    }
    state.counters["exercises"] = double(busy.store->exercises().size());
    state.counters["log"] = double(busy.store->data().log.size());
}
BENCHMARK(BM_DashboardTick)->Unit(benchmark::kMicrosecond);

// The whole window drawn again, as when it is uncovered: for scale, not on every tick.
void BM_DashboardFullRepaint(benchmark::State& state)
{
    Busy busy;
    for (auto _ : state)
        busy.view->repaint();
}
BENCHMARK(BM_DashboardFullRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
