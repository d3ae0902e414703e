// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/export.h"

#include "model/store.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>

namespace tarvolin {

namespace {

// A day key ("Mon Mar 03 2025") as the date it names; invalid for anything else.
QDate dateOf(const QString& key)
{
    // The C locale reads English day and month names whatever the user's language, matching what
    // dayString() writes. Read in the user's locale, good keys could come out invalid and
    // dayRecords() would drop them.
    return QLocale::c().toDate(key, QStringLiteral("ddd MMM dd yyyy"));
}

// Works the percentage out from this day's summed reps and own goal, so 75 reps against 150 give
// 50. Values are passed by position and must follow the field order of DayRecord.
DayRecord closedDay(const QString& key, const SharedDay& day)
{
    return {dateOf(key), day.reps, day.goal, roundedPercent(day.reps, day.goal), day.breaks, day.skips, day.byEx};
}

// Built from the live log and counters, since the current day has no place among closedDays(),
// which removes its key.
DayRecord today(const Store& store)
{
    QMap<QString, qint64> byEx;
    // Repeated sets of one exercise add up, starting from 0. A skip adds 0 but still creates the
    // key, so an exercise that was only skipped today gets its column too.
    for (const LogEntry& entry : store.sharedLog())
        byEx[entry.ex] = saturatingAdd(byEx.value(entry.ex), entry.reps);
    return {dateOf(store.data().day),
            store.total(),
            store.data().goal,
            store.percent(store.data().day).value_or(0),
            store.breaks(),
            store.skips(),
            byEx};
}

// Every exercise id in the records: the known ones in the catalogue's order, then the others.
QStringList exerciseIds(const Store& store, const QList<DayRecord>& records)
{
    // Ids are gathered once each, in the order the days bring them; days without byEx contribute
    // none.
    QStringList logged;
    for (const DayRecord& record : records) {
        if (record.byEx) {
            for (auto it = record.byEx->cbegin(); it != record.byEx->cend(); ++it) {
                if (!logged.contains(it.key()))
                    logged.append(it.key());
            }
        }
    }
    QStringList ids;
    for (const Exercise& exercise : store.catalog()) {
        // removeAll both tests for the id and takes it out, so what stays in logged is unknown to
        // the catalogue. With dips, custom-1 and pullups logged, ids becomes pullups, dips and
        // custom-1 is left over. A catalogue exercise never logged gets no column.
        if (logged.removeAll(exercise.id) > 0)
            ids.append(exercise.id);
    }
    // Sorted so that the order of the leftover columns does not depend on which day mentioned them
    // first.
    logged.sort();
    return ids + logged;
}

// An unknown count gives an empty field, a known zero gives "0", and a reader can tell them apart.
QString number(const std::optional<qint64>& value)
{
    return value ? QString::number(*value) : QString();
}

// One CSV field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
QByteArray csvField(const QString& text)
{
    QByteArray field = text.toUtf8();
    if (!field.contains(',') && !field.contains('"') && !field.contains('\n') && !field.contains('\r'))
        return field;
    // Inner quotes are doubled before the outer pair is added, so the outer pair stays single: 5"
    // bar becomes "5"" bar".
    return '"' + field.replace("\"", "\"\"") + '"';
}

// The line end closes each row, the last included, so rows can simply be appended to one another.
QByteArray csvRow(const QStringList& fields)
{
    QByteArrayList cells;
    for (const QString& field : fields)
        cells.append(csvField(field));
    return cells.join(',') + "\r\n";
}

// A default QJsonValue is null, which keeps unknown distinct from 0.
QJsonValue jsonNumber(const std::optional<qint64>& value)
{
    return value ? QJsonValue(*value) : QJsonValue();
}

QByteArray json(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Indented);
}

// awayMs as JSON writes a number: no trailing zeros, no exponent for whole milliseconds.
QString milliseconds(double ms)
{
    return QString::number(ms, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

QList<DayRecord> dayRecords(const Store& store)
{
    QList<DayRecord> records;
    for (const QString& key : store.closedDays()) {
        // A key without a record is passed over.
        if (const std::optional<SharedDay> day = store.closedDay(key))
            records.append(closedDay(key, *day));
    }
    records.removeIf([](const DayRecord& record) { return !record.date.isValid(); });
    // The keys come out of a QSet and have no order of their own, so the sort is what puts the
    // days oldest first.
    std::sort(records.begin(), records.end(), [](const DayRecord& a, const DayRecord& b) { return a.date < b.date; });
    // Added after the filter and the sort: today stays last even if a closed day bears a later
    // date, and stays in even if its key names no date.
    records.append(today(store));
    return records;
}

QByteArray exportHistory(const Store& store, ExportFormat format)
{
    const QList<DayRecord> records = dayRecords(store);
    const QStringList ids = exerciseIds(store, records);
    if (format == ExportFormat::Json) {
        QJsonArray array;
        for (const DayRecord& record : records) {
            // Stays null when the reps by exercise are unknown; a day known to have none gets an
            // empty object instead.
            QJsonValue byEx;
            if (record.byEx) {
                QJsonObject reps;
                for (auto it = record.byEx->cbegin(); it != record.byEx->cend(); ++it)
                    reps.insert(it.key(), it.value());
                byEx = reps;
            }
            array.append(QJsonObject{{QStringLiteral("date"), record.date.toString(Qt::ISODate)},
                                     {QStringLiteral("reps"), record.reps},
                                     {QStringLiteral("goal"), record.goal},
                                     {QStringLiteral("percent"), record.percent},
                                     {QStringLiteral("breaks"), jsonNumber(record.breaks)},
                                     {QStringLiteral("skips"), jsonNumber(record.skips)},
                                     {QStringLiteral("byEx"), byEx}});
        }
        return json(array);
    }
    // The fixed headings are never translated, so scripts can rely on them. Their order must match
    // that of the row built below.
    QStringList header{QStringLiteral("date"),    QStringLiteral("reps"),   QStringLiteral("goal"),
                       QStringLiteral("percent"), QStringLiteral("breaks"), QStringLiteral("skips")};
    for (const QString& id : ids)
        header.append(store.name(id));
    QByteArray csv = csvRow(header);
    for (const DayRecord& record : records) {
        QStringList row{record.date.toString(Qt::ISODate), QString::number(record.reps), QString::number(record.goal),
                        QString::number(record.percent),   number(record.breaks),        number(record.skips)};
        // Walks the same ids as the header, so cells line up. An exercise missing from a known day
        // reads 0; a day with no breakdown leaves the cell empty.
        for (const QString& id : ids)
            row.append(record.byEx ? QString::number(record.byEx->value(id)) : QString());
        csv += csvRow(row);
    }
    return csv;
}

QByteArray exportLog(const Store& store, ExportFormat format)
{
    const QList<LogEntry> log = store.sharedLog();
    // Which desk logged an entry, only where there are others: a single desk's log keeps the
    // columns it always had.
    const bool desks = !store.otherDesks().isEmpty();
    if (format == ExportFormat::Json) {
        QJsonArray array;
        for (const LogEntry& entry : log) {
            // A skip is any count of 0 or less, so a negative one is flagged as skipped while its
            // reps are written unchanged.
            QJsonObject object{
                {QStringLiteral("time"), entry.time},           {QStringLiteral("ex"), entry.ex},
                {QStringLiteral("name"), store.name(entry.ex)}, {QStringLiteral("reps"), entry.reps},
                {QStringLiteral("awayMs"), entry.awayMs},       {QStringLiteral("skipped"), entry.reps <= 0}};
            // Decided once for the whole log, so every object has the member or none does, even
            // where the name is empty.
            if (desks)
                object.insert(QStringLiteral("desk"), entry.desk);
            array.append(object);
        }
        return json(array);
    }
    QStringList header{QStringLiteral("time"), QStringLiteral("ex"),     QStringLiteral("name"),
                       QStringLiteral("reps"), QStringLiteral("awayMs"), QStringLiteral("skipped")};
    if (desks)
        header.append(QStringLiteral("desk"));
    QByteArray csv = csvRow(header);
    for (const LogEntry& entry : log) {
        QStringList row{entry.time,
                        entry.ex,
                        store.name(entry.ex),
                        QString::number(entry.reps),
                        milliseconds(entry.awayMs),
                        entry.reps <= 0 ? QStringLiteral("true") : QStringLiteral("false")};
        // Follows the same flag as the header; testing entry.desk instead would leave rows of
        // unequal length.
        if (desks)
            row.append(entry.desk);
        csv += csvRow(row);
    }
    return csv;
}

}  // namespace tarvolin
