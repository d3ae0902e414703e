// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A pause that ends by itself: when it ends, from what the user asked for.

#include <QDateTime>
#include <QString>

#include <optional>

namespace tarvolin {

// The longest and shortest pause that can be asked for as a duration.
inline constexpr qint64 SHORTEST_PAUSE_MINUTES = 1;
inline constexpr qint64 LONGEST_PAUSE_MINUTES = 24 * 60;

// The end of a pause of `duration` ("30m", "1h", "1h30m"; 1 minute to 24 hours) from `now`;
// nothing for anything else.
std::optional<QDateTime> pauseForEnd(const QString& duration, const QDateTime& now);
// The end of a pause until `time`: "HH:MM", the next such local moment after `now`, or
// "tomorrow", the next local midnight; nothing for anything else.
std::optional<QDateTime> pauseUntilEnd(const QString& time, const QDateTime& now);

}  // namespace tarvolin
