// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the running copy tells other programs about itself, beside org.freedesktop.Application:
// the interface org.tarvolin.Tarvolin on the same object, read-only. It carries what the status
// item shows (title, tooltip, the day's figures, the menu with the action of each item), for a
// top bar that draws its own (the GNOME Shell extension), and why a break is held, which
// `tarvolin --status --json` reads. Every change is announced with PropertiesChanged, at most
// once per turn of the event loop.

#include "shell/platform/bus/bus_object.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarvolin {

class SingleInstance;

class StatusService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* INTERFACE = "org.tarvolin.Tarvolin";

    // Serves on the object `instance` has put on the bus (when it runs as the first copy), what
    // `read` says now.
    StatusService(QDBusConnection bus, SingleInstance& instance, std::function<PublishedStatus()> read);
    ~StatusService() override;

    // Something changed: read again once the event loop turns, and announce what did.
    void refresh();
    const PublishedStatus& status() const { return object_.status(); }

private:
    void publish();

    QDBusConnection bus_;
    BusObject& object_;
    std::function<PublishedStatus()> read_;
    bool queued_ = false;
};

// Asks the copy running on `bus` why it holds a break: its word, or empty when it holds none.
// Nothing when no copy runs or it does not answer in time.
std::optional<QString> askRunningCopyHeld(QDBusConnection bus, int timeoutMs = 1000);

}  // namespace tarvolin
