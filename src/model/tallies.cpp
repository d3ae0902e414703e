// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Answering a break, and today's figures folded from the log of every desk.

#include "model/store.h"

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace tarvolin {

// Turns the pending break into log entries and works out today's figures. Both kinds of answer do
// nothing without a fitting pending break; otherwise they roll the day, append to this desk's log,
// clear the pending break, then notify and save. The tallies are folded afresh at each call from
// the log shared across desks, some per entry and some per break.
void Store::resolve(qint64 reps)
{
    if (!pending_)
        return;
    // Rolling clears the log, so it must come before the append: an answer given after midnight
    // would otherwise be counted into the day before.
    rollDay();
    const Pending answered = *pending_;
    const QList<Exercise> rotation = exercises();
    const qint64 n = rotation.size();
    // The rotation cannot shrink while a break is pending; wrap anyway rather than read past it.
    const qint64 at = ((answered.ex % n) + n) % n;
    data_.log.append(LogEntry{timeString(clock_()), answered.awayMs, reps, rotation.at(at).id});
    // A skip leaves next where it was. In a rotation of four, a set done at position 3 goes on to
    // 0.
    if (reps > 0)
        data_.next = (at + 1) % n;
    pending_.reset();
    changedAndSaved();
}

void Store::resolveCircuit(bool skip)
{
    if (!pending_ || !pending_->circuit)
        return;
    rollDay();
    const Pending answered = *pending_;
    // One time for the whole round: breaks() tells breaks apart by time, absence and desk, so
    // these entries count as one.
    const QString time = timeString(clock_());
    const QList<Exercise> rotation = exercises();
    for (qsizetype i = 0; i < rotation.size(); ++i) {
        const bool ticked =
            i < answered.circuitDone.size() && i < answered.circuitReps.size() && answered.circuitDone.at(i);
        const qint64 reps = !skip && ticked ? answered.circuitReps.at(i) : 0;
        data_.log.append(LogEntry{time, answered.awayMs, reps, rotation.at(i).id});
    }
    pending_.reset();
    changedAndSaved();
}

qint64 Store::breaks() const
{
    std::set<std::tuple<QString, double, QString>> seen;
    for (const LogEntry& entry : sharedLog()) {
        if (entry.reps > 0)
            seen.emplace(entry.time, entry.awayMs, entry.desk);
    }
    return static_cast<qint64>(seen.size());
}

qint64 Store::skips() const
{
    qint64 skipped = 0;
    for (const BreakEvent& event : breakList()) {
        if (event.reps <= 0)
            ++skipped;
    }
    return skipped;
}

double Store::awaySeconds() const
{
    double seconds = 0;
    // Summed per break, because the entries of a round each carry the whole absence.
    for (const BreakEvent& event : breakList())
        seconds += event.awayMs / 1000;
    return seconds;
}

qint64 Store::count(const Exercise& exercise) const
{
    qint64 sum = 0;
    for (const LogEntry& entry : sharedLog()) {
        if (entry.ex == exercise.id)
            sum = saturatingAdd(sum, entry.reps);
    }
    return sum;
}

qint64 Store::sets(const Exercise& exercise) const
{
    qint64 done = 0;
    for (const LogEntry& entry : sharedLog()) {
        if (entry.ex == exercise.id && entry.reps > 0)
            ++done;
    }
    return done;
}

qint64 Store::skipCount(const Exercise& exercise) const
{
    qint64 skipped = 0;
    for (const LogEntry& entry : sharedLog()) {
        if (entry.ex == exercise.id && entry.reps == 0)
            ++skipped;
    }
    return skipped;
}

qint64 Store::effectiveGoal() const
{
    return std::max<qint64>(data_.goal, 1);
}

double Store::repsPerBreak() const
{
    const qint64 n = data_.order.size();
    double sum = 0;
    for (qint64 position = 0; position < n; ++position)
        sum += double(reps(position));
    // Sets of 5, 10 and 15 give 30 in full-round mode and 10 otherwise; an empty rotation gives 0
    // and is never divided by.
    if (data_.allInOne || n == 0)
        return sum;
    return sum / double(n);
}

}  // namespace tarvolin
