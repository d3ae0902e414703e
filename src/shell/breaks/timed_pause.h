// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pause that ends by itself: when it ends, from what the user asked for, and the pause itself.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

namespace tarvolin {

class Store;

// The longest and shortest pause that can be asked for as a duration.
inline constexpr qint64 SHORTEST_PAUSE_MINUTES = 1;
inline constexpr qint64 LONGEST_PAUSE_MINUTES = 24 * 60;

// The end of a pause of `duration` ("30m", "1h", "1h30m"; 1 minute to 24 hours) from `now`;
// nothing for anything else.
std::optional<QDateTime> pauseForEnd(const QString& duration, const QDateTime& now);
// The end of a pause until `time`: "HH:MM", the next such local moment after `now`, or
// "tomorrow", the next local midnight; nothing for anything else.
std::optional<QDateTime> pauseUntilEnd(const QString& time, const QDateTime& now);

// The end of the timed pause the user settings keep, if one was asked for.
std::optional<QDateTime> storedPauseEnd();
// "2026-12-17T14:30:00+01:00": the end with its offset, so that it means the same moment
// whatever the time zone is later; as it is stored and published.
QString endText(const QDateTime& end);

// While it runs the document says paused, so everything behaves as paused; its end lives in the
// user settings (the document keeps its keys). Its end is looked at on every tick, which also
// finds an end that passed in sleep or while Tarvolin was not running.
class TimedPause : public QObject {
    Q_OBJECT
public:
    explicit TimedPause(Store& store, QObject* parent = nullptr);

    // Pauses reminders until `end`.
    void pauseUntil(const QDateTime& end);
    // The untimed pause takes over: paused until turned off.
    void forget();
    // When the pause running ends, if it is a timed one.
    std::optional<QDateTime> end() const { return end_; }
    // Resumes reminders when the end has come; forgets an end the user overtook by resuming.
    void check();

signals:
    void changed();

private:
    Store& store_;
    std::optional<QDateTime> end_;
};

}  // namespace tarvolin
