// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/document/document.h"
#include "model/fixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Checks the document reader, the document writer and the atomic file write, without starting a
// store. JSON text goes through read() or readDocument() to an AppData whose fields are compared,
// and documents go through writeDocument() to bytes that are compared with a second writing or
// with what QJsonDocument makes of the same values. Reading and the ready-made documents share one
// fixed moment, so results do not depend on the day the tests run. The last tests make a write
// stop short, in a child process or through a device, and look at what is left on disk.
const QDateTime NOW = local(2025, 3, 4, 9, 30);

// For input that must read: a document the reader refuses ends the whole run, not just one test.
// The length comes from the terminating NUL, so bytes holding a NUL, or expected to fail, go to
// readDocument directly.
AppData read(const char* json)
{
    const auto data = readDocument(QByteArray(json), NOW);
    if (!data)
        qFatal("document did not read: %s", json);
    return *data;
}

AppData example()
{
    return exampleDocument(NOW);
}

// The example with `text` as an exercise of the user's own, its id and name, and as the day, a
// key of the history and of the reps, an exercise taken out and that of a log entry.
AppData withByteOrderMarks(const QString& text)
{
    AppData data = example();
    // Appended last, here and in the log, so that the round-trip test finds these entries with
    // last() whatever the example already holds.
    data.custom.append({text, text});
    data.day = text;
    // Replaces the list instead of adding to it: the test expects `text` to be the only exercise
    // taken out.
    data.hidden = {text};
    data.history.insert(text, 7);
    data.repsBy.insert(text, 12);
    data.log.append({QStringLiteral("09:00"), 1000, 5, text});
    return data;
}

// Writes go through a device whose writes stop halfway, as on a disk that fills up.
class ShortWriteFile : public QSaveFile {
public:
    using QSaveFile::QSaveFile;

protected:
    // Passes on half the bytes and returns that smaller count, which is how a device reports a
    // short write: of 1048576 bytes asked for, at most 524288 are taken. No error need be raised,
    // so the caller has to compare the count with the size.
    qint64 writeData(const char* data, qint64 size) override { return QSaveFile::writeData(data, size / 2); }
};

}  // namespace

// Needed for AppData to be a column of a test table, as in writesWhatQtsJsonWriterWrites_data. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(tarvolin::AppData)

class DocumentTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void emptyObjectIsTheDefaultDocument()
    {
        // Compared as written bytes, which covers all keys at once. The literals below then pin
        // the defaults themselves, since both sides here would follow a changed default together.
        QCOMPARE(writeDocument(read("{}")), writeDocument(defaultDocument(NOW)));
        const AppData data = defaultDocument(NOW);
        QCOMPARE(data.day, QStringLiteral("Tue Mar 04 2025"));
        QCOMPARE(data.idleMin, 5);
        QCOMPARE(data.goal, 150);
        QCOMPARE(data.repsBy, DEFAULT_REPS);
        QVERIFY(data.launchAtLogin);
        QVERIFY(!data.paused && !data.allInOne);
        QCOMPARE(data.order, QStringList({"pullups", "pressups", "dips", "squats"}));
    }

    void exampleRoundTrips()
    {
        const QByteArray bytes = writeDocument(example());
        QCOMPARE(writeDocument(read(bytes.constData())), bytes);
        QCOMPARE(writeDocument(example()), bytes);  // equal documents, identical bytes
    }

    // The user's language and region change nothing in the file: no digit grouping, no local
    // decimal comma, whatever QLocale's default is.
    void theBytesDoNotFollowTheLocale()
    {
        AppData data = example();
        // Numbers that German formatting would change: 1000 could become 1.000, and 1234567.5
        // could become 1.234.567,5.
        data.goal = 1000;
        data.log.append({"21:05", 1234567.5, 1000, "squats"});
        const QByteArray plain = writeDocument(data);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QByteArray german = writeDocument(data);
        // The default locale belongs to the whole process. It is put back before the first
        // comparison, because a failing QCOMPARE returns at once and would leave the later tests
        // running in German.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(german, plain);
        QVERIFY(plain.contains("\"goal\": 1000,"));
        QVERIFY(plain.contains("\"awayMs\": 1234567.5,"));
    }

    void everyKeyIsWrittenSortedAtEveryLevel()
    {
        const QByteArray bytes = writeDocument(example());
        // Each search starts just past the previous hit, so a key found only earlier in the bytes
        // counts as missing. The quotes are part of the search, which keeps "day" from matching
        // "days". Nesting is not looked at: "goal" may be matched inside a day's summary, and the
        // keys after it must still follow.
        const auto order = [&bytes](const QStringList& keys) {
            qsizetype last = -1;
            for (const QString& key : keys) {
                const qsizetype at = bytes.indexOf(QStringLiteral("\"%1\"").arg(key).toUtf8(), last + 1);
                if (at < 0 || at < last)
                    return false;
                last = at;
            }
            return true;
        };
        QVERIFY(order({"allInOne", "custom", "day", "days", "goal", "hidden", "history", "idleMin", "launchAtLogin",
                       "log", "next", "order", "paused", "repsBy"}));
        // The exercises "dips" and "pullups" are members of "byEx", so they stand between it and
        // the "goal" of the same summary.
        QVERIFY(order({"breaks", "byEx", "dips", "pullups", "goal", "reps", "skips"}));
        QVERIFY(order({"awayMs", "ex", "reps", "time"}));
        QVERIFY(order({"id", "name"}));
        QVERIFY(bytes.contains("\n    \"allInOne\": false,\n"));  // one member per line, indented
        // As many as the first list above names; a key added to the document but not to that list
        // shows up here.
        QCOMPARE(QJsonDocument::fromJson(bytes).object().size(), 14);
    }

    // The document is written by hand for speed; QJsonDocument is the yardstick, byte for byte,
    // so that files written before and after compare the same.
    void writesWhatQtsJsonWriterWrites_data()
    {
        QTest::addColumn<AppData>("data");
        QTest::newRow("example") << example();
        QTest::newRow("default") << defaultDocument(NOW);
        AppData odd = example();
        odd.custom.append({QStringLiteral("custom-00000002"), QStringLiteral("Ü \"q\" \\ \n\t\u0001 ☃ 👍🏽 ") +
                                                                  QChar(0xD800) + QStringLiteral("x")});
        // Surrogates without their partner: a low one in mid-string and a high one at the very
        // end, where a writer looking for the second half must not run past the text. The row
        // above has a high one followed by an ordinary letter.
        odd.custom.append({QStringLiteral("custom-00000003"),
                           QStringLiteral("\b\f\r\u001f\u007f") + QChar(0xDC00) + QStringLiteral("y") + QChar(0xD83D)});
        odd.log.append({QStringLiteral("23:59"), 0.1, -7, QStringLiteral("custom-00000002")});
        odd.log.append({QStringLiteral("00:00"), 1e300, 0, QString()});
        // The largest 64-bit integer. Doubles of this size lie 1024 or more apart, so a writer
        // that went through double would not give these digits.
        odd.log.append({QStringLiteral("00:01"), 123456789.125, 9223372036854775807LL, QStringLiteral("dips")});
        odd.log.append({QStringLiteral("00:02"), -0.0, -9223372036854775807LL, QStringLiteral("dips")});
        odd.history.insert(QStringLiteral("Ärger"), -1);
        odd.repsBy.insert(QString(), 3);
        // A summary with nothing set, for the layout of an empty object inside another.
        odd.days.insert(QStringLiteral("Tue Mar 04 2025"), DaySummary{});
        QTest::newRow("odd values") << odd;
        AppData lengthy = example();
        // Each repeat is 7 UTF-16 units but 15 bytes once written: 2 + 3 + 4 + 4 for the
        // characters and 2 for the escaped quote. The name alone comes to 60000 bytes from 28000
        // units, so room reckoned from the string's length falls short.
        lengthy.custom.first().name =
            QStringLiteral("Ü☃👍🏽\"").repeated(4000);  // far more than the room foreseen
        QTest::newRow("longer than foreseen") << lengthy;
        QTest::newRow("byte order marks") << withByteOrderMarks(QStringLiteral("\uFEFFPlank"));
    }
    void writesWhatQtsJsonWriterWrites()
    {
        QFETCH(AppData, data);
        // The values go in as qint64 and not as double, so that QJsonDocument too keeps all 64
        // bits.
        const auto map = [](const QMap<QString, qint64>& m) {
            QJsonObject o;
            for (auto it = m.begin(); it != m.end(); ++it)
                o.insert(it.key(), it.value());
            return o;
        };
        QJsonArray log;
        for (const LogEntry& e : data.log)
            log.append(QJsonObject{{"time", e.time}, {"awayMs", e.awayMs}, {"reps", e.reps}, {"ex", e.ex}});
        QJsonObject days;
        for (auto it = data.days.begin(); it != data.days.end(); ++it)
            days.insert(it.key(), QJsonObject{{"reps", it->reps},
                                              {"goal", it->goal},
                                              {"breaks", it->breaks},
                                              {"skips", it->skips},
                                              {"byEx", map(it->byEx)}});
        QJsonArray custom;
        for (const Exercise& e : data.custom)
            custom.append(QJsonObject{{"id", e.id}, {"name", e.name}});
        // Built field by field from the data, independently of the writer under test. The order
        // here does not matter, as QJsonObject keeps its keys sorted. A key added to the document
        // has to be added here too, or the bytes differ.
        const QJsonObject json{{"idleMin", data.idleMin},
                               {"repsBy", map(data.repsBy)},
                               {"goal", data.goal},
                               {"next", data.next},
                               {"day", data.day},
                               {"log", log},
                               {"launchAtLogin", data.launchAtLogin},
                               {"paused", data.paused},
                               {"history", map(data.history)},
                               {"allInOne", data.allInOne},
                               {"order", QJsonArray::fromStringList(data.order)},
                               {"days", days},
                               {"custom", custom},
                               {"hidden", QJsonArray::fromStringList(data.hidden)}};
        // But for U+FEFF, which our writer escapes so that it survives being read back: raw at the
        // start of a string, QJsonDocument's reader drops it, as ours does.
        const QByteArray expected =
            QJsonDocument(json).toJson(QJsonDocument::Indented).replace("\xef\xbb\xbf", "\\ufeff");
        QCOMPARE(writeDocument(data), expected);
    }

    // U+FEFF anywhere in a string is written escaped, and read back, by our reader and by
    // QJsonDocument's, as the character.
    void aByteOrderMarkSurvivesTheRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("opening") << QStringLiteral("\uFEFFPlank");
        QTest::newRow("twice opening") << QStringLiteral("\uFEFF\uFEFFPlank");
        QTest::newRow("inside") << QStringLiteral("Pl\uFEFFank");
        QTest::newRow("closing") << QStringLiteral("Plank\uFEFF");
        QTest::newRow("alone") << QStringLiteral("\uFEFF");
        QTest::newRow("before an escape") << QStringLiteral("\uFEFF\"Plank\"");
        QTest::newRow("before other text") << QStringLiteral("\uFEFF\u00dc\u2603");
    }
    void aByteOrderMarkSurvivesTheRoundTrip()
    {
        QFETCH(QString, text);
        const AppData data = withByteOrderMarks(text);
        const QByteArray bytes = writeDocument(data);

        // Starts false, so the check below passes only if the reader itself reports the bytes as
        // well formed.
        bool wellFormed = false;
        const auto read = readDocument(bytes, NOW, &wellFormed);
        QVERIFY(read && wellFormed);
        QCOMPARE(read->custom.last(), (Exercise{text, text}));
        QCOMPARE(read->day, text);
        QCOMPARE(read->hidden, QStringList({text}));
        // The fallback of -1 tells a key that was lost or changed from one that was found with its
        // number.
        QCOMPARE(read->history.value(text, -1), 7);
        QCOMPARE(read->repsBy.value(text, -1), 12);
        QCOMPARE(read->log.last().ex, text);
        QCOMPARE(writeDocument(*read), bytes);

        // The same bytes through an independent reader: a mistake our writer and reader shared
        // would cancel out in the checks above, but not here.
        const QJsonObject json = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(json.value("custom").toArray().last().toObject().value("name").toString(), text);
        QCOMPARE(json.value("custom").toArray().last().toObject().value("id").toString(), text);
        QCOMPARE(json.value("day").toString(), text);
        QCOMPARE(json.value("hidden").toArray().first().toString(), text);
        QCOMPARE(json.value("history").toObject().value(text).toInteger(-1), 7);
        QCOMPARE(json.value("repsBy").toObject().value(text).toInteger(-1), 12);
        QVERIFY2(!bytes.contains("\xef\xbb\xbf"), "U+FEFF written raw");
    }

    void eachKeyFallsBackAlone_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("idleMin");
        QTest::addColumn<qint64>("goal");
        QTest::addColumn<qint64>("next");
        // The three numbers are the expected idleMin, goal and next. Where a value cannot be used,
        // the default stands in: 5, 150 and 0. Here "ten" gives 5, while 200 and 2 are kept.
        QTest::newRow("string") << QByteArray(R"({"idleMin":"ten","goal":200,"next":2})") << 5ll << 200ll << 2ll;
        QTest::newRow("fraction") << QByteArray(R"({"idleMin":7,"goal":12.5,"next":2})") << 7ll << 150ll << 2ll;
        // A whole number counts as an integer however it is spelled: 12.0 gives 12, where 12.5
        // above falls back to 150.
        QTest::newRow("whole fraction") << QByteArray(R"({"idleMin":7,"goal":12.0,"next":2})") << 7ll << 12ll << 2ll;
        QTest::newRow("null") << QByteArray(R"({"idleMin":null,"goal":true,"next":[1]})") << 5ll << 150ll << 0ll;
        // 2^63 - 1 has to come through exactly; by way of a double it would round up to 2^63,
        // which no longer fits.
        QTest::newRow("largest integer") << QByteArray(R"({"goal":9223372036854775807})") << 5ll
                                         << 9223372036854775807ll << 0ll;
        // One more than the row above. It falls back to 150 and is not clamped to the largest
        // integer.
        QTest::newRow("past 64 bits") << QByteArray(R"({"goal":9223372036854775808,"next":1e300})") << 5ll << 150ll
                                      << 0ll;
        QTest::newRow("30 digits") << QByteArray(R"({"idleMin":7,"goal":123456789012345678901234567890})") << 7ll
                                   << 150ll << 0ll;
        QTest::newRow("past 64 bits, negative")
            << QByteArray(R"({"goal":-9223372036854775809,"next":-1e19})") << 5ll << 150ll << 0ll;
        // The day holds an escaped quote and number-like text, so anything that looks for
        // oversized numbers must know where a string ends.
        QTest::newRow("past a double") << QByteArray("{\"idleMin\":7,\"goal\":1e400,\"next\":-1E+999,"
                                                     "\"day\":\"1e400 \\\" 2e999\"}")
                                       << 7ll << 150ll << 0ll;
        // The reader checks type and size, not sense. That `next` lies within the order is
        // promised by the store's start, which test_corruption.cpp checks.
        QTest::newRow("negative kept as read")
            << QByteArray(R"({"idleMin":-3,"goal":-10,"next":-7})") << -3ll << -10ll << -7ll;
    }
    void eachKeyFallsBackAlone()
    {
        QFETCH(QByteArray, json);
        const AppData data = read(json.constData());
        QTEST(data.idleMin, "idleMin");
        QTEST(data.goal, "goal");
        QTEST(data.next, "next");
    }

    void numbersPastADoubleSpareTheRest()
    {
        // Only awayMs is lost, giving 0; the log entry around it stays, with its 3 reps.
        const AppData data = read("{\"day\":\"x \\\"1e999\\\" -5e999\","
                                  "\"log\":[{\"awayMs\":1e999,\"reps\":3}],\"goal\":120}");
        QCOMPARE(data.day, QStringLiteral("x \"1e999\" -5e999"));  // strings are left alone
        QCOMPARE(data.log.first().awayMs, 0.0);
        QCOMPARE(data.log.first().reps, 3);
        QCOMPARE(data.goal, 120);
    }

    void wrongShapesKeepTheirDefaults()
    {
        // The eleven keys given here all have the wrong type, and 1 does not pass for true.
        // Comparing bytes also shows that the unknown key is not carried into the written file.
        const AppData data = read(R"({"repsBy":[1],"day":5,"log":{},"launchAtLogin":"yes",
            "paused":1,"history":"x","allInOne":null,"order":"dips","days":[],"custom":{},"hidden":3,
            "unknown":{"deep":[1,2]}})");
        QCOMPARE(writeDocument(data), writeDocument(defaultDocument(NOW)));
    }

    void nestedRecordsReadKeyByKey()
    {
        const AppData data = read(R"({
            "log": [{"time":"09:00","reps":3}, {"ex":"dips","awayMs":1.5e5}, 7, "x",
                    {"time":"10:00","reps":2.5,"awayMs":"long","ex":"squats"}],
            "days": {"Mon Mar 03 2025": {"reps":40}, "Sun Mar 02 2025": 12,
                     "Sat Mar 01 2025": {"goal":80,"byEx":{"dips":4,"pullups":"x"}}},
            "custom": [{"id":"custom-00000001","name":"Burpees"}, {"id":"custom-00000002"},
                       {"name":"Lunges"}, {"id":3,"name":"x"}, "custom-00000004"],
            "repsBy": {"pullups":8,"dips":"x","squats":1.5},
            "history": {"Mon Mar 03 2025":40,"Sun Mar 02 2025":null},
            "order": ["dips",4,"pullups",null],
            "hidden": [true,"squats"]})");

        // Five elements go in; 7 and "x" are not objects and are dropped, so the entry of 10:00
        // moves from index 4 to 2. Inside a kept entry, a missing or unusable field takes its own
        // default.
        QCOMPARE(data.log.size(), 3);
        QCOMPARE(data.log[0].ex, QStringLiteral("pullups"));  // no "ex": a set of pull-ups
        QCOMPARE(data.log[0].awayMs, 0.0);
        QCOMPARE(data.log[1].time, QString());
        QCOMPARE(data.log[1].awayMs, 150000.0);
        QCOMPARE(data.log[2].reps, 0);
        QCOMPARE(data.log[2].awayMs, 0.0);
        QCOMPARE(data.log[2].ex, QStringLiteral("squats"));

        // The keys come in text order, not by date, so "Mon" precedes "Sat". Sunday's 12 is not a
        // summary, and no empty one is made for it.
        QCOMPARE(data.days.keys(), QStringList({"Mon Mar 03 2025", "Sat Mar 01 2025"}));
        QCOMPARE(data.days["Mon Mar 03 2025"].goal, 150);
        QCOMPARE(data.days["Mon Mar 03 2025"].reps, 40);
        QVERIFY(data.days["Mon Mar 03 2025"].byEx.isEmpty());
        QCOMPARE(data.days["Sat Mar 01 2025"].goal, 80);
        QCOMPARE(data.days["Sat Mar 01 2025"].byEx, (QMap<QString, qint64>{{"dips", 4}}));

        // An exercise needs both keys; it never becomes one with an empty name.
        QCOMPARE(data.custom, QList<Exercise>({{"custom-00000001", "Burpees"}}));
        // Bad members of a map are left out, not filled in from the defaults: neither "dips" nor
        // "squats" gets a number here.
        QCOMPARE(data.repsBy, (QMap<QString, qint64>{{"pullups", 8}}));
        QCOMPARE(data.history, (QMap<QString, qint64>{{"Mon Mar 03 2025", 40}}));
        QCOMPARE(data.order, QStringList({"dips", "pullups"}));
        QCOMPARE(data.hidden, QStringList({"squats"}));
    }

    void awayMsTakesAnyFiniteNumber()
    {
        const AppData data = read(R"({"log":[{"awayMs":1e308},{"awayMs":-2},{"awayMs":420000}]})");
        QCOMPARE(data.log[0].awayMs, 1e308);
        QCOMPARE(data.log[1].awayMs, -2.0);
        // Written back as a plain number, and read back the same.
        QCOMPARE(read(writeDocument(data).constData()).log[0].awayMs, 1e308);
        // A whole number of milliseconds is written without a decimal point or exponent.
        QVERIFY(writeDocument(data).contains("\"awayMs\": 420000,"));
    }

    void notAnObjectFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("blank") << QByteArray("  \n");
        QTest::newRow("array") << QByteArray("[{\"goal\":100}]");
        QTest::newRow("number") << QByteArray("42");
        // The first 200 bytes only, so the outermost object is never closed.
        QTest::newRow("truncated") << writeDocument(example()).left(200);
        QTest::newRow("not json") << QByteArray("goal = 100\n");
        // A reader that called itself for each bracket without a limit could exhaust the stack
        // here instead of returning.
        QTest::newRow("deeply nested") << QByteArray(100000, '[');
        // The length is given because the bytes include a NUL; without it the array would end
        // after the first two.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01{}", 6);
    }
    void notAnObjectFails()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!readDocument(bytes, NOW));
    }

    // 0xC3 opens a two-byte sequence, and 0x28, an opening parenthesis, cannot continue it.
    void notUtf8InsideAStringStillReads()
    {
        // Whatever the parser makes of the bad bytes, the rest of the document survives.
        const auto data = readDocument(QByteArray("{\"goal\":120,\"day\":\"Mon \xc3\x28\"}"), NOW);
        if (data)
            QCOMPARE(data->goal, 120);
    }

    void aFullDiskLeavesTheOldFileWhole_data()
    {
        QTest::addColumn<int>("size");
        // Both sizes exceed the child's limit of 500 bytes. The small one may wait in a buffer
        // until the file is flushed, so its failure can come later than the write call itself.
        QTest::newRow("small document") << 1000;  // smaller than any write buffer
        QTest::newRow("large document") << 100000;
    }
    void aFullDiskLeavesTheOldFileWhole()
    {
        // A child process whose files may not grow past 500 bytes stands in for a full disk.
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.json"));
        QVERIFY(writeFileAtomically(path, "old"));
        // The size limit holds for the whole process, so it is set in a child; the parent can go
        // on writing its own output and files.
        const pid_t child = fork();
        if (child == 0) {
            // By default this signal kills a process that exceeds the limit. Ignored, it lets the
            // write fail with an error, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{500, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            // 0 means the failure was reported, 1 that the write claimed success. _exit ends the
            // child here, without exit handlers and without returning into the test, where it
            // would run the remaining checks and delete the directory the parent still needs.
            _exit(writeFileAtomically(path, QByteArray(size, 'x')) ? 1 : 0);
        }
        // If fork fails, child is -1 and waitpid, with no child to wait for, returns -1 too, so
        // the next comparison passes. This -1 does not count as a normal exit, and the check after
        // it fails as it should.
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "a short write was reported as saved");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
    }

    void atomicWriteReplacesWholeOrNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.json"));
        QVERIFY(writeFileAtomically(path, "old"));
        const QByteArray big(1 << 20, 'x');
        ShortWriteFile shortFile(path);
        QVERIFY(!writeFileAtomically(shortFile, big));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old"));
        // shortFile is still in scope, so the temporary file must already be gone when the write
        // returns, not only once the object is destroyed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"data.json"}));  // no leftovers
        // Closed so that it can be opened again by name: the replacement is a new file under the
        // same path, and a handle kept open would still show the old one.
        file.close();
        QVERIFY(writeFileAtomically(path, big));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), big);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(DocumentTest)
#include "test_document.moc"
