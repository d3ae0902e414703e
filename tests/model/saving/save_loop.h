// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The steps of model_save_loop, the program test_kill starts and kills: it answers one break
// after another through the store, each answer one log entry more and one save. The test replays
// the same steps to know each document the program may have left behind.

#include "model/desks/desk_folder.h"
#include "model/store.h"

#include <QTimeZone>

namespace tarvolin::testing {

// One fixed moment, so that the day never turns under the loop.
inline QDateTime saveLoopNow()
{
    return QDateTime(QDate(2025, 3, 4), QTime(8, 30), QTimeZone::utc());
}

// The desk the loop writes the shared folder's file as.
inline DeskIdentity saveLoopDesk()
{
    return DeskIdentity{QStringLiteral("0123456789abcdef0123456789abcdef"), QStringLiteral("loop"),
                        QStringLiteral("machine")};
}

// The next break, answered: the document it saves holds one log entry more.
inline void answerNextBreak(Store& store)
{
    const qint64 n = store.data().log.size();
    store.setPending(Pending{double(60000 + n), store.data().next, 0});
    store.resolve(1 + n % 9);
}

}  // namespace tarvolin::testing
