// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Percentages of the daily goal and the goal streak.

#include "model/store.h"

#include <cmath>
#include <limits>

namespace tarvolin {

namespace {

constexpr qint64 STREAK_DAYS = 400;

qint64 roundedPercent(qint64 reps, qint64 goal)
{
    const double percent = static_cast<double>(reps) / static_cast<double>(std::max<qint64>(goal, 1)) * 100;
    const double rounded = std::round(percent);  // halves away from zero
    constexpr double limit = 9223372036854775807.0;
    if (rounded >= limit)
        return std::numeric_limits<qint64>::max();
    if (rounded <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(rounded);
}

}  // namespace

std::optional<qint64> Store::percent(const QString& day) const
{
    if (day == data_.day)
        return roundedPercent(total(), data_.goal);
    if (const auto summary = data_.days.constFind(day); summary != data_.days.constEnd())
        return roundedPercent(summary->reps, summary->goal);
    if (const auto reps = data_.history.constFind(day); reps != data_.history.constEnd())
        return roundedPercent(*reps, data_.goal);
    return std::nullopt;
}

qint64 Store::goalStreak() const
{
    return goalStreak({});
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
