// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Today's figures for status bars and scripts (`tarvolin --status`), and the history and today's
// log for spreadsheets (`--export`, `--export-log`), read straight from data.json, so they answer
// the same with or without a running copy and change nothing.

#include "model/export.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvolin {

struct TodayStatus {
    qint64 reps = 0;
    qint64 goal = 0;
    qint64 percent = 0;
    QString next;
    bool paused = false;
    // When a timed pause ends, while one runs.
    std::optional<QDateTime> pausedUntil;
    // Why the running copy holds a break (a word of holdReasonKey()); nothing when it holds none
    // or no copy runs.
    std::optional<QString> held;
    // The goal streak as the Stats tab shows it (rest days passed over where the user says so).
    qint64 streak = 0;
    // Outside the active hours or the workdays, and when breaks are asked for again.
    bool resting = false;
    std::optional<QDateTime> restingUntil;
    // The moment the figures are for.
    QDateTime asOf;
};

// The figures of data.json in `folder` as the app would show them at `now`. A missing file is a
// document nobody has used yet; one that cannot be read gives nothing, and why in `error`.
std::optional<TodayStatus> readTodayStatus(const QString& folder, const QDateTime& now, QString* error = nullptr);

// The history (or today's log) of data.json in `folder` at `now`, in `format`; nothing, and
// why in `error`, when there is no file or it cannot be read.
std::optional<QByteArray> exportFromFile(const QString& folder, const QDateTime& now, bool log, ExportFormat format,
                                         QString* error = nullptr);

// "35/100 reps · next up: Squats", "paused", "paused until 14:30", or "resting until Mon 08:00".
QString statusLine(const TodayStatus& status);
// One line of JSON: text, class and percentage as waybar reads them, and the figures themselves.
QByteArray statusJson(const TodayStatus& status);

}  // namespace tarvolin
