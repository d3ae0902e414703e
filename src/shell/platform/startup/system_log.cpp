// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/startup/system_log.h"

#include <syslog.h>

namespace tarvolin {

Syslog::Syslog()
{
    openlog("tarvolin", LOG_PID, LOG_USER);
}

void Syslog::write(const QString& line)
{
    syslog(LOG_WARNING, "%s", line.toUtf8().constData());
}

}  // namespace tarvolin
