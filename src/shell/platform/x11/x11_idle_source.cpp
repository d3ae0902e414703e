// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Kept apart from the D-Bus sources: the X11 headers define macros (None, Bool, Status...) that
// clash with Qt's names.
#include "shell/platform/x11/x11_idle_source.h"

#include "shell/platform/idle/session_idle_source.h"

#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/extensions/sync.h>

#include <cstring>

namespace tarvolin {

std::unique_ptr<XScreenSaverIdleSource> XScreenSaverIdleSource::open(const QByteArray& displayName)
{
    if (displayName.isEmpty())
        return nullptr;
    Display* display = XOpenDisplay(displayName.constData());
    if (!display)
        return nullptr;
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display, &eventBase, &errorBase)) {
        XCloseDisplay(display);
        return nullptr;
    }
    return std::unique_ptr<XScreenSaverIdleSource>(new XScreenSaverIdleSource(display));
}

XScreenSaverIdleSource::XScreenSaverIdleSource(_XDisplay* display) : display_(display) {}

XScreenSaverIdleSource::~XScreenSaverIdleSource()
{
    XCloseDisplay(display_);
}

double XScreenSaverIdleSource::secondsSinceLastInput()
{
    XScreenSaverInfo info{};
    if (XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info))
        last_ = double(info.idle) / 1000.0;
    return last_;
}

namespace {

// Input must stop this long before the server says so: short enough for the dashboard's idle
// seconds, long enough that typing does not raise an alarm at every pause between words.
constexpr int IDLE_ALARM_MS = 1000;

XSyncCounter idleCounter(Display* display)
{
    int count = 0;
    XSyncSystemCounter* counters = XSyncListSystemCounters(display, &count);
    XSyncCounter found = 0;
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(counters[i].name, "IDLETIME") == 0)
            found = counters[i].counter;
    }
    if (counters)
        XSyncFreeSystemCounterList(counters);
    return found;
}

// An alarm that tells this connection each time the counter crosses `ms` in the direction of
// `test`, for as long as the connection lives.
XSyncAlarm crossingAlarm(Display* display, XSyncCounter counter, XSyncTestType test, int ms)
{
    XSyncAlarmAttributes attributes{};
    attributes.trigger.counter = counter;
    attributes.trigger.value_type = XSyncAbsolute;
    attributes.trigger.test_type = test;
    XSyncIntToValue(&attributes.trigger.wait_value, ms);
    XSyncIntToValue(&attributes.delta, 0);
    attributes.events = True;
    const unsigned long fields =
        XSyncCACounter | XSyncCAValueType | XSyncCATestType | XSyncCAValue | XSyncCADelta | XSyncCAEvents;
    return XSyncCreateAlarm(display, fields, &attributes);
}

double millisecondsOf(const XSyncValue& value)
{
    return double(XSyncValueHigh32(value)) * 4294967296.0 + double(XSyncValueLow32(value));
}

}  // namespace

struct XSyncIdleSource::Alarms {
    int eventBase = 0;
    XSyncAlarm idle = 0;    // input stopped a second ago
    XSyncAlarm active = 0;  // input again
};

std::unique_ptr<XSyncIdleSource> XSyncIdleSource::open(const QByteArray& displayName)
{
    if (displayName.isEmpty())
        return nullptr;
    Display* display = XOpenDisplay(displayName.constData());
    if (!display)
        return nullptr;
    auto alarms = std::make_unique<Alarms>();
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    const XSyncCounter counter =
        XSyncQueryExtension(display, &alarms->eventBase, &errorBase) && XSyncInitialize(display, &major, &minor)
            ? idleCounter(display)
            : 0;
    if (!counter) {
        XCloseDisplay(display);
        return nullptr;
    }
    alarms->idle = crossingAlarm(display, counter, XSyncPositiveTransition, IDLE_ALARM_MS);
    alarms->active = crossingAlarm(display, counter, XSyncNegativeTransition, IDLE_ALARM_MS);
    std::unique_ptr<XSyncIdleSource> source(new XSyncIdleSource(display, std::move(alarms)));
    // The alarms fire on crossings only: someone already away when we start needs the counter.
    // Whatever the alarms said before its answer is older than it.
    XSyncValue now;
    const bool known = XSyncQueryCounter(display, counter, &now);
    source->readAlarms(true);
    if (known && millisecondsOf(now) >= IDLE_ALARM_MS)
        source->idleSince_ = std::chrono::steady_clock::now() - std::chrono::milliseconds(qint64(millisecondsOf(now)));
    else if (known)
        source->idleSince_.reset();
    return source;
}

XSyncIdleSource::XSyncIdleSource(_XDisplay* display, std::unique_ptr<Alarms> alarms)
    : display_(display),
      alarms_(std::move(alarms)),
      notifier_(std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read))
{
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readAlarms(true); });
}

XSyncIdleSource::~XSyncIdleSource()
{
    notifier_.reset();
    XSyncDestroyAlarm(display_, alarms_->idle);
    XSyncDestroyAlarm(display_, alarms_->active);
    XCloseDisplay(display_);
}

// Xlib may already have read an alarm into its queue while waiting for something else, where
// the socket notifier cannot see it: every look drains the queue. Only the notifier reads the
// connection (a sample costs no system call).
void XSyncIdleSource::readAlarms(bool fromConnection)
{
    while (XEventsQueued(display_, fromConnection ? QueuedAfterReading : QueuedAlready) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != alarms_->eventBase + XSyncAlarmNotify)
            continue;
        const auto& alarm = reinterpret_cast<const XSyncAlarmNotifyEvent&>(event);
        if (alarm.alarm == alarms_->idle)
            idleSince_ = std::chrono::steady_clock::now() -
                         std::chrono::milliseconds(qint64(millisecondsOf(alarm.counter_value)));
        else if (alarm.alarm == alarms_->active)
            idleSince_.reset();
    }
}

double XSyncIdleSource::secondsSinceLastInput()
{
    readAlarms(false);
    if (!idleSince_)
        return 0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - *idleSince_).count();
}

std::vector<IdleCandidate> x11IdleCandidates(const QByteArray& display)
{
    return {{QStringLiteral("X Sync IDLETIME"),
             [display](int) -> std::unique_ptr<IdleSource> { return XSyncIdleSource::open(display); }},
            {QStringLiteral("XScreenSaver"),
             [display](int) -> std::unique_ptr<IdleSource> { return XScreenSaverIdleSource::open(display); }}};
}

}  // namespace tarvolin
