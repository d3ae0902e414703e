// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/document/json_reader.h"

#include <cmath>
#include <cstring>

namespace tarvolin {

namespace {

bool isContinuation(uchar byte)
{
    return (byte & 0xc0) == 0x80;
}

// The length of the UTF-8 sequence at `at` and the code point it encodes, or 0 when it is not
// one: overlong forms, surrogates and points past U+10FFFF are refused, noncharacters are not,
// as in Qt's own decoder.
int utf8Sequence(const uchar* at, const uchar* end, char32_t& point)
{
    const uchar lead = *at;
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    int length = 0;
    char32_t least = 0;
    if (lead <= 0xc1 || lead >= 0xf5)
        return 0;
    if (lead < 0xe0) {
        length = 2;
        least = 0x80;
        point = lead & 0x1f;
    } else if (lead < 0xf0) {
        length = 3;
        least = 0x800;
        point = lead & 0x0f;
    } else {
        length = 4;
        least = 0x10000;
        point = lead & 0x07;
    }
    if (end - at < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(at[i]))
            return 0;
        point = (point << 6) | (at[i] & 0x3f);
    }
    if (point < least || (point >= 0xd800 && point <= 0xdfff) || point > 0x10ffff)
        return 0;
    return length;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of an escape, which the reader has already checked; `at` is just past the
// backslash and is left past the escape. Any character not named by JSON stands for itself.
char16_t unescape(const char*& at)
{
    const char c = *at++;
    switch (c) {
    case 'b': return 0x08;
    case 'f': return 0x0c;
    case 'n': return 0x0a;
    case 'r': return 0x0d;
    case 't': return 0x09;
    case 'u': {
        char16_t unit = 0;
        for (int i = 0; i < 4; ++i)
            unit = char16_t(unit << 4 | hexDigit(*at++));
        return unit;
    }
    default: return uchar(c);
    }
}

// A whole number with no fraction or exponent, when it fits 64 bits: what QByteArray::toLongLong
// accepts of the texts the reader passes it.
bool wholeNumber(QByteArrayView text, qint64& value)
{
    const bool negative = text.startsWith('-');
    const QByteArrayView digits = text.sliced(negative ? 1 : 0);
    if (digits.isEmpty() || digits.size() > 19)
        return false;
    quint64 magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + quint64(c - '0');  // 19 digits cannot wrap
    }
    constexpr quint64 TOP = quint64(1) << 63;
    if (magnitude > (negative ? TOP : TOP - 1))
        return false;
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

// What may make up a number or a word such as true.
bool isBare(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+' ||
           c == '.' || c == '_';
}

// The number Qt reads from the whole of `text`, when it reads one: its number runs as far as it
// could be a number at all ("-", "1.", ".5" and "1e" are taken whole) and must take all of
// `text`, and whatever Qt's toDouble makes of it is its value, which fails beyond the range of a
// double. `standard` says whether the text is a number as JSON writes it:
// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool readNumber(QByteArrayView text, JsonNumber& number, bool& standard)
{
    const char* at = text.begin();
    const char* const end = text.end();
    const auto digits = [&] {
        const char* const from = at;
        while (at != end && *at >= '0' && *at <= '9')
            ++at;
        return at != from;
    };
    if (at != end && *at == '-')
        ++at;
    bool whole = true;
    if (at != end && *at == '0')
        ++at;
    else
        whole = digits();
    bool fraction = true;
    if (at != end && *at == '.') {
        ++at;
        fraction = digits();
    }
    bool exponent = true;
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at != end && (*at == '-' || *at == '+'))
            ++at;
        exponent = digits();
    }
    standard = whole && fraction && exponent && at == end;
    if (at != end)
        return false;
    if (wholeNumber(text, number.integer)) {
        number.isInteger = true;
        return true;
    }
    bool ok = false;
    const double real = text.toDouble(&ok);
    if (!ok)
        return false;
    constexpr double LIMIT = 9223372036854775808.0;  // 2^63
    if (real >= -LIMIT && real < LIMIT && double(qint64(real)) == real) {
        number.isInteger = true;
        number.integer = qint64(real);
    } else {
        number.real = real;
    }
    return true;
}

}  // namespace

QString JsonString::decode() const
{
    if (ascii_)
        return QString::fromLatin1(begin_, end_ - begin_);
    if (!escaped_)
        return QString::fromUtf8(begin_, end_ - begin_);
    QString text(end_ - begin_, Qt::Uninitialized);  // never more units than bytes
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const start = out;
    for (const char* at = begin_; at != end_;) {
        if (*at == '\\') {
            *out++ = unescape(++at);
            continue;
        }
        char32_t point = 0;
        const int length =
            utf8Sequence(reinterpret_cast<const uchar*>(at), reinterpret_cast<const uchar*>(end_), point);
        // A byte that begins no sequence, which only a mending read lets through.
        if (length == 0) {
            *out++ = QChar::ReplacementCharacter;
            ++at;
            continue;
        }
        at += length;
        if (QChar::requiresSurrogates(point)) {
            *out++ = QChar::highSurrogate(point);
            *out++ = QChar::lowSurrogate(point);
        } else {
            *out++ = char16_t(point);
        }
    }
    text.truncate(out - start);
    return text;
}

bool JsonString::is(QLatin1StringView name) const
{
    if (!escaped_)
        return end_ - begin_ == name.size() && std::memcmp(begin_, name.data(), name.size()) == 0;
    return decode() == name;
}

JsonReader::Kind JsonReader::peek()
{
    if (at_ == end_)
        return Invalid;
    switch (*at_) {
    case '{': return Object;
    case '[': return Array;
    case '"': return String;
    case ',':
    case ']':
    case '}': return Invalid;
    default: return bare().kind;
    }
}

void JsonReader::skip()
{
    switch (peek()) {
    case Object: return object([this](const JsonString&) { skip(); });
    case Array: return array([this] { skip(); });
    case String: string(); return;
    case Number:
    case Bool:
    case Null: takeBare(); return;
    case Invalid: return fail();
    }
}

JsonString JsonReader::string()
{
    ++at_;
    return stringBody();
}

// From just past the opening quote. Bytes below 0x20 pass as they are, as QJsonDocument lets them,
// though JSON does not.
JsonString JsonReader::stringBody()
{
    JsonString text;
    text.begin_ = at_;
    for (;;) {
        if (at_ == end_) {
            fail();
            return JsonString();
        }
        const uchar c = uchar(*at_);
        if (c == '"')
            break;
        if (c == '\\') {
            text.ascii_ = false;
            text.escaped_ = true;
            if (!escape())
                return JsonString();
        } else if (c < 0x80) {
            if (c < 0x20)
                standard_ = false;
            ++at_;
        } else {
            text.ascii_ = false;
            char32_t point = 0;
            const int length =
                utf8Sequence(reinterpret_cast<const uchar*>(at_), reinterpret_cast<const uchar*>(end_), point);
            if (length > 0) {
                at_ += length;
            } else if (mend()) {
                // Read as U+FFFD, one for each byte that begins no sequence, as Qt's decoder does.
                standard_ = false;
                ++at_;
            } else {
                return JsonString();
            }
        }
    }
    text.end_ = at_++;
    // A closing quote that ends the text leaves no room for the closing bracket.
    if (at_ == end_) {
        fail();
        return JsonString();
    }
    return text;
}

bool JsonReader::escape()
{
    ++at_;
    if (at_ == end_) {
        fail();
        return false;
    }
    const uchar c = uchar(*at_++);
    if (c != 'u') {
        // Qt takes any character after a backslash for itself; JSON has only these.
        if (!QByteArrayView("\"\\/bfnrt").contains(char(c)))
            standard_ = false;
        // A byte past ASCII stands for itself alone, and the rest of its sequence is left stray.
        // Mended, it would be U+FFFD or the lead of a sequence, whose rest is as stray: the text
        // cannot be read past it.
        if (c >= 0x80) {
            if (mending_) {
                fail();
                return false;
            }
            readOtherwiseWhenMending_ = true;
        }
        return true;
    }
    if (end_ - at_ < 4) {
        fail();
        return false;
    }
    for (int i = 0; i < 4; ++i) {
        if (hexDigit(*at_++) < 0) {
            fail();
            return false;
        }
    }
    return true;
}

JsonNumber JsonReader::number()
{
    return takeBare().number;
}

bool JsonReader::boolean()
{
    return *takeBare().begin == 't';
}

const JsonReader::Bare& JsonReader::bare()
{
    if (bare_.begin != at_)
        readBare();
    return bare_;
}

const JsonReader::Bare& JsonReader::takeBare()
{
    const Bare& value = bare();
    if (!failed_)
        at_ = value.end;
    return value;
}

// The bare value at the reader, as Qt reads it or, when it has to be or is being mended, as
// mending leaves it: a number only when JSON has it and it is within the range of a double, or
// true, false or null; anything else is null.
void JsonReader::readBare()
{
    bare_ = Bare{at_, at_, Invalid, {}};
    while (bare_.end != end_ && isBare(*bare_.end))
        ++bare_.end;
    // A value that ends the text leaves no room for the closing bracket, and a character that
    // can begin no value begins none mended either.
    if (bare_.end == end_ || bare_.end == bare_.begin)
        return fail();
    const QByteArrayView text(bare_.begin, bare_.end);
    if (text == "true" || text == "false") {
        bare_.kind = Bool;
        return;
    }
    if (text == "null") {
        bare_.kind = Null;
        return;
    }
    bool standard = false;
    const bool asQt = readNumber(text, bare_.number, standard);
    const bool mended = asQt && standard && (bare_.number.isInteger || std::isfinite(bare_.number.real));
    standard_ = standard_ && standard;
    if (!asQt && !mend())
        return;
    if (!mending_ && !mended)
        readOtherwiseWhenMending_ = true;
    bare_.kind = (mending_ ? mended : asQt) ? Number : Null;
}

// At a value Qt gives up on: from here on the reader mends, if all it has read so far reads the
// same mended. If not, it stops, for the text to be read again, mending from the start.
bool JsonReader::mend()
{
    if (!mending_ && readOtherwiseWhenMending_) {
        fail();
        mendFromTheStart_ = true;
        return false;
    }
    mending_ = true;
    return true;
}

bool JsonReader::skipSpace()
{
    while (at_ != end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r'))
        ++at_;
    return at_ != end_;
}

// The next character past any spaces, taken, for the caller to match against the punctuation it
// expects; 0 at the end.
char JsonReader::nextToken()
{
    if (!skipSpace())
        return 0;
    return *at_++;
}

bool JsonReader::enter()
{
    if (++depth_ > MAX_DEPTH) {
        fail();
        return false;
    }
    return true;
}

void JsonReader::fail()
{
    failed_ = true;
    at_ = end_;
}

}  // namespace tarvolin
