// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The small value records passed around the whole program, the built-in catalogue,
// and the text helpers for day keys, clock times and durations.

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace tarvolin {

struct Exercise {
    QString id;
    QString name;
    bool operator==(const Exercise&) const = default;
};

// One answered break, one exercise of an answered full round, or one set logged by hand.
// reps 0 records a skip; the entries of one full round share time and awayMs.
struct LogEntry {
    QString time;
    double awayMs = 0;
    qint64 reps = 0;
    QString ex;
    // The name of the desk (another of the user's computers) it was logged at; empty for this
    // one. Never stored: a desk's file holds only its own entries.
    QString desk;
    bool operator==(const LogEntry&) const = default;
};

// What is kept of a day once it has closed.
struct DaySummary {
    qint64 reps = 0;
    qint64 goal = 150;
    qint64 breaks = 0;
    qint64 skips = 0;
    QMap<QString, qint64> byEx;
    bool operator==(const DaySummary&) const = default;
};

// One break of today's timeline, folded from adjacent log entries; never stored.
struct BreakEvent {
    QString time;
    double awayMs = 0;
    qint64 reps = 0;
    QString desk;  // as LogEntry's
    bool done() const { return reps > 0; }
};

// The break waiting for an answer. Lives in memory only.
// ex and the circuit lists index the rotation by position; a position beyond the end of
// either list reads as not ticked with 0 reps.
struct Pending {
    double awayMs = 0;
    qint64 ex = 0;
    qint64 reps = 0;
    bool circuit = false;
    QList<qint64> circuitReps;
    QList<bool> circuitDone;
    bool operator==(const Pending&) const = default;
};

inline constexpr qint64 MAX_EXERCISES = 8;
inline constexpr qint64 MAX_EXERCISE_NAME = 24;
// The reps of one set of an exercise in the rotation.
inline constexpr qint64 MIN_REPS = 1;
inline constexpr qint64 MAX_REPS = 100;

// Their names in English; the store shows them in the user's language (context "tarvolin::Exercise").
inline const QList<Exercise> ALL_EXERCISES = {
    {QStringLiteral("pullups"), QString::fromLatin1(QT_TRANSLATE_NOOP("tarvolin::Exercise", "Pull-ups"))},
    {QStringLiteral("pressups"), QString::fromLatin1(QT_TRANSLATE_NOOP("tarvolin::Exercise", "Press-ups"))},
    {QStringLiteral("dips"), QString::fromLatin1(QT_TRANSLATE_NOOP("tarvolin::Exercise", "Dips"))},
    {QStringLiteral("squats"), QString::fromLatin1(QT_TRANSLATE_NOOP("tarvolin::Exercise", "Squats"))},
};

inline const QMap<QString, qint64> DEFAULT_REPS = {
    {QStringLiteral("pullups"), 5},
    {QStringLiteral("pressups"), 15},
    {QStringLiteral("dips"), 10},
    {QStringLiteral("squats"), 20},
};

// Day key, "EEE MMM dd yyyy" in English, e.g. "Mon Mar 03 2025", in the local time zone.
QString dayString(const QDateTime& when = QDateTime::currentDateTime());
QString dayString(QDate date);
// Three-letter English weekday, e.g. "Mon", whatever the user's language.
QString weekdayString(QDate date);
// Clock time "HH:mm", 24-hour, in the local time zone.
QString timeString(const QDateTime& when = QDateTime::currentDateTime());
// "0s", "59s", "1 min", "59 min", "1h 0m", "25h 0m". Never negative; NaN reads as 0 and
// values past the 64-bit range saturate.
QString formatDuration(double seconds);

// The first `count` user-perceived characters of `text`, so an emoji with its modifiers, or a
// flag, is never cut in half. Exercise names are cut to MAX_EXERCISE_NAME this way.
QString leftGraphemes(const QString& text, qint64 count);

// Reps, goals and tallies come from a hand-editable file, so sums saturate instead of overflowing.
qint64 saturatingAdd(qint64 a, qint64 b);

}  // namespace tarvolin
