// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Holds a break that a return to the desk earned while the desktop says "not now" (Do Not
// Disturb, a call, a fullscreen window), and raises it, chime and all, once nothing says so any
// more and the user is still at the desk. One break at a time: a new return replaces it, and a
// prompt the user asks for, or pausing reminders, drops it.

#include "shell/platform/not_now/not_now.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace tarvolin {

class Store;

class BreakHold : public QObject {
    Q_OBJECT
public:
    // How long "not now" must have been over before the held break comes up: a source that
    // flickers (a window leaving fullscreen for a moment, a call moving to another device)
    // raises nothing.
    static constexpr int SETTLE_MS = 2000;

    // `raise`: shows the prompt for a break of awayMs.
    BreakHold(Store& store, const NotNowSource& notNow, std::function<void(double awayMs)> raise,
              int settleMs = SETTLE_MS, QObject* parent = nullptr);

    // A return earned a break of awayMs: raised at once, or held while something says not now.
    void offer(double awayMs);
    // Forgets the held break: the user has asked for a prompt of their own.
    void drop();

    bool isEnabled() const { return enabled_; }
    // Turning holding off raises a held break as if "not now" had ended.
    void setEnabled(bool on);

    // Why the break is held; nothing when none is.
    std::optional<HoldReason> held() const { return reason_; }

signals:
    // held() or isEnabled() changed.
    void changed();

private:
    void onNotNowChanged();
    void onStoreChanged();
    void tryRelease();
    void clear();

    Store& store_;
    const NotNowSource& notNow_;
    std::function<void(double)> raise_;
    bool enabled_;
    std::optional<double> awayMs_;
    std::optional<HoldReason> reason_;
    QTimer settle_;
    bool checkQueued_ = false;
};

}  // namespace tarvolin
