// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/window_placement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace tarvolin {

namespace {

// Only under the xcb plugin is winId() an X window. Others may still offer an X display
// (offscreen does, for GLX), and a BadWindow there would end the process through Xlib's default
// error handler.
Display* applicationDisplay()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

class X11WindowFocus : public WindowFocus {
public:
    quintptr activeWindow() const override
    {
        Display* display = applicationDisplay();
        if (!display)
            return 0;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        quintptr active = 0;
        if (XGetWindowProperty(display, DefaultRootWindow(display), XInternAtom(display, "_NET_ACTIVE_WINDOW", False),
                               0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) == Success &&
            data && format == 32 && count == 1)
            active = *reinterpret_cast<const unsigned long*>(data);
        if (data)
            XFree(data);
        return active;
    }

    void activate(quintptr window) override
    {
        Display* display = applicationDisplay();
        if (!display || !window)
            return;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = static_cast<Window>(window);
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        // As a taskbar asks: the user chose it. Window managers keep their focus-stealing rules
        // for applications, and giving the focus back is not stealing it.
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display);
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
    Display* display = applicationDisplay();
    if (!display)
        return false;
    // Through XWayland the Wayland compositor composites every window, and need not say so on
    // the X screen (Mutter does not).
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False)) != 0;
}

void askForDarkDecoration(QWidget* window)
{
    Display* display = applicationDisplay();
    if (!display || !window)
        return;
    static const char dark[] = "dark";
    XChangeProperty(display, static_cast<Window>(window->winId()), XInternAtom(display, "_GTK_THEME_VARIANT", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(dark), int(sizeof dark - 1));
    XFlush(display);
}

void showOnAllDesktops(QWidget* window)
{
    Display* display = applicationDisplay();
    if (!display || !window)
        return;
    const auto id = static_cast<Window>(window->winId());
    const Atom desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
    const unsigned long everyDesktop = 0xFFFFFFFFul;
    // Read when the window is mapped...
    XChangeProperty(display, id, desktop, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&everyDesktop), 1);
    // ...and asked for again in case it already is.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = id;
    event.xclient.message_type = desktop;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(everyDesktop);
    event.xclient.data.l[1] = 1;  // from an ordinary application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

}  // namespace tarvolin
