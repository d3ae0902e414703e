// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The object the running copy serves at /org/tarvolin/Tarvolin: org.freedesktop.Application, what
// other launches and launchers ask of it, and org.tarvolin.Tarvolin, what its status item shows.
// Both are described in data/dbus/org.tarvolin.Tarvolin.xml, and the build generates their
// adaptors from that file; they call this object's methods and read its properties.

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace tarvolin {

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

// What org.tarvolin.Tarvolin says: data, not presentation; whoever shows it lays it out.
struct PublishedStatus {
    QString title;        // "35/100"
    QStringList toolTip;  // the tray's tooltip, a line each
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

class BusObject : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QStringList ToolTip READ toolTip)
    Q_PROPERTY(qlonglong Reps READ reps)
    Q_PROPERTY(qlonglong Goal READ goal)
    Q_PROPERTY(QString Next READ next)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString PausedUntil READ pausedUntil)
    Q_PROPERTY(bool LaunchAtLogin READ launchAtLogin)
    Q_PROPERTY(QString Held READ held)
    Q_PROPERTY(QList<tarvolin::BusMenuItem> Menu READ menu)

public:
    explicit BusObject(QObject* parent = nullptr);

    // Puts the generated adaptors on this object; before it is registered on the bus.
    void serve();

    const PublishedStatus& status() const { return status_; }
    void setStatus(PublishedStatus status) { status_ = std::move(status); }

    QString title() const { return status_.title; }
    QStringList toolTip() const { return status_.toolTip; }
    qlonglong reps() const { return status_.reps; }
    qlonglong goal() const { return status_.goal; }
    QString next() const { return status_.next; }
    bool paused() const { return status_.paused; }
    QString pausedUntil() const { return status_.pausedUntil; }
    bool launchAtLogin() const { return status_.launchAtLogin; }
    QString held() const { return status_.held; }
    QList<BusMenuItem> menu() const { return status_.menu; }

    // org.freedesktop.Application, as the adaptor hands the calls on.
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap& platformData);

signals:
    // Another launch asked this copy to come forward.
    void activateRequested();
    // An action asked for by name, with a text parameter or none.
    void actionRequested(const QString& name, const QString& parameter);

private:
    PublishedStatus status_;
};

}  // namespace tarvolin

Q_DECLARE_METATYPE(tarvolin::BusMenuItem)
