// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The document is read by hand for speed; the reader it replaced, which went through
// QJsonDocument, is the yardstick: for any bytes at all, the same document and the same verdict
// on whether the file must be kept aside.
#include "document_mutator.h"
#include "model/fixture.h"
#include "qt_document_reader.h"

#include <QJsonDocument>
#include <QTest>

#include <bit>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// A fixed clock handed to both readers, so a default or a date that hangs on the current time
// cannot differ between the two calls or from one run to the next.
const QDateTime NOW = local(2025, 3, 4, 9, 30);

QString exact(const QString& text)
{
    // A null QString compares equal to an empty one, so it needs a spelling of its own, without
    // quotes, for the comparison of lines to tell them apart.
    if (text.isNull())
        return QStringLiteral("<null>");
    QString shown = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            shown += c;
        else
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return shown + QLatin1Char('"');
}

// Seventeen significant digits are enough to tell any two finite doubles apart; the bit pattern
// beside them settles the sign of zero, 8000000000000000 for -0.0 against sixteen zeros for 0.0.
QString exact(double value)
{
    return QStringLiteral("%1 (%2)")
        .arg(value, 0, 'g', 17)
        .arg(std::bit_cast<quint64>(value), 16, 16, QLatin1Char('0'));
}

// QMap iterates in key order, so the order in which a reader inserted the entries leaves no trace
// here.
QString exact(const QMap<QString, qint64>& map)
{
    QStringList entries;
    for (auto it = map.begin(); it != map.end(); ++it)
        entries << exact(it.key()) + QLatin1Char('=') + QString::number(it.value());
    return entries.join(QLatin1Char(' '));
}

// List order is kept, so the same names in another order count as a difference.
QString exact(const QStringList& list)
{
    QStringList entries;
    for (const QString& text : list)
        entries << exact(text);
    return entries.join(QLatin1Char(' '));
}

// Every field on a line of its own, strings and doubles exactly as held (a null string apart
// from an empty one, -0 apart from 0): equal lines, equal documents.
QStringList lines(const AppData& data)
{
    // These seven lines come first in any document, so the scalar fields, maps and lists line up
    // by index whatever the lengths of the log, days and custom that follow.
    QStringList lines{
        QStringLiteral("idleMin %1 goal %2 next %3").arg(data.idleMin).arg(data.goal).arg(data.next),
        QStringLiteral("day ") + exact(data.day),
        QStringLiteral("launchAtLogin %1 paused %2 allInOne %3")
            .arg(data.launchAtLogin)
            .arg(data.paused)
            .arg(data.allInOne),
        QStringLiteral("repsBy ") + exact(data.repsBy),
        QStringLiteral("history ") + exact(data.history),
        QStringLiteral("order ") + exact(data.order),
        QStringLiteral("hidden ") + exact(data.hidden),
    };
    // One line per entry, in the order held. awayMs goes through the double overload of exact, so
    // a difference in its last bit shows.
    for (const LogEntry& entry : data.log)
        lines << QStringLiteral("log %1 %2 %3 %4")
                     .arg(exact(entry.time), exact(entry.awayMs))
                     .arg(entry.reps)
                     .arg(exact(entry.ex));
    for (auto it = data.days.begin(); it != data.days.end(); ++it)
        lines << QStringLiteral("day %1: %2 %3 %4 %5 %6")
                     .arg(exact(it.key()))
                     .arg(it->reps)
                     .arg(it->goal)
                     .arg(it->breaks)
                     .arg(it->skips)
                     .arg(exact(it->byEx));
    // Both texts go into one arg call, which fills the markers in a single pass: a "%2" inside an
    // id is left as text.
    for (const Exercise& exercise : data.custom)
        lines << QStringLiteral("custom %1 %2").arg(exact(exercise.id), exact(exercise.name));
    return lines;
}

// What the two readers make differently of `bytes`, or nothing when they agree.
QString disagreement(const QByteArray& bytes)
{
    bool qtWellFormed = false;
    bool wellFormed = false;
    // Both calls get the same bytes and the same NOW. The verdict comes back through the pointer,
    // apart from the document, and is compared first, so a difference in it is reported even when
    // neither reader returns a document.
    const std::optional<AppData> qt = readDocumentWithQt(bytes, NOW, &qtWellFormed);
    const std::optional<AppData> read = readDocument(bytes, NOW, &wellFormed);
    if (wellFormed != qtWellFormed)
        return QStringLiteral("well-formed: %1 through Qt, %2 now").arg(qtWellFormed).arg(wellFormed);
    if (read.has_value() != qt.has_value())
        return QStringLiteral("readable: %1 through Qt, %2 now").arg(qt.has_value()).arg(read.has_value());
    // The check above has shown that both have a document or neither has, so testing one is enough
    // before both are dereferenced below.
    if (!qt)
        return {};
    const QStringList expected = lines(*qt);
    const QStringList actual = lines(*read);
    // Runs to the longer list. Past its end, value() gives an empty string, and since no line made
    // by lines() is empty, an entry that one reader lacks is reported as a difference.
    for (qsizetype i = 0; i < qMax(expected.size(), actual.size()); ++i) {
        if (expected.value(i) != actual.value(i))
            return QStringLiteral("through Qt: %1\nnow: %2").arg(expected.value(i), actual.value(i));
    }
    return {};
}

// `days` closed days before today, a busy today, exercises of the user's own with names in any
// script, and the odd values a hand edit leaves: what a faithful user's file looks like.
AppData realistic(int days)
{
    const QStringList exercises = {"pullups", "pressups", "dips", "custom-00000001", "custom-00000002"};
    AppData data = exampleDocument(NOW);
    data.custom = {{"custom-00000001", QStringLiteral("Kettlebell swings ☃ 👍🏽")},
                   {"custom-00000002", QStringLiteral("Ü \"q\" \\ \n\t\u0001 ") + QChar(0xD800) + QStringLiteral("x")}};
    data.order = exercises;
    data.hidden = {"squats"};
    data.repsBy.insert("custom-00000001", 12);
    data.repsBy.insert("custom-00000002", -3);
    // Counting starts at 1, so the loop adds days before NOW and leaves today as the example
    // document has it.
    for (int i = 1; i <= days; ++i) {
        const QString day = dayString(NOW.date().addDays(-i));
        // i % 3 * 10 groups as (i % 3) * 10, so the second value runs 160, 170, 150 and round
        // again.
        DaySummary summary{0, 150 + i % 3 * 10, 9, 2, {}};
        // The counts vary with both day and exercise, which makes a value filed under the wrong
        // key visible. For i = 1 they are 21, 22, 23, 24 and 25, and reps gains their sum, 115.
        for (int e = 0; e < exercises.size(); ++e) {
            summary.byEx.insert(exercises.at(e), 20 + (i + e) % 17);
            summary.reps += 20 + (i + e) % 17;
        }
        // Must follow the inner loop: history holds the same total as the summary, and that is
        // complete once the exercises are added.
        data.history.insert(day, summary.reps);
        data.days.insert(day, summary);
    }
    data.history.insert(QStringLiteral("Ärger"), -1);
    // Four hours of entries, ten minutes apart. For i = 7 that is "9:10", 427001.75 ms, 12 reps
    // and "dips". The minute is padded to two digits but the hour is not, and each fifth entry,
    // from the first on, has 0 reps.
    for (int i = 0; i < 24; ++i)
        data.log.append(LogEntry{QStringLiteral("%1:%2").arg(8 + i / 6).arg(i % 6 * 10, 2, 10, QLatin1Char('0')),
                                 420000.0 + i * 1000.25, i % 5 ? 12 : 0, exercises.at(i % exercises.size())});
    // Extremes in one entry: a double far beyond any 64-bit integer, the largest qint64, and a
    // null string for the exercise.
    data.log.append({QStringLiteral("23:59"), 1e300, 9223372036854775807LL, QString()});
    return data;
}

// Goes through Qt's own parser and writer, so the input has to be JSON that Qt accepts; otherwise
// there is no document to write out again.
QByteArray compact(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).toJson(QJsonDocument::Compact);
}

}  // namespace

// Lets QTest store a Kind in a data column and fetch it again. The macro has to stand outside any
// namespace and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(tarvolin::testing::DocumentMutator::Kind)

class DocumentReaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row added here.
    void readsDocumentsAsQtDid_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Built once and shared by four rows, so they differ in layout or prefix but not in
        // content.
        const QByteArray year = writeDocument(realistic(365));
        QTest::newRow("default") << writeDocument(defaultDocument(NOW));
        QTest::newRow("example") << writeDocument(exampleDocument(NOW));
        QTest::newRow("a year") << year;
        QTest::newRow("ten years") << writeDocument(realistic(3650));
        QTest::newRow("a year on one line") << compact(year);
        // replace() changes the array it is called on, so it works on a copy and leaves year as it
        // was for the next row.
        QTest::newRow("a year with tabs and CRLF") << QByteArray(year).replace("    ", "\t").replace("\n", "\r\n");
        QTest::newRow("a year with a byte order mark") << "\xef\xbb\xbf" + year;
    }
    void readsDocumentsAsQtDid()
    {
        // The variable's name and type must match the column added in the data function, or the
        // fetch fails at run time.
        QFETCH(QByteArray, bytes);
        const QString difference = disagreement(bytes);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void readsEdgeCasesAsQtDid_data();
    void readsEdgeCasesAsQtDid()
    {
        QFETCH(QByteArray, bytes);
        const QString difference = disagreement(bytes);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    void readsDamagedDocumentsAsQtDid_data()
    {
        // The column holds a kind of damage, not bytes: the test slot makes its 500 inputs per
        // kind itself, which keeps the row list short.
        QTest::addColumn<DocumentMutator::Kind>("kind");
        QTest::newRow("byte flips") << DocumentMutator::ByteFlips;
        QTest::newRow("cuts") << DocumentMutator::Cuts;
        QTest::newRow("punctuation") << DocumentMutator::Punctuation;
        QTest::newRow("edge numbers") << DocumentMutator::EdgeNumbers;
        QTest::newRow("edge strings") << DocumentMutator::EdgeStrings;
        QTest::newRow("value swaps") << DocumentMutator::ValueSwaps;
        QTest::newRow("line copies") << DocumentMutator::LineCopies;
        QTest::newRow("mixed") << DocumentMutator::Mixed;
    }
    void readsDamagedDocumentsAsQtDid()
    {
        QFETCH(DocumentMutator::Kind, kind);
        // Twelve days are enough to have each part of the document present while the text stays
        // short, as it is mutated and read by both readers 500 times for each kind.
        AppData data = realistic(12);
        const QList<QByteArray> originals = {writeDocument(data), compact(writeDocument(data))};
        // Each kind has a block of a million seeds, so the kinds never share one: kind 3 at i = 7
        // gives 3000007. A million is even, so the seed's parity is that of i and tells which
        // layout was used.
        for (quint64 i = 0; i < 500; ++i) {
            // The seed alone gives the case: rerun one by starting the loop there.
            const quint64 seed = quint64(kind) * 1000000 + i;
            // A new mutator for each case, so that a case does not depend on the ones run before
            // it.
            DocumentMutator mutator(seed);
            // Even cases damage the indented text and odd ones the compact text, where the same
            // damage falls among different neighbours.
            const QByteArray bytes = mutator.mutate(originals.at(i % 2), kind);
            const QString difference = disagreement(bytes);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("seed %1, %2 document: %3\n%4")
                                    .arg(seed)
                                    .arg(i % 2 ? "compact" : "indented", mutator.log(), difference)));
        }
    }
};

void DocumentReaderTest::readsEdgeCasesAsQtDid_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A plain literal turns into a QByteArray that ends at its first nul byte, so rows with a nul
    // inside must build the array with an explicit length.
    const auto row = [](const char* name, const QByteArray& bytes) { QTest::newRow(name) << bytes; };
    // The outer object is a level too, so depth 1023 opens 1024 levels in all. The goal after the
    // nested value shows whether reading went on properly once all of them were closed.
    const auto nested = [](int depth, const char* open, const char* close) {
        return "{\"x\":" + QByteArray(open).repeated(depth) + "1" + QByteArray(close).repeated(depth) + ",\"goal\":7}";
    };

    row("empty", "");
    row("spaces only", " \t\r\n");
    // The bytes ef bb bf are U+FEFF in UTF-8. This row and the four after it place the mark before
    // content, alone, before an empty object, doubled, and behind a space.
    row("byte order mark", "\xef\xbb\xbf{\"goal\":7}");
    row("byte order mark alone", "\xef\xbb\xbf");
    row("byte order mark and braces", "\xef\xbb\xbf{}");
    row("two byte order marks", "\xef\xbb\xbf\xef\xbb\xbf{}");
    row("byte order mark after a space", " \xef\xbb\xbf{}");
    // JSON takes space, tab, line feed and carriage return as white space, not vertical tab or
    // form feed. The space before the 7 also ends the hex escape, which would otherwise take in
    // the digit.
    row("vertical tab", "{\"goal\":\x0b 7}");
    row("form feed first", "\x0c{}");
    row("spaces after", "{\"goal\":7} \r\n\t");
    row("letters after", "{\"goal\":7}x");
    // The length 3 counts the two braces and the nul, which a conversion from the bare literal
    // would drop.
    row("nul after", QByteArray("{}\0", 3));
    row("two objects", "{}{}");
    row("array", "[{\"goal\":7}]");
    row("empty array", "[ ]");
    row("array with a number past a double", "[1e400]");
    row("array with a malformed number", "[01]");
    row("string alone", "\"x\"");
    row("number alone", "7");
    row("comma before the brace", "{\"goal\":7,}");
    row("comma before the bracket", R"({"order":["dips",]})");
    row("comma first", "{,\"goal\":7}");
    row("comma alone in an array", R"({"order":[,]})");
    row("no colon", "{\"goal\" 7}");
    row("no value", "{\"goal\":}");
    row("no value at the end", "{\"goal\":");
    row("no comma", "{\"goal\":7 \"next\":1}");
    row("empty key", "{\"\":7,\"goal\":8}");
    row("unquoted key", "{goal:7}");
    row("single quotes", "{'goal':7}");
    row("comment", "{\"goal\":7 /* x */}");
    row("unclosed object", "{\"goal\":7 ");
    row("unclosed inner object", "{\"days\":{}");
    row("mismatched brackets", R"({"order":["dips"}})");

    row("literals", R"({"paused":true,"allInOne":true,"launchAtLogin":false,"x":null})");
    row("literal cut short", "{\"paused\":tru}");
    row("literal run on", "{\"paused\":truex}");
    row("literal in capitals", "{\"paused\":True}");
    row("false cut short", "{\"paused\":fals}");
    // The text stops right after the last letter of the word, so looking for what follows it must
    // first check for the end.
    row("null ends the text", "{\"x\":null");
    row("true ends the text", "{\"x\":true");

    // JSON wants digits on both sides of the point. The -0.0 under awayMs is compared bit for bit,
    // and 4.9e-324 is the smallest double above zero.
    row("numbers Qt takes loosely", R"({"goal":1.,"idleMin":.5,"next":-0.0,"log":[{"awayMs":-0.0,"reps":1e2},)"
                                    R"({"awayMs":-.5e1},{"awayMs":4.9e-324,"reps":1.e1}]})");
    row("number ends the text", "{\"goal\":7");
    row("lone minus", "{\"goal\":-,\"idleMin\":7}");
    // The good idleMin after the malformed number shows how much of the document each reader keeps
    // past the bad value.
    row("leading zero", "{\"goal\":012,\"idleMin\":7}");
    row("plus sign", "{\"goal\":+1}");
    row("exponent without digits", "{\"goal\":1e,\"idleMin\":7}");
    row("hexadecimal", "{\"goal\":0x10}");
    row("infinity", "{\"goal\":Infinity}");
    // The largest double is about 1.8e308, so 1e400 has no finite value. Here it sits under a key
    // the document does not use, where a reader that skips unknown values could miss it.
    row("past a double, unknown key", R"({"x":[1e400,{"y":-1e400}],"goal":7})");
    row("past a double, and a comma too many", "{\"goal\":1e400,}");
    // Both numbers round to zero: 2e-324 is less than half the smallest double above zero, about
    // 4.94e-324.
    row("below a double", R"({"log":[{"awayMs":1e-400,"reps":2e-324}],"goal":7})");
    row("past a double, in strings", R"({"day":"-1e400","goal":-1e400})");
    // Anything that looks for numbers outside strings has to step over \" here; taking it for the
    // closing quote would leave it out of step for the rest of the text.
    row("past a double, after an escaped quote", R"({"day":"\"","goal":1e999})");
    // The opposite case: the two backslashes are one escaped backslash, so the quote after them
    // does close the string and 1e999 is a number outside it.
    row("past a double, after an escaped backslash", R"({"day":"a\\","goal":1e999})");
    row("integer edges", R"({"goal":9223372036854775807,"idleMin":-9223372036854775807,"next":-9223372036854775808})");
    // One past each end of qint64, then 2^64, which is too large even for an unsigned 64-bit
    // integer.
    row("integers past the edges",
        R"({"goal":9223372036854775808,"idleMin":-9223372036854775809,"next":18446744073709551616})");
    // The first is the largest double below 2^63 and the second exactly -2^63, so both fit a
    // qint64. The third, read as a double, rounds up to 2^63 and no longer fits.
    row("whole doubles at the edges", R"({"goal":9.2233720368547748e18,"idleMin":-9.223372036854775808e18,)"
                                      R"("next":9223372036854775807.0})");
    // 9007199254740993 is 2^53 + 1, which no double holds; it rounds to 9007199254740992. The row
    // checks that whole numbers turn into the same double by both routes.
    row("awayMs at the edges", R"({"log":[{"awayMs":9223372036854775807},{"awayMs":9007199254740993},)"
                               R"({"awayMs":1.7976931348623157e308},{"awayMs":-9223372036854775809},{"awayMs":0.1}]})");

    row("escapes", R"({"day":"\"\\\/\b\f\n\r\t\u0041\u00e9\u00E9"})");
    row("unknown escapes", R"({"day":"\x\q\'\U0041"})");
    row("escaped high byte", "{\"day\":\"\\\xff\"}");
    row("escaped UTF-8 lead byte", "{\"day\":\"\\\xc3\xa9\"}");
    row("surrogate pair", R"({"day":"\ud83d\ude00","x":"\uD83D\uDE00"})");
    // A high surrogate followed by a space, a low one with none before it, and a high one right
    // before the closing quote: three ways a pair can fail to form.
    row("lone surrogates", R"({"day":"\ud800 \udc00 \udbff","hidden":["\udfff"]})");
    row("short unicode escape", R"({"day":"\u12"})");
    row("unicode escape ends the text", "{\"day\":\"\\u12");
    row("not hex", R"({"day":"\u12g4"})");
    row("escaped nul", R"({"day":"a\u0000b"})");
    row("raw control characters", "{\"day\":\"\x01\x1f\t\n\x7f\"}");
    // The length 13 carries the text past the raw nul inside the string to the closing brace.
    row("raw nul", QByteArray("{\"day\":\"a\0b\"}", 13));
    row("backslash ends the text", "{\"day\":\"\\");
    row("string ends the text", "{\"day\":\"x\"");
    row("unterminated string", "{\"day\":\"x}");
    // Two-, three- and four-byte sequences, ending with U+10FFFF, the highest code point, and
    // U+FFFE, a noncharacter that is still valid UTF-8.
    row("UTF-8", "{\"day\":\"\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd \xf4\x8f\xbf\xbf \xef\xbf\xbe\"}");
    // A byte-order mark opening a string: Qt drops it from a string without escapes, and keeps it
    // when written as \ufeff or in a string with escapes.
    row("byte order mark opening strings",
        "{\"day\":\"\xef\xbb\xbfx\",\"custom\":[{\"id\":\"c\",\"name\":\"\xef\xbb\xbfPlank\"}],"
        "\"hidden\":[\"\\ufeffPlank\",\"\xef\xbb\xbf\\n\"],\"\xef\xbb\xbfgoal\":7}");
    row("UTF-8 and escapes", "{\"day\":\"\xc3\xa9\\n\xf0\x9f\x98\x80\\u00e9\"}");
    // UTF-8 allows the shortest form alone, so c0 80 is not a second spelling of the nul. The next
    // two rows stretch it to three and four bytes.
    row("overlong two bytes", "{\"day\":\"\xc0\x80\"}");
    row("overlong three bytes", "{\"day\":\"\xe0\x80\x80\"}");
    row("overlong four bytes", "{\"day\":\"\xf0\x80\x80\x80\"}");
    // These bytes would decode to U+D800, which UTF-8 excludes, and f4 90 80 80 in the next row to
    // U+110000, one past the last code point.
    row("encoded surrogate", "{\"day\":\"\xed\xa0\x80\"}");
    row("past U+10FFFF", "{\"day\":\"\xf4\x90\x80\x80\"}");
    row("lead byte F5", "{\"day\":\"\xf5\x80\x80\x80\"}");
    row("stray continuation byte", "{\"day\":\"\x80\"}");
    // The closing quote stands where the third byte of the sequence should be, so a decoder that
    // trusts the lead byte's length would swallow it.
    row("sequence cut short", "{\"day\":\"\xe2\x98\"}");
    row("sequence cut by the end", "{\"day\":\"\xe2\x98");
    row("bad UTF-8 outside strings", "{\"goal\":7,\xff}");
    row("bad UTF-8 with escapes", "{\"day\":\"\\n\xff\xe2\x98\\u00e9\",\"hidden\":[\"\\t\xc0\"]}");
    row("bad UTF-8 after a byte order mark",
        "{\"day\":\"\xef\xbb\xbf\xff\",\"hidden\":[\"\xef\xbb\xff\",\"\xef\xbb\xbf\\n\xff\"]}");
    row("bad UTF-8 in a key", "{\"go\xffl\":7,\"\xff\":8,\"goal\":9}");

    // Once a value needs mending, every value is read as mended, those before it too: "1." and
    // ".5", which Qt reads, then read as null.
    row("a loose number, then one past a double", R"({"goal":1.,"next":2,"idleMin":1e400})");
    // The same faults in the other order, to show that the outcome does not hang on which is met
    // first.
    row("one past a double, then a loose number", R"({"idleMin":1e400,"next":2,"goal":1.})");
    row("a loose number, then a word", R"({"goal":.5,"order":["dips",1.e1,"squats"],"paused":yes})");
    // Both loose numbers come after the word that needs mending, one of them inside a record, so
    // the change in how they read must reach forward as well as back.
    row("loose numbers after the last value mended", R"({"paused":yes,"log":[{"reps":1.,"awayMs":-.5}],"goal":2.})");
    row("a loose number, then bad UTF-8", "{\"goal\":1.,\"day\":\"x\xff\"}");
    row("bad UTF-8, then a loose number", "{\"day\":\"x\xff\",\"goal\":1.}");
    row("a loose number, bad UTF-8 and a word", "{\"next\":1,\"goal\":1.,\"day\":\"x\xff\",\"idleMin\":NaN}");
    row("an escaped high byte alone", "{\"day\":\"\\\xff\",\"goal\":7}");
    row("an escaped high byte, then a number past a double", "{\"day\":\"\\\xff\",\"goal\":1e400}");
    row("a number past a double, then an escaped high byte", "{\"goal\":1e400,\"day\":\"\\\xff\"}");
    row("an escaped high byte, then bad UTF-8", "{\"day\":\"\\\xff\",\"hidden\":[\"\xff\"]}");
    row("a loose number in an array document, then a word", "[1.,{\"goal\":x}]");
    row("a number past a double ends the text", "{\"goal\":1e400");
    row("a word ends the text", "{\"goal\":x");

    row("escaped keys", R"({"go\u0061l":7,"d\u0061y":"x","\u0068idden":["dips"]})");
    // Matching the key up to a nul would take this for "goal"; its full length must count.
    row("key with a nul", R"({"goal\u0000":7})");
    // The a is written \x61 because a plain a is a hex digit and would be taken into the escape
    // before it. The key is "gœal", one letter away from a known one.
    row("key in UTF-8", "{\"g\xc5\x93\x61l\":7}");
    // A wrong type first, then a good value. The next row turns the order round: a reader that
    // fills fields as it goes would keep the first goal, 7, unless the bad one after it undid
    // that.
    row("every key given twice, last good", R"({"idleMin":"x","idleMin":7,"repsBy":[],"repsBy":{"dips":1},
        "goal":"x","goal":7,"next":"x","next":2,"day":1,"day":"x","log":{},"log":[],"launchAtLogin":0,
        "launchAtLogin":false,"paused":0,"paused":true,"history":[],"history":{"a":1},"allInOne":0,"allInOne":true,
        "order":{},"order":["dips"],"days":[],"days":{"a":{}},"custom":{},"custom":[],"hidden":{},"hidden":["dips"]})");
    row("every key given twice, last bad", R"({"idleMin":7,"idleMin":"x","repsBy":{"dips":1},"repsBy":[],
        "goal":7,"goal":"x","next":2,"next":"x","day":"x","day":1,"log":[],"log":{},"launchAtLogin":false,
        "launchAtLogin":0,"paused":true,"paused":0,"history":{"a":1},"history":[],"allInOne":true,"allInOne":0,
        "order":["dips"],"order":{},"days":{"a":{}},"days":[],"custom":[],"custom":{},"hidden":["dips"],"hidden":{}})");
    row("key given twice, once escaped", R"({"goal":7,"go\u0061l":8})");
    row("map key given twice, last good", R"({"history":{"a":1,"b":2,"a":3},"repsBy":{"dips":"x","dips":4}})");
    row("map key given twice, last bad", R"({"history":{"a":1,"b":2,"a":"x"}})");
    row("map key given twice, once escaped", R"({"repsBy":{"dips":3,"d\u0069ps":"x","squats":4}})");
    // The second "Mon" is a number, not a record, so what becomes of the first one's reps is put
    // to the test.
    row("day given twice", R"({"days":{"Mon":{"reps":1},"Tue":{},"Mon":7}})");
    row("record keys given twice, last good", R"({"days":{"Mon":{"reps":"x","reps":5,"goal":"x","goal":80,
        "breaks":"x","breaks":3,"skips":"x","skips":1,"byEx":[],"byEx":{"a":1}}},
        "log":[{"time":1,"time":"09:00","awayMs":"x","awayMs":2,"reps":"x","reps":3,"ex":1,"ex":"dips"}],
        "custom":[{"id":1,"id":"a","name":1,"name":"b"}]})");
    row("record keys given twice, last bad", R"({"days":{"Mon":{"reps":5,"reps":"x","goal":80,"goal":"x",
        "breaks":3,"breaks":"x","skips":1,"skips":"x","byEx":{"a":1},"byEx":[]}},
        "log":[{"time":"09:00","time":1,"awayMs":2,"awayMs":"x","reps":3,"reps":"x","ex":"dips","ex":1}],
        "custom":[{"id":"a","name":"b","id":7},{"id":"c","name":"d","name":8}]})");
    // Ordered by UTF-16 unit, the keys run "", Z, a, b, c, é and the emoji; the text gives them in
    // another order, so a reader that relies on sorted input would go wrong.
    row("map keys out of order", R"({"history":{"b":1,"a":2,"c":3,"\u00e9":4,"\ud83d\ude00":5,"Z":6,"":7}})");
    // Raw bytes and escaped pair both spell U+1F600, so this is one key given twice.
    row("emoji keys, raw and escaped", "{\"history\":{\"\xf0\x9f\x98\x80\":1,\"\\ud83d\\ude00\":2}}");

    row("every key of the wrong type", R"({"idleMin":"5","repsBy":[1],"goal":true,"next":{},"day":5,"log":{},
        "launchAtLogin":"yes","paused":1,"history":"x","allInOne":null,"order":"dips","days":[],"custom":{},
        "hidden":3,"unknown":{"deep":[1,2]}})");
    // Records with fields missing, of the wrong type or unknown, among elements that are not
    // records at all. The fractions 2.5 and 1.5 stand where whole counts are expected.
    row("records of the wrong types", R"({
        "log": [{"time":"09:00","reps":3}, {"ex":"dips","awayMs":1.5e5}, 7, "x", [], null,
                {"time":"10:00","reps":2.5,"awayMs":"long","ex":"squats","extra":[{}]}],
        "days": {"Mon": {"reps":40,"byEx":[]}, "Sun": 12, "Sat": {"goal":80,"byEx":{"dips":4,"pullups":"x"}}},
        "custom": [{"id":"custom-00000001","name":"Burpees"}, {"id":"custom-00000002"},
                   {"name":"Lunges"}, {"id":3,"name":"x"}, "custom-00000004", []],
        "repsBy": {"pullups":8,"dips":"x","squats":1.5}, "history": {"Mon":40,"Sun":null},
        "order": ["dips",4,"pullups",null,[],{}], "hidden": [true,"squats"]})");

    row("nested to the limit", nested(1023, "[", "]"));
    row("nested past the limit", nested(1024, "[", "]"));
    row("objects nested to the limit", nested(1023, "{\"a\":", "}"));
    row("objects nested past the limit", nested(1024, "{\"a\":", "}"));
    // Here the nesting sits under a key the reader uses, so the depth must be counted there as
    // well as in values it skips.
    row("nested to the limit in the log", "{\"log\":" + QByteArray(1023, '[') + QByteArray(1023, ']') + "}");
    row("nested past the limit in the log", "{\"log\":" + QByteArray(1024, '[') + QByteArray(1024, ']') + "}");
    // Nothing is ever closed: a reader that recursed once per bracket with no limit on depth could
    // run out of stack here.
    row("only brackets", QByteArray(100000, '['));
}

// The test needs no display, so the main function starts a core application without a GUI. The
// include after it brings in moc's output, needed because the Q_OBJECT class is defined in this
// source and not in a header.
QTEST_GUILESS_MAIN(DocumentReaderTest)
#include "test_document_reader.moc"
