#pragma once
// Stand-ins for the desktop adapters, so the shell's logic runs in tests without a desktop.

#include "shell/platform/chime.h"
#include "shell/platform/system_events.h"
#include "shell/presence_monitor.h"

namespace tarvolin {

// Answers whatever the test last set.
class FakeIdleSource : public IdleSource {
public:
    double seconds = 0;
    int samples = 0;

    double secondsSinceLastInput() override
    {
        ++samples;
        return seconds;
    }
};

// The test locks the screen or sends the machine to sleep by calling these.
class FakeSystemEvents : public SystemEvents {
public:
    using SystemEvents::SystemEvents;
    void lockScreen() { emit screenLocked(); }
    void sleep() { emit aboutToSleep(); }
};

// Counts plays instead of sounding.
class FakeChime : public Chime {
public:
    int plays = 0;
    void play() override { ++plays; }
};

} // namespace tarvolin
