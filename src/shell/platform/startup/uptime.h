#pragma once
// How long the machine has been up, counting time asleep.

namespace tarvolin {

// Seconds since boot (CLOCK_BOOTTIME); 0 when the system cannot tell.
double systemUptimeSeconds();

}  // namespace tarvolin
