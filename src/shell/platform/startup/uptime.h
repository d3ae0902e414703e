// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How long the machine has been up, counting time asleep.

namespace tarvolin {

// Seconds since boot (CLOCK_BOOTTIME); 0 when the system cannot tell.
double systemUptimeSeconds();

}  // namespace tarvolin
