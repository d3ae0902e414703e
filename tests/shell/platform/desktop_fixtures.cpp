// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop_fixtures.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QTest>

#include "fake-input-client-protocol.h"

#include <wayland-client.h>

#include <csignal>
#include <cstring>

#include <pwd.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace tarvolin::testing {

namespace {

// Runs a D-Bus daemon, an X server and Wayland compositors as child processes of the test, with
// fake D-Bus services and small clients to use against them. Constructors start a process and
// block until it says, on its output or by a file in its runtime folder, that it is ready; a
// failed start returns early and leaves the address, display or socket unset instead of throwing.
// Fake services answer from a table the test fills, on a thread of their own, so the test thread
// may block on a call to them. Destructors end the processes through stopProcess().
QString firstLine(QProcess& process, int timeoutMs)
{
    while (!process.canReadLine()) {
        if (!process.waitForReadyRead(timeoutMs))
            return {};
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

// Counts over all buses in the test program, because Qt looks connections up by name: a name used
// twice would return the first connection, even if that one belongs to another bus.
int connectionCount = 0;

}  // namespace

// The kernel kills the child when its parent goes, so a test that crashes before its destructors
// run leaves no server behind. The modifier runs in the child between fork and exec, and the
// setting survives an ordinary exec.
void dieWithParent(QProcess& process)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// A QProcess holds one modifier, so this replaces the one from dieWithParent() rather than adding
// to it; that is why the death signal is set here again. With a group of its own, the process and
// the children it starts can be stopped together.
void ownProcessGroup(QProcess& process)
{
    process.setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
}

void stopProcess(QProcess& process)
{
    // Not only a shortcut: without a process the id is 0, and kill(0, ...) would signal the test's
    // own process group.
    if (process.state() == QProcess::NotRunning)
        return;
    const auto pid = pid_t(process.processId());
    // A process that leads its group is signalled as a group, by the negative id: pid 500 in group
    // 500 gives -500. One still in the test's group gives plain 500, so the test itself is not
    // hit.
    const pid_t target = ::getpgid(pid) == pid ? -pid : pid;
    ::kill(target, SIGTERM);
    if (!process.waitForFinished(5000)) {
        ::kill(target, SIGKILL);
        // Waits once more after the kill, so that the process is reaped before its QProcess is
        // destroyed.
        process.waitForFinished(5000);
    }
}

PrivateBus::PrivateBus() : PrivateBus(QString(), QProcessEnvironment::systemEnvironment()) {}

// On return the bus is either ready, with its address read, or the address is empty. The folder
// holds both the configuration and the daemon's socket, so it has to outlive the daemon.
PrivateBus::PrivateBus(const QString& serviceFolder, const QProcessEnvironment& environment)
{
    if (!dir_.isValid())
        return;
    const QString config = dir_.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    // Without a <servicedir> nothing on this bus is ever started on demand.
    const QString services = serviceFolder.isEmpty()
                                 ? QString()
                                 : QStringLiteral("<servicedir>%1</servicedir>").arg(serviceFolder.toHtmlEscaped());
    file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=%1</listen>
  <auth>EXTERNAL</auth>
  %2
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                   .arg(dir_.path(), services)
                   .toUtf8());
    // Writes out what QFile still buffers; the daemon started below could otherwise read an
    // incomplete configuration.
    file.close();

    dieWithParent(daemon_);
    // Keeps the daemon's warnings on standard error out of standard output, where the first line
    // is taken as the address.
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    daemon_.setProcessEnvironment(environment);
    // The configuration names only a folder to listen in, so the daemon picks the socket and its
    // printed address is the only way to learn it. Without --nofork a daemon could detach itself,
    // and stopProcess() would no longer reach it.
    daemon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"),
                                                  QStringLiteral("--print-address")});
    if (!daemon_.waitForStarted(10000))
        return;
    address_ = firstLine(daemon_, 10000);
}

PrivateBus::~PrivateBus()
{
    // Drops Qt's named reference only. A connection closes when the last QDBusConnection copy of
    // it is gone, so a copy held elsewhere outlives this loop.
    for (const QString& name : std::as_const(connections_))
        QDBusConnection::disconnectFromBus(name);
    stopProcess(daemon_);
}

// Opens a separate connection on each call, with its own unique name on the bus, so a service and
// its client in one test program are different peers to the daemon.
QDBusConnection PrivateBus::connect()
{
    const QString name = QStringLiteral("tarvolin-test-%1").arg(++connectionCount);
    connections_ << name;
    return QDBusConnection::connectToBus(address_, name);
}

// Blocks for one round trip. It shows that the daemon has taken what this connection sent before,
// not that the receivers have handled it; for that there is SignalProbe::drain().
void flush(const QDBusConnection& connection)
{
    // The daemon handles one client's messages in order, so a reply means the rest is done.
    connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

// Serves every path of the fake service's connection.
class FakeHandler : public QDBusVirtualObject {
public:
    // Ignore sends no reply at all, so the caller waits until its own timeout; Fail answers at
    // once with an error.
    enum class Kind { Answer, Fail, Ignore };
    struct Behaviour {
        Kind kind;
        // Read for Answer only.
        QVariant value;
    };

    // Called on the test's thread while handleMessage() runs on the service's, hence the lock. A
    // second behaviour for the same key replaces the first.
    void set(const QString& key, Behaviour behaviour)
    {
        QMutexLocker lock(&mutex_);
        behaviours_.insert(key, std::move(behaviour));
    }

    // Counted by member name alone: calls of the same member on two paths or interfaces add up,
    // and property reads of whatever property all count under "Get". A member that was never
    // called gives 0.
    int calls(const QString& member) const
    {
        QMutexLocker lock(&mutex_);
        return calls_.value(member);
    }

    QVariantList lastArguments(const QString& member) const
    {
        QMutexLocker lock(&mutex_);
        return arguments_.value(member);
    }

    QString introspect(const QString&) const override { return {}; }

    // Notes the call and picks the behaviour under the lock, then replies outside it. Because the
    // call is recorded before the reply is sent, a test that has its reply already sees it in
    // calls() and lastArguments().
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return false;
        Behaviour behaviour{Kind::Fail, {}};
        // Separates a failure the test asked for (NotSupported) from a call it never set up
        // (UnknownMethod).
        bool known = false;
        {
            QMutexLocker lock(&mutex_);
            ++calls_[message.member()];
            arguments_[message.member()] = message.arguments();
            // A property's own answer first, then the method's.
            auto it = behaviours_.cend();
            if (isPropertyGet(message))
                it = behaviours_.constFind(propertyKey(message.path(), message.arguments().value(0).toString(),
                                                       message.arguments().value(1).toString()));
            // Also the way for a property without an answer of its own: the key is then that of
            // Get itself, such as "/a org.freedesktop.DBus.Properties.Get", so one behaviour can
            // cover all remaining properties of a path.
            if (it == behaviours_.cend())
                it = behaviours_.constFind(key(message.path(), message.interface(), message.member()));
            if (it != behaviours_.cend()) {
                behaviour = *it;
                known = true;
            }
        }
        if (!known) {
            connection.send(message.createErrorReply(QDBusError::UnknownMethod, QStringLiteral("no such method here")));
        } else if (behaviour.kind == Kind::Answer) {
            connection.send(message.createReply(behaviour.value));
        } else if (behaviour.kind == Kind::Fail) {
            connection.send(message.createErrorReply(QDBusError::NotSupported, QStringLiteral("not supported here")));
        }
        // True for an ignored call too: with false, Qt would send an error reply of its own and
        // the caller would not be left waiting.
        return true;
    }

    static QString key(const QString& path, const QString& interface, const QString& member)
    {
        return path + QLatin1Char(' ') + interface + QLatin1Char('.') + member;
    }
    // The prefix keeps a property and a method of the same name apart: "property /a org.x.Y.Name"
    // against "/a org.x.Y.Name".
    static QString propertyKey(const QString& path, const QString& interface, const QString& property)
    {
        return QStringLiteral("property ") + key(path, interface, property);
    }
    static bool isPropertyGet(const QDBusMessage& message)
    {
        return message.interface() == QLatin1String("org.freedesktop.DBus.Properties") &&
               message.member() == QLatin1String("Get");
    }

private:
    mutable QMutex mutex_;
    QHash<QString, Behaviour> behaviours_;
    QHash<QString, int> calls_;
    QHash<QString, QVariantList> arguments_;
};

FakeService::FakeService(PrivateBus& bus, const QString& name)
    : name_(name), connection_(bus.connect()), handler_(std::make_unique<FakeHandler>())
{
    // Registered before the move: Qt gives the object a helper child, which must move with it.
    connection_.registerVirtualObject(QStringLiteral("/"), handler_.get(), QDBusConnection::SubPath);
    thread_.start();
    handler_->moveToThread(&thread_);
    // Takes the name last, so that whoever sees it appear finds the handler already in place.
    connection_.registerService(name_);
}

// Unhooks the handler before its thread is stopped, and waits for the thread to end, so no
// handleMessage() is running when the members are destroyed.
FakeService::~FakeService()
{
    connection_.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    connection_.unregisterService(name_);
    thread_.quit();
    thread_.wait();
}

bool FakeService::ownsName() const
{
    // Compares unique connection names, so a name held by another connection counts as not owned,
    // as does one with no owner, for which the reply's value is empty.
    return connection_.interface()->serviceOwner(name_).value() == connection_.baseService();
}

void FakeService::answer(const QString& path, const QString& interface, const QString& member, const QVariant& value)
{
    handler_->set(FakeHandler::key(path, interface, member), {FakeHandler::Kind::Answer, value});
}

void FakeService::answerProperty(const QString& path, const QString& interface, const QString& property,
                                 const QVariant& value)
{
    // The Get call returns a variant by its D-Bus signature, so the value needs this wrapping; a
    // bare string or number would be a reply of the wrong type.
    handler_->set(FakeHandler::propertyKey(path, interface, property),
                  {FakeHandler::Kind::Answer, QVariant::fromValue(QDBusVariant(value))});
}

void FakeService::fail(const QString& path, const QString& interface, const QString& member)
{
    handler_->set(FakeHandler::key(path, interface, member), {FakeHandler::Kind::Fail, {}});
}

void FakeService::ignore(const QString& path, const QString& interface, const QString& member)
{
    handler_->set(FakeHandler::key(path, interface, member), {FakeHandler::Kind::Ignore, {}});
}

int FakeService::calls(const QString& member) const
{
    return handler_->calls(member);
}

QVariantList FakeService::lastArguments(const QString& member) const
{
    return handler_->lastArguments(member);
}

// On return the signal has passed through the daemon, but a listener in the test sees it only when
// its event loop runs.
void FakeService::emitSignal(const QString& path, const QString& interface, const QString& name,
                             const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message.setArguments(arguments);
    connection_.send(message);
    flush(connection_);
}

// Gives up the name only. The connection, the handler, its behaviours and its call counts stay, so
// after join() the service answers as before.
void FakeService::leave()
{
    connection_.unregisterService(name_);
}

void FakeService::join()
{
    connection_.registerService(name_);
}

namespace {
const QString PROBE_PATH = QStringLiteral("/org/tarvolin/Test");
const QString PROBE_INTERFACE = QStringLiteral("org.tarvolin.Test");
const QString PROBE_SIGNAL = QStringLiteral("Probe");
}  // namespace

// The flush makes sure the daemon knows the subscription before the first probe is sent. The empty
// service name accepts probes from any sender, so one probe can serve several fake services.
SignalProbe::SignalProbe(QDBusConnection listener) : listener_(std::move(listener))
{
    listener_.connect(QString(), PROBE_PATH, PROBE_INTERFACE, PROBE_SIGNAL, this, SLOT(caught()));
    flush(listener_);
}

SignalProbe::~SignalProbe()
{
    listener_.disconnect(QString(), PROBE_PATH, PROBE_INTERFACE, PROBE_SIGNAL, this, SLOT(caught()));
}

// D-Bus keeps the order of messages between one sender and one receiver: once the probe has
// arrived, signals the same service sent earlier have reached this listener's connection too.
// Probes are counted, so the third call waits until three were caught, and a late one from an
// earlier call cannot pass for it. False after ten seconds.
bool SignalProbe::drain(FakeService& service)
{
    const int expected = ++sent_;
    service.emitSignal(PROBE_PATH, PROBE_INTERFACE, PROBE_SIGNAL);
    return QTest::qWaitFor([&] { return caught_ >= expected; }, 10000);
}

void SignalProbe::caught()
{
    ++caught_;
}

XServer::XServer(QSize screen)
{
    dieWithParent(server_);
    // -displayfd picks a free display number and prints it once the server accepts clients.
    // -noreset: by default the server starts over each time its last client leaves, and a
    // program connecting during that moment (a window manager after a test's own look at the
    // root window) is turned away and ends.
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    if (!server_.waitForStarted(10000))
        return;
    const QString number = firstLine(server_, 20000);
    bool ok = false;
    // The number itself is not used; the conversion only checks that the line is one. "99" gives
    // the display ":99", while an empty line after a timeout leaves the display unset.
    number.toInt(&ok);
    if (ok)
        display_ = ":" + number.toUtf8();
}

XServer::~XServer()
{
    stopProcess(server_);
}

bool XServer::pressKey(const QString& key)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

bool XServer::resetScreenSaver()
{
    return run(QStringLiteral("xset"), {QStringLiteral("s"), QStringLiteral("reset")});
}

// Stops at the first monitor xrandr refuses; those defined before it stay. A 1920x1080 monitor
// placed right of another becomes "1920/508x1080/285+1920+0". Multiplying before dividing matters,
// since 254 / 960 is 0 in whole numbers.
bool XServer::setMonitors(const QList<QRect>& monitors)
{
    for (qsizetype i = 0; i < monitors.size(); ++i) {
        const QRect& m = monitors[i];
        // Sizes in pixels and (made up) millimetres, 96 dots per inch.
        const QString geometry = QStringLiteral("%1/%2x%3/%4+%5+%6")
                                     .arg(m.width())
                                     .arg(m.width() * 254 / 960)
                                     .arg(m.height())
                                     .arg(m.height() * 254 / 960)
                                     .arg(m.x())
                                     .arg(m.y());
        if (!run(QStringLiteral("xrandr"), {QStringLiteral("--setmonitor"), QStringLiteral("monitor-%1").arg(i + 1),
                                            geometry, QStringLiteral("none")}))
            return false;
    }
    return true;
}

bool XServer::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display_));
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    // A program that cannot be started, hangs for ten seconds, crashes or exits with an error all
    // give false.
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

SwayCompositor::SwayCompositor(bool xwayland)
{
    if (!runtime_.isValid())
        return;
    // Nothing of the user's: one output of a known size and, when asked for, Xwayland at once.
    // Its X server lets only sway's own user in: one of sway's programs lets the test's user in
    // too, and says where the display is.
    const QString config = runtime_.filePath(QStringLiteral("config"));
    const QString x11 = runtime_.filePath(QStringLiteral("x11"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write("output HEADLESS-1 mode 1280x720\n");
    // The shell writes to a second name and renames it, so once the file exists under its real
    // name its content is complete.
    if (xwayland)
        file.write(QStringLiteral("xwayland force\nexec sh -c 'xhost +si:localuser:%1 >/dev/null; "
                                  "echo $DISPLAY > %2.new && mv %2.new %2'\n")
                       .arg(QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name), x11)
                       .toUtf8());
    file.close();
    // Starts empty instead of from the system's environment: a display or session of the user's
    // does not reach sway.
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    server_.setProcessEnvironment(env);
    const QStringList sway{QStringLiteral("sway"), QStringLiteral("-c"), config};
    if (::geteuid() != 0) {
        // Only on this branch; on the other, setpriv sets the signal. It then executes sway in its
        // own place, so the process id stays that of sway and stopProcess() works for both.
        dieWithParent(server_);
        server_.start(sway.first(), sway.mid(1));
    } else {
        // sway refuses root: it runs as nobody, which must own its runtime folder and
        // configuration. setpriv sets the death signal again after the change of user.
        const auto owned = [](const QString& path) {
            return QProcess::execute(QStringLiteral("chown"), {QStringLiteral("nobody:nogroup"), path}) == 0;
        };
        if (!owned(runtime_.path()) || !owned(config))
            return;
        server_.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                                  QStringLiteral("--clear-groups"), QStringLiteral("--pdeathsig"),
                                  QStringLiteral("SIGKILL")} +
                          sway);
    }
    if (!server_.waitForStarted(10000))
        return;
    // Ready when its socket is there (the lock file comes first).
    QDir dir(runtime_.path());
    // A compositor that has ended stops the wait too, to save the full timeout; the state check
    // after it tells that case from success.
    const bool ready = QTest::qWaitFor(
        [&] {
            // Sockets are listed only with the System filter.
            for (const QString& name : dir.entryList({QStringLiteral("wayland-*")}, QDir::System)) {
                if (!name.endsWith(QLatin1String(".lock"))) {
                    // The full path, which Wayland clients accept as WAYLAND_DISPLAY without
                    // sharing sway's runtime folder.
                    socket_ = dir.filePath(name).toUtf8();
                    return true;
                }
            }
            return server_.state() != QProcess::Running;
        },
        20000);
    if (!ready || server_.state() != QProcess::Running) {
        socket_.clear();
        return;
    }
    if (!xwayland)
        return;
    if (!QTest::qWaitFor([&] { return QFile::exists(x11) || server_.state() != QProcess::Running; }, 20000)) {
        // An unset socket is the mark of failure, so it is cleared although the Wayland side is
        // up: a test that asked for Xwayland must not go on without it.
        socket_.clear();
        return;
    }
    QFile said(x11);
    x11Display_ = said.open(QIODevice::ReadOnly) ? said.readAll().trimmed() : QByteArray();
    if (x11Display_.isEmpty())
        socket_.clear();
}

// Searched for on each call, because the file name contains numbers sway fills in itself. Empty
// when there is no such socket.
QString SwayCompositor::ipcSocket() const
{
    const QStringList sockets = QDir(runtime_.path()).entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
    return sockets.isEmpty() ? QString() : runtime_.filePath(sockets.first());
}

SwayCompositor::~SwayCompositor()
{
    stopProcess(server_);
}

// Shift alone counts as keyboard input but types no character into a window.
bool SwayCompositor::typeKey()
{
    QProcess wtype;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(socket_));
    wtype.setProcessEnvironment(env);
    wtype.start(QStringLiteral("wtype"), {QStringLiteral("-k"), QStringLiteral("Shift_L")});
    return wtype.waitForFinished(10000) && wtype.exitStatus() == QProcess::NormalExit && wtype.exitCode() == 0;
}

WaylandWindow::WaylandWindow(const QByteArray& socket, const QString& title, bool inhibiting)
{
    dieWithParent(client_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromUtf8(socket));
    client_.setProcessEnvironment(env);
    // Lets the client's errors show in the test's output, while its standard output stays readable
    // for waitFor().
    client_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments{QStringLiteral("--title"), title};
    if (inhibiting)
        arguments << QStringLiteral("--inhibit");
    client_.start(QStringLiteral(TARVOLIN_WAYLAND_WINDOW), arguments);
    open_ = client_.waitForStarted(10000) && waitFor("mapped") && (!inhibiting || waitFor("inhibiting"));
}

WaylandWindow::~WaylandWindow()
{
    stopProcess(client_);
}

// Returns once the client has confirmed the change, so a test may look at the compositor's state
// right after it.
bool WaylandWindow::inhibit(bool on)
{
    client_.write(on ? "inhibit\n" : "release\n");
    return waitFor(on ? "inhibiting" : "released");
}

// Lines before the wanted one are dropped and those after it stay for the next call, so callers
// must wait in the order the client speaks: "mapped", then "inhibiting". If the client ends, the
// inner wait stops early and the last condition turns that into false.
bool WaylandWindow::waitFor(const QByteArray& said)
{
    // It says each change once it has made it, one line each.
    return QTest::qWaitFor(
               [&] {
                   while (client_.canReadLine()) {
                       if (client_.readLine().trimmed() == said)
                           return true;
                   }
                   return client_.state() != QProcess::Running;
               },
               20000) &&
           client_.state() == QProcess::Running;
}

KWinCompositor::KWinCompositor(bool xwayland)
{
    const QString binary = runtime_.filePath(QStringLiteral("kwin_wayland"));
    // A copy does not carry file capabilities. Executing a binary that has them clears the
    // parent-death signal, so dieWithParent() would have no effect on it.
    if (!runtime_.isValid() || !QFile::copy(QStringLiteral("/usr/bin/kwin_wayland"), binary))
        return;
    QFile::setPermissions(binary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime_.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // KWin otherwise keeps some interfaces from ordinary clients, among them the fake input that
    // movePointer() binds.
    env.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    server_.setProcessEnvironment(env);
    dieWithParent(server_);
    QStringList arguments{QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"), QStringLiteral("--socket"),
                          QStringLiteral("wayland-test")};
    // KWin starts the programs it is given once Xwayland is up, with its display in their
    // environment: this one writes it down.
    const QString x11 = runtime_.filePath(QStringLiteral("x11"));
    if (xwayland)
        arguments << QStringLiteral("--xwayland")
                  << QStringLiteral("sh -c 'echo $DISPLAY $XAUTHORITY > %1.new && mv %1.new %1 && exec sleep 100000'")
                         .arg(x11);
    server_.start(binary, arguments);
    const QString socket = runtime_.filePath(QStringLiteral("wayland-test"));
    // With Xwayland the socket alone is not enough: the file with the display comes from a program
    // KWin starts later.
    const auto up = [&] { return QFile::exists(socket) && (!xwayland || QFile::exists(x11)); };
    if (!server_.waitForStarted(10000) ||
        !QTest::qWaitFor([&] { return up() || server_.state() != QProcess::Running; }, 30000) ||
        server_.state() != QProcess::Running)
        return;
    if (xwayland) {
        QFile file(x11);
        const QList<QByteArray> said =
            file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split(' ') : QList<QByteArray>();
        // The line reads like ":1 /path/to/file". value() gives an empty array for a missing part,
        // so no authority file leaves only the second one empty.
        x11Display_ = said.value(0);
        xauthority_ = said.value(1);
    }
    // Set last, so a socket that is set means everything asked for has started.
    socket_ = socket.toUtf8();
}

KWinCompositor::~KWinCompositor()
{
    stopProcess(server_);
}

namespace {

struct FakeInputGlobals {
    org_kde_kwin_fake_input* input = nullptr;
};

// Called once for each global the compositor announces, while movePointer() waits in its first
// round trip. Binds version 1, which has all the requests used here.
void onFakeInputGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
        static_cast<FakeInputGlobals*>(data)->input = static_cast<org_kde_kwin_fake_input*>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 1));
}

// Does nothing, but has to exist: libwayland aborts when an event arrives for an empty listener
// entry.
void onFakeInputGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener FAKE_INPUT_REGISTRY = {onFakeInputGlobal, onFakeInputGlobalRemove};

}  // namespace

// The first round trip brings in the globals; without fake input among them the result is false.
// Requests are only buffered until something flushes them, so the second round trip both sends the
// motion and waits until KWin has processed it.
bool KWinCompositor::movePointer()
{
    wl_display* display = wl_display_connect(socket_.constData());
    if (!display)
        return false;
    FakeInputGlobals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &FAKE_INPUT_REGISTRY, &globals);
    bool moved = false;
    if (wl_display_roundtrip(display) >= 0 && globals.input) {
        // Has to come before the motion, as KWin drops input from a client that has not
        // authenticated.
        org_kde_kwin_fake_input_authenticate(globals.input, "tarvolin tests", "input as from the user");
        // A relative step, 3 to the right and 2 down, in Wayland's fixed-point numbers.
        org_kde_kwin_fake_input_pointer_motion(globals.input, wl_fixed_from_int(3), wl_fixed_from_int(2));
        moved = wl_display_roundtrip(display) >= 0;
        org_kde_kwin_fake_input_destroy(globals.input);
    }
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return moved;
}

}  // namespace tarvolin::testing
