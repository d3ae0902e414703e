// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The history and today's log as a spreadsheet or a script reads them: CSV (RFC 4180: a header
// row, commas, doubled quotes, CRLF line ends) or a JSON array of objects, both UTF-8.

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tarvolin {

class Store;

enum class ExportFormat { Csv, Json };

// One day of the history. A day kept only as its total (history) has no breaks, skips or reps by
// exercise: they are unknown, not zero.
struct DayRecord {
    QDate date;
    qint64 reps = 0;
    qint64 goal = 0;
    qint64 percent = 0;
    std::optional<qint64> breaks;
    std::optional<qint64> skips;
    std::optional<QMap<QString, qint64>> byEx;
};

// Every closed day (its summary, or its total where it has no summary) oldest first, then today
// from the log, every desk's added up. Keys that name no date are left out: they cannot be placed.
QList<DayRecord> dayRecords(const Store& store);

// The records, with one column (CSV) or member of byEx (JSON) per exercise id ever logged; CSV
// heads each with the exercise's name now, or its id when it is not known any more.
QByteArray exportHistory(const Store& store, ExportFormat format);
// Today's log entries of every desk, oldest first: time, exercise id and name, reps, awayMs,
// skipped; where other desks share the day, also the desk's name (empty for this one's).
QByteArray exportLog(const Store& store, ExportFormat format);

}  // namespace tarvolin
