// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading the document. Done with a reader of our own rather than through QJsonDocument, which
// spent most of a read building a tree of values only to have them copied out again: a ten-year
// document took over ten milliseconds. What it reads is exactly what reading through QJsonDocument
// gave, down to duplicate keys (the last one counts), so files read the same before and after.

#include "model/document/document.h"
#include "model/document/document_keys.h"
#include "model/document/json_reader.h"

#include <cmath>
#include <limits>
#include <map>

namespace tarvolin {

namespace {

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

// Reads each value into a field of the type its key holds. A read that finds a value of another
// kind skips it, leaves the field as it was and returns false.
class FieldReader {
public:
    explicit FieldReader(JsonReader& json) : json_(json) {}

    bool read(qint64& field) { return take(field, integer(json_)); }
    bool read(double& field) { return take(field, real(json_)); }
    bool read(QString& field) { return take(field, string(json_)); }
    bool read(bool& field) { return take(field, boolean(json_)); }
    bool read(LogEntry& entry) { return record(entry, blankEntry_).has_value(); }
    bool read(DaySummary& summary) { return record(summary, blankDay_).has_value(); }
    // An exercise needs both its keys; it never becomes one with an empty name.
    bool read(Exercise& exercise) { return record(exercise, Exercise()) == allKeys<Exercise>(); }
    template <typename T>
    bool read(QList<T>& field);
    template <typename T>
    bool read(QMap<QString, T>& field, KeyNames* names = nullptr);

    // The member `name` of a record whose members are being read: a key the record has is read
    // into its field, which falls back to its default when its value is unreadable; a key given
    // twice counts once, with its last value. `readWell` has a bit for each key of the record, in
    // the order of DocumentKeys, set while its value was read well.
    template <DocumentRecord Record>
    void member(const JsonString& name, Record& record, const Record& defaults, unsigned& readWell);

private:
    template <DocumentRecord Record>
    static constexpr unsigned allKeys()
    {
        return (1u << documentKeyCount<Record>)-1;
    }

    template <typename T>
    static bool take(T& field, std::optional<T>&& value)
    {
        if (value)
            field = std::move(*value);
        return value.has_value();
    }

    // The members of a record, from its defaults; nothing when the value is not an object.
    template <DocumentRecord Record>
    std::optional<unsigned> record(Record& record, const Record& defaults);

    template <typename Record, typename Field>
    bool readField(Record& record, Field Record::*field)
    {
        return read(record.*field);
    }
    // A day's tallies are keyed by exercise ids, the same few in every day.
    bool readField(DaySummary& summary, QMap<QString, qint64> DaySummary::*field)
    {
        return read(summary.*field, &exerciseIds_);
    }

    JsonReader& json_;
    KeyNames exerciseIds_;
    // An entry without "ex" is a set of pull-ups: the log had no other exercise at first.
    const LogEntry blankEntry_{QString(), 0, 0, QStringLiteral("pullups")};
    const DaySummary blankDay_;
};

template <typename T>
bool FieldReader::read(QList<T>& field)
{
    if (json_.peek() != JsonReader::Array) {
        json_.skip();
        return false;
    }
    QList<T> list;
    json_.array([&] {
        T element{};
        if (read(element))
            list.append(std::move(element));
    });
    field = std::move(list);
    return true;
}

// A key given twice counts once, with its last value: when that one is unreadable, the key is
// dropped even if an earlier value was fine.
template <typename T>
bool FieldReader::read(QMap<QString, T>& field, KeyNames* names)
{
    if (json_.peek() != JsonReader::Object) {
        json_.skip();
        return false;
    }
    // Built as a std::map, which QMap then takes over whole: QMap's own insert looks the key up
    // twice and copies it and the value.
    std::map<QString, T> map;
    json_.object([&](const JsonString& key) {
        QString name = names ? names->name(key) : key.decode();
        T element{};
        if (!read(element))
            map.erase(name);
        // Keys mostly come sorted: each then goes at the end, without a search.
        else if (map.empty() || map.rbegin()->first < name)
            map.emplace_hint(map.end(), std::move(name), std::move(element));
        else
            map.insert_or_assign(std::move(name), std::move(element));
    });
    field = QMap<QString, T>(std::move(map));
    return true;
}

template <DocumentRecord Record>
void FieldReader::member(const JsonString& name, Record& record, const Record& defaults, unsigned& readWell)
{
    static_assert(documentKeyCount<Record> < 32, "a bit of readWell for each key");
    const auto matches = [&name](QLatin1StringView key) { return name.is(key); };
    const bool known = visitDocumentKey<Record>(matches, [&](const auto& key, std::size_t index) {
        if (readField(record, key.field)) {
            readWell |= 1u << index;
        } else {
            record.*key.field = defaults.*key.field;
            readWell &= ~(1u << index);
        }
    });
    if (!known)
        json_.skip();
}

template <DocumentRecord Record>
std::optional<unsigned> FieldReader::record(Record& record, const Record& defaults)
{
    if (json_.peek() != JsonReader::Object) {
        json_.skip();
        return std::nullopt;
    }
    record = defaults;
    unsigned readWell = 0;
    json_.object([&](const JsonString& name) { member(name, record, defaults, readWell); });
    return readWell;
}

// The document, or a desk's file, in the text; nothing when it is not an object. Each key is
// read as readDocument says.
template <typename Record>
std::optional<Record> parseWhole(JsonReader& json, const Record& defaults)
{
    FieldReader fields(json);
    Record record = defaults;
    unsigned readWell = 0;
    const bool isObject =
        json.document([&](const JsonString& name) { fields.member(name, record, defaults, readWell); });
    if (!isObject)
        return std::nullopt;
    return record;
}

// The bytes read whole, a second time only when a value needing mending comes after one that
// mending reads otherwise, such as a hand-written "1.": the first pass has read that one as Qt
// does. `json` is left as the pass that counts, to say how it went.
template <typename Record>
std::optional<Record> readWhole(const QByteArray& bytes, const Record& defaults, JsonReader& json)
{
    std::optional<Record> record = parseWhole(json, defaults);
    if (json.mendFromTheStart()) {
        json = JsonReader(bytes, JsonReader::Mending);
        record = parseWhole(json, defaults);
    }
    return record;
}

}  // namespace

std::optional<DeskFile> readDeskFile(const QByteArray& bytes)
{
    JsonReader json(bytes);
    const std::optional<DeskFile> file = readWhole(bytes, DeskFile{}, json);
    // Cut short (half synced) or not JSON, another version's file, or not a desk's at all:
    // nothing to add up. Unlike data.json, nothing of it is worth keeping: the desk's whole
    // file comes again.
    if (json.failed() || !file || file->format != DESK_FILE_FORMAT || file->desk.isEmpty())
        return std::nullopt;
    return file;
}

std::optional<AppData> readDocument(const QByteArray& bytes, const QDateTime& now, bool* wellFormed)
{
    JsonReader json(bytes);
    std::optional<AppData> data = readWhole(bytes, defaultDocument(now), json);
    if (wellFormed)
        *wellFormed = !json.failed() && json.standard();
    return data;
}

}  // namespace tarvolin
