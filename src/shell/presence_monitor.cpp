/*
 * A QObject that is handed the store, the idle source and two callbacks at construction; it moves
 * the callbacks into its own members.
 */
#include "shell/presence_monitor.h"

namespace tarvolin {

PresenceMonitor::PresenceMonitor(Store& store, IdleSource& idle,
                                 std::function<void(double)> showPrompt,
                                 std::function<void()> hideMainWindow, QObject* parent)
    : QObject(parent), store_(store), idle_(idle), showPrompt_(std::move(showPrompt)),
      hideMainWindow_(std::move(hideMainWindow))
{
}

void PresenceMonitor::tick() {}
void PresenceMonitor::markAway() {}
void PresenceMonitor::simulate() {}

} // namespace tarvolin
