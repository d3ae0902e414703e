// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Idle inhibitors as a desktop service on the bus keeps them: one question whose answer says
// whether any is held, asked again on the service's signals that say the inhibitors changed.

#include "shell/platform/watching/watching.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>

namespace tarvolin {

class BusQuestion;

struct InhibitorQuery {
    QString label;  // for the log
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList arguments;
    // Signals of `signalInterface` at `path` after which the question is asked again; those
    // `matters` lets through, when it is set.
    QString signalInterface;
    QStringList signalNames;
    std::function<bool(const QDBusMessage& signal)> matters;
    // Whether the reply says an inhibitor is held; nothing when it is not a reply the service
    // should give.
    std::function<std::optional<bool>(const QDBusMessage& reply)> read;
};

// GNOME: IsInhibited(8), the idle flag, of org.gnome.SessionManager, asked again on
// InhibitorAdded and InhibitorRemoved. Programs reach it directly, through the
// org.freedesktop.ScreenSaver service GNOME offers, or through the portal.
InhibitorQuery gnomeSessionInhibitors();
// KDE Plasma: PowerDevil's policy agent, HasInhibition of the screen's settings, asked again on
// InhibitionsChanged. Plasma's org.freedesktop.ScreenSaver turns a program's Inhibit into one.
InhibitorQuery kdePowerManagementInhibitors();
// logind, on the system bus: "idle" among the Manager's BlockInhibited
// (`systemd-inhibit --what=idle`), asked again on its PropertiesChanged.
InhibitorQuery logindIdleInhibitors();

class BusInhibitorSource : public WatchingSource {
    Q_OBJECT
public:
    BusInhibitorSource(const QDBusConnection& bus, InhibitorQuery query, QObject* parent = nullptr);
    ~BusInhibitorSource() override;
    QString name() const override { return query_.label; }
    bool isAsking() const;

private slots:
    void onSignal(const QDBusMessage& signal);

private:
    void take(const QDBusMessage& reply);
    void giveUp(const QString& why);

    InhibitorQuery query_;
    BusQuestion* question_;
    bool logged_ = false;
};

}  // namespace tarvolin
