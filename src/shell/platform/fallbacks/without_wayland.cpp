// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build without Wayland (TARVOLIN_WITH_WAYLAND off): no idle time from the compositor's own
// protocols; GNOME's Mutter and the freedesktop ScreenSaver still answer.
#include "shell/platform/idle/session_idle_source.h"

namespace tarvolin {

std::vector<IdleCandidate> waylandIdleCandidates(const QByteArray&)
{
    return {};
}

}  // namespace tarvolin
