// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The two desktop events that mark the user away at once: the screen locking and the machine
// about to sleep.

#include <QDBusConnection>
#include <QObject>
#include <QString>

namespace tarvolin {

// The face the shell connects to; tests emit the signals themselves.
class SystemEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void screenLocked();
    void aboutToSleep();
};

// Listens on the session bus for ActiveChanged(true) of org.freedesktop.ScreenSaver and
// org.gnome.ScreenSaver, and on the system bus for logind's Lock of this session and
// PrepareForSleep(true). Signals count only from the owner of the expected name, on the expected
// path and interface. A bus or service that is missing simply never speaks.
class DBusSystemEvents : public SystemEvents {
    Q_OBJECT
public:
    DBusSystemEvents(QDBusConnection session, QDBusConnection system, QObject* parent = nullptr);

    // The logind session whose Lock counts; empty until logind has named it (or if it never does).
    QString logindSession() const { return logindSession_; }

private slots:
    void onScreenSaverActiveChanged(bool active);
    void onSessionLock();
    void onPrepareForSleep(bool starting);

private:
    void askLogindForSession(const QString& method, const QVariant& argument, void (DBusSystemEvents::*orElse)());
    void askForSessionByPid();
    void listenToSession(const QString& path);

    QDBusConnection session_;
    QDBusConnection system_;
    QString logindSession_;
};

}  // namespace tarvolin
