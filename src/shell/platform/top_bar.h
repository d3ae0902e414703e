// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether a top bar shows Tarvolin's status item itself (the GNOME Shell extension, which owns
// org.tarvolin.Tarvolin.TopBar on the session bus while it does), so that a tray icon would be a
// second one.

#include <QDBusConnection>
#include <QObject>

#include <memory>

class QDBusServiceWatcher;

namespace tarvolin {

class TopBar : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isShown() const = 0;
    // Whether this desktop is one where the item could show (GNOME Shell, with the extension).
    virtual bool canShow() const = 0;

signals:
    void changed();
};

// Follows the name on `bus`, without waiting for the bus: it reads as not shown until the first
// answer.
class BusTopBar : public TopBar {
    Q_OBJECT
public:
    static constexpr const char* NAME = "org.tarvolin.Tarvolin.TopBar";

    explicit BusTopBar(QDBusConnection bus, QObject* parent = nullptr);
    ~BusTopBar() override;
    bool isShown() const override { return shown_; }
    // In a GNOME session.
    bool canShow() const override;

private:
    void set(bool shown);

    QDBusConnection bus_;
    std::unique_ptr<QDBusServiceWatcher> watcher_;
    bool shown_ = false;
};

}  // namespace tarvolin
