// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Adding the day up across the user's computers: this desk's own answers and what the other
// desks' files say, side by side and never one written into the other. Each desk keys its days
// by its own local date.

#include "model/document/document.h"

#include <optional>

namespace tarvolin {

// The reps of a log.
qint64 logTotal(const QList<LogEntry>& log);
// A log as breaks: the adjacent entries of one full round (same time, same absence, same desk)
// are one.
QList<BreakEvent> foldBreaks(const QList<LogEntry>& log);
// A day's log added to its summary: reps, reps by exercise, breaks and skips.
void addToSummary(DaySummary& summary, const QList<LogEntry>& log);

// A closed day as the desks add it up. Breaks, skips and the reps by exercise are known only
// where every desk that has the day kept them (a day kept as a total only has none).
struct SharedDay {
    qint64 reps = 0;
    qint64 goal = 0;
    std::optional<qint64> breaks;
    std::optional<qint64> skips;
    std::optional<QMap<QString, qint64>> byEx;
};

// What one desk has of `day`: its summary, its total, or its open day's log when it has not
// closed it yet (its clock behind ours, or the app not running since); nothing if it has none.
// Without a summary the goal is `goal`.
std::optional<SharedDay> deskDay(const DeskFile& desk, const QString& day, qint64 goal);
// The same, its reps alone: what a percentage needs, without the tallies.
std::optional<qint64> deskReps(const DeskFile& desk, const QString& day);
// Adds `part` to `sum`; the goal stays the sum's.
void addDay(SharedDay& sum, const SharedDay& part);

// Today's log as one list: ours, then each other desk's whose open day is `day`, marked with the
// desk's name; in time order, ours first within a minute.
QList<LogEntry> sharedLog(const QList<LogEntry>& own, const QString& day, const QList<DeskFile>& others);

// Another desk's exercises in our terms: one of its own that has the name of one of ours (in any
// letter case) becomes ours; any other of its own gets an id of its desk's ("deskid/custom-...")
// whose name goes into `names`. The built-in ones are the same everywhere.
DeskFile inOurTerms(DeskFile desk, const QList<Exercise>& ours, QMap<QString, QString>& names);

}  // namespace tarvolin
