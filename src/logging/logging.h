// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Every logging category Tarvolin writes to, in one place, so that a user (or a bug report) can
// turn them on and off by name: QT_LOGGING_RULES="tarvolin.idle.info=false", or
// "tarvolin.*.debug=true". Each says what it is for; all of them say info and above unless told.
//
// A failure is reported one way throughout: the function returns whether it worked (bool, or an
// empty std::optional for one that returns a value) and says why in a `QString* error` the caller
// may leave null. Whoever decides what the failure means logs it here.

#include <QLoggingCategory>
#include <QString>

namespace tarvolin {

// The document: files that could not be read (and were set aside) or saved.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
// Actions from the command line or the bus that were ignored.
Q_DECLARE_LOGGING_CATEGORY(lcDelegate)
// Where the idle time comes from.
Q_DECLARE_LOGGING_CATEGORY(lcIdle)
// Whether the user is at the desk: what says they are watching, and each decision (debug).
Q_DECLARE_LOGGING_CATEGORY(lcPresence)
// The one running copy and the bus it is found on.
Q_DECLARE_LOGGING_CATEGORY(lcInstance)
// What says a break must wait, and what cannot be followed.
Q_DECLARE_LOGGING_CATEGORY(lcNotNow)
// Starting with the session: the autostart entry that could not be changed.
Q_DECLARE_LOGGING_CATEGORY(lcLoginItem)
// The folder shared with the user's other computers: files passed over, the folder missing,
// this desk's file not written; what was read (debug).
Q_DECLARE_LOGGING_CATEGORY(lcDesks)

// Says why in `error`, when the caller asked, and answers false: `return failed(error, why);`.
inline bool failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

}  // namespace tarvolin
