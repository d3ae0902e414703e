// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/window_placement.h"

#include "shell/platform/x11/xcb_helpers.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

namespace tarvolin {

namespace {

// Qt's own connection: these only ask and tell, and the windows they tell of are Qt's. Only
// under the xcb plugin is winId() an X window; others may still offer an X connection
// (offscreen does, for GLX).
xcb_connection_t* applicationConnection()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The default screen's, as $DISPLAY names it (the one Qt opened).
int defaultScreen()
{
    int screen = 0;
    char* host = nullptr;
    int display = 0;
    if (!xcb_parse_display(nullptr, &host, &display, &screen))
        screen = 0;
    std::free(host);
    return screen;
}

xcb_window_t defaultRoot(xcb_connection_t* c)
{
    return rootOf(c, defaultScreen());
}

// A message to the window manager about `window`, as the EWMH asks it: sent to the root.
void tellWindowManager(xcb_connection_t* c, xcb_window_t window, const char* type, uint32_t first, uint32_t second)
{
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.window = window;
    event.type = internAtom(c, type);
    event.format = 32;
    event.data.data32[0] = first;
    event.data.data32[1] = second;
    xcb_send_event(c, 0, defaultRoot(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

class X11WindowFocus : public WindowFocus {
public:
    quintptr activeWindow() const override
    {
        xcb_connection_t* c = applicationConnection();
        if (!c)
            return 0;
        const std::vector<uint32_t> active =
            property32(c, defaultRoot(c), internAtom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
        return active.size() == 1 ? active.front() : 0;
    }

    void activate(quintptr window) override
    {
        xcb_connection_t* c = applicationConnection();
        if (!c || !window)
            return;
        // As a taskbar asks (source 2): the user chose it. Window managers keep their
        // focus-stealing rules for applications, and giving the focus back is not stealing it.
        tellWindowManager(c, xcb_window_t(window), "_NET_ACTIVE_WINDOW", 2, XCB_CURRENT_TIME);
    }
};

}  // namespace

std::unique_ptr<WindowFocus> makeWindowFocus()
{
    return std::make_unique<X11WindowFocus>();
}

bool isComposited()
{
    // A Wayland compositor composites every window it shows.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    xcb_connection_t* c = applicationConnection();
    if (!c)
        return false;
    // Through XWayland the Wayland compositor composites every window, and need not say so on
    // the X screen (Mutter does not).
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(defaultScreen());
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, internAtom(c, selection.constData())), nullptr);
    const bool composited = owner && owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return composited;
}

void askForDarkDecoration(QWidget* window)
{
    xcb_connection_t* c = applicationConnection();
    if (!c || !window)
        return;
    static const char dark[] = "dark";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), internAtom(c, "_GTK_THEME_VARIANT"),
                        internAtom(c, "UTF8_STRING"), 8, uint32_t(sizeof dark - 1), dark);
    xcb_flush(c);
}

void showOnAllDesktops(QWidget* window)
{
    xcb_connection_t* c = applicationConnection();
    if (!c || !window)
        return;
    const auto id = xcb_window_t(window->winId());
    const uint32_t everyDesktop = 0xFFFFFFFFu;
    // Read when the window is mapped...
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, internAtom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                        &everyDesktop);
    // ...and asked for again in case it already is (source 1: an ordinary application).
    tellWindowManager(c, id, "_NET_WM_DESKTOP", everyDesktop, 1);
}

}  // namespace tarvolin
