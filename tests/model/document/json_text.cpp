// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "json_text.h"

#include <QByteArrayView>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>

namespace tarvolin::testing {

namespace {

// A number as JSON writes it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(QByteArrayView token)
{
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < token.size() && token.at(i) >= '0' && token.at(i) <= '9')
            ++i;
        return i - from;
    };
    if (i < token.size() && token.at(i) == '-')
        ++i;
    const qsizetype whole = i;
    const qsizetype count = digits();
    if (count == 0 || (count > 1 && token.at(whole) == '0'))
        return false;
    if (i < token.size() && token.at(i) == '.') {
        ++i;
        if (digits() == 0)
            return false;
    }
    if (i < token.size() && (token.at(i) == 'e' || token.at(i) == 'E')) {
        ++i;
        if (i < token.size() && (token.at(i) == '+' || token.at(i) == '-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    return i == token.size();
}

// After a backslash in a string: one of the escapes JSON has.
bool isJsonEscape(QByteArrayView rest)
{
    if (rest.isEmpty())
        return false;
    if (rest.front() != 'u')
        return QByteArrayView("\"\\/bfnrt").contains(rest.front());
    const auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    return rest.size() >= 5 && std::all_of(rest.begin() + 1, rest.begin() + 5, hex);
}

// Outside strings, what may make up a number or a word such as true.
bool isBare(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+' ||
           c == '.' || c == '_';
}

}  // namespace

// Walks the text string by string and bare value by bare value, and says whether each is
// written as JSON allows. Qt's parser takes a few that JSON does not ("1.", ".5", an escape like
// "\q", which it reads as "q", a raw control character inside a string), so a file it reads is
// not always one we may replace unseen.
// With `out`, the text is also copied there with every bare value Qt's parser would give up on (a
// malformed number, one beyond the range of a double, NaN, any other word) written as null, so
// that only its own key falls back to the default.
bool checkText(const QByteArray& bytes, QByteArray* out)
{
    bool wellFormed = true;
    bool inString = false;
    qsizetype copied = 0;  // what comes before is in `out` already
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes.at(i);
        if (inString) {
            if (c == '\\') {
                wellFormed = wellFormed && isJsonEscape(QByteArrayView(bytes).sliced(i + 1));
                i = std::min(i + 2, bytes.size());
                continue;
            }
            wellFormed = wellFormed && static_cast<unsigned char>(c) >= 0x20;
            inString = c != '"';
            ++i;
        } else if (isBare(c)) {
            qsizetype end = i + 1;
            while (end < bytes.size() && isBare(bytes.at(end)))
                ++end;
            const QByteArray token = bytes.mid(i, end - i);
            const bool word = token == "true" || token == "false" || token == "null";
            const bool grammatical = word || isJsonNumber(token);
            wellFormed = wellFormed && grammatical;
            bool ok = word;
            if (out && !word) {
                const double value = token.toDouble(&ok);
                ok = ok && grammatical && std::isfinite(value);
            }
            if (out && !ok) {
                out->append(bytes.constData() + copied, i - copied).append("null");
                copied = end;
            }
            i = end;
        } else {
            inString = c == '"';
            ++i;
        }
    }
    if (out)
        out->append(bytes.constData() + copied, bytes.size() - copied);
    return wellFormed;
}

// Qt's parser gives up on the whole document for one byte that is not UTF-8 inside a string.
// Each such byte becomes U+FFFD, which mars that string alone.
QByteArray replaceInvalidUtf8(const QByteArray& bytes, bool& valid)
{
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decode(bytes);
    valid = !decode.hasError();
    return valid ? bytes : text.toUtf8();
}

bool parseWithRepairs(const QByteArray& bytes, const std::function<bool(const QByteArray&)>& parse, bool* wellFormed)
{
    bool valid = parse(bytes);
    bool textWellFormed = true;
    if (valid) {
        textWellFormed = checkText(bytes, nullptr);
    } else {
        bool utf8 = true;
        const QByteArray text = replaceInvalidUtf8(bytes, utf8);
        QByteArray repaired;
        repaired.reserve(text.size());
        textWellFormed = checkText(text, &repaired) && utf8;
        valid = parse(repaired);
    }
    if (wellFormed)
        *wellFormed = textWellFormed && valid;
    return valid;
}

}  // namespace tarvolin::testing
