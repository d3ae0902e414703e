// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/desks/shared_days.h"

#include <algorithm>

namespace tarvolin {

// Turns logs into totals, folds them into breaks and joins the days of several desks, working on
// copies or on the sum it is handed. inOurTerms has to come before any sum by exercise, or two
// desks' ids for one exercise would be counted apart. deskDay then gives one desk's part and
// addDay joins the parts, while sharedLog merges the open logs entry by entry. Reps are summed
// with saturatingAdd, as the counts may come from another computer's file.
qint64 logTotal(const QList<LogEntry>& log)
{
    qint64 sum = 0;
    for (const LogEntry& entry : log)
        sum = saturatingAdd(sum, entry.reps);
    return sum;
}

QList<BreakEvent> foldBreaks(const QList<LogEntry>& log)
{
    QList<BreakEvent> events;
    for (const LogEntry& entry : log) {
        // Looked up anew for each entry, since an append can move the list's elements. Only the
        // last event is compared: 10 and 5 reps of one round side by side become one event of 15,
        // but the same round met again after another event starts a new one.
        BreakEvent* last = events.isEmpty() ? nullptr : &events.last();
        if (last && last->time == entry.time && last->awayMs == entry.awayMs && last->desk == entry.desk)
            last->reps = saturatingAdd(last->reps, entry.reps);
        else
            events.append(BreakEvent{entry.time, entry.awayMs, entry.reps, entry.desk});
    }
    return events;
}

void addToSummary(DaySummary& summary, const QList<LogEntry>& log)
{
    summary.reps = saturatingAdd(summary.reps, logTotal(log));
    for (const LogEntry& entry : log)
        summary.byEx[entry.ex] = saturatingAdd(summary.byEx.value(entry.ex), entry.reps);
    // Counted on folded events, so a round of four exercises adds one, not four, to the breaks or
    // skips.
    for (const BreakEvent& event : foldBreaks(log))
        ++(event.done() ? summary.breaks : summary.skips);
}

std::optional<SharedDay> deskDay(const DeskFile& desk, const QString& day, qint64 goal)
{
    std::optional<SharedDay> found;
    // The summary wins over the total and the two are never added, or a day in both would count
    // twice. A day from the total alone leaves breaks, skips and byEx unset, which means unknown,
    // not zero.
    if (const auto summary = desk.days.constFind(day); summary != desk.days.constEnd())
        found = SharedDay{summary->reps, summary->goal, summary->breaks, summary->skips, summary->byEx};
    else if (const auto reps = desk.history.constFind(day); reps != desk.history.constEnd())
        found = SharedDay{*reps, goal, {}, {}, {}};
    // A day that closed there and came round again (its clock put back) adds its open log.
    if (desk.day == day) {
        DaySummary open{0, goal, 0, 0, {}};
        addToSummary(open, desk.log);
        const SharedDay part{open.reps, goal, open.breaks, open.skips, open.byEx};
        if (found)
            addDay(*found, part);
        else
            found = part;
    }
    return found;
}

std::optional<qint64> deskReps(const DeskFile& desk, const QString& day)
{
    // Takes the same sources in the same order as deskDay, so that both give the same reps.
    std::optional<qint64> reps;
    if (const auto summary = desk.days.constFind(day); summary != desk.days.constEnd())
        reps = summary->reps;
    else if (const auto total = desk.history.constFind(day); total != desk.history.constEnd())
        reps = *total;
    if (desk.day == day)
        reps = saturatingAdd(reps.value_or(0), logTotal(desk.log));
    return reps;
}

void addDay(SharedDay& sum, const SharedDay& part)
{
    sum.reps = saturatingAdd(sum.reps, part.reps);
    // Unknown wins: 3 and 2 give 5, 3 and nothing give nothing, and no later part brings it back.
    // A default SharedDay is unknown from the start, so a sum has to begin with a desk's real day.
    const auto add = [](std::optional<qint64>& a, const std::optional<qint64>& b) {
        a = a && b ? std::optional(saturatingAdd(*a, *b)) : std::nullopt;
    };
    add(sum.breaks, part.breaks);
    add(sum.skips, part.skips);
    if (sum.byEx && part.byEx) {
        for (auto it = part.byEx->cbegin(); it != part.byEx->cend(); ++it)
            (*sum.byEx)[it.key()] = saturatingAdd(sum.byEx->value(it.key()), it.value());
    } else {
        sum.byEx.reset();
    }
}

QList<LogEntry> sharedLog(const QList<LogEntry>& own, const QString& day, const QList<DeskFile>& others)
{
    QList<LogEntry> log = own;
    for (const DeskFile& desk : others) {
        if (desk.day != day)
            continue;
        for (LogEntry entry : desk.log) {
            entry.desk = desk.name;
            log.append(std::move(entry));
        }
    }
    // "HH:mm" sorts as the day goes; stable, so that ours come first and a round stays together.
    if (log.size() != own.size())
        std::stable_sort(log.begin(), log.end(), [](const LogEntry& a, const LogEntry& b) { return a.time < b.time; });
    return log;
}

DeskFile inOurTerms(DeskFile desk, const QList<Exercise>& ours, QMap<QString, QString>& names)
{
    QMap<QString, QString> ids;
    for (const Exercise& theirs : std::as_const(desk.custom)) {
        const QString name = theirs.name.trimmed();
        const auto same = std::find_if(ours.begin(), ours.end(), [&](const Exercise& exercise) {
            return exercise.name.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (same != ours.end()) {
            ids.insert(theirs.id, same->id);
        } else {
            // The desk's id in front keeps two desks' own exercises apart when both numbered them
            // alike.
            const QString id = desk.desk + QLatin1Char('/') + theirs.id;
            ids.insert(theirs.id, id);
            names.insert(id, theirs.name);
        }
    }
    // Mostly the ids are the same on every desk (the built-in ones, and own ones made alike): the
    // days are only gone through for those that are not.
    ids.removeIf([](const auto& id) { return id.key() == id.value(); });
    if (ids.isEmpty())
        return desk;
    const auto ourId = [&](const QString& id) { return ids.value(id, id); };
    for (LogEntry& entry : desk.log)
        entry.ex = ourId(entry.ex);
    for (DaySummary& summary : desk.days) {
        const bool theirs = std::any_of(summary.byEx.keyBegin(), summary.byEx.keyEnd(),
                                        [&](const QString& id) { return ids.contains(id); });
        if (!theirs)
            continue;
        // Built new because two of their ids can end up as one of ours: 10 and 5 reps then make
        // 15. Renaming in place could also overwrite a key not yet gone through.
        QMap<QString, qint64> byEx;
        for (auto it = summary.byEx.cbegin(); it != summary.byEx.cend(); ++it)
            byEx[ourId(it.key())] = saturatingAdd(byEx.value(ourId(it.key())), it.value());
        summary.byEx = byEx;
    }
    return desk;
}

}  // namespace tarvolin
