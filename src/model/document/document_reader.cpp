// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the document. Done with a reader of our own rather than through QJsonDocument, which
// spent most of a read building a tree of values only to have them copied out again: a ten-year
// document took over ten milliseconds. What it reads is exactly what reading through QJsonDocument
// gave, down to duplicate keys (the last one counts), so files read the same before and after.

#include "model/document/document_reader.h"
#include "model/document/json_reader.h"

#include <cmath>
#include <limits>
#include <map>

namespace tarvolin {

namespace {

using namespace Qt::StringLiterals;

// A whole number that fits 64 bits; 12.0 counts, 12.5 and 1e30 do not. As QJsonValue does, an
// integer past the 64-bit range becomes a double, and one just below the bottom rounds to the
// bottom itself, which therefore cannot be trusted either: it falls back like any number out of
// range.
std::optional<qint64> integer(JsonReader& json)
{
    if (json.peek() != JsonReader::Number) {
        json.skip();
        return std::nullopt;
    }
    const JsonNumber number = json.number();
    if (number.isInteger) {
        if (number.integer == std::numeric_limits<qint64>::min())
            return std::nullopt;
        return number.integer;
    }
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    const double real = number.real;
    if (!std::isfinite(real) || real != std::trunc(real) || real >= LIMIT || real <= -LIMIT)
        return std::nullopt;
    return qint64(real);
}

std::optional<double> real(JsonReader& json)
{
    if (json.peek() != JsonReader::Number) {
        json.skip();
        return std::nullopt;
    }
    const JsonNumber number = json.number();
    const double real = number.isInteger ? double(number.integer) : number.real;
    if (!std::isfinite(real))
        return std::nullopt;
    return real;
}

std::optional<QString> string(JsonReader& json)
{
    if (json.peek() != JsonReader::String) {
        json.skip();
        return std::nullopt;
    }
    return json.string().decode();
}

std::optional<bool> boolean(JsonReader& json)
{
    if (json.peek() != JsonReader::Bool) {
        json.skip();
        return std::nullopt;
    }
    return json.boolean();
}

template <typename T>
void take(T& field, const std::optional<T>& value)
{
    if (value)
        field = *value;
}

// Keys met again and again, as the exercise ids in every day's byEx: each decoded once, and the
// QString shared by all its maps rather than allocated anew for each.
class KeyNames {
public:
    QString name(const JsonString& key)
    {
        for (const auto& [text, name] : known_) {
            if (text == key.text())
                return name;
        }
        QString name = key.decode();
        if (known_.size() < 32)
            known_.append({key.text().toByteArray(), name});
        return name;
    }

private:
    QList<std::pair<QByteArray, QString>> known_;
};

// A key given twice counts once, with its last value: when that one is unreadable, the key is
// dropped even if an earlier value was fine.
template <typename T, typename Reader>
std::optional<QMap<QString, T>> map(JsonReader& json, Reader readElement, KeyNames* names = nullptr)
{
    if (json.peek() != JsonReader::Object) {
        json.skip();
        return std::nullopt;
    }
    // Built as a std::map, which QMap then takes over whole: QMap's own insert looks the key up
    // twice and copies it and the value.
    std::map<QString, T> map;
    json.object([&](const JsonString& key) {
        QString name = names ? names->name(key) : key.decode();
        auto element = readElement(json);
        // Keys mostly come sorted: each then goes at the end, without a search.
        if (element && (map.empty() || map.rbegin()->first < name))
            map.emplace_hint(map.end(), std::move(name), std::move(*element));
        else if (element)
            map.insert_or_assign(std::move(name), std::move(*element));
        else
            map.erase(name);
    });
    return QMap<QString, T>(std::move(map));
}

std::optional<QMap<QString, qint64>> integerMap(JsonReader& json, KeyNames* names = nullptr)
{
    return map<qint64>(json, integer, names);
}

std::optional<QStringList> stringList(JsonReader& json)
{
    if (json.peek() != JsonReader::Array) {
        json.skip();
        return std::nullopt;
    }
    QStringList list;
    json.array([&] {
        if (json.peek() == JsonReader::String)
            list.append(json.string().decode());
        else
            json.skip();
    });
    return list;
}

template <typename T, typename Reader>
std::optional<QList<T>> list(JsonReader& json, Reader readElement)
{
    if (json.peek() != JsonReader::Array) {
        json.skip();
        return std::nullopt;
    }
    QList<T> list;
    json.array([&] {
        if (auto item = readElement(json))
            list.append(std::move(*item));
    });
    return list;
}

// The members of a record, each read by `member`, which returns false for a key it does not know.
template <typename Member>
bool record(JsonReader& json, Member member)
{
    if (json.peek() != JsonReader::Object) {
        json.skip();
        return false;
    }
    json.object([&](const JsonString& key) {
        if (!member(key))
            json.skip();
    });
    return true;
}

std::optional<LogEntry> logEntry(JsonReader& json)
{
    std::optional<QString> time, ex;
    std::optional<double> awayMs;
    std::optional<qint64> reps;
    const bool isObject = record(json, [&](const JsonString& key) {
        if (key.is("time"_L1))
            time = string(json);
        else if (key.is("awayMs"_L1))
            awayMs = real(json);
        else if (key.is("reps"_L1))
            reps = integer(json);
        else if (key.is("ex"_L1))
            ex = string(json);
        else
            return false;
        return true;
    });
    if (!isObject)
        return std::nullopt;
    LogEntry entry;
    entry.ex = QStringLiteral("pullups");
    take(entry.time, time);
    take(entry.awayMs, awayMs);
    take(entry.reps, reps);
    take(entry.ex, ex);
    return entry;
}

std::optional<DaySummary> daySummary(JsonReader& json, KeyNames& exercises)
{
    std::optional<qint64> reps, goal, breaks, skips;
    std::optional<QMap<QString, qint64>> byEx;
    const bool isObject = record(json, [&](const JsonString& key) {
        if (key.is("reps"_L1))
            reps = integer(json);
        else if (key.is("goal"_L1))
            goal = integer(json);
        else if (key.is("breaks"_L1))
            breaks = integer(json);
        else if (key.is("skips"_L1))
            skips = integer(json);
        else if (key.is("byEx"_L1))
            byEx = integerMap(json, &exercises);
        else
            return false;
        return true;
    });
    if (!isObject)
        return std::nullopt;
    DaySummary summary;
    take(summary.reps, reps);
    take(summary.goal, goal);
    take(summary.breaks, breaks);
    take(summary.skips, skips);
    take(summary.byEx, byEx);
    return summary;
}

std::optional<Exercise> exercise(JsonReader& json)
{
    std::optional<QString> id, name;
    record(json, [&](const JsonString& key) {
        if (key.is("id"_L1))
            id = string(json);
        else if (key.is("name"_L1))
            name = string(json);
        else
            return false;
        return true;
    });
    if (!id || !name)
        return std::nullopt;
    return Exercise{*id, *name};
}

// The top-level keys as read so far: the last of a key given twice is the one that counts.
struct Members {
    std::optional<qint64> idleMin, goal, next;
    std::optional<QMap<QString, qint64>> repsBy, history;
    std::optional<QString> day;
    std::optional<QList<LogEntry>> log;
    std::optional<bool> launchAtLogin, paused, allInOne;
    std::optional<QStringList> order, hidden;
    std::optional<QMap<QString, DaySummary>> days;
    std::optional<QList<Exercise>> custom;
    KeyNames exercises;

    bool read(JsonReader& json, const JsonString& key);
    void applyTo(AppData& data) const;
};

bool Members::read(JsonReader& json, const JsonString& key)
{
    if (key.is("idleMin"_L1))
        idleMin = integer(json);
    else if (key.is("repsBy"_L1))
        repsBy = integerMap(json);
    else if (key.is("goal"_L1))
        goal = integer(json);
    else if (key.is("next"_L1))
        next = integer(json);
    else if (key.is("day"_L1))
        day = string(json);
    else if (key.is("log"_L1))
        log = list<LogEntry>(json, logEntry);
    else if (key.is("launchAtLogin"_L1))
        launchAtLogin = boolean(json);
    else if (key.is("paused"_L1))
        paused = boolean(json);
    else if (key.is("history"_L1))
        history = integerMap(json);
    else if (key.is("allInOne"_L1))
        allInOne = boolean(json);
    else if (key.is("order"_L1))
        order = stringList(json);
    else if (key.is("days"_L1))
        days = map<DaySummary>(json, [this](JsonReader& json) { return daySummary(json, exercises); });
    else if (key.is("custom"_L1))
        custom = list<Exercise>(json, exercise);
    else if (key.is("hidden"_L1))
        hidden = stringList(json);
    else
        return false;
    return true;
}

void Members::applyTo(AppData& data) const
{
    take(data.idleMin, idleMin);
    take(data.repsBy, repsBy);
    take(data.goal, goal);
    take(data.next, next);
    take(data.day, day);
    take(data.log, log);
    take(data.launchAtLogin, launchAtLogin);
    take(data.paused, paused);
    take(data.history, history);
    take(data.allInOne, allInOne);
    take(data.order, order);
    take(data.days, days);
    take(data.custom, custom);
    take(data.hidden, hidden);
}

} // namespace

bool parseDocument(QByteArrayView bytes, const QDateTime& now, std::optional<AppData>& data)
{
    JsonReader json(bytes);
    Members members;
    const bool isObject = json.document([&](const JsonString& key) {
        if (!members.read(json, key))
            json.skip();
    });
    if (json.failed())
        return false;
    data.reset();
    if (isObject) {
        data = defaultDocument(now);
        members.applyTo(*data);
    }
    return true;
}

} // namespace tarvolin
