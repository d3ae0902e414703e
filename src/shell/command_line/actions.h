// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application's actions by name: what another launch may ask the running copy for
// (org.freedesktop.Application.ActivateAction), what the status menu's items run, and what the
// top bar's menu asks for over the bus.

#include <QLatin1String>

namespace tarvolin {

// Each also an option of the same name: `tarvolin --log-now`.
inline constexpr QLatin1String ACTION_LOG_NOW("log-now");
inline constexpr QLatin1String ACTION_PAUSE("pause");
inline constexpr QLatin1String ACTION_RESUME("resume");
inline constexpr QLatin1String ACTION_SHOW("show");
// Each with a parameter: a duration ("1h30m") or a time of day ("14:30", "tomorrow").
inline constexpr QLatin1String ACTION_PAUSE_FOR("pause-for");
inline constexpr QLatin1String ACTION_PAUSE_UNTIL("pause-until");
// The folder to share the day through, a whole path, or "off".
inline constexpr QLatin1String ACTION_SYNC_FOLDER("sync-folder");
inline constexpr QLatin1String SYNC_FOLDER_OFF("off");
// The status menu's other commands, for whatever shows that menu (the GNOME Shell top bar), with
// no option of their own: each switches its setting over, or quits.
inline constexpr QLatin1String ACTION_HOLD_BREAKS("hold-breaks");
inline constexpr QLatin1String ACTION_LAUNCH_AT_LOGIN("launch-at-login");
inline constexpr QLatin1String ACTION_QUIT("quit");

}  // namespace tarvolin
