// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the running copy tells other programs about itself, beside org.freedesktop.Application:
// the interface org.tarvolin.Tarvolin on the same object, read-only. It carries what the status
// item shows (title, tooltip, the day's figures, the menu with the action of each item), for a
// top bar that draws its own (the GNOME Shell extension), and why a break is held, which
// `tarvolin --status --json` reads. Every change is announced with PropertiesChanged, at most
// once per turn of the event loop.

#include <QDBusArgument>
#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tarvolin {

class SingleInstance;

// One item of the status menu on the bus, (ssss): its kind ("text", "command", "toggle",
// "toggle-on", "separator"), its label, and the action it runs with its parameter.
struct BusMenuItem {
    QString kind;
    QString label;
    QString action;
    QString parameter;
    bool operator==(const BusMenuItem&) const = default;
};
QDBusArgument& operator<<(QDBusArgument& argument, const BusMenuItem& item);
const QDBusArgument& operator>>(const QDBusArgument& argument, BusMenuItem& item);

struct PublishedStatus {
    QString title;    // " 35/100"
    QString toolTip;  // as the tray's, lines and all
    qint64 reps = 0;
    qint64 goal = 0;
    QString next;  // the next exercise's name
    bool paused = false;
    QString pausedUntil;  // ISO 8601 with its offset; empty without a timed pause
    bool launchAtLogin = false;
    QString held;  // why a break is held, as a word of holdReasonKey(); empty when none is
    QList<BusMenuItem> menu;
    bool operator==(const PublishedStatus&) const = default;
};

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
    const PublishedStatus& status() const { return status_; }

private:
    void publish();

    QDBusConnection bus_;
    std::function<PublishedStatus()> read_;
    PublishedStatus status_;
    bool queued_ = false;
};

// Asks the copy running on `bus` why it holds a break: its word, or empty when it holds none.
// Nothing when no copy runs or it does not answer in time.
std::optional<QString> askRunningCopyHeld(QDBusConnection bus, int timeoutMs = 1000);

}  // namespace tarvolin

Q_DECLARE_METATYPE(tarvolin::BusMenuItem)
