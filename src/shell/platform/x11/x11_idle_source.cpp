// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/x11/x11_idle_source.h"

#include "shell/platform/idle/session_idle_source.h"

#include <QSocketNotifier>

#include <xcb/screensaver.h>
#include <xcb/sync.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace tarvolin {

namespace {

// What the server says of `extension`; nothing when it has none.
const xcb_query_extension_reply_t* extensionOf(xcb_connection_t* c, xcb_extension_t* extension)
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(c, extension);
    return data && data->present ? data : nullptr;
}

}  // namespace

std::unique_ptr<XScreenSaverIdleSource> XScreenSaverIdleSource::open(const QByteArray& displayName)
{
    std::optional<XcbDisplay> display = connectTo(displayName);
    if (!display || !extensionOf(display->c.get(), &xcb_screensaver_id))
        return nullptr;
    return std::unique_ptr<XScreenSaverIdleSource>(new XScreenSaverIdleSource(std::move(*display)));
}

XScreenSaverIdleSource::XScreenSaverIdleSource(XcbDisplay display) : display_(std::move(display)) {}

XScreenSaverIdleSource::~XScreenSaverIdleSource() = default;

double XScreenSaverIdleSource::secondsSinceLastInput()
{
    xcb_connection_t* c = display_.c.get();
    xcb_screensaver_query_info_reply_t* info =
        xcb_screensaver_query_info_reply(c, xcb_screensaver_query_info(c, display_.root), nullptr);
    if (info)
        last_ = double(info->ms_since_user_input) / 1000.0;
    std::free(info);
    return last_;
}

namespace {

// Input must stop this long before the server says so: short enough for the dashboard's idle
// seconds, long enough that typing does not raise an alarm at every pause between words.
constexpr int IDLE_ALARM_MS = 1000;

xcb_sync_counter_t idleCounter(xcb_connection_t* c)
{
    xcb_sync_list_system_counters_reply_t* reply =
        xcb_sync_list_system_counters_reply(c, xcb_sync_list_system_counters(c), nullptr);
    if (!reply)
        return 0;
    // Walked by hand: xcb's iterator steps by the padded struct's size, not the 14 bytes each
    // counter takes on the wire before its name, and reads names off by two from the second on.
    // On the wire: counter (4), resolution (8), name length (2), the name, padding to 4.
    const auto* at = reinterpret_cast<const uint8_t*>(xcb_sync_list_system_counters_counters_iterator(reply).data);
    const uint8_t* end = reinterpret_cast<const uint8_t*>(reply) + sizeof *reply + std::size_t(reply->length) * 4;
    xcb_sync_counter_t found = 0;
    constexpr std::size_t HEAD = 14;
    for (uint32_t i = 0; i < reply->counters_len && at + HEAD <= end; ++i) {
        uint32_t counter = 0;
        uint16_t length = 0;
        std::memcpy(&counter, at, sizeof counter);
        std::memcpy(&length, at + 12, sizeof length);
        if (at + HEAD + length > end)
            break;
        if (std::string_view(reinterpret_cast<const char*>(at + HEAD), length) == "IDLETIME")
            found = counter;
        at += (HEAD + length + 3) & ~std::size_t(3);
    }
    std::free(reply);
    return found;
}

// An alarm that tells this connection each time the counter crosses `ms` in the direction of
// `test`, for as long as the connection lives.
xcb_sync_alarm_t crossingAlarm(xcb_connection_t* c, xcb_sync_counter_t counter, xcb_sync_testtype_t test, int ms)
{
    xcb_sync_create_alarm_value_list_t attributes{};
    attributes.counter = counter;
    attributes.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    attributes.value = {0, uint32_t(ms)};
    attributes.testType = test;
    attributes.delta = {0, 0};
    attributes.events = 1;
    const uint32_t fields = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE |
                            XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
    const xcb_sync_alarm_t alarm = xcb_generate_id(c);
    xcb_sync_create_alarm_aux(c, alarm, fields, &attributes);
    return alarm;
}

double millisecondsOf(const xcb_sync_int64_t& value)
{
    return double(value.hi) * 4294967296.0 + double(value.lo);
}

}  // namespace

struct XSyncIdleSource::Alarms {
    uint8_t notifyEvent = 0;
    xcb_sync_alarm_t idle = 0;    // input stopped a second ago
    xcb_sync_alarm_t active = 0;  // input again
};

std::unique_ptr<XSyncIdleSource> XSyncIdleSource::open(const QByteArray& displayName)
{
    std::optional<XcbDisplay> display = connectTo(displayName);
    if (!display)
        return nullptr;
    xcb_connection_t* c = display->c.get();
    const xcb_query_extension_reply_t* sync = extensionOf(c, &xcb_sync_id);
    if (!sync)
        return nullptr;
    // The extension answers only a client that has said which version it speaks.
    xcb_sync_initialize_reply_t* version =
        xcb_sync_initialize_reply(c, xcb_sync_initialize(c, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr);
    const bool spoken = version != nullptr;
    std::free(version);
    const xcb_sync_counter_t counter = spoken ? idleCounter(c) : 0;
    if (!counter)
        return nullptr;
    auto alarms = std::make_unique<Alarms>();
    alarms->notifyEvent = uint8_t(sync->first_event + XCB_SYNC_ALARM_NOTIFY);
    alarms->idle = crossingAlarm(c, counter, XCB_SYNC_TESTTYPE_POSITIVE_TRANSITION, IDLE_ALARM_MS);
    alarms->active = crossingAlarm(c, counter, XCB_SYNC_TESTTYPE_NEGATIVE_TRANSITION, IDLE_ALARM_MS);
    // The alarms fire on crossings only: someone already away when we start needs the counter.
    // Its answer comes after the alarms were set up, so whatever they said before is older.
    xcb_sync_query_counter_reply_t* now = xcb_sync_query_counter_reply(c, xcb_sync_query_counter(c, counter), nullptr);
    std::unique_ptr<XSyncIdleSource> source(new XSyncIdleSource(std::move(*display), std::move(alarms)));
    source->readAlarms(true);
    if (now && millisecondsOf(now->counter_value) >= IDLE_ALARM_MS)
        source->idleSince_ =
            std::chrono::steady_clock::now() - std::chrono::milliseconds(qint64(millisecondsOf(now->counter_value)));
    else if (now)
        source->idleSince_.reset();
    std::free(now);
    return source;
}

XSyncIdleSource::XSyncIdleSource(XcbDisplay display, std::unique_ptr<Alarms> alarms)
    : display_(std::move(display)),
      alarms_(std::move(alarms)),
      notifier_(std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(display_.c.get()), QSocketNotifier::Read))
{
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { readAlarms(true); });
}

XSyncIdleSource::~XSyncIdleSource()
{
    notifier_.reset();
    xcb_connection_t* c = display_.c.get();
    xcb_sync_destroy_alarm(c, alarms_->idle);
    xcb_sync_destroy_alarm(c, alarms_->active);
    xcb_flush(c);
}

// xcb may already have read an alarm into its queue while waiting for a reply, where the socket
// notifier cannot see it: every look drains the queue. Only the notifier reads the connection
// (a sample costs no system call).
void XSyncIdleSource::readAlarms(bool fromConnection)
{
    xcb_connection_t* c = display_.c.get();
    while (xcb_generic_event_t* event = fromConnection ? xcb_poll_for_event(c) : xcb_poll_for_queued_event(c)) {
        if ((event->response_type & 0x7f) == alarms_->notifyEvent) {
            const auto* alarm = reinterpret_cast<const xcb_sync_alarm_notify_event_t*>(event);
            if (alarm->alarm == alarms_->idle)
                idleSince_ = std::chrono::steady_clock::now() -
                             std::chrono::milliseconds(qint64(millisecondsOf(alarm->counter_value)));
            else if (alarm->alarm == alarms_->active)
                idleSince_.reset();
        }
        std::free(event);
    }
    // The display has gone: no alarm will come, and the notifier would fire for ever.
    if (xcb_connection_has_error(c))
        notifier_->setEnabled(false);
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
