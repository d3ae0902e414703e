// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "logging/logging.h"

namespace tarvolin {

// Gives each category declared in the header its one definition, since a second elsewhere would
// break the link. With QtInfoMsg as the threshold, a qCDebug line skips even evaluating its
// streamed arguments until a rule matching the quoted name enables debug.
Q_LOGGING_CATEGORY(lcStore, "tarvolin.store", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDelegate, "tarvolin.delegate", QtInfoMsg)
Q_LOGGING_CATEGORY(lcIdle, "tarvolin.idle", QtInfoMsg)
Q_LOGGING_CATEGORY(lcPresence, "tarvolin.presence", QtInfoMsg)
Q_LOGGING_CATEGORY(lcInstance, "tarvolin.instance", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNotNow, "tarvolin.notnow", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLoginItem, "tarvolin.loginitem", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDesks, "tarvolin.desks", QtInfoMsg)

}  // namespace tarvolin
