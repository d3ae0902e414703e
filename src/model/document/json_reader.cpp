// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/document/json_reader.h"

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
    default:
        return uchar(c);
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
        magnitude = magnitude * 10 + quint64(c - '0'); // 19 digits cannot wrap
    }
    constexpr quint64 TOP = quint64(1) << 63;
    if (magnitude > (negative ? TOP : TOP - 1))
        return false;
    value = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

} // namespace

QString JsonString::decode() const
{
    if (ascii_)
        return QString::fromLatin1(begin_, end_ - begin_);
    if (!escaped_)
        return QString::fromUtf8(begin_, end_ - begin_);
    QString text(end_ - begin_, Qt::Uninitialized); // never more units than bytes
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    char16_t* const start = out;
    for (const char* at = begin_; at != end_;) {
        if (*at == '\\') {
            *out++ = unescape(++at);
            continue;
        }
        char32_t point = 0;
        at += utf8Sequence(reinterpret_cast<const uchar*>(at), reinterpret_cast<const uchar*>(end_), point);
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

JsonReader::Kind JsonReader::peek() const
{
    if (at_ == end_)
        return Invalid;
    switch (*at_) {
    case '{': return Object;
    case '[': return Array;
    case '"': return String;
    case 't':
    case 'f': return Bool;
    case 'n': return Null;
    case ',':
    case ']':
    case '}': return Invalid;
    default: return Number;
    }
}

void JsonReader::skip()
{
    switch (peek()) {
    case Object: return object([this](const JsonString&) { skip(); });
    case Array: return array([this] { skip(); });
    case String: string(); return;
    case Number: number(); return;
    case Bool: boolean(); return;
    case Null: return literal("ull");
    case Invalid: return fail();
    }
}

JsonString JsonReader::string()
{
    ++at_;
    return stringBody();
}

// From just past the opening quote. Bytes below 0x20 pass as they are, as QJsonDocument lets them.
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
            ++at_;
        } else {
            text.ascii_ = false;
            char32_t point = 0;
            const int length = utf8Sequence(reinterpret_cast<const uchar*>(at_), reinterpret_cast<const uchar*>(end_), point);
            if (length == 0) {
                fail();
                return JsonString();
            }
            at_ += length;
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
    if (*at_++ != 'u')
        return true;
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

// The number's text runs as far as it could be a number at all ("-", "1.", ".5" and "1e" are
// taken whole), and whatever Qt's toDouble makes of it is its value; a text it refuses,
// including one beyond the range of a double, fails the document.
JsonNumber JsonReader::number()
{
    const auto digits = [this] {
        while (at_ != end_ && *at_ >= '0' && *at_ <= '9')
            ++at_;
    };
    const char* const start = at_;
    if (at_ != end_ && *at_ == '-')
        ++at_;
    if (at_ != end_ && *at_ == '0')
        ++at_;
    else
        digits();
    if (at_ != end_ && *at_ == '.') {
        ++at_;
        digits();
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        ++at_;
        if (at_ != end_ && (*at_ == '-' || *at_ == '+'))
            ++at_;
        digits();
    }
    JsonNumber number;
    if (at_ == end_) {
        fail();
        return number;
    }
    const QByteArrayView text(start, at_ - start);
    if (wholeNumber(text, number.integer)) {
        number.isInteger = true;
        return number;
    }
    bool ok = false;
    const double real = text.toDouble(&ok);
    if (!ok) {
        fail();
        return number;
    }
    constexpr double LIMIT = 9223372036854775808.0; // 2^63
    if (real >= -LIMIT && real < LIMIT && double(qint64(real)) == real) {
        number.isInteger = true;
        number.integer = qint64(real);
    } else {
        number.real = real;
    }
    return number;
}

bool JsonReader::boolean()
{
    if (*at_ == 't') {
        literal("rue");
        return true;
    }
    literal("alse");
    return false;
}

// true, false or null, by the letters after the first; what follows them is for the caller to
// check, as with any value.
void JsonReader::literal(QByteArrayView rest)
{
    ++at_;
    if (end_ - at_ < rest.size() || QByteArrayView(at_, rest.size()) != rest)
        return fail();
    at_ += rest.size();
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

} // namespace tarvolin
