// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Idle time from the Wayland compositor itself, for the desktops that offer it nowhere else:
// KDE Plasma on Wayland and the wlroots compositors (sway, Hyprland, river, labwc). It asks the
// compositor to say when the seat has had no input for a short while ("idled") and when input
// comes back ("resumed"), through ext-idle-notify-v1 or, failing that, KDE's idle protocol.
// The source has a Wayland connection of its own, apart from whatever Qt draws the windows with,
// and reads it from the main event loop only when the compositor has something to say.
//
// While a program holds an idle inhibitor (a video plays), sway and KWin never say "idled": the
// user watching is at the desk. But a request that had already idled when the inhibitor came is
// told nothing more, not even of input, until the inhibitor ends: its idle time would grow all
// through the video while the user typed. So while idled, the source asks anew now and then; a
// new request that does not idle in time means the seat is kept awake, and it takes over.

#include "shell/platform/idle/idle_source.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

struct wl_display;
class QSocketNotifier;

namespace tarvolin {

// How long without input before the compositor says "idled", in milliseconds. Idle times below
// it read as 0, which is still "at the desk" for the presence monitor.
inline constexpr quint32 WAYLAND_IDLE_TIMEOUT_MS = 2000;
// How often an idle seat is asked anew, in milliseconds: an inhibitor that came while the seat
// was idle is seen this much (and a timeout) later, well within any absence's threshold.
inline constexpr int WAYLAND_RECHECK_MS = 10000;

class WaylandIdleSource : public IdleSource {
    Q_OBJECT
public:
    // Connects to `display` (a WAYLAND_DISPLAY name or path) and asks for idle notifications.
    // Nothing when there is no compositor there or it speaks neither protocol.
    static std::unique_ptr<WaylandIdleSource>
    open(const QByteArray& display, quint32 timeoutMs = WAYLAND_IDLE_TIMEOUT_MS, int recheckMs = WAYLAND_RECHECK_MS);
    ~WaylandIdleSource() override;

    double secondsSinceLastInput() override;
    // False once the compositor has gone (and `lost` said so): the source then answers 0.
    bool isAvailable() const override { return connected_; }
    // The protocol: "ext_idle_notifier_v1" or "org_kde_kwin_idle".
    QString name() const override;

    // The compositor's objects the source holds, and one request for idle notifications (defined
    // with the protocol code).
    struct Globals;
    struct Request;

private:
    friend struct WaylandIdleCallbacks;
    WaylandIdleSource(wl_display* display, std::unique_ptr<Globals> globals, quint32 timeoutMs, int recheckMs);
    std::unique_ptr<Request> request();
    void readEvents();
    void idled(Request& request);
    void resumed(Request& request);
    void recheck();
    void keptAwake();

    wl_display* display_;
    std::unique_ptr<Globals> globals_;
    quint32 timeoutMs_;
    QSocketNotifier* notifier_ = nullptr;
    std::unique_ptr<Request> current_;
    // Asked anew while idle: whether it idles too.
    std::unique_ptr<Request> recheck_;
    QTimer rechecks_;
    QTimer recheckDeadline_;
    std::optional<QElapsedTimer> idleSince_;
    bool connected_ = true;
};

}  // namespace tarvolin
