// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Samples the desktop's idle time every tick and moves the store between at-desk and away.

#include "model/settings/user_settings.h"
#include "model/store.h"
#include "shell/platform/idle/idle_source.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tarvolin {

class PresenceMonitor : public QObject {
    Q_OBJECT
public:
    // The user setting, beside the dashboard's tab: whether watching counts as being at the desk.
    // On unless turned off.
    static constexpr const char* WATCHING_SETTING = UserSettings::WATCHING_IS_PRESENCE.key;

    PresenceMonitor(Store& store, IdleSource& idle, std::function<void(double awayMs)> showPrompt,
                    std::function<void()> hideMainWindow, QObject* parent = nullptr);
    void tick();
    void markAway();
    void simulate();
    // Whether a program keeps the screen on for the user (a video, a webinar): idle time does not
    // make them away then, and an absence begins no earlier than when the last one stopped. A
    // lock or sleep still does.
    void setWatching(bool watching);
    bool isWatching() const { return watching_; }
    // The idle time as it counts towards an absence: none while watching, and none from before
    // watching ended.
    double countedIdle(double sample, const QDateTime& now) const;
    // Whether the absence ending now was one simulate() made: asked for by the user, not earned.
    // Read by showPrompt while the return is handed to it.
    bool isSimulatedReturn() const { return simulated_; }

private:
    Store& store_;
    IdleSource& idle_;
    std::function<void(double)> showPrompt_;
    std::function<void()> hideMainWindow_;
    bool simulated_ = false;
    bool watching_ = false;
    std::optional<QDateTime> watchingEnded_;
};

}  // namespace tarvolin
