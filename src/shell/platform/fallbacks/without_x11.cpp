// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A build without X11 (TARVOLIN_WITH_X11 off): no idle time, fullscreen window or focus from an
// X server; the D-Bus services and Wayland still answer.
#include "shell/platform/idle/session_idle_source.h"
#include "shell/platform/not_now/not_now.h"
#include "shell/platform/window_placement.h"

#include <QGuiApplication>

namespace tarvolin {

namespace {

class NoWindowFocus : public WindowFocus {
public:
    quintptr activeWindow() const override { return 0; }
    void activate(quintptr) override {}
};

}  // namespace

std::vector<IdleCandidate> x11IdleCandidates(const QByteArray&)
{
    return {};
}

std::unique_ptr<NotNowSource> openFullscreenSource(const QByteArray&)
{
    return nullptr;
}

std::unique_ptr<WindowFocus> makeWindowFocus()
{
    return std::make_unique<NoWindowFocus>();
}

bool isComposited()
{
    // A Wayland compositor composites every window it shows; nothing is known of X11 here.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void askForDarkDecoration(QWidget*) {}

void showOnAllDesktops(QWidget*) {}

}  // namespace tarvolin
