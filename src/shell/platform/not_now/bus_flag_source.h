// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Do Not Disturb as a notification server says it on the session bus: a boolean property,
// followed through PropertiesChanged from whoever owns the service's name.

#include "shell/platform/bus/bus_question.h"
#include "shell/platform/not_now/not_now.h"

#include <QDBusConnection>
#include <QVariantMap>

namespace tarvolin {

struct BusFlag {
    QString service;
    QString path;
    QString interface;
    QString property;
    QString label;  // for the log
};

// KDE Plasma, and every notification server that offers it: Inhibited of
// org.freedesktop.Notifications.
BusFlag notificationsInhibited();
// dunst: paused of org.dunstproject.cmd0, on the same service.
BusFlag dunstPaused();

// Says `reason` while the flag is true. Asks when the service appears (and at once, if it is
// there), then listens; a service that goes, lacks the property or answers anything but a
// boolean says nothing, and is logged once.
class BusFlagSource : public NotNowSource {
    Q_OBJECT
public:
    BusFlagSource(QDBusConnection bus, BusFlag flag, HoldReason reason, QObject* parent = nullptr);
    ~BusFlagSource() override;
    // A question is on its way.
    bool isAsking() const;

private slots:
    void onPropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void take(const QVariant& value);
    void giveUp(const QString& why);

    BusFlag flag_;
    HoldReason when_;
    BusQuestion* question_;
    bool logged_ = false;
};

}  // namespace tarvolin
