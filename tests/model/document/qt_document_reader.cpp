// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document reader as it was when data.json went through QJsonDocument, kept only as the
// yardstick the hand-written reader is held to: whatever this one made of some bytes, the
// program must still make of them. The checks and repairs of the text before parsing are the
// program's own (json_text.h): the two differ only in how they parse.

#include "qt_document_reader.h"

#include "model/document/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarvolin::testing {

namespace {

// A whole JSON number that fits 64 bits; 12.0 counts, 12.5 and 1e30 do not. An integer too long
// for 64 bits is kept as a double, and one just past the top rounds to 2^63 there: as a double,
// the ends themselves are out.
std::optional<qint64> readInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const QVariant number = value.toVariant();
    // Qt reads every negative integer past the 64-bit range as the range's minimum, so the
    // minimum itself cannot be trusted: it falls back like any number out of range.
    if (number.userType() == QMetaType::LongLong) {
        if (number.toLongLong() == std::numeric_limits<qint64>::min())
            return std::nullopt;
        return number.toLongLong();
    }
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    const double real = value.toDouble();
    if (!std::isfinite(real) || real != std::trunc(real) || real >= LIMIT || real <= -LIMIT)
        return std::nullopt;
    return qint64(real);
}

std::optional<double> readReal(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

std::optional<QString> readString(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> readBool(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

template <typename T>
void take(T& field, const std::optional<T>& value)
{
    if (value)
        field = *value;
}

template <typename T, typename Reader>
std::optional<QMap<QString, T>> readMap(const QJsonValue& value, Reader readElement)
{
    if (!value.isObject())
        return std::nullopt;
    QMap<QString, T> map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The object's keys come sorted: each goes at the end, without a search.
        if (auto element = readElement(it.value()))
            map.insert(map.cend(), it.key(), std::move(*element));
    }
    return map;
}

std::optional<QMap<QString, qint64>> readIntegerMap(const QJsonValue& value)
{
    return readMap<qint64>(value, readInteger);
}

std::optional<QStringList> readStringList(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QStringList list;
    for (const QJsonValue element : value.toArray()) {
        if (element.isString())
            list.append(element.toString());
    }
    return list;
}

std::optional<LogEntry> readLogEntry(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    LogEntry entry;
    entry.ex = QStringLiteral("pullups");
    take(entry.time, readString(object.value(QLatin1String("time"))));
    take(entry.awayMs, readReal(object.value(QLatin1String("awayMs"))));
    take(entry.reps, readInteger(object.value(QLatin1String("reps"))));
    take(entry.ex, readString(object.value(QLatin1String("ex"))));
    return entry;
}

std::optional<DaySummary> readDaySummary(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    DaySummary summary;
    take(summary.reps, readInteger(object.value(QLatin1String("reps"))));
    take(summary.goal, readInteger(object.value(QLatin1String("goal"))));
    take(summary.breaks, readInteger(object.value(QLatin1String("breaks"))));
    take(summary.skips, readInteger(object.value(QLatin1String("skips"))));
    take(summary.byEx, readIntegerMap(object.value(QLatin1String("byEx"))));
    return summary;
}

std::optional<Exercise> readExercise(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const auto id = readString(object.value(QLatin1String("id")));
    const auto name = readString(object.value(QLatin1String("name")));
    if (!id || !name)
        return std::nullopt;
    return Exercise{*id, *name};
}

template <typename T, typename Reader>
std::optional<QList<T>> readList(const QJsonValue& value, Reader readElement)
{
    if (!value.isArray())
        return std::nullopt;
    QList<T> list;
    for (const QJsonValue element : value.toArray()) {
        if (auto item = readElement(element))
            list.append(std::move(*item));
    }
    return list;
}

} // namespace

std::optional<AppData> readDocumentWithQt(const QByteArray& bytes, const QDateTime& now, bool* wellFormed)
{
    QJsonParseError error{};
    QJsonDocument document;
    const auto parse = [&](const QByteArray& text) {
        document = QJsonDocument::fromJson(text, &error);
        return error.error == QJsonParseError::NoError;
    };
    parseWithRepairs(bytes, parse, wellFormed);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject json = document.object();
    const auto member = [&json](const char* key) { return json.value(QLatin1String(key)); };

    AppData data = defaultDocument(now);
    take(data.idleMin, readInteger(member("idleMin")));
    take(data.repsBy, readIntegerMap(member("repsBy")));
    take(data.goal, readInteger(member("goal")));
    take(data.next, readInteger(member("next")));
    take(data.day, readString(member("day")));
    take(data.log, readList<LogEntry>(member("log"), readLogEntry));
    take(data.launchAtLogin, readBool(member("launchAtLogin")));
    take(data.paused, readBool(member("paused")));
    take(data.history, readIntegerMap(member("history")));
    take(data.allInOne, readBool(member("allInOne")));
    take(data.order, readStringList(member("order")));
    take(data.days, readMap<DaySummary>(member("days"), readDaySummary));
    take(data.custom, readList<Exercise>(member("custom"), readExercise));
    take(data.hidden, readStringList(member("hidden")));
    return data;
}

} // namespace tarvolin::testing
