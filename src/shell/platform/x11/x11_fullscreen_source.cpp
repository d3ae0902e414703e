// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/x11/x11_fullscreen_source.h"

#include "shell/platform/x11/xcb_helpers.h"

#include <QSocketNotifier>

#include <cstdlib>

namespace tarvolin {

// Keeps one X connection and reports HoldReason::Presenting while the window named by the root's
// _NET_ACTIVE_WINDOW is fullscreen. Property events wake readEvents through the socket notifier; a
// change on the root leads to follow, one on the followed window to readState, and both paths end
// in setReason. They share active_: follow moves the event subscription whenever it changes, and
// readEvents matches incoming events against it.
struct X11FullscreenSource::Connection {
    XcbDisplay display;
    xcb_atom_t activeWindow = 0;
    xcb_atom_t state = 0;
    xcb_atom_t fullscreen = 0;
    xcb_connection_t* c() const { return display.c.get(); }
};

std::unique_ptr<X11FullscreenSource> X11FullscreenSource::open(const QByteArray& displayName)
{
    std::optional<XcbDisplay> display = connectTo(displayName);
    if (!display)
        return nullptr;
    auto x = std::make_unique<Connection>();
    x->display = std::move(*display);
    x->activeWindow = internAtom(x->c(), "_NET_ACTIVE_WINDOW");
    x->state = internAtom(x->c(), "_NET_WM_STATE");
    x->fullscreen = internAtom(x->c(), "_NET_WM_STATE_FULLSCREEN");
    // An atom of 0 means the request got no reply; without all three names there is nothing to
    // compare events and states with.
    if (!x->activeWindow || !x->state || !x->fullscreen)
        return nullptr;
    return std::unique_ptr<X11FullscreenSource>(new X11FullscreenSource(std::move(x)));
}

X11FullscreenSource::X11FullscreenSource(std::unique_ptr<Connection> connection)
    : x_(std::move(connection)),
      notifier_(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(x_->c()), QSocketNotifier::Read))
{
    connect(notifier_.get(), &QSocketNotifier::activated, this, &X11FullscreenSource::readEvents);
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Asked for before the first read: a change that lands between the two then arrives as an
    // event and is not lost.
    xcb_change_window_attributes(x_->c(), x_->display.root, XCB_CW_EVENT_MASK, &mask);
    follow(activeOnRoot());
    readEvents();
}

X11FullscreenSource::~X11FullscreenSource()
{
    // The notifier watches the connection's descriptor, so it must go before x_ closes it.
    notifier_.reset();
}

void X11FullscreenSource::readEvents()
{
    // The replies a change asks for may bring more events into xcb's queue, where the socket
    // notifier cannot see them: read until a round brings none.
    for (;;) {
        bool any = false;
        // Both flags gather over the whole queue, so a burst of changes costs one new read: five
        // state events in a row end in a single readState.
        bool activeChanged = false;
        bool stateChanged = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(x_->c())) {
            any = true;
            // Errors (a window that went before we stopped following it) need nothing: the next
            // _NET_ACTIVE_WINDOW says where the focus went.
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                activeChanged |= notify->window == x_->display.root && notify->atom == x_->activeWindow;
                stateChanged |= notify->window == active_ && notify->atom == x_->state;
            }
            std::free(event);
        }
        // The socket of a broken connection stays readable, and an enabled notifier would fire
        // without end.
        if (xcb_connection_has_error(x_->c())) {
            // The display has gone: nothing is in front any more.
            notifier_->setEnabled(false);
            setReason(std::nullopt);
            return;
        }
        if (!any)
            return;
        // The active window comes first: follow ends in readState, which covers a state change
        // from the same round as well.
        if (activeChanged)
            follow(activeOnRoot());
        else if (stateChanged)
            readState();
    }
}

quint32 X11FullscreenSource::activeOnRoot() const
{
    const std::vector<uint32_t> active = property32(x_->c(), x_->display.root, x_->activeWindow, XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

void X11FullscreenSource::follow(quint32 window)
{
    if (window != active_) {
        const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
        const uint32_t property = XCB_EVENT_MASK_PROPERTY_CHANGE;
        // The old window may be gone already. The request is unchecked, so its error comes back
        // through the event queue, where readEvents drops it.
        if (active_)
            xcb_change_window_attributes(x_->c(), active_, XCB_CW_EVENT_MASK, &none);
        active_ = window;
        if (active_)
            xcb_change_window_attributes(x_->c(), active_, XCB_CW_EVENT_MASK, &property);
    }
    // Read even when the window is the same, and after the subscription, so that a later change
    // still brings an event.
    readState();
}

void X11FullscreenSource::readState()
{
    bool fullscreen = false;
    if (active_) {
        // The property is a list, and fullscreen may stand beside other states in any position.
        for (const uint32_t atom : property32(x_->c(), active_, x_->state, XCB_ATOM_ATOM))
            fullscreen |= atom == x_->fullscreen;
    }
    // With active_ at 0 no reply is awaited here, and the mask change from follow would stay in
    // xcb's output buffer.
    xcb_flush(x_->c());
    setReason(fullscreen ? std::optional(HoldReason::Presenting) : std::nullopt);
}

std::unique_ptr<NotNowSource> openFullscreenSource(const QByteArray& display)
{
    return X11FullscreenSource::open(display);
}

}  // namespace tarvolin
