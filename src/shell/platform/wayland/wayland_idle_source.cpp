// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/wayland/wayland_idle_source.h"

#include "logging/logging.h"
#include "shell/platform/idle/session_idle_source.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <QSocketNotifier>

#include <wayland-client.h>

#include <cerrno>
#include <cstring>

namespace tarvolin {

// What the registry offered.
struct WaylandIdleSource::Globals {
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;

    ~Globals()
    {
        if (notifier)
            ext_idle_notifier_v1_destroy(notifier);
        if (kdeIdle)
            org_kde_kwin_idle_destroy(kdeIdle);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
    }
};

// One request to be told when the seat idles and resumes, through either protocol.
struct WaylandIdleSource::Request {
    WaylandIdleSource* source = nullptr;
    ext_idle_notification_v1* notification = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;

    ~Request()
    {
        if (notification)
            ext_idle_notification_v1_destroy(notification);
        if (kdeTimeout)
            org_kde_kwin_idle_timeout_release(kdeTimeout);
    }
};

namespace {

// Runs once for each global the compositor announces, during the roundtrip in open(). Binding
// version 1 keeps the objects to the requests and events of that version. Interfaces not named
// here are ignored, as is a second global of a kind already bound.
void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* globals = static_cast<WaylandIdleSource::Globals*>(data);
    // The first seat: the protocols watch one seat, and a desktop has one.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0 && !globals->notifier)
        globals->notifier =
            static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0 && !globals->kdeIdle)
        globals->kdeIdle =
            static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

// Does nothing but has to exist, since libwayland calls through the listener's entries and a null
// one would end the process.
void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener REGISTRY_LISTENER = {onGlobal, onGlobalRemove};

}  // namespace

// The listeners call back into the source, with the request that heard it.
struct WaylandIdleCallbacks {
    using Request = WaylandIdleSource::Request;
    static void idled(void* data, ext_idle_notification_v1*)
    {
        auto* request = static_cast<Request*>(data);
        request->source->idled(*request);
    }
    static void resumed(void* data, ext_idle_notification_v1*)
    {
        auto* request = static_cast<Request*>(data);
        request->source->resumed(*request);
    }
    static void kdeIdled(void* data, org_kde_kwin_idle_timeout*)
    {
        auto* request = static_cast<Request*>(data);
        request->source->idled(*request);
    }
    static void kdeResumed(void* data, org_kde_kwin_idle_timeout*)
    {
        auto* request = static_cast<Request*>(data);
        request->source->resumed(*request);
    }
};

std::unique_ptr<WaylandIdleSource> WaylandIdleSource::open(const QByteArray& display, quint32 timeoutMs, int recheckMs)
{
    if (display.isEmpty())
        return nullptr;
    wl_display* connection = wl_display_connect(display.constData());
    if (!connection)
        return nullptr;
    auto globals = std::make_unique<Globals>();
    globals->registry = wl_display_get_registry(connection);
    wl_registry_add_listener(globals->registry, &REGISTRY_LISTENER, globals.get());
    if (wl_display_roundtrip(connection) < 0 || !globals->seat || (!globals->notifier && !globals->kdeIdle)) {
        globals.reset();
        wl_display_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<WaylandIdleSource>(
        new WaylandIdleSource(connection, std::move(globals), timeoutMs, recheckMs));
}

WaylandIdleSource::WaylandIdleSource(wl_display* display, std::unique_ptr<Globals> globals, quint32 timeoutMs,
                                     int recheckMs)
    : display_(display), globals_(std::move(globals)), timeoutMs_(timeoutMs)
{
    current_ = request();
    // Woken only when the compositor writes: no thread, no polling.
    notifier_ = new QSocketNotifier(wl_display_get_fd(display_), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WaylandIdleSource::readEvents);
    rechecks_.setInterval(recheckMs);
    connect(&rechecks_, &QTimer::timeout, this, &WaylandIdleSource::recheck);
    // "idled" may come a little late (KWin: up to a twentieth of the timeout).
    recheckDeadline_.setSingleShot(true);
    recheckDeadline_.setInterval(int(timeoutMs_ + timeoutMs_ / 2 + 500));
    connect(&recheckDeadline_, &QTimer::timeout, this, &WaylandIdleSource::keptAwake);
}

WaylandIdleSource::~WaylandIdleSource()
{
    delete notifier_;
    recheck_.reset();
    current_.reset();
    globals_.reset();
    wl_display_disconnect(display_);
}

std::unique_ptr<WaylandIdleSource::Request> WaylandIdleSource::request()
{
    auto request = std::make_unique<Request>();
    request->source = this;
    // The standard protocol where both are offered.
    if (globals_->notifier) {
        static const ext_idle_notification_v1_listener listener = {WaylandIdleCallbacks::idled,
                                                                   WaylandIdleCallbacks::resumed};
        request->notification =
            ext_idle_notifier_v1_get_idle_notification(globals_->notifier, timeoutMs_, globals_->seat);
        ext_idle_notification_v1_add_listener(request->notification, &listener, request.get());
    } else {
        static const org_kde_kwin_idle_timeout_listener listener = {WaylandIdleCallbacks::kdeIdled,
                                                                    WaylandIdleCallbacks::kdeResumed};
        request->kdeTimeout = org_kde_kwin_idle_get_idle_timeout(globals_->kdeIdle, globals_->seat, timeoutMs_);
        org_kde_kwin_idle_timeout_add_listener(request->kdeTimeout, &listener, request.get());
    }
    wl_display_flush(display_);
    return request;
}

// Tests the same pointer as the constructor does, so the name is that of the protocol in use even
// when both are offered.
QString WaylandIdleSource::name() const
{
    return QString::fromLatin1(globals_->notifier ? ext_idle_notifier_v1_interface.name
                                                  : org_kde_kwin_idle_interface.name);
}

void WaylandIdleSource::readEvents()
{
    // The socket is readable, so this reads what is there without waiting for more.
    if (wl_display_dispatch(display_) < 0) {
        // The compositor went away (or broke the connection): stop listening to a dead socket.
        connected_ = false;
        notifier_->setEnabled(false);
        idleSince_.reset();
        rechecks_.stop();
        recheckDeadline_.stop();
        emit lost();
        return;
    }
    wl_display_flush(display_);
}

void WaylandIdleSource::idled(Request& request)
{
    if (&request == recheck_.get()) {
        // Idle anew too: nothing keeps the seat awake, and the absence goes on.
        recheckDeadline_.stop();
        recheck_.reset();
        return;
    }
    idleSince_.emplace();
    idleSince_->start();
    rechecks_.start();
}

void WaylandIdleSource::resumed(Request& request)
{
    if (&request != current_.get())
        return;
    idleSince_.reset();
    rechecks_.stop();
    recheckDeadline_.stop();
    recheck_.reset();
}

void WaylandIdleSource::recheck()
{
    if (recheck_ || !idleSince_)
        return;
    recheck_ = request();
    recheckDeadline_.start();
}

void WaylandIdleSource::keptAwake()
{
    // The new request did not idle: an idle inhibitor keeps the seat awake (the user watches), or
    // input came that the idled request was not told of. The new one follows the seat from now.
    qCDebug(lcIdle) << "the seat is kept awake (an idle inhibitor, or input while one was held)";
    current_ = std::move(recheck_);
    idleSince_.reset();
    rechecks_.stop();
}

// With a timeout of 2000 ms and 3500 ms since "idled", the answer is 2.0 + 3.5 = 5.5 seconds. It
// therefore jumps from 0 straight to about 2 when "idled" arrives, and falls back to 0 on
// "resumed".
double WaylandIdleSource::secondsSinceLastInput()
{
    if (!connected_ || !idleSince_)
        return 0;
    // "idled" came when the timeout had passed without input.
    return double(timeoutMs_) / 1000.0 + double(idleSince_->elapsed()) / 1000.0;
}

// The lambda holds its own copy of `display`, so it can be called after the caller's argument is
// gone. Nothing is connected until then, and a failed open comes back as a null source. The int
// argument is not used.
std::vector<IdleCandidate> waylandIdleCandidates(const QByteArray& display)
{
    return {{QStringLiteral("Wayland idle protocols"),
             [display](int) -> std::unique_ptr<IdleSource> { return WaylandIdleSource::open(display); }}};
}

}  // namespace tarvolin
