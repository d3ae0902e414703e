// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window manager is asked for a floating panel beyond what Qt's window flags say, and
// which window has the keyboard, so that the panel can give it back when it goes.

#include <QtGlobal>

#include <memory>

class QWidget;

namespace tarvolin {

// The window with the keyboard focus, as the window manager says, and a way to hand it the
// focus again.
class WindowFocus {
public:
    virtual ~WindowFocus() = default;
    // The active window's id (an X window); 0 when the desktop does not say.
    virtual quintptr activeWindow() const = 0;
    // Asks the window manager to activate `window`, as a taskbar would.
    virtual void activate(quintptr window) = 0;
};

// EWMH's _NET_ACTIVE_WINDOW on the application's own X connection; where the application does
// not draw on X11 (Wayland, offscreen) it knows no window and asks for nothing.
std::unique_ptr<WindowFocus> makeWindowFocus();

// Whether a compositing manager runs on the application's X screen (or it is XWayland's), or the
// application draws on Wayland, so that a window can have translucent parts (a shadow of its
// own). False elsewhere (offscreen).
bool isComposited();

// Asks the window manager to draw `window`'s title bar and frame dark, as GTK's dark variant
// asks it (_GTK_THEME_VARIANT, which Mutter and other GTK-minded window managers read): a light
// title bar over the dark dashboard would stand out. Elsewhere nothing happens.
void askForDarkDecoration(QWidget* window);

// Asks the window manager to show `window` on every virtual desktop. Honoured by EWMH window
// managers on X11; elsewhere (Wayland, offscreen) nothing happens.
void showOnAllDesktops(QWidget* window);

}  // namespace tarvolin
