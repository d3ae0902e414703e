// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Stats tab's refresh: what every store change costs while the tab is open (the presence
// tick alone moves `now` every two seconds). Eight exercises and a year of history on goal, so
// the streak walks the whole year; and the same where four other desks share ten years each.
#include "model/store.h"
#include "views/stats_view.h"
#include "views/theme.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

using namespace tarvolin;

namespace {

AppData busyYear(const QDateTime& now)
{
    AppData data = defaultDocument(now);
    for (int i = 1; i <= 4; ++i) {
        const QString id = QStringLiteral("custom-0000000%1").arg(i);
        data.custom.append(Exercise{id, QStringLiteral("Custom %1").arg(i)});
        data.order.append(id);
    }
    data.order.prepend(QStringLiteral("squats"));
    data.order.prepend(QStringLiteral("dips"));
    data.order.prepend(QStringLiteral("pressups"));
    data.order.prepend(QStringLiteral("pullups"));
    for (int i = 1; i <= 365; ++i) {
        const QString day = dayString(now.date().addDays(-i));
        data.history.insert(day, 160);
        data.days.insert(day,
                         DaySummary{160, 150, 10, 1, {{QStringLiteral("pullups"), 60}, {QStringLiteral("dips"), 100}}});
    }
    for (int i = 0; i < 40; ++i)
        data.log.append(LogEntry{QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')), 420000.0, i % 7 == 0 ? 0 : 5,
                                 data.order.at(i % 8)});
    return data;
}

// Another desk: ten years of days below the goal alone, and a today of 40 entries.
DeskFile otherDesk(const QDateTime& now, int n)
{
    DeskFile desk;
    desk.desk = QString(32, QLatin1Char('a' + n));
    desk.name = desk.machine = QStringLiteral("desk %1").arg(n);
    desk.day = dayString(now);
    for (int i = 1; i <= 3650; ++i)
        desk.days.insert(dayString(now.date().addDays(-i)),
                         DaySummary{40, 150, 3, 1, {{QStringLiteral("pullups"), 20}, {QStringLiteral("dips"), 20}}});
    for (int i = 0; i < 40; ++i)
        desk.log.append(LogEntry{QStringLiteral("10:%1").arg(i, 2, 10, QLatin1Char('0')), 300000.0, 5,
                                 i % 2 ? QStringLiteral("dips") : QStringLiteral("squats")});
    return desk;
}

// The tab laid out wide, as the dashboard shows it, over a store that never writes to disk.
struct OpenTab {
    QTemporaryDir dir;
    std::unique_ptr<Store> store;
    std::unique_ptr<QWidget> window;
    StatsView* view = nullptr;

    explicit OpenTab(int otherDesks = 0)
    {
        const QDateTime now = QDateTime::currentDateTime();
        writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(busyYear(now)));
        store = std::make_unique<Store>(dir.path(), systemClock(),
                                        [](const QString&, const QByteArray&, QString*) { return true; });
        QList<DeskFile> others;
        for (int n = 0; n < otherDesks; ++n)
            others.append(otherDesk(now, n));
        store->setOtherDesks(others);
        window = std::make_unique<QWidget>();
        QVBoxLayout* layout = vstack(0, window.get());
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        view = new StatsView(*store);
        view->setWide(true);
        layout->addWidget(view);
        window->resize(1000, view->heightForWidth(1000));
        window->show();
        QCoreApplication::processEvents();
    }
};

// A refresh and the relayout it asks for, as the event loop would run them.
void refreshAndLayOut(StatsView* view)
{
    view->refresh();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void BM_StatsRefreshUnchanged(benchmark::State& state)
{
    OpenTab tab(int(state.range(0)));
    for (auto _ : state)
        refreshAndLayOut(tab.view);
}
BENCHMARK(BM_StatsRefreshUnchanged)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// Every figure on the tab changes: the goal moves the ring, the verdict, today's column and
// the reps line, and a logged set moves a tile, a bar and the dots; the texts that changed
// width and the dots lay the tab out again.
void BM_StatsRefreshAfterASet(benchmark::State& state)
{
    OpenTab tab(int(state.range(0)));
    qint64 round = 0;
    const auto logSet = [&tab](qint64 n) {
        tab.store->setPending(Pending{600000.0 + double(n), n % 8, 5});
        tab.store->resolve(n % 3 ? 5 : 0);
    };
    for (auto _ : state) {
        state.PauseTiming();
        // Today's log stays between 40 and 80 entries, as on a busy day.
        if (tab.store->data().log.size() >= 80) {
            tab.store->resetDay();
            for (qint64 n = 0; n < 40; ++n)
                logSet(n);
        }
        tab.store->adjust(&AppData::goal, round % 2 ? 1 : -1, 1, 10000);
        logSet(round++);
        state.ResumeTiming();
        refreshAndLayOut(tab.view);
    }
}
BENCHMARK(BM_StatsRefreshAfterASet)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
