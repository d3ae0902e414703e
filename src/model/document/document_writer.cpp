// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writing the document. Done by hand rather than through QJsonDocument, which spends most of a
// save building objects only to print them: a ten-year document took tens of milliseconds. The
// bytes are exactly those QJsonDocument writes (keys sorted at every level, four-space indents),
// so files written before and after read and compare the same.

#include "model/document/document.h"
#include "model/document/document_keys.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarvolin {

namespace {

// Writes through a pointer into room made ahead: appending byte by byte to a QByteArray, with its
// checks and growth at every call, was most of the cost of a save.
class JsonWriter {
public:
    explicit JsonWriter(qsizetype expected) { out_.resize(expected); }
    QByteArray take()
    {
        out_.truncate(used_);
        return std::move(out_);
    }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // The key of the next member of an object.
    void key(QLatin1StringView name)
    {
        separate();
        char* at = room(name.size() + 4);
        *at++ = '"';
        at = std::copy(name.begin(), name.end(), at);
        *at++ = '"';
        *at++ = ':';
        *at++ = ' ';
        done(at);
        afterKey_ = true;
    }
    void key(const QString& name)
    {
        separate();
        string(name);
        put(": ");
        afterKey_ = true;
    }

    void value(qint64 number)
    {
        separate();
        char* at = room(20);  // "-9223372036854775808"
        done(std::to_chars(at, at + 20, number).ptr);
    }
    void value(bool flag) { scalar(flag ? QByteArrayView("true") : QByteArrayView("false")); }
    void value(double number)
    {
        if (!std::isfinite(number))
            return scalar("null");
        // A whole number in the 64-bit range is written as an integer, as QJsonValue stores it.
        constexpr double LIMIT = 9223372036854775808.0;  // 2^63
        if (number == std::trunc(number) && number > -LIMIT && number < LIMIT)
            return value(qint64(number));
        scalar(QByteArray::number(number, 'g', QLocale::FloatingPointShortest));
    }
    void value(const QString& text)
    {
        separate();
        string(text);
    }

private:
    // At least `size` bytes to write at the end of what is written so far; done() then says
    // where the writing stopped.
    char* room(qsizetype size)
    {
        if (out_.size() - used_ < size)
            out_.resize(std::max(out_.size() * 2, used_ + size));
        return out_.data() + used_;
    }
    void done(const char* end) { used_ = end - out_.constData(); }
    void put(QByteArrayView text) { done(std::copy(text.begin(), text.end(), room(text.size()))); }

    // Before a value: a comma after the previous member, and the line and indent of this one;
    // nothing after a key, which has done both.
    void separate()
    {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        char* at = room(2 + depth_ * 4);
        if (!first_)
            *at++ = ',';
        first_ = false;
        *at++ = '\n';
        done(std::fill_n(at, depth_ * 4, ' '));
    }
    void scalar(QByteArrayView text)
    {
        separate();
        put(text);
    }
    void open(char bracket)
    {
        if (depth_ > 0)
            separate();
        *room(1) = bracket;
        ++used_;
        ++depth_;
        first_ = true;
    }
    void close(char bracket)
    {
        --depth_;
        char* at = room(3 + depth_ * 4);
        *at++ = '\n';
        at = std::fill_n(at, depth_ * 4, ' ');
        *at++ = bracket;
        if (depth_ == 0)
            *at++ = '\n';
        done(at);
        first_ = false;
    }

    // As QJsonDocument escapes: quotes, backslashes and control characters; other text as UTF-8,
    // and a lone surrogate, which has no UTF-8, as \\uXXXX. Besides, U+FEFF as \\ufeff, which
    // QJsonDocument writes raw: raw at the start of a string, its reader and ours both drop it,
    // and the name it opened would come back without it.
    void string(const QString& text)
    {
        // Six bytes a unit at most, for \\u00XX.
        char* out = room(text.size() * 6 + 2);
        *out++ = '"';
        const char16_t* at = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = at + text.size();
        while (at != end) {
            const char16_t c = *at++;
            if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\')
                *out++ = char(c);
            else if (c < 0x80)
                out = escape(out, c);
            else if (QChar::isHighSurrogate(c) && at != end && QChar::isLowSurrogate(*at))
                out = utf8(out, QChar::surrogateToUcs4(c, *at++));
            else if (QChar::isSurrogate(c) || c == 0xfeff)
                out = unicodeEscape(out, c);
            else
                out = utf8(out, c);
        }
        *out++ = '"';
        done(out);
    }
    static char* escape(char* out, char16_t c)
    {
        *out++ = '\\';
        switch (c) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\b': *out++ = 'b'; break;
        case '\f': *out++ = 'f'; break;
        case '\n': *out++ = 'n'; break;
        case '\r': *out++ = 'r'; break;
        case '\t': *out++ = 't'; break;
        default: return unicodeEscape(out - 1, c);
        }
        return out;
    }
    static char* unicodeEscape(char* out, char16_t c)
    {
        static constexpr char HEX[] = "0123456789abcdef";
        *out++ = '\\';
        *out++ = 'u';
        for (int shift = 12; shift >= 0; shift -= 4)
            *out++ = HEX[(c >> shift) & 0xf];
        return out;
    }
    static char* utf8(char* out, char32_t point)
    {
        if (point < 0x800) {
            *out++ = char(0xc0 | (point >> 6));
        } else if (point < 0x10000) {
            *out++ = char(0xe0 | (point >> 12));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
        } else {
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
        }
        *out++ = char(0x80 | (point & 0x3f));
        return out;
    }

    QByteArray out_;  // sized ahead; the first used_ bytes are written
    qsizetype used_ = 0;
    int depth_ = 0;
    bool first_ = true;
    bool afterKey_ = false;
};

// Each value as the type of its field says: records as objects of their keys, lists as arrays,
// maps as objects.
void write(JsonWriter& json, qint64 number)
{
    json.value(number);
}

void write(JsonWriter& json, double number)
{
    json.value(number);
}

void write(JsonWriter& json, bool flag)
{
    json.value(flag);
}

void write(JsonWriter& json, const QString& text)
{
    json.value(text);
}

template <DocumentRecord Record>
void write(JsonWriter& json, const Record& record);

template <typename T>
void write(JsonWriter& json, const QList<T>& list)
{
    json.beginArray();
    for (const T& element : list)
        write(json, element);
    json.endArray();
}

template <typename T>
void write(JsonWriter& json, const QMap<QString, T>& map)
{
    json.beginObject();
    for (auto it = map.begin(); it != map.end(); ++it) {
        json.key(it.key());
        write(json, it.value());
    }
    json.endObject();
}

template <DocumentRecord Record>
void write(JsonWriter& json, const Record& record)
{
    json.beginObject();
    forEachDocumentKey<Record>([&](const auto& key, std::size_t) {
        json.key(key.name);
        write(json, record.*key.field);
    });
    json.endObject();
}

// The document or a desk's file, whole, in a buffer of about its size: about 150 bytes a closed
// day and 100 a log entry.
template <DocumentRecord Record>
QByteArray writeWhole(const Record& record)
{
    JsonWriter json(1024 + 160 * (record.days.size() + record.history.size() / 4) + 100 * record.log.size());
    write(json, record);
    return json.take();
}

}  // namespace

QByteArray writeDeskFile(const DeskFile& file)
{
    return writeWhole(file);
}

QByteArray writeDocument(const AppData& data)
{
    return writeWhole(data);
}

}  // namespace tarvolin
