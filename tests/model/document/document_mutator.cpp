// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document_mutator.h"

namespace tarvolin::testing {

namespace {

// Bytes as they can be read in a failure message: printable ASCII as it is, the rest as \xNN.
QString shown(const QByteArray& bytes)
{
    QString text;
    for (const char c : bytes.left(60)) {
        if (c >= 0x20 && c < 0x7f && c != '\\')
            text += QLatin1Char(c);
        else
            text += QStringLiteral("\\x%1").arg(uchar(c), 2, 16, QLatin1Char('0'));
    }
    return bytes.size() > 60 ? text + QStringLiteral("...") : text;
}

// clang-format off
const QList<QByteArray> EDGE_NUMBERS = {
    "0", "-0", "-0.0", "0.000", "-0e0", "12.0", "12.5", "1.", ".5", "-.5", "-", "+1", "01", "-01", "00",
    "1e", "1e+", "1E5", "1.e5", ".e5", "1.5e3", "1e-7", "4.9e-324", "2e-324", "1e-400", "1e308",
    "1.7976931348623157e308", "1.7976931348623159e308", "1e400", "-1E+999", "9007199254740993",
    "9223372036854775807", "9223372036854775808", "9223372036854775807.0", "9223372036854775808.0",
    "9.223372036854775807e18", "-9223372036854775807", "-9223372036854775808", "-9223372036854775809",
    "-9223372036854775808.0", "-9.2233720368547758e18", "18446744073709551616",
    "123456789012345678901234567890", "0x10", "1,5", "1 2", "--1", "1e5.5", "1-2", "NaN", "Infinity",
    "-Infinity", "1.0e+2", "-12", "420000.25", "1e+2e3",
};

// No character from U+E000 to U+FFFF, escaped or not: QJsonDocument orders such keys against
// surrogate pairs inconsistently, so among duplicate keys the one it keeps is not the last but
// depends on the others; the reader keeps the last, and no file the program writes has either.
const QList<QByteArray> EDGE_STRINGS = {
    "", "\\u0041", "\\u00e9", "\\u00E9", "\\ud83d\\ude00", "\\ud800", "\\udc00", "\\ud800x", "\\udbff\\udfff",
    "\\u12", "\\u12g4", "\\U0041", "\\x", "\\/", "\\\\", "\\\"", "\\b\\f\\n\\r\\t", "\\u0000", "a\\u0000b",
    "\\", "\x01\x1f", "\t", QByteArray("a\0b", 3), "\xc3\xa9", "\xe2\x98\x83", "\xf0\x9f\x91\x8d\xf0\x9f\x8f\xbd",
    "\xf4\x8f\xbf\xbf", "\xc3", "\xc3\x28", "\xc0\x80", "\xc1\xbf", "\xe0\x80\x80", "\xe0\x9f\xbf",
    "\xed\xa0\x80", "\xed\x9f\xbf", "\xf0\x8f\xbf\xbf", "\xf4\x90\x80\x80", "\xf5\x80\x80\x80", "\xff", "\x80",
    "\xe2\x98", "\\\xc3\xa9", "\\\xff", "\\\x7f", "1e400", "-", "go\\u0061l", "d\\u0061ys", "goal", "reps",
    "byEx", "ex", "id", "name", "time", "awayMs", "log", "days", "custom-00000001", "pullups",
    "Mon Mar 03 2025", "\\\"goal\\\":1e400",
};

const QList<QByteArray> VALUES = {
    "null", "true", "false", "tru", "nul", "nulll", "falsey", "[]", "{}", "\"x\"", "\"\"", "[1,\"a\",null]",
    "{\"reps\":3,\"ex\":\"dips\"}", "{\"id\":\"x\",\"name\":\"y\"}", "{\"id\":\"x\"}", "-1", "0", "1e2",
    "[[[[]]]]", "{\"a\":{\"b\":[{}]}}", "", " ", "{\"reps\":1e400}", "[1e400]", "[,]", "[1,]", "{,}",
    "{\"a\":1,}", "{\"a\" 1}", "{\"a\":}", "{1:2}", "\"a\":1", "[\"pullups\",7,\"dips\"]",
};
// clang-format on

const QByteArray PUNCTUATION = "{}[],:\"\\ \t\n\r\x0b-+.eE0";

}  // namespace

QByteArray DocumentMutator::mutate(QByteArray bytes, Kind kind)
{
    const int times = kind == Mixed ? 1 + int(below(4)) : 1;
    for (int i = 0; i < times; ++i)
        mutateOnce(bytes, kind == Mixed ? Kind(below(Mixed)) : kind);
    return bytes;
}

void DocumentMutator::mutateOnce(QByteArray& bytes, Kind kind)
{
    if (bytes.isEmpty())
        return punctuate(bytes);
    switch (kind) {
    case ByteFlips: return flipByte(bytes);
    case Cuts: return cut(bytes);
    case Punctuation: return punctuate(bytes);
    case EdgeNumbers: return replaceNumber(bytes);
    case EdgeStrings: return replaceString(bytes);
    case ValueSwaps: return swapValue(bytes);
    case LineCopies: return copyLines(bytes);
    case Mixed: return;
    }
}

void DocumentMutator::flipByte(QByteArray& bytes)
{
    const qsizetype at = below(bytes.size());
    const char to = below(2) ? char(below(256)) : char(bytes.at(at) ^ (1 << below(8)));
    replace(bytes, {at, at + 1}, QByteArray(1, to));
}

void DocumentMutator::cut(QByteArray& bytes)
{
    // The last bytes most often: a number, a literal or a string ending the text.
    const qsizetype at = below(2) ? bytes.size() - 1 - below(qMin<qsizetype>(bytes.size(), 24)) : below(bytes.size());
    if (below(2)) {
        log_ << QStringLiteral("cut at %1 of %2").arg(at).arg(bytes.size());
        bytes.truncate(at);
    } else {
        replace(bytes, {at, qMin(bytes.size(), at + 1 + below(4))}, {});
    }
}

void DocumentMutator::punctuate(QByteArray& bytes)
{
    const qsizetype at = below(bytes.size() + 1);
    const QByteArray what =
        below(20) == 0 ? QByteArray("\xef\xbb\xbf") : QByteArray(1, PUNCTUATION.at(below(PUNCTUATION.size())));
    replace(bytes, {at, at}, what);
}

void DocumentMutator::replaceNumber(QByteArray& bytes)
{
    const QList<Span> spans = numbers(bytes);
    if (!spans.isEmpty())
        replace(bytes, pick(spans), pick(EDGE_NUMBERS));
}

void DocumentMutator::replaceString(QByteArray& bytes)
{
    const QList<Span> spans = strings(bytes);
    if (spans.isEmpty())
        return;
    const Span string = pick(spans);
    // Inside the quotes, either the whole content or just a place in it.
    const qsizetype at = string.from + 1 + below(string.to - string.from - 1);
    replace(bytes, below(2) ? Span{string.from + 1, string.to - 1} : Span{at, at}, pick(EDGE_STRINGS));
}

void DocumentMutator::swapValue(QByteArray& bytes)
{
    QList<Span> spans = numbers(bytes) + strings(bytes);
    if (spans.isEmpty())
        return;
    QByteArray with = pick(VALUES);
    if (below(8) == 0) {
        // QJsonDocument's limit is 1024 arrays and objects, the document's own included.
        const qsizetype depth = 1016 + below(12);
        with = QByteArray(depth, '[') + QByteArray(depth, ']');
    }
    replace(bytes, pick(spans), with);
}

void DocumentMutator::copyLines(QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    const qsizetype from = below(lines.size());
    QList<QByteArray> copied = lines.mid(from, 1 + below(3));
    // Mostly right after the originals, so that a key comes twice in its object, and often with
    // another value, so that which of the two counts shows.
    const qsizetype choice = below(4);
    const qsizetype to = choice < 2 ? from + copied.size() : choice == 2 ? from : below(lines.size() + 1);
    if (below(4) != 0) {
        // The one that comes last: the copy, or the original when the copy goes before it.
        log_ << QStringLiteral("in line %1 or its copy, whichever comes last:").arg(from);
        swapValue(to <= from ? lines[from] : copied.first());
    }
    for (qsizetype i = 0; i < copied.size(); ++i)
        lines.insert(to + i, copied.at(i));
    log_ << QStringLiteral("copied %1 lines from line %2 to line %3").arg(copied.size()).arg(from).arg(to);
    bytes = lines.join('\n');
}

void DocumentMutator::replace(QByteArray& bytes, Span span, const QByteArray& with)
{
    log_ << QStringLiteral("at %1 \"%2\" -> \"%3\"")
                .arg(span.from)
                .arg(shown(bytes.mid(span.from, span.to - span.from)), shown(with));
    bytes.replace(span.from, span.to - span.from, with);
}

QList<DocumentMutator::Span> DocumentMutator::numbers(const QByteArray& bytes)
{
    QList<Span> spans;
    const Span none{-1, -1};
    Span number = none;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        const bool numeric = QByteArrayView("+-.eE0123456789").contains(c);
        if (number.from >= 0 && !numeric) {
            spans.append({number.from, i});
            number = none;
        }
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (number.from < 0 && (c == '-' || (c >= '0' && c <= '9'))) {
            number.from = i;
        }
    }
    if (number.from >= 0)
        spans.append({number.from, bytes.size()});
    return spans;
}

QList<DocumentMutator::Span> DocumentMutator::strings(const QByteArray& bytes)
{
    QList<Span> spans;
    qsizetype from = -1;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (from < 0) {
            if (c == '"')
                from = i;
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            spans.append({from, i + 1});
            from = -1;
        }
    }
    return spans;
}

}  // namespace tarvolin::testing
