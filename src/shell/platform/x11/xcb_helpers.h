// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the X11 adapters share: one library (xcb) for every connection. The sources that read
// events (idle alarms, the active window's changes) open a connection of their own, so that their
// events do not pass through Qt's queue and they serve when Qt draws through Wayland too; the
// window's placement only asks and tells, on Qt's. Errors come back as a missing reply, never
// through a handler that could end the process.

#include <xcb/xcb.h>

#include <QByteArray>

#include <memory>
#include <optional>
#include <vector>

namespace tarvolin {

struct XcbDisconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};
using XcbConnection = std::unique_ptr<xcb_connection_t, XcbDisconnect>;

// A connection of its own to `displayName`, and the root window of its default screen; nothing
// when the name is empty or the display cannot be reached.
struct XcbDisplay {
    XcbConnection c;
    xcb_window_t root = 0;
    int screen = 0;
};
std::optional<XcbDisplay> connectTo(const QByteArray& displayName);
// The root window of screen number `screen` of the connection; 0 when it has no such screen.
xcb_window_t rootOf(xcb_connection_t* c, int screen);

xcb_atom_t internAtom(xcb_connection_t* c, const char* name);
// A property of `window` as a list of 32-bit values; empty when it is missing or the window gone.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type);

}  // namespace tarvolin
