// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Samples the desktop's idle time every tick and moves the store between at-desk and away.

#include "model/store.h"
#include "shell/platform/idle/idle_source.h"

#include <QObject>

#include <functional>

namespace tarvolin {

class PresenceMonitor : public QObject {
    Q_OBJECT
public:
    PresenceMonitor(Store& store, IdleSource& idle, std::function<void(double awayMs)> showPrompt,
                    std::function<void()> hideMainWindow, QObject* parent = nullptr);
    void tick();
    void markAway();
    void simulate();
    // Whether the absence ending now was one simulate() made: asked for by the user, not earned.
    // Read by showPrompt while the return is handed to it.
    bool isSimulatedReturn() const { return simulated_; }

private:
    Store& store_;
    IdleSource& idle_;
    std::function<void(double)> showPrompt_;
    std::function<void()> hideMainWindow_;
    bool simulated_ = false;
};

}  // namespace tarvolin
