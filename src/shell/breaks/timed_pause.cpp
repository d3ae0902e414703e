// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/breaks/timed_pause.h"

#include "model/settings/user_settings.h"
#include "model/store.h"

#include <QRegularExpression>

namespace tarvolin {

namespace {

// The local moment `time` on `date`, as a clock on the wall shows it. A clock change can skip it
// (then: the moment the clocks jump to) or show it twice (then: the first after `after`).
QDateTime localMoment(QDate date, QTime time, const QDateTime& after)
{
    QDateTime moment(date, time);
    for (int minutes = 1; !moment.isValid() && minutes <= 180; ++minutes)
        moment = QDateTime(date, time.addSecs(60 * minutes));
    // Clocks set back show the wall time twice, an hour (or so) apart, and Qt picks one of them.
    const int setBack = moment.addSecs(-3 * 3600).offsetFromUtc() - moment.addSecs(3 * 3600).offsetFromUtc();
    if (setBack > 0) {
        for (const QDateTime& twin : {moment.addSecs(-setBack), moment, moment.addSecs(setBack)}) {
            if (twin.date() == date && twin.time() == time && twin > after)
                return twin;
        }
    }
    return moment;
}

}  // namespace

std::optional<QDateTime> pauseForEnd(const QString& duration, const QDateTime& now)
{
    // Four digits at most: nothing longer can be within a day, and nothing overflows.
    static const QRegularExpression form(QStringLiteral("^(?:(\\d{1,4})h)?(?:(\\d{1,4})m)?$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(duration.trimmed());
    if (duration.trimmed().isEmpty() || !match.hasMatch())
        return std::nullopt;
    const qint64 minutes = match.captured(1).toLongLong() * 60 + match.captured(2).toLongLong();
    if (minutes < SHORTEST_PAUSE_MINUTES || minutes > LONGEST_PAUSE_MINUTES)
        return std::nullopt;
    return now.addSecs(minutes * 60);
}

std::optional<QDateTime> pauseUntilEnd(const QString& time, const QDateTime& now)
{
    const QString text = time.trimmed();
    if (text.compare(QLatin1String("tomorrow"), Qt::CaseInsensitive) == 0)
        return localMoment(now.date().addDays(1), QTime(0, 0), now);
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(text);
    const QTime wall(match.captured(1).toInt(), match.captured(2).toInt());
    if (!match.hasMatch() || !wall.isValid())
        return std::nullopt;
    const QDateTime today = localMoment(now.date(), wall, now);
    return today > now ? today : localMoment(now.date().addDays(1), wall, now);
}

std::optional<QDateTime> storedPauseEnd()
{
    const QDateTime stored = QDateTime::fromString(UserSettings::text(UserSettings::PAUSED_UNTIL), Qt::ISODate);
    return stored.isValid() ? std::optional(stored) : std::nullopt;
}

TimedPause::TimedPause(Store& store, QObject* parent) : QObject(parent), store_(store), end_(storedPauseEnd()) {}

QString endText(const QDateTime& end)
{
    return end.toOffsetFromUtc(end.offsetFromUtc()).toString(Qt::ISODate);
}

void TimedPause::pauseUntil(const QDateTime& end)
{
    end_ = end;
    UserSettings::setText(UserSettings::PAUSED_UNTIL, endText(end));
    if (!store_.data().paused)
        store_.setPaused(true);
    emit changed();
}

void TimedPause::forget()
{
    if (!end_)
        return;
    end_.reset();
    UserSettings::setText(UserSettings::PAUSED_UNTIL, QString());
    emit changed();
}

void TimedPause::check()
{
    if (!end_)
        return;
    if (!store_.data().paused) {
        forget();
    } else if (store_.currentTime() >= *end_) {
        forget();
        store_.setPaused(false);
    }
}

}  // namespace tarvolin
