// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the "not now" sources are tried against: a private PipeWire with its session manager and
// a microphone of its own, dconf for GSettings, a window manager on an X server and an X window
// that can go fullscreen. Each is started by the test and ended with it.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <memory>

namespace tarvolin::testing {

// The notification server as its clients reach it, and the interface of its properties.
inline const QString NOTIFICATIONS = QStringLiteral("org.freedesktop.Notifications");
inline const QString NOTIFICATIONS_PATH = QStringLiteral("/org/freedesktop/Notifications");
inline const QString PROPERTIES = QStringLiteral("org.freedesktop.DBus.Properties");

// pipewire and wireplumber in a runtime folder of the test's (their socket is pipewire-0 there),
// with a virtual microphone that capture streams link to.
class PipeWireSession {
public:
    // `runtimeDir` must exist; `busAddress` is the session bus the session manager may use.
    PipeWireSession(QString runtimeDir, QString busAddress);
    ~PipeWireSession();
    PipeWireSession(const PipeWireSession&) = delete;
    PipeWireSession& operator=(const PipeWireSession&) = delete;

    bool isRunning() const { return ready_; }
    QString socket() const;
    // A program recording from the microphone, as a call does. Call it again until the stream
    // runs: one started before the session manager was ready ends at once, or waits unlinked,
    // and is started anew.
    void keepCapturing();
    void stopCapturing();
    // Whether a capture stream runs now, as pw-dump tells.
    bool captureRuns() const;
    // Ends pipewire (and with it everything connected), as a crash would; start() brings it back.
    void stopDaemon();
    bool start();

private:
    QProcessEnvironment environment() const;
    int run(const QStringList& command, QString* output = nullptr) const;

    QString runtime_;
    QString bus_;
    QProcess daemon_;
    QProcess manager_;
    QProcess capture_;
    QElapsedTimer captureStarted_;
    bool ready_ = false;
};

// dconf's service on a private session bus, so that GSettings writes land in a database of the
// test's own (under `home`/.config) and reach every reader.
class DconfService {
public:
    DconfService(QString home, QString busAddress);
    ~DconfService();
    // Running, and answering on the bus under its name.
    bool isRunning() const { return ready_ && service_.state() == QProcess::Running; }
    // `gsettings set schema key value`, as the desktop's own settings would write it.
    bool set(const QString& schema, const QString& key, const QString& value) const;
    // `gsettings get schema key`: what a program starting now reads.
    QString get(const QString& schema, const QString& key) const;
    QProcessEnvironment environment() const;

private:
    QString home_;
    QString bus_;
    QProcess service_;
    bool ready_ = false;
};

// openbox on a display: a window manager that keeps _NET_ACTIVE_WINDOW and _NET_WM_STATE.
class WindowManager {
public:
    explicit WindowManager(const QByteArray& display);
    ~WindowManager();
    bool isRunning() const { return ready_; }

private:
    QProcess wm_;
    bool ready_ = false;
};

// A plain X window of the test's own, mapped, which asks the window manager (as EWMH has it)
// to activate it or to make it fullscreen.
class XWindow {
public:
    explicit XWindow(const QByteArray& display);
    ~XWindow();
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;
    bool isOpen() const { return id_ != 0; }
    quint32 id() const { return id_; }
    void activate();
    void setFullscreen(bool on);
    // The window the window manager says is active, read afresh.
    quint32 activeWindow() const;
    // The managed windows from bottom to top, as the window manager says (_NET_CLIENT_LIST_STACKING).
    QList<quint32> stacking() const;

private:
    struct Connection;
    std::unique_ptr<Connection> x_;
    quint32 id_ = 0;
};

}  // namespace tarvolin::testing
