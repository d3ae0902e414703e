// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/settings/working_rhythm.h"

#include "logging/logging.h"
#include "model/settings/user_settings.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

namespace tarvolin {

namespace {

// Monday first, as Qt numbers the days: index + 1 is the day of the week.
const char* const DAY_NAMES[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A value of the settings file that could not be read is said once a run, not at every look.
void sayOnce(const char* key, const QString& value)
{
    // Remembers key and value together, so a bad value edited into another bad one is said again.
    static QSet<QString> said;
    const QString what = QString::fromLatin1(key) + QLatin1Char('=') + value;
    if (said.contains(what))
        return;
    said.insert(what);
    qCWarning(lcStore).noquote() << "the user settings' " + what + " cannot be read; it counts as its default";
}

}  // namespace

std::optional<ActiveHours> parseActiveHours(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(\\d{1,2}):(\\d{2})\\s*-\\s*(\\d{1,2}):(\\d{2})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QTime from(match.captured(1).toInt(), match.captured(2).toInt());
    const QTime until(match.captured(3).toInt(), match.captured(4).toInt());
    // The pattern lets through numbers that are no time of day, and QTime refuses them. So
    // "08:00-24:00" gives nothing; a window up to midnight is "18:00-00:00", which isActive takes
    // as crossing midnight.
    if (!from.isValid() || !until.isValid())
        return std::nullopt;
    return ActiveHours{from, until};
}

QString activeHoursText(const ActiveHours& hours)
{
    return hours.from.toString(QStringLiteral("HH:mm")) + QLatin1Char('-') +
           hours.until.toString(QStringLiteral("HH:mm"));
}

std::optional<QTime> parseTypedTime(const QString& text)
{
    // The hour takes two digits where it can and gives one back if the rest then fails: "0830" is
    // 08 and 30, while "830" first tries 83, is left with a lone 0, and ends as 8 and 30. A
    // separator needs both minute digits after it, so "8h" gives nothing.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})(?:[:.hH]?(\\d{2}))?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // A bare hour means on the hour; "25" matches the pattern but makes no valid time.
    const QTime time(match.captured(1).toInt(), match.captured(2).isEmpty() ? 0 : match.captured(2).toInt());
    return time.isValid() ? std::optional<QTime>(time) : std::nullopt;
}

std::optional<Weekdays> parseWorkdays(const QString& text)
{
    Weekdays days = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString name = word.trimmed().toLower();
        int day = 0;
        while (day < 7 && name != QLatin1String(DAY_NAMES[day]))
            ++day;
        if (day == 7)
            return std::nullopt;
        // The index gives the bit: "wed" is index 2, day 3, so bit 3. A name given twice sets the
        // same bit again.
        days |= weekdayBit(day + 1);
    }
    if (days == 0)
        return std::nullopt;
    return days;
}

QString workdaysText(Weekdays days)
{
    QStringList names;
    for (int day = 1; day <= 7; ++day) {
        if (days & weekdayBit(day))
            names.append(QString::fromLatin1(DAY_NAMES[day - 1]));
    }
    return names.join(QLatin1Char(' '));
}

bool WorkingRhythm::isActive(const QDateTime& now) const
{
    const QDate date = now.date();
    const QTime time = now.time();
    // Equal bounds must be caught before the comparisons: 09:00-09:00 would otherwise fall to the
    // midnight case, and its hours before nine be judged by the day before.
    if (hours.isAllDay())
        return isWorkday(date);
    if (hours.from < hours.until)
        return isWorkday(date) && time >= hours.from && time < hours.until;
    // Across midnight: the early hours belong to the window that began the evening before.
    if (time >= hours.from)
        return isWorkday(date);
    // With 22:00-06:00 on mon to fri, Saturday 02:00 is active through Friday, and Monday 02:00
    // rests because Sunday is off.
    return time < hours.until && isWorkday(date.addDays(-1));
}

std::optional<QDateTime> WorkingRhythm::activeAgain(const QDateTime& now) const
{
    if (isActive(now))
        return std::nullopt;
    // The next start of a window on a workday; a week and a day cover every order of days.
    for (int ahead = 0; ahead <= 8; ++ahead) {
        const QDate day = now.date().addDays(ahead);
        if (!isWorkday(day))
            continue;
        const QDateTime start(day, hours.isAllDay() ? QTime(0, 0) : hours.from);
        // Today counts only while its start is ahead: on a working Monday with 08:00-18:00, 07:00
        // gives 08:00 the same day, and 19:00 passes on to the next workday.
        if (start > now)
            return start;
    }
    return std::nullopt;
}

WorkingRhythm WorkingRhythm::fromSettings()
{
    WorkingRhythm rhythm;
    const QString hours = UserSettings::text(UserSettings::ACTIVE_HOURS);
    // A blank value means unset and keeps the default without a warning.
    if (!hours.trimmed().isEmpty()) {
        if (const std::optional<ActiveHours> read = parseActiveHours(hours))
            rhythm.hours = *read;
        else
            sayOnce(UserSettings::ACTIVE_HOURS.key, hours);
    }
    const QString days = UserSettings::text(UserSettings::WORKDAYS);
    if (!days.trimmed().isEmpty()) {
        if (const std::optional<Weekdays> read = parseWorkdays(days))
            rhythm.workdays = *read;
        else
            sayOnce(UserSettings::WORKDAYS.key, days);
    }
    rhythm.restDaysKeepStreak = UserSettings::flag(UserSettings::REST_DAYS_KEEP_STREAK);
    return rhythm;
}

void WorkingRhythm::save() const
{
    // All day is written as two equal bounds, "00:00-00:00" by default, which parseActiveHours
    // reads back as all day.
    UserSettings::setText(UserSettings::ACTIVE_HOURS, activeHoursText(hours));
    UserSettings::setText(UserSettings::WORKDAYS, workdaysText(workdays));
    UserSettings::setFlag(UserSettings::REST_DAYS_KEEP_STREAK, restDaysKeepStreak);
}

}  // namespace tarvolin
