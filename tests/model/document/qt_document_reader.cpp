// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document reader as it was when data.json went through QJsonDocument, kept only as the
// yardstick the hand-written reader is held to: whatever this one made of some bytes, the
// program must still make of them. The text is checked and repaired before parsing as the
// program did it then, in passes of their own (json_text.h), where the program's reader now
// does both as it parses.

#include "qt_document_reader.h"

#include "json_text.h"
#include "model/document/document_keys.h"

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

// Each reads `value` into `field` when it is of the field's kind and returns whether it was;
// a value of another kind leaves the field as it was.
template <typename T>
bool take(T& field, std::optional<T>&& value)
{
    if (value)
        field = std::move(*value);
    return value.has_value();
}

bool read(const QJsonValue& value, qint64& field)
{
    return take(field, readInteger(value));
}

bool read(const QJsonValue& value, double& field)
{
    return take(field, readReal(value));
}

bool read(const QJsonValue& value, QString& field)
{
    return take(field, readString(value));
}

bool read(const QJsonValue& value, bool& field)
{
    return take(field, readBool(value));
}

template <typename T>
bool read(const QJsonValue& value, QList<T>& field);
template <typename T>
bool read(const QJsonValue& value, QMap<QString, T>& field);

// Every key of the record the object has, each read into its field; whether all of them were
// there and readable.
template <DocumentRecord Record>
bool readKeys(const QJsonObject& object, Record& record)
{
    bool all = true;
    forEachDocumentKey<Record>(
        [&](const auto& key, std::size_t) { all = read(object.value(key.name), record.*key.field) && all; });
    return all;
}

bool read(const QJsonValue& value, LogEntry& entry)
{
    if (!value.isObject())
        return false;
    entry = LogEntry();
    entry.ex = QStringLiteral("pullups");
    readKeys(value.toObject(), entry);
    return true;
}

bool read(const QJsonValue& value, DaySummary& summary)
{
    if (!value.isObject())
        return false;
    summary = DaySummary();
    readKeys(value.toObject(), summary);
    return true;
}

bool read(const QJsonValue& value, Exercise& exercise)
{
    Exercise read;
    if (!readKeys(value.toObject(), read))
        return false;
    exercise = read;
    return true;
}

template <typename T>
bool read(const QJsonValue& value, QMap<QString, T>& field)
{
    if (!value.isObject())
        return false;
    QMap<QString, T> map;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // The object's keys come sorted: each goes at the end, without a search.
        T element{};
        if (read(it.value(), element))
            map.insert(map.cend(), it.key(), std::move(element));
    }
    field = std::move(map);
    return true;
}

// A list of strings as any other: elements of another kind are dropped.
template <typename T>
bool read(const QJsonValue& value, QList<T>& field)
{
    if (!value.isArray())
        return false;
    QList<T> list;
    for (const QJsonValue element : value.toArray()) {
        T item{};
        if (read(element, item))
            list.append(std::move(item));
    }
    field = std::move(list);
    return true;
}

}  // namespace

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
    AppData data = defaultDocument(now);
    readKeys(document.object(), data);
    return data;
}

}  // namespace tarvolin::testing
