// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Percentages of the daily goal and the goal streak.

#include "model/store.h"

#include <QSet>

#include <cmath>
#include <limits>

namespace tarvolin {

namespace {

// Bounds the walk back in goalStreak(), and so the longest streak it can report.
constexpr qint64 STREAK_DAYS = 400;

}  // namespace

qint64 roundedPercent(qint64 reps, qint64 goal)
{
    // A goal of 0 or less counts as 1, which avoids dividing by zero: 3 reps then make 300.
    const double percent = static_cast<double>(reps) / static_cast<double>(std::max<qint64>(goal, 1)) * 100;
    const double rounded = std::round(percent);  // halves away from zero
    // As a double this literal is 2^63, one past the largest qint64, and casting a value that
    // large is undefined; hence >= and the saturated results.
    constexpr double limit = 9223372036854775807.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

std::optional<qint64> Store::percent(const QString& day) const
{
    if (day == data_.day)
        return roundedPercent(total(), data_.goal);
    // Reps alone, as closedDay adds them up: this is looked up for every day of the streak.
    std::optional<qint64> reps;
    qint64 goal = data_.goal;
    if (const auto summary = data_.days.constFind(day); summary != data_.days.constEnd()) {
        reps = summary->reps;
        goal = summary->goal;
    } else if (const auto total = data_.history.constFind(day); total != data_.history.constEnd()) {
        reps = *total;
    }
    for (const DeskFile& desk : others_) {
        if (const std::optional<qint64> theirs = deskReps(desk, day))
            reps = saturatingAdd(reps.value_or(0), *theirs);
    }
    if (!reps)
        return std::nullopt;
    return roundedPercent(*reps, goal);
}

QStringList Store::closedDays() const
{
    QSet<QString> keys;
    const auto collect = [&](const auto& map) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            keys.insert(it.key());
    };
    collect(data_.days);
    collect(data_.history);
    for (const DeskFile& desk : others_) {
        collect(desk.days);
        collect(desk.history);
        if (!desk.log.isEmpty())
            keys.insert(desk.day);
    }
    keys.remove(data_.day);
    return QStringList(keys.begin(), keys.end());
}

std::optional<SharedDay> Store::closedDay(const QString& key) const
{
    // This desk's own record first: its goal is the one the day is measured against, and with
    // none the goal it has now.
    DeskFile own;
    own.days = data_.days;
    own.history = data_.history;
    std::optional<SharedDay> sum = deskDay(own, key, data_.goal);
    for (const DeskFile& desk : others_) {
        if (const std::optional<SharedDay> part = deskDay(desk, key, data_.goal)) {
            if (sum) {
                addDay(*sum, *part);
            } else {
                sum = part;
                sum->goal = data_.goal;
            }
        }
    }
    return sum;
}

qint64 Store::goalStreak(const std::function<bool(QDate)>& isRestDay) const
{
    const auto met = [this](const QString& day) {
        const std::optional<qint64> p = percent(day);
        return p && *p >= 100;
    };
    const QDate today = clock_().toLocalTime().date();
    qint64 streak = 0;
    for (qint64 offset = met(data_.day) ? 0 : 1; offset < STREAK_DAYS; ++offset) {
        const QDate date = today.addDays(-offset);
        if (met(dayString(date)))
            ++streak;
        else if (!(isRestDay && isRestDay(date)))
            break;
    }
    return streak;
}

}  // namespace tarvolin
