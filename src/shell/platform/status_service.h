// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the running copy tells other programs about itself, beside org.freedesktop.Application:
// the interface org.tarvolin.Tarvolin on the same object. Today that is why a break is held,
// which `tarvolin --status --json` reads.

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <optional>

namespace tarvolin {

class SingleInstance;

class StatusService : public QObject {
    Q_OBJECT
public:
    static constexpr const char* INTERFACE = "org.tarvolin.Tarvolin";

    // Serves on the object `instance` has put on the bus (when it runs as the first copy).
    StatusService(QDBusConnection bus, SingleInstance& instance);
    ~StatusService() override;

    // Why a break is held, as a word of holdReasonKey(); empty when none is. Announced with
    // PropertiesChanged.
    void setHeld(const QString& key);
    QString held() const { return held_; }

private:
    QDBusConnection bus_;
    QString held_;
};

// Asks the copy running on `bus` why it holds a break: its word, or empty when it holds none.
// Nothing when no copy runs or it does not answer in time.
std::optional<QString> askRunningCopyHeld(QDBusConnection bus, int timeoutMs = 1000);

}  // namespace tarvolin
