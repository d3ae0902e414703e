// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the adapter tests stand on: a private D-Bus daemon, a fake desktop service on it and an
// Xvfb server, each started by the test and killed with it (also if the test crashes).

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <QVariant>

#include <memory>

namespace tarvolin::testing {

// A daemon must not outlive a test that crashes or is killed by its time-out.
void dieWithParent(QProcess& process);
// A daemon that starts helpers of its own (GNOME Shell and its Xwayland): in a group of its own,
// which stopProcess() ends whole. Dies with the test too.
void ownProcessGroup(QProcess& process);
// Asks a process to end, and ends it if it does not; with its group, when it leads one.
void stopProcess(QProcess& process);

// A dbus-daemon of our own, with no activatable services, or those of `serviceFolder`, started
// in `environment`.
class PrivateBus {
public:
    PrivateBus();
    PrivateBus(const QString& serviceFolder, const QProcessEnvironment& environment);
    ~PrivateBus();
    bool isRunning() const { return !address_.isEmpty(); }
    QString address() const { return address_; }
    // A new client connection; closed when the bus goes.
    QDBusConnection connect();

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
    QStringList connections_;
};

// Waits until the bus daemon has handled everything this connection sent before, such as the
// match rules of a new signal connection or a signal on its way out.
void flush(const QDBusConnection& connection);

class FakeHandler;

// A desktop service owning a well-known name. It answers from a thread of its own, so the
// adapters' blocking calls from the main thread get through.
class FakeService {
public:
    FakeService(PrivateBus& bus, const QString& name);
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    bool ownsName() const;
    // How the service meets a call of path/interface.member; unknown calls get UnknownMethod.
    void answer(const QString& path, const QString& interface, const QString& member, const QVariant& value);
    void fail(const QString& path, const QString& interface, const QString& member);
    // How org.freedesktop.DBus.Properties.Get meets `property` of `interface` at path: with the
    // value in a variant. Properties it was not told about get an error.
    void answerProperty(const QString& path, const QString& interface, const QString& property, const QVariant& value);
    void ignore(const QString& path, const QString& interface, const QString& member);
    int calls(const QString& member) const;
    QVariantList lastArguments(const QString& member) const;
    void emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QVariantList& arguments = {});
    void leave();  // gives up the name
    void join();   // takes it again

private:
    QString name_;
    QDBusConnection connection_;
    QThread thread_;
    std::unique_ptr<FakeHandler> handler_;
};

// Tells when a connection has taken in every signal a service sent before: the service sends one
// more, and signals from one sender arrive in order. Lets a test say "nothing came" without
// waiting for a time.
class SignalProbe : public QObject {
    Q_OBJECT
public:
    explicit SignalProbe(QDBusConnection listener);
    ~SignalProbe() override;
    bool drain(FakeService& service);

private slots:
    void caught();

private:
    QDBusConnection listener_;
    int sent_ = 0;
    int caught_ = 0;
};

// An Xvfb on a free display number.
class XServer {
public:
    explicit XServer(QSize screen = QSize(640, 480));
    ~XServer();
    bool isRunning() const { return !display_.isEmpty(); }
    QByteArray display() const { return display_; }
    // Presses and releases a key through XTEST, as a user would.
    bool pressKey(const QString& key);
    // Resets the screen saver (XResetScreenSaver, through `xset s reset`), as a video player does.
    bool resetScreenSaver();
    // Splits the screen into monitors, one per rectangle, as RandR says them to programs.
    bool setMonitors(const QList<QRect>& monitors);

private:
    // Runs an X client on this display to its end; whether it succeeded.
    bool run(const QString& program, const QStringList& arguments);

    QProcess server_;
    QByteArray display_;
};

// sway, headless and without input devices, as an unprivileged user (it will not run as root)
// in a runtime folder of its own, on one output of 1280x720. Offers KDE's idle protocol; input
// comes from wtype.
class SwayCompositor {
public:
    // `xwayland`: with its Xwayland, open to the user running the test, whose display it says in
    // x11Display().
    explicit SwayCompositor(bool xwayland = false);
    ~SwayCompositor();
    bool isRunning() const { return !socket_.isEmpty(); }
    // The absolute path of its Wayland socket, for WAYLAND_DISPLAY.
    QByteArray socket() const { return socket_; }
    QByteArray x11Display() const { return x11Display_; }
    // Its IPC socket, for swaymsg.
    QString ipcSocket() const;
    // A key press and release through the virtual keyboard, as input from the user.
    bool typeKey();

private:
    QTemporaryDir runtime_;
    QProcess server_;
    QByteArray socket_;
    QByteArray x11Display_;
};

// A native Wayland window of another program on `socket`'s compositor, titled `title`: the
// user's own, or (`inhibiting`) a video player's that keeps the screen on with an idle inhibitor.
class WaylandWindow {
public:
    WaylandWindow(const QByteArray& socket, const QString& title, bool inhibiting = false);
    ~WaylandWindow();
    // Shown, and holding its inhibitor when it was to.
    bool isOpen() const { return open_; }
    // Takes or lets go of its inhibitor, as a player starting or stopping a video.
    bool inhibit(bool on);

private:
    bool waitFor(const QByteArray& said);

    QProcess client_;
    bool open_ = false;
};

// KWin, virtual and without a lock screen. Offers ext-idle-notify-v1 and KDE's idle protocol;
// input comes through its fake-input protocol. Its packaged binary carries file capabilities
// that a root sandbox refuses, so a plain copy runs (under the same name, which KWin checks).
class KWinCompositor {
public:
    // `xwayland`: with its Xwayland, whose display and authority file it says in x11Display()
    // and xauthority().
    explicit KWinCompositor(bool xwayland = false);
    ~KWinCompositor();
    bool isRunning() const { return !socket_.isEmpty(); }
    QByteArray socket() const { return socket_; }
    QByteArray x11Display() const { return x11Display_; }
    QByteArray xauthority() const { return xauthority_; }
    // A small pointer motion through fake input, as input from the user.
    bool movePointer();

private:
    QTemporaryDir runtime_;
    QProcess server_;
    QByteArray socket_;
    QByteArray x11Display_;
    QByteArray xauthority_;
};

}  // namespace tarvolin::testing
