// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Idle time from an X11 server, on a display connection each source opens and owns.

#include "shell/platform/idle/idle_source.h"
#include "shell/platform/x11/xcb_helpers.h"

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace tarvolin {

// XScreenSaver's idle counter, asked at every sample.
class XScreenSaverIdleSource : public IdleSource {
public:
    // Nothing when the display cannot be opened or has no MIT-SCREEN-SAVER extension.
    static std::unique_ptr<XScreenSaverIdleSource> open(const QByteArray& displayName);
    ~XScreenSaverIdleSource() override;
    XScreenSaverIdleSource(const XScreenSaverIdleSource&) = delete;
    XScreenSaverIdleSource& operator=(const XScreenSaverIdleSource&) = delete;
    double secondsSinceLastInput() override;
    bool isAvailable() const override { return true; }
    QString name() const override { return QStringLiteral("XScreenSaver"); }

private:
    explicit XScreenSaverIdleSource(XcbDisplay display);
    XcbDisplay display_;
    double last_ = 0;
};

// The X Sync extension's IDLETIME counter. Rather than asking the server at every sample, it
// sets two alarms there: one when input has stopped for a second, one when it starts again. A
// sample is then answered from what the alarms said, without a round trip, and while nobody
// touches anything the server has nothing to tell us. Below that second the idle time reads 0.
class XSyncIdleSource : public IdleSource {
public:
    // Nothing when the display cannot be opened or its server keeps no IDLETIME counter.
    static std::unique_ptr<XSyncIdleSource> open(const QByteArray& displayName);
    ~XSyncIdleSource() override;
    XSyncIdleSource(const XSyncIdleSource&) = delete;
    XSyncIdleSource& operator=(const XSyncIdleSource&) = delete;
    double secondsSinceLastInput() override;
    bool isAvailable() const override { return true; }
    QString name() const override { return QStringLiteral("X Sync IDLETIME"); }

private:
    struct Alarms;
    XSyncIdleSource(XcbDisplay display, std::unique_ptr<Alarms> alarms);
    void readAlarms(bool fromConnection);

    XcbDisplay display_;
    std::unique_ptr<Alarms> alarms_;
    std::unique_ptr<QSocketNotifier> notifier_;
    // Since when no input came in, on the steady clock; nothing while input comes in.
    std::optional<std::chrono::steady_clock::time_point> idleSince_;
};

}  // namespace tarvolin
