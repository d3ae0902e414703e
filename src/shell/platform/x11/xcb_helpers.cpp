// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/x11/xcb_helpers.h"

#include <cstdlib>
#include <cstring>

namespace tarvolin {

// Opens X connections and turns single requests into plain values. internAtom and property32 each
// wait for one reply and turn a missing one into 0 or an empty list, so callers test the value.
std::optional<XcbDisplay> connectTo(const QByteArray& displayName)
{
    if (displayName.isEmpty())
        return std::nullopt;
    XcbDisplay display;
    display.c.reset(xcb_connect(displayName.constData(), &display.screen));
    if (xcb_connection_has_error(display.c.get()))
        return std::nullopt;
    display.root = rootOf(display.c.get(), display.screen);
    if (!display.root)
        return std::nullopt;
    return display;
}

xcb_window_t rootOf(xcb_connection_t* c, int screen)
{
    // Screens can only be reached by stepping. Asked for screen 1 of a single-screen server, one
    // step brings rem to 0 and the result is 0.
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screen && it.rem; ++i)
        xcb_screen_next(&it);
    return it.rem ? it.data->root : 0;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // Offset and length count 32-bit units: at most the first 64 values are read.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 64), nullptr);
    std::vector<uint32_t> values;
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 8 bytes make 2 values.
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

}  // namespace tarvolin
