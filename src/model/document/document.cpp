#include "model/document/document.h"
#include "model/document/document_reader.h"

#include <QSaveFile>

#include <cmath>

namespace tarvolin {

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

// The reader gives up on the whole document for one number beyond the range of a double, and
// for one malformed number, as QJsonDocument did. Either becomes null, so that only its own key
// falls back to the default. `wellFormed` says whether every number was one as JSON writes them
// (a number beyond a double is valid JSON; a lone minus sign is not).
QByteArray nullBadNumbers(const QByteArray& bytes, bool& wellFormed)
{
    QByteArray out;
    out.reserve(bytes.size());
    wellFormed = true;
    bool inString = false;
    for (qsizetype i = 0; i < bytes.size();) {
        const char c = bytes.at(i);
        if (inString) {
            out.append(c);
            if (c == '\\' && i + 1 < bytes.size())
                out.append(bytes.at(++i));
            else if (c == '"')
                inString = false;
            ++i;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = i + 1;
            while (end < bytes.size() && QByteArrayView("+-.eE0123456789").contains(bytes.at(end)))
                ++end;
            const QByteArray number = bytes.mid(i, end - i);
            const bool grammatical = isJsonNumber(number);
            wellFormed = wellFormed && grammatical;
            bool ok = false;
            const double value = number.toDouble(&ok);
            out.append(grammatical && ok && std::isfinite(value) ? number : QByteArray("null"));
            i = end;
        } else {
            inString = c == '"';
            out.append(c);
            ++i;
        }
    }
    return out;
}

} // namespace

AppData defaultDocument(const QDateTime& now)
{
    AppData data;
    data.day = dayString(now);
    return data;
}

std::optional<AppData> readDocument(const QByteArray& bytes, const QDateTime& now, bool* wellFormed)
{
    std::optional<AppData> data;
    bool numbersWellFormed = true;
    bool valid = parseDocument(bytes, now, data);
    // Numbers are the one fault that costs only their own keys; any other leaves it unreadable.
    if (!valid)
        valid = parseDocument(nullBadNumbers(bytes, numbersWellFormed), now, data);
    if (wellFormed)
        *wellFormed = numbersWellFormed && valid;
    return valid ? std::move(data) : std::nullopt;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    return writeFileAtomically(file, bytes, error);
}

bool writeFileAtomically(QSaveFile& file, const QByteArray& bytes, QString* error)
{
    const auto failed = [&] {
        if (error)
            *error = file.errorString();
        return false;
    };
    // Unbuffered, so that write() reports what reached the file: a full disk can make a write
    // come up short without raising an error, and commit() would then install the truncated
    // file. A buffered write would only find out inside commit(), too late.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed();
    // A write that comes up short says nothing of why; writing the rest either goes on or fails
    // with the system's reason (the disk is full, the file too large).
    qint64 written = 0;
    for (qint64 n = 0; written < bytes.size(); written += n) {
        n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
    }
    if (written != bytes.size()) {
        failed();
        if (error && file.error() == QFileDevice::NoError)
            *error = QStringLiteral("the disk took only part of it");
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit() || failed();
}

} // namespace tarvolin
