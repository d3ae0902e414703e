// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QString>

namespace tarvolin {

// One day of the week strip: its day key (the day's identity), its weekday label in the
// interface's language or "Today", whether it is today, and its date.
struct DayCell {
    QString key;
    QString label;
    bool isToday = false;
    // The day whole, for a listener ("Wednesday"); empty: the label.
    QString spoken;
    QDate date;
    bool operator==(const DayCell&) const = default;
};

}  // namespace tarvolin
