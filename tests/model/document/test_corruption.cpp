// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Damaged data.json files, by hand and at random: whatever the bytes, the store starts, keeps
// what can be read, keeps a copy of any file that is not valid JSON before replacing it, and
// leaves a document that reads back.

#include "json_grammar.h"
#include "model/document/document_keys.h"
#include "model/fixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <optional>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

const QDateTime NOW = local(2025, 3, 4, 9, 30);

QStringList topLevelKeys()
{
    QStringList keys;
    forEachDocumentKey<AppData>([&keys](const auto& key, std::size_t) { keys.append(QString(key.name)); });
    return keys;
}

const QStringList KEYS = topLevelKeys();

// A change to one key may change others at the start: a different day closes the stored one, and
// the rotation is repaired from the exercises, their order and those taken out.
const QMap<QString, QStringList> DERIVED = {
    {"day", {"day", "log", "days", "history"}},
    {"custom", {"custom", "order", "hidden", "next"}},
    {"hidden", {"custom", "order", "hidden", "next"}},
    {"order", {"custom", "order", "hidden", "next"}},
};

QStringList touching(const QStringList& keys)
{
    QStringList all;
    for (const QString& key : keys)
        all += DERIVED.value(key, {key});
    all.removeDuplicates();
    return all;
}

QJsonObject json(const AppData& data)
{
    return QJsonDocument::fromJson(writeDocument(data)).object();
}

QByteArray lived(int days = 21)
{
    return writeDocument(livedIn(NOW, days));
}

// `bytes` with its only `from` replaced; a table that does not find it is itself wrong.
QByteArray replaced(const QByteArray& bytes, const QByteArray& from, const QByteArray& to)
{
    const qsizetype at = bytes.indexOf(from);
    if (at < 0 || bytes.indexOf(from, at + 1) >= 0)
        qFatal("not found exactly once: %s", from.constData());
    return bytes.left(at) + to + bytes.mid(at + from.size());
}

// `bytes` with the number of the first member `key` after `anchor` written as `to`.
QByteArray withNumber(const QByteArray& bytes, const QByteArray& anchor, const QByteArray& key, const QByteArray& to)
{
    const QByteArray member = "\"" + key + "\": ";
    const qsizetype from = bytes.indexOf(anchor);
    const qsizetype at = from < 0 ? -1 : bytes.indexOf(member, from);
    if (at < 0)
        qFatal("no %s after %s", key.constData(), anchor.constData());
    const qsizetype start = at + member.size();
    qsizetype end = start;
    while (end < bytes.size() && QByteArrayView("-+.eE0123456789").contains(bytes.at(end)))
        ++end;
    return bytes.left(start) + to + bytes.mid(end);
}

// The store's warnings, kept instead of printed: a thousand starts stay quiet, and the test can
// check that every copy set aside was reported.
class StoreWarnings {
public:
    StoreWarnings() : previous_(qInstallMessageHandler(capture)) { current_ = this; }
    ~StoreWarnings()
    {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    QStringList lines;

private:
    static void capture(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (current_ && context.category && qstrcmp(context.category, "tarvolin.store") == 0)
            current_->lines.append(message);
        else if (current_)
            current_->previous_(type, context, message);
    }
    static inline StoreWarnings* current_ = nullptr;
    QtMessageHandler previous_;
};

QStringList copiesIn(const QTemporaryDir& dir)
{
    return QDir(dir.path()).entryList({QStringLiteral("data.json.unreadable-*")}, QDir::Files);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(cannot open)");
}

// Starts a store on `bytes` and checks everything a start promises. `touched`: the keys whose
// value the bytes may have changed (the others must come through as in the lived-in document);
// `readable` false: nothing can be read and the start is a new document; nullopt: not known.
void checkStart(const QByteArray& bytes, const QStringList& touched, std::optional<bool> readable,
                const AppData& before = livedIn(NOW))
{
    Fixture f;
    f.clockNow = NOW;
    f.writeFile(bytes);
    StoreWarnings warnings;
    const Store& store = f.open();

    // Never replaced unseen: a file that is not JSON is first copied byte for byte.
    const QStringList copies = copiesIn(f.dir);
    QVERIFY2(copies.size() <= 1, qPrintable(copies.join(' ')));
    if (!JsonGrammar::valid(bytes))
        QVERIFY2(copies.size() == 1, "a file that is not JSON was replaced without a copy");
    if (!copies.isEmpty()) {
        QVERIFY2(readAll(f.dir.filePath(copies.first())) == bytes, "the copy differs from the file");
        QCOMPARE(warnings.lines.size(), 1);
        QVERIFY2(warnings.lines.first().contains(copies.first()), qPrintable(warnings.lines.first()));
    } else {
        QCOMPARE(warnings.lines, QStringList());
    }

    // What is on disk now is a document the next start reads as it is.
    const QByteArray saved = f.fileBytes();
    QVERIFY(JsonGrammar::valid(saved));
    bool wellFormed = false;
    const auto reread = readDocument(saved, NOW, &wellFormed);
    QVERIFY(reread && wellFormed);
    QCOMPARE(writeDocument(*reread), saved);
    QCOMPARE(saved, writeDocument(store.data()));
    QVERIFY(store.data().next >= 0 && store.data().next < store.data().order.size());

    // What could be read was kept.
    const QJsonObject now = json(store.data());
    if (readable == false) {
        QCOMPARE(now, json(defaultDocument(NOW)));
    } else {
        const QJsonObject kept = json(before);
        for (const QString& key : KEYS) {
            if (!touched.contains(key))
                QVERIFY2(now.value(key) == kept.value(key), qPrintable("lost: " + key));
        }
    }

    // And the next start finds nothing to do.
    f.open();
    QCOMPARE(f.saves, 0);
    QCOMPARE(copiesIn(f.dir), copies);
    QCOMPARE(warnings.lines.size(), copies.size());
}

// The lived-in document with one value replaced: `path` is a top-level key, optionally followed
// by an array index or object key and a field inside that element.
QByteArray withValue(const QStringList& path, const QJsonValue& value)
{
    QJsonObject root = QJsonDocument::fromJson(lived()).object();
    if (path.size() == 1) {
        root.insert(path[0], value);
    } else if (root.value(path[0]).isArray()) {
        QJsonArray list = root.value(path[0]).toArray();
        QJsonObject element = list.at(path[1].toInt()).toObject();
        element.insert(path[2], value);
        list.replace(path[1].toInt(), element);
        root.insert(path[0], list);
    } else {
        QJsonObject map = root.value(path[0]).toObject();
        QJsonObject element = map.value(path[1]).toObject();
        element.insert(path[2], value);
        map.insert(path[1], element);
        root.insert(path[0], map);
    }
    return QJsonDocument(root).toJson();
}

enum class Kind { Integer, Real, String, Bool, Map, List };

// One value of every JSON type, the ones that do not fit `kind` wrong for it.
QList<QPair<QByteArray, QJsonValue>> wrongFor(Kind kind)
{
    const QList<QPair<QByteArray, QJsonValue>> all = {{"string", QStringLiteral("12")},
                                                      {"integer", 12},
                                                      {"fraction", 12.5},
                                                      {"bool", true},
                                                      {"null", QJsonValue::Null},
                                                      {"array", QJsonArray{1, QStringLiteral("dips")}},
                                                      {"object", QJsonObject{{"dips", QJsonArray{QJsonValue::Null}}}}};
    QList<QPair<QByteArray, QJsonValue>> wrong;
    for (const auto& candidate : all) {
        const QJsonValue& v = candidate.second;
        const bool fits = (kind == Kind::Integer && v.isDouble() && v.toDouble() == 12) ||
                          (kind == Kind::Real && v.isDouble()) || (kind == Kind::String && v.isString()) ||
                          (kind == Kind::Bool && v.isBool()) || (kind == Kind::Map && v.isObject()) ||
                          (kind == Kind::List && v.isArray());
        if (!fits)
            wrong.append(candidate);
    }
    return wrong;
}

void addColumns()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("touched");
    QTest::addColumn<bool>("readable");
}

void addRow(const QByteArray& name, const QByteArray& bytes, const QStringList& keys, bool readable = true)
{
    QTest::newRow(name.constData()) << bytes << touching(keys) << readable;
}

// One random change to the bytes, said in words for the row's name.
QByteArray mutate(QByteArray& bytes, QRandomGenerator& random)
{
    static const char CHARS[] = "{}[]\",:\\-+.0123456789eE \n\t\xff\xc3\x80\x00tfnu";
    static const QByteArray SPECIAL(CHARS, sizeof(CHARS) - 1);
    const auto at = [&](qsizetype extra = 0) { return qsizetype(random.bounded(int(bytes.size() + extra))); };
    const auto someByte = [&] {
        return random.bounded(2) ? SPECIAL.at(random.bounded(int(SPECIAL.size()))) : char(random.bounded(256));
    };
    switch (random.bounded(7)) {
    case 0: {
        const qsizetype i = at();
        const char old = bytes.at(i);
        bytes[i] = someByte();
        return QByteArray("byte ") + QByteArray::number(i) + " " + QByteArray(1, old).toHex() + "->" +
               QByteArray(1, bytes.at(i)).toHex();
    }
    case 1: {
        const qsizetype i = at();
        const int bit = random.bounded(8);
        bytes[i] = char(bytes.at(i) ^ (1 << bit));
        return "bit " + QByteArray::number(bit) + " of byte " + QByteArray::number(i);
    }
    case 2: {
        const qsizetype i = at();
        const qsizetype n = 1 + random.bounded(32);
        bytes.remove(i, n);
        return "delete " + QByteArray::number(n) + " at " + QByteArray::number(i);
    }
    case 3: {
        const qsizetype i = at(1);
        QByteArray inserted;
        for (int n = 1 + random.bounded(6); n > 0; --n)
            inserted += someByte();
        bytes.insert(i, inserted);
        return "insert " + inserted.toHex() + " at " + QByteArray::number(i);
    }
    case 4: {
        const qsizetype from = at();
        const qsizetype n = 1 + random.bounded(64);
        const qsizetype to = at(1);
        bytes.insert(to, bytes.mid(from, n));
        return "copy " + QByteArray::number(n) + " from " + QByteArray::number(from) + " to " + QByteArray::number(to);
    }
    case 5: {
        static const QList<QByteArray> NUMBERS = {
            "1e400", "-1e999", "18446744073709551616", "1.", ".5", "+1", "-", "1e", "0x1f", "NaN", "-0", "1E+2"};
        qsizetype i = at();
        while (i < bytes.size() && !(bytes.at(i) >= '0' && bytes.at(i) <= '9'))
            ++i;
        const QByteArray& number = NUMBERS.at(random.bounded(int(NUMBERS.size())));
        bytes.insert(i, number);
        return "number " + number + " at " + QByteArray::number(i);
    }
    default: {
        const qsizetype i = at(1);
        bytes.truncate(i);
        return "cut at " + QByteArray::number(i);
    }
    }
}

}  // namespace

class CorruptionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void theLivedInDocumentIsStable()
    {
        Fixture f;
        f.clockNow = NOW;
        f.writeFile(lived());
        f.open();
        QCOMPARE(f.saves, 0);
    }

    // Cut short after or before every bracket, brace, comma, colon and quote, and inside every
    // number and word: nothing can be read, the bytes are kept, a new document starts.
    void truncated_data()
    {
        addColumns();
        const QByteArray whole = lived(3);
        QList<qsizetype> cuts;
        const auto word = [&whole](qsizetype i) { return std::isalnum(static_cast<unsigned char>(whole.at(i))) != 0; };
        for (qsizetype i = 0; i < whole.size(); ++i) {
            const char c = whole.at(i);
            if (QByteArrayView("{}[],:\"").contains(c))
                cuts << i << i + 1;
            else if (word(i) && i > 0 && !word(i - 1))
                cuts << i + 1;  // one character into a number or a word
        }
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        for (const qsizetype cut : cuts) {
            const QByteArray name = "first " + QByteArray::number(cut) + " of " + QByteArray::number(whole.size());
            // The last newline gone, the document is still whole.
            const bool readable = cut >= whole.size() - 1;
            QTest::newRow(name.constData()) << whole.left(cut) << QStringList(KEYS) << readable;
        }
    }
    void truncated()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, touched);
        QFETCH(bool, readable);
        if (readable)
            touched.clear();
        checkStart(bytes, touched, readable, livedIn(NOW, 3));
    }

    // Valid JSON holding a value of the wrong type, at every key and at every field of the
    // records inside: that value alone falls back.
    void wrongTypes_data()
    {
        addColumns();
        const QList<QPair<QStringList, Kind>> places = {
            {{"allInOne"}, Kind::Bool},
            {{"custom"}, Kind::List},
            {{"day"}, Kind::String},
            {{"days"}, Kind::Map},
            {{"goal"}, Kind::Integer},
            {{"hidden"}, Kind::List},
            {{"history"}, Kind::Map},
            {{"idleMin"}, Kind::Integer},
            {{"launchAtLogin"}, Kind::Bool},
            {{"log"}, Kind::List},
            {{"next"}, Kind::Integer},
            {{"order"}, Kind::List},
            {{"paused"}, Kind::Bool},
            {{"repsBy"}, Kind::Map},
            {{"log", "4", "time"}, Kind::String},
            {{"log", "0", "awayMs"}, Kind::Real},
            {{"log", "2", "reps"}, Kind::Integer},
            {{"log", "3", "ex"}, Kind::String},
            {{"custom", "0", "id"}, Kind::String},
            {{"custom", "0", "name"}, Kind::String},
        };
        for (const auto& [path, kind] : places) {
            for (const auto& [type, value] : wrongFor(kind))
                addRow(path.join('/').toUtf8() + " as " + type, withValue(path, value), {path.first()});
        }
        const QString day = dayString(NOW.date().addDays(-5));
        for (const QString field : {"reps", "goal", "breaks", "skips", "byEx"}) {
            for (const auto& [type, value] : wrongFor(field == "byEx" ? Kind::Map : Kind::Integer))
                addRow("days/" + field.toUtf8() + " as " + type, withValue({"days", day, field}, value), {"days"});
        }
    }
    void wrongTypes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, touched);
        checkStart(bytes, touched, true);
    }

    void badBytes_data()
    {
        addColumns();
        const QByteArray doc = lived();
        const QByteArray name = "\"Burpees \xc3\xbc \\\"x\\\"\"";
        const QByteArray day = dayString(NOW.date().addDays(-5)).toUtf8();

        // Garbage nested inside otherwise valid JSON.
        addRow("log: nested arrays and objects",
               replaced(doc, "\"log\": [", "\"log\": [[[[{}]]], {\"time\": {\"a\": [[[]]]}},"), {"log"});
        addRow(
            "days: a summary in pieces",
            replaced(
                doc, "\"days\": {",
                "\"days\": {\"Sun Feb 02 2025\": {\"byEx\": {\"dips\": [[1]], \"x\": {\"y\": {}}}, \"reps\": [{}]},"),
            {"days"});
        addRow("history: objects for numbers",
               replaced(doc, "\"history\": {", "\"history\": {\"a\": {\"b\": [null]}, \"\": [],"), {"history"});
        addRow("an unknown key 500 deep", "{\"zz\": " + QByteArray(500, '[') + QByteArray(500, ']') + "," + doc.mid(1),
               {});

        // Text that is not UTF-8: the string holding it is marred, the rest is kept.
        addRow("custom name: a lone continuation byte",
               replaced(doc, name,
                        "\"Burp\x80"
                        "ees\""),
               {"custom"});
        addRow("custom name: an overlong slash", replaced(doc, name, "\"Burpees \xc0\xaf\""), {"custom"});
        addRow("custom name: a surrogate", replaced(doc, name, "\"Burpees \xed\xa0\x80\""), {"custom"});
        addRow("custom name: past U+10FFFF", replaced(doc, name, "\"Burpees \xf4\x90\x80\x80\""), {"custom"});
        addRow("custom name: a sequence cut short", replaced(doc, name, "\"Burpees \xe2\x82\""), {"custom"});
        addRow("custom name: Latin-1", replaced(doc, name, "\"Burpees \xfc\""), {"custom"});
        addRow("a day's key", replaced(doc, "\"" + day + "\": {", "\"" + day.left(3) + "\xff\": {"), {"days"});
        addRow("a log time",
               replaced(doc, "\"08:05\"",
                        "\"08\xff"
                        "05\""),
               {"log"});
        addRow("between values", replaced(doc, "\n    \"goal\"", "\n\xff\"goal\""), KEYS, false);

        // Escapes and characters JSON does not allow in a string, which Qt's reader lets through.
        addRow("custom name: an unknown escape", replaced(doc, name, "\"Burpees \\q\""), {"custom"});
        addRow("custom name: \\U for \\u", replaced(doc, name, "\"Burpees \\U00fc\""), {"custom"});
        addRow("custom name: a raw tab", replaced(doc, name, "\"Burpees\t\""), {"custom"});
        addRow("custom name: a raw NUL", replaced(doc, name, QByteArray("\"Burpees\0\"", 10)), {"custom"});
        addRow("a log time: a raw newline", replaced(doc, "\"08:05\"", "\"08:\n05\""), {"log"});

        addRow("a byte-order mark", "\xef\xbb\xbf" + doc, {});
        addRow("two byte-order marks", "\xef\xbb\xbf\xef\xbb\xbf" + doc, KEYS, false);
        addRow("UTF-16", "\xff\xfe" + QByteArray("{\0}\0", 4), KEYS, false);
        addRow("50 MB of whitespace inside",
               replaced(doc, "\n    \"goal\"", QByteArray(50 << 20, ' ').replace(4096, 3, "\n\t\r") + "\"goal\""), {});
        addRow("50 MB of whitespace alone", QByteArray(50 << 20, '\n'), KEYS, false);
    }
    void badBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, touched);
        QFETCH(bool, readable);
        checkStart(bytes, touched, readable);
    }

    // Numbers too large for 64 bits or for a double are valid JSON and fall back alone; malformed
    // ones also cost only their own value, but the file is not JSON and is kept first.
    void numbers_data()
    {
        addColumns();
        const QByteArray doc = lived();
        const QByteArray day = dayString(NOW.date().addDays(-5)).toUtf8();
        const QByteArray entry = "\"awayMs\": 630000,";
        const QByteArray summary = "\"" + day + "\": {";
        const QList<QByteArray> values = {"18446744073709551616",
                                          "-9223372036854775809",
                                          "123456789012345678901234567890",
                                          "1e400",
                                          "-1e999",
                                          "4.9e-325",  // beyond 64 bits, beyond a double
                                          "1.",
                                          ".5",
                                          "-.5",
                                          "1.e5",
                                          "+1",
                                          "--1",
                                          "1e",
                                          "1e+",
                                          "-",
                                          "0x1f",
                                          "01",
                                          "-01",
                                          "1.2.3",
                                          "1_000",
                                          "NaN",
                                          "Infinity",
                                          "-Infinity",
                                          "1e5e5",
                                          "12abc"};
        for (const QByteArray& value : values) {
            addRow("idleMin " + value, withNumber(doc, "{", "idleMin", value), {"idleMin"});
            addRow("log reps " + value, withNumber(doc, entry, "reps", value), {"log"});
            addRow("days byEx " + value, withNumber(doc, summary, "pullups", value), {"days"});
            addRow("history " + value, withNumber(doc, "\"history\": {", day, value), {"history"});
        }
    }
    void numbers()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, touched);
        checkStart(bytes, touched, true);
    }

    // A thousand files made by damaging the lived-in document at random, one to three times.
    // Whatever the change, every start keeps its promises; where the result is still JSON, each
    // key whose value the change spared comes through.
    void randomMutations_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QRandomGenerator random(testSeed());
        const QByteArray doc = lived();
        for (int i = 0; i < 1000; ++i) {
            QByteArray bytes = doc;
            QByteArrayList said;
            for (int n = 1 + random.bounded(3); n > 0 && !bytes.isEmpty(); --n)
                said << mutate(bytes, random);
            const QByteArray name =
                "seed " + QByteArray::number(testSeed()) + " #" + QByteArray::number(i) + ": " + said.join("; ");
            QTest::newRow(name.constData()) << bytes;
        }
    }
    void randomMutations()
    {
        QFETCH(QByteArray, bytes);
        std::optional<bool> readable;
        QStringList touched = KEYS;
        QJsonParseError error{};
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
        if (JsonGrammar::valid(bytes) && parsed.isObject()) {
            readable = true;
            touched.clear();
            const QJsonObject before = json(livedIn(NOW));
            for (const QString& key : KEYS) {
                if (parsed.object().value(key) != before.value(key))
                    touched += touching({key});
            }
        }
        checkStart(bytes, touched, readable);
    }
};

QTEST_GUILESS_MAIN(CorruptionTest)
#include "test_corruption.moc"
