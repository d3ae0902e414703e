// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Idle time from the Wayland compositor itself, for the desktops that offer it nowhere else:
// KDE Plasma on Wayland and the wlroots compositors (sway, Hyprland, river, labwc). It asks the
// compositor to say when the seat has had no input for a short while ("idled") and when input
// comes back ("resumed"), through ext-idle-notify-v1 or, failing that, KDE's idle protocol.
// The source has a Wayland connection of its own, apart from whatever Qt draws the windows with,
// and reads it from the main event loop only when the compositor has something to say.

#include "shell/platform/idle/idle_source.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

struct wl_display;
class QSocketNotifier;

namespace tarvolin {

// How long without input before the compositor says "idled", in milliseconds. Idle times below
// it read as 0, which is still "at the desk" for the presence monitor.
inline constexpr quint32 WAYLAND_IDLE_TIMEOUT_MS = 2000;

class WaylandIdleSource : public IdleSource {
    Q_OBJECT
public:
    // Connects to `display` (a WAYLAND_DISPLAY name or path) and asks for idle notifications.
    // Nothing when there is no compositor there or it speaks neither protocol.
    static std::unique_ptr<WaylandIdleSource> open(const QByteArray& display,
                                                   quint32 timeoutMs = WAYLAND_IDLE_TIMEOUT_MS);
    ~WaylandIdleSource() override;

    double secondsSinceLastInput() override;
    // False once the compositor has gone (and `lost` said so): the source then answers 0.
    bool isAvailable() const override { return connected_; }
    // The protocol: "ext_idle_notifier_v1" or "org_kde_kwin_idle".
    QString name() const override;

    // The compositor's objects the source holds (defined with the protocol code).
    struct Globals;

private:
    friend struct WaylandIdleCallbacks;
    WaylandIdleSource(wl_display* display, std::unique_ptr<Globals> globals, quint32 timeoutMs);
    void readEvents();
    void idled();
    void resumed();

    wl_display* display_;
    std::unique_ptr<Globals> globals_;
    quint32 timeoutMs_;
    QSocketNotifier* notifier_ = nullptr;
    std::optional<QElapsedTimer> idleSince_;
    bool connected_ = true;
};

}  // namespace tarvolin
