// The model's hot paths: the two-second day check, a whole-document save, reading a year of history.
#include "model/store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvolin;

namespace {

AppData yearOfHistory()
{
    AppData data = defaultDocument(QDateTime::currentDateTime());
    const QDate today = QDate::currentDate();
    for (int i = 1; i <= 365; ++i) {
        const QString day = dayString(today.addDays(-i));
        data.history.insert(day, 150);
        data.days.insert(day, DaySummary{150, 150, 10, 1, {{QStringLiteral("pullups"), 50},
                                                            {QStringLiteral("dips"), 100}}});
    }
    for (int i = 0; i < 40; ++i)
        data.log.append(LogEntry{QStringLiteral("09:%1").arg(i, 2, 10, QLatin1Char('0')), 420000.0,
                                 5, QStringLiteral("pullups")});
    return data;
}

void BM_RollDayUnchanged(benchmark::State& state)
{
    QTemporaryDir dir;
    Store store(dir.path());
    for (auto _ : state)
        store.rollDay();
}
BENCHMARK(BM_RollDayUnchanged);

void BM_WriteDocument(benchmark::State& state)
{
    const AppData data = yearOfHistory();
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocument(data));
}
BENCHMARK(BM_WriteDocument);

void BM_ReadDocument(benchmark::State& state)
{
    const QByteArray bytes = writeDocument(yearOfHistory());
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDocument(bytes, now));
}
BENCHMARK(BM_ReadDocument);

void BM_SaveYearOfHistory(benchmark::State& state)
{
    QTemporaryDir dir;
    writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(yearOfHistory()));
    Store store(dir.path());
    for (auto _ : state)
        store.save();
}
BENCHMARK(BM_SaveYearOfHistory);

void BM_GoalStreak(benchmark::State& state)
{
    QTemporaryDir dir;
    writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(yearOfHistory()));
    Store store(dir.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.goalStreak());
}
BENCHMARK(BM_GoalStreak);

} // namespace

BENCHMARK_MAIN();
