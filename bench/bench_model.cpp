// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The model's hot paths: the two-second day check; reading, constructing and saving a document
// with one and with ten years of closed days; the goal streak and the week strip's look-ups; and
// the same with four other desks of ten years each shared through a folder: reading their files,
// handing them to the store, and what the streak and the strip then cost.
#include "model/desks/desk_folder.h"
#include "model/store.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tarvolin;

namespace {

const QStringList EXERCISES = {"pullups", "pressups", "dips", "squats", "custom-00000001", "custom-00000002"};

// `days` closed days before today, each with its summary and history entry, every exercise
// done, and a busy today of 40 entries: what a faithful user's file looks like after that long.
AppData document(int days)
{
    AppData data = defaultDocument(QDateTime::currentDateTime());
    data.custom = {{"custom-00000001", "Burpees"}, {"custom-00000002", "Kettlebell swings"}};
    data.order = EXERCISES;
    const QDate today = QDate::currentDate();
    for (int i = 1; i <= days; ++i) {
        const QString day = dayString(today.addDays(-i));
        DaySummary summary{0, 150, 9, 2, {}};
        for (int e = 0; e < EXERCISES.size(); ++e) {
            summary.byEx.insert(EXERCISES.at(e), 20 + (i + e) % 17);
            summary.reps += 20 + (i + e) % 17;
        }
        data.history.insert(day, summary.reps);
        data.days.insert(day, summary);
    }
    for (int i = 0; i < 40; ++i)
        data.log.append(LogEntry{QStringLiteral("%1:%2").arg(8 + i / 6).arg(i % 6 * 10, 2, 10, QLatin1Char('0')),
                                 420000.0 + i * 1000.25, i % 5 ? 12 : 0, EXERCISES.at(i % EXERCISES.size())});
    return data;
}

// A data folder holding document(days).
struct Folder {
    QTemporaryDir dir;
    explicit Folder(int days)
    {
        writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(document(days)));
    }
};

// Four other desks, each with ten years and a busy today of its own, in a shared folder.
struct SharedFolder {
    QTemporaryDir dir;
    SharedFolder()
    {
        for (int desk = 0; desk < 4; ++desk) {
            const AppData data = document(3650);
            DeskFile file;
            file.custom = data.custom;
            file.day = data.day;
            file.days = data.days;
            file.desk = QString(32, QLatin1Char('a' + desk));
            file.goal = data.goal;
            file.history = data.history;
            file.log = data.log;
            file.machine = file.name = QStringLiteral("desk %1").arg(desk);
            writeFileAtomically(dir.filePath(QStringLiteral("desk-%1.json").arg(file.desk)), writeDeskFile(file));
        }
    }
    QList<DeskFile> read() const
    {
        DeskFolder folder(dir.path(), DeskIdentity{QString(32, QLatin1Char('f')), "this", "this"});
        folder.readOthers();
        return folder.others();
    }
};

void BM_RollDayUnchanged(benchmark::State& state)
{
    QTemporaryDir dir;
    Store store(dir.path());
    for (auto _ : state)
        store.rollDay();
}
BENCHMARK(BM_RollDayUnchanged);

void BM_ReadDocument(benchmark::State& state)
{
    const QByteArray bytes = writeDocument(document(int(state.range(0))));
    const QDateTime now = QDateTime::currentDateTime();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDocument(bytes, now));
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_ReadDocument)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

void BM_WriteDocument(benchmark::State& state)
{
    const AppData data = document(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(writeDocument(data));
}
BENCHMARK(BM_WriteDocument)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

// Reading the file, repairing the rotation and checking the day: the start of the program.
void BM_ConstructStore(benchmark::State& state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state)
        Store store(folder.dir.path());
}
BENCHMARK(BM_ConstructStore)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

// Serialising and replacing the file: what every change costs.
void BM_Save(benchmark::State& state)
{
    const Folder folder(int(state.range(0)));
    Store store(folder.dir.path());
    for (auto _ : state)
        store.save();
}
BENCHMARK(BM_Save)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond);

// The goal streak over 400 days on goal, alone (0) or with four other desks of ten years each
// to add up on every day (4).
void BM_GoalStreak400(benchmark::State& state)
{
    AppData data = document(400);
    for (DaySummary& summary : data.days)
        summary.reps = summary.goal;
    QTemporaryDir dir;
    writeFileAtomically(dir.filePath(QStringLiteral("data.json")), writeDocument(data));
    Store store(dir.path());
    if (state.range(0) > 0)
        store.setOtherDesks(SharedFolder().read());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.goalStreak());
    state.counters["streak"] = double(store.goalStreak());
}
BENCHMARK(BM_GoalStreak400)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// The week strip: the percentages of the last seven days, alone or with four other desks.
void BM_WeekStripPercents(benchmark::State& state)
{
    const Folder folder(3650);
    Store store(folder.dir.path());
    if (state.range(0) > 0)
        store.setOtherDesks(SharedFolder().read());
    QStringList week;
    for (int i = 0; i < 7; ++i)
        week.append(dayString(QDate::currentDate().addDays(-i)));
    for (auto _ : state) {
        for (const QString& day : week)
            benchmark::DoNotOptimize(store.percent(day));
    }
}
BENCHMARK(BM_WeekStripPercents)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// What the start adds where four other desks share ten years each: their files read whole.
void BM_ReadFourOtherDesks(benchmark::State& state)
{
    const SharedFolder shared;
    for (auto _ : state)
        benchmark::DoNotOptimize(shared.read());
}
BENCHMARK(BM_ReadFourOtherDesks)->Unit(benchmark::kMillisecond);

// Handing them to the store: their exercises taken in its terms.
void BM_SetFourOtherDesks(benchmark::State& state)
{
    const Folder folder(3650);
    Store store(folder.dir.path());
    const QList<DeskFile> others = SharedFolder().read();
    for (auto _ : state)
        store.setOtherDesks(others);
}
BENCHMARK(BM_SetFourOtherDesks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
