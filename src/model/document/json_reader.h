// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A JSON pull reader over UTF-8 bytes, for reading data.json without building a QJsonDocument.
// It accepts exactly the texts QJsonDocument::fromJson accepts, quirks included (raw control
// characters in strings, "1." and ".5" as numbers, any character after a backslash), and gives
// every number and string the value QJsonValue would hold, so a file reads the same as it did
// when the program read it through Qt.
//
// Where Qt would give up on the whole text for one value, the reader mends that value instead:
// a bare value JSON does not have (a malformed number, one beyond the range of a double, a word
// other than true, false and null) reads as null, and a byte that is not UTF-8 inside a string as
// U+FFFD. A text that needs mending is read as if every such value had been mended before
// parsing: then "1." and ".5", which Qt reads, are not JSON either and read as null too.
//
// In the same pass it notes whether the text is JSON as the standard writes it, so that a file
// that is not can be kept before it is replaced.

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>

namespace tarvolin {

// A number as QJsonValue keeps it: as a 64-bit integer when it is whole and in range, else as a
// double.
struct JsonNumber {
    bool isInteger = false;
    qint64 integer = 0;
    double real = 0;
};

// A string still as it stands in the text: decoded only when its value is wanted, so that keys
// compare and unknown values pass without building QStrings.
class JsonString {
public:
    QString decode() const;
    bool is(QLatin1StringView name) const;
    // The bytes between the quotes, escapes and all.
    QByteArrayView text() const { return QByteArrayView(begin_, end_); }

private:
    friend class JsonReader;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    bool ascii_ = true;  // neither escapes nor bytes past 0x7f
    bool escaped_ = false;
};

class JsonReader {
public:
    enum Kind { Object, Array, String, Number, Bool, Null, Invalid };
    enum Start { AsQtReads, Mending };

    // From AsQtReads, the reader goes on Mending at the first value that needs it, unless it has
    // read a value already that mending reads otherwise ("1." as 1): then it stops, failed, and
    // mendFromTheStart() says to read the text again from the start, Mending.
    explicit JsonReader(QByteArrayView text, Start start = AsQtReads)
        : at_(text.data()), end_(text.data() + text.size()), mending_(start == Mending)
    {
    }

    // After the first fault the reader stands at the end and reads nothing more.
    bool failed() const { return failed_; }
    // Failed only because mending began too late: read again, starting Mending.
    bool mendFromTheStart() const { return mendFromTheStart_; }
    // Whether all the reader has passed is written as JSON allows: every number and escape, no
    // raw control character in a string, every byte UTF-8.
    bool standard() const { return standard_; }

    // Reads the whole text, which must be one object or one array and nothing else but spaces.
    // The object's members go to `member` as for object(); an array is only checked.
    // Returns whether the text held an object.
    template <typename Member>
    bool document(Member member);

    // What the value the reader stands at is; for a bare value, as mending leaves it. Invalid
    // when the text cannot be read past it.
    Kind peek();

    // Each reads the value the reader stands at, which must be of its kind.
    // object() hands each key to `member`, which must read or skip its value; array() calls
    // `element` for each element, which must read or skip it.
    template <typename Member>
    void object(Member member);
    template <typename Element>
    void array(Element element);
    JsonString string();
    JsonNumber number();
    bool boolean();
    // Any value, checked and dropped.
    void skip();

private:
    static constexpr int MAX_DEPTH = 1024;  // QJsonDocument's limit on nested arrays and objects

    // A value outside quotes and brackets: a number or a word, up to the first character that
    // cannot be part of one.
    struct Bare {
        const char* begin = nullptr;
        const char* end = nullptr;
        Kind kind = Invalid;
        JsonNumber number;
    };

    template <typename Member>
    void objectBody(Member member);
    template <typename Element>
    void arrayBody(Element element);
    JsonString stringBody();
    bool escape();
    const Bare& bare();
    void readBare();
    const Bare& takeBare();
    bool mend();
    bool skipSpace();
    char nextToken();
    bool enter();
    void fail();

    const char* at_;
    const char* end_;
    Bare bare_;  // the last bare value met, read when it was first looked at
    int depth_ = 0;
    bool failed_ = false;
    bool mending_ = false;
    bool readOtherwiseWhenMending_ = false;
    bool mendFromTheStart_ = false;
    bool standard_ = true;
};

template <typename Member>
bool JsonReader::document(Member member)
{
    if (QByteArrayView(at_, end_).startsWith("\xef\xbb\xbf"))
        at_ += 3;
    bool isObject = false;
    switch (nextToken()) {
    case '{':
        objectBody(member);
        isObject = true;
        break;
    case '[': arrayBody([this] { skip(); }); break;
    default: fail();
    }
    if (skipSpace())
        fail();
    return isObject && !failed_;
}

template <typename Member>
void JsonReader::object(Member member)
{
    ++at_;
    objectBody(member);
}

template <typename Element>
void JsonReader::array(Element element)
{
    ++at_;
    arrayBody(element);
}

// As QJsonDocument reads them: a comma must be followed by another member, and every value must
// begin before the end of the text.
template <typename Member>
void JsonReader::objectBody(Member member)
{
    if (!enter())
        return;
    char token = nextToken();
    while (token == '"') {
        const JsonString key = stringBody();
        if (nextToken() != ':' || !skipSpace())
            return fail();
        member(key);
        token = nextToken();
        if (token != ',')
            break;
        token = nextToken();
        if (token == '}')
            return fail();
    }
    if (token != '}')
        return fail();
    --depth_;
}

template <typename Element>
void JsonReader::arrayBody(Element element)
{
    if (!enter())
        return;
    if (!skipSpace())
        return fail();
    if (*at_ == ']') {
        ++at_;
        --depth_;
        return;
    }
    for (;;) {
        if (!skipSpace())
            return fail();
        element();
        const char token = nextToken();
        if (token == ']')
            break;
        if (token != ',')
            return fail();
    }
    --depth_;
}

}  // namespace tarvolin
