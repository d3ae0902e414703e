// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether bytes are JSON as RFC 8259 defines it, checked independently of Qt's reader (which lets
// a few things through: "1.", ".5", "\q", raw control characters in strings). The tests use it to
// know, for any file, whether the program must keep its bytes before replacing it.

#include <QByteArray>

namespace tarvolin::testing {

class JsonGrammar {
public:
    // A leading byte-order mark is allowed, as the RFC lets readers ignore one.
    static bool valid(const QByteArray& bytes)
    {
        JsonGrammar grammar(bytes);
        if (bytes.startsWith("\xef\xbb\xbf"))
            grammar.at_ = 3;
        grammar.space();
        if (!grammar.value(0))
            return false;
        grammar.space();
        return grammar.at_ == bytes.size();
    }

private:
    explicit JsonGrammar(const QByteArray& bytes) : s_(bytes) {}

    // Deeper than any reader we use would go: such a file cannot be read, so it must be kept.
    static constexpr int MAX_DEPTH = 512;

    int peek() const { return at_ < s_.size() ? static_cast<unsigned char>(s_.at(at_)) : -1; }
    bool eat(char c)
    {
        if (peek() != static_cast<unsigned char>(c))
            return false;
        ++at_;
        return true;
    }
    void space()
    {
        while (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')
            ++at_;
    }
    bool literal(const char* word)
    {
        for (; *word; ++word) {
            if (!eat(*word))
                return false;
        }
        return true;
    }
    qsizetype digits()
    {
        const qsizetype from = at_;
        while (peek() >= '0' && peek() <= '9')
            ++at_;
        return at_ - from;
    }
    bool number()
    {
        eat('-');
        if (!eat('0') && digits() == 0)
            return false;
        if (eat('.') && digits() == 0)
            return false;
        if (eat('e') || eat('E')) {
            if (!eat('+'))
                eat('-');
            if (digits() == 0)
                return false;
        }
        return true;
    }
    bool hex4()
    {
        for (int i = 0; i < 4; ++i) {
            const int c = peek();
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
                return false;
            ++at_;
        }
        return true;
    }
    // One UTF-8 sequence, shortest form, no surrogates, at most U+10FFFF.
    bool utf8()
    {
        const int lead = peek();
        int count = 0;
        int low = 0x80;
        int high = 0xbf;
        if (lead >= 0xc2 && lead <= 0xdf) {
            count = 1;
        } else if (lead >= 0xe0 && lead <= 0xef) {
            count = 2;
            low = lead == 0xe0 ? 0xa0 : 0x80;
            high = lead == 0xed ? 0x9f : 0xbf;
        } else if (lead >= 0xf0 && lead <= 0xf4) {
            count = 3;
            low = lead == 0xf0 ? 0x90 : 0x80;
            high = lead == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        ++at_;
        for (int i = 0; i < count; ++i) {
            const int c = peek();
            if (c < (i == 0 ? low : 0x80) || c > (i == 0 ? high : 0xbf))
                return false;
            ++at_;
        }
        return true;
    }
    bool string()
    {
        if (!eat('"'))
            return false;
        for (;;) {
            const int c = peek();
            if (c < 0x20)
                return false;  // the end, or a raw control character
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                ++at_;
                const int e = peek();
                ++at_;
                if (e == 'u' ? !hex4() : !QByteArrayView("\"\\/bfnrt").contains(char(e)))
                    return false;
            } else if (c < 0x80) {
                ++at_;
            } else if (!utf8()) {
                return false;
            }
        }
    }
    template <typename Member>
    bool sequence(char close, int depth, Member member)
    {
        space();
        if (eat(close))
            return true;
        do {
            space();
            if (!member(depth + 1))
                return false;
            space();
        } while (eat(','));
        return eat(close);
    }
    bool value(int depth)
    {
        if (depth > MAX_DEPTH)
            return false;
        switch (peek()) {
        case '{':
            ++at_;
            return sequence('}', depth, [this](int d) {
                if (!string())
                    return false;
                space();
                if (!eat(':'))
                    return false;
                space();
                return value(d);
            });
        case '[': ++at_; return sequence(']', depth, [this](int d) { return value(d); });
        case '"': return string();
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: return number();
        }
    }

    const QByteArray& s_;
    qsizetype at_ = 0;
};

}  // namespace tarvolin::testing
