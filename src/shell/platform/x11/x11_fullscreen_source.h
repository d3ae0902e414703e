// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Presenting, on X11: the active window (_NET_ACTIVE_WINDOW) is fullscreen
// (_NET_WM_STATE_FULLSCREEN). Both are followed through PropertyNotify events on a connection of
// our own, read when the server writes to it. Native Wayland windows are not X windows: on a
// Wayland desktop only XWayland's are seen.

#include "shell/platform/not_now/not_now.h"

#include <QByteArray>

#include <memory>

class QSocketNotifier;

namespace tarvolin {

class X11FullscreenSource : public NotNowSource {
    Q_OBJECT
public:
    // Nothing when the display cannot be opened.
    static std::unique_ptr<X11FullscreenSource> open(const QByteArray& displayName);
    ~X11FullscreenSource() override;

    // The window the window manager says is active; 0 for none.
    quint32 activeWindow() const { return active_; }

private:
    struct Connection;
    explicit X11FullscreenSource(std::unique_ptr<Connection> connection);
    void readEvents();
    quint32 activeOnRoot() const;
    void follow(quint32 window);
    void readState();

    std::unique_ptr<Connection> x_;
    std::unique_ptr<QSocketNotifier> notifier_;
    quint32 active_ = 0;
};

}  // namespace tarvolin
