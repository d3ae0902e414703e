// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/records.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextBoundaryFinder>

#include <cmath>
#include <limits>

namespace tarvolin {

namespace {

// Day keys and clock times are stored, so they never follow the user's language.
const QLocale& posix()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

}  // namespace

QString dayString(const QDateTime& when)
{
    return posix().toString(when.toLocalTime(), QStringLiteral("ddd MMM dd yyyy"));
}

QString dayString(QDate date)
{
    return posix().toString(date, QStringLiteral("ddd MMM dd yyyy"));
}

QString weekdayString(QDate date)
{
    return posix().toString(date, QStringLiteral("ddd"));
}

QString timeString(const QDateTime& when)
{
    return posix().toString(when.toLocalTime(), QStringLiteral("HH:mm"));
}

QString formatDuration(double seconds)
{
    qint64 n = 0;
    constexpr double limit = 9223372036854775807.0;  // 2^63, the first double past qint64
    if (seconds >= limit)
        n = std::numeric_limits<qint64>::max();
    else if (seconds >= 1)
        n = static_cast<qint64>(seconds);  // NaN fails both comparisons and stays 0
    //: Hours and minutes, as short as the status pill and the log need them.
    if (n >= 3600)
        return QCoreApplication::translate("tarvolin::Duration", "%1h %2m").arg(n / 3600).arg((n % 3600) / 60);
    if (n >= 60)
        return QCoreApplication::translate("tarvolin::Duration", "%1 min").arg(n / 60);
    return QCoreApplication::translate("tarvolin::Duration", "%1s").arg(n);
}

QString leftGraphemes(const QString& text, qint64 count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qint64 seen = 0;
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary()) {
        if (++seen == count)
            return text.left(at);
    }
    return text;
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
}

}  // namespace tarvolin
