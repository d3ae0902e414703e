// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Seeded damage to a document's bytes, of the kinds a hand edit, a bad disk or another program
// could do, for holding the reader to its yardstick on texts no one would think to write.

#include <QByteArray>
#include <QStringList>

#include <random>

namespace tarvolin::testing {

class DocumentMutator {
public:
    enum Kind {
        ByteFlips,    // a byte set to any value, or one bit of it flipped
        Cuts,         // the text truncated, or a few bytes taken out
        Punctuation,  // JSON's punctuation, spaces and number characters put in
        EdgeNumbers,  // a number replaced by one at the edge of 64 bits, of a double, or of the grammar
        EdgeStrings,  // a string or key replaced by escapes, surrogates, control characters, bad UTF-8
        ValueSwaps,   // a value replaced by one of another type, or by arrays nested near the limit
        LineCopies,   // lines copied elsewhere, so keys come twice
        Mixed,        // a few of all the above
    };

    explicit DocumentMutator(quint64 seed) : random_(seed) {}

    // `bytes` damaged once or more in the way `kind` says.
    QByteArray mutate(QByteArray bytes, Kind kind);
    // What was done, in order, to reproduce or understand a failure.
    QString log() const { return log_.join(QStringLiteral("; ")); }

private:
    struct Span {
        qsizetype from;
        qsizetype to;
    };

    void mutateOnce(QByteArray& bytes, Kind kind);
    void flipByte(QByteArray& bytes);
    void cut(QByteArray& bytes);
    void punctuate(QByteArray& bytes);
    void replaceNumber(QByteArray& bytes);
    void replaceString(QByteArray& bytes);
    void swapValue(QByteArray& bytes);
    void copyLines(QByteArray& bytes);
    void replace(QByteArray& bytes, Span span, const QByteArray& with);
    // Where numbers and strings (with their quotes) stand, outside and inside strings.
    static QList<Span> numbers(const QByteArray& bytes);
    static QList<Span> strings(const QByteArray& bytes);

    qsizetype below(qsizetype n) { return n <= 0 ? 0 : qsizetype(random_() % quint64(n)); }
    template <typename T>
    const T& pick(const QList<T>& list)
    {
        return list.at(below(list.size()));
    }

    std::mt19937_64 random_;
    QStringList log_;
};

}  // namespace tarvolin::testing
