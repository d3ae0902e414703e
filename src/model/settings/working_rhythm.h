// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// When Tarvolin asks for breaks: the hours of the day and the days of the week the user works.
// Outside them it rests: a return raises no prompt. Kept in the user settings file, [General]:
// activeHours=08:00-18:00 (a window may cross midnight: 22:00-06:00) and workdays=mon tue wed
// thu fri; restDaysKeepStreak=true lets a day off neither end nor extend the goal streak. The
// default is every day, all day, and a streak as the days come.

#include <QDateTime>
#include <QString>
#include <QTime>

#include <optional>

namespace tarvolin {

// The hours of the day, from `from` until `until`; equal bounds are the whole day. A window whose
// end comes before its start crosses midnight, and belongs to the day it starts on.
struct ActiveHours {
    QTime from{0, 0};
    QTime until{0, 0};
    bool isAllDay() const { return from == until; }
    bool operator==(const ActiveHours&) const = default;
};

// "08:00-18:00"; nothing for anything else (an empty text included).
std::optional<ActiveHours> parseActiveHours(const QString& text);
QString activeHoursText(const ActiveHours& hours);
// A time of day as a person types it: 8, 08, 8:30, 8.30, 8h30, 0830; nothing for anything else.
std::optional<QTime> parseTypedTime(const QString& text);

// The days of the week as bits: 1 << Qt::Monday ... 1 << Qt::Sunday.
using Weekdays = quint8;
inline constexpr Weekdays EVERY_DAY = 0b11111110;
inline constexpr Weekdays weekdayBit(int dayOfWeek)
{
    return Weekdays(1u << dayOfWeek);
}
// "mon tue wed thu fri", the English three-letter names in lower case, any order; nothing for an
// empty text or one with anything else in it.
std::optional<Weekdays> parseWorkdays(const QString& text);
// The same, Monday first.
QString workdaysText(Weekdays days);

struct WorkingRhythm {
    ActiveHours hours;
    Weekdays workdays = EVERY_DAY;
    bool restDaysKeepStreak = false;

    bool operator==(const WorkingRhythm&) const = default;
    // Every day, all day: nothing rests.
    bool isAlways() const { return hours.isAllDay() && workdays == EVERY_DAY; }
    bool isWorkday(QDate date) const { return date.isValid() && (workdays & weekdayBit(date.dayOfWeek())); }
    // A day whose missed goal the streak passes over: a day off, where the switch says so.
    bool isRestDay(QDate date) const { return restDaysKeepStreak && !isWorkday(date); }
    // Whether breaks are asked for at `now`, a local time.
    bool isActive(const QDateTime& now) const;
    // Where it rests at `now`, when it is active again; nothing while it is active, or if it
    // never is (no workdays).
    std::optional<QDateTime> activeAgain(const QDateTime& now) const;

    // As the user settings keep it; a value it cannot read counts as its default, and is said
    // once in the log.
    static WorkingRhythm fromSettings();
    void save() const;
};

}  // namespace tarvolin
