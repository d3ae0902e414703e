// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e2e/harness/gnome_session.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>

namespace tarvolin::testing {

namespace {

const QString MUTTER_IDLE = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString REMOTE_DESKTOP = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
constexpr int START_TIMEOUT_MS = 60000;
constexpr quint32 KEYSYM_ESCAPE = 0xff1b;
constexpr int BUTTON_LEFT = 0x110;  // BTN_LEFT, as evdev numbers it

QDBusMessage call(const QString& service, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return message;
}

bool succeeded(const QDBusMessage& reply)
{
    return reply.type() == QDBusMessage::ReplyMessage;
}

}  // namespace

GnomeSession::GnomeSession(const QString& extensionPrefix)
{
    if (!bus_.isRunning() || !system_.isRunning() || !home_.isValid()) {
        notReady_ = QStringLiteral("no buses");
        return;
    }
    // A GDM of a version that can lock: the shell then sets up its lock screen.
    gdm_ = std::make_unique<FakeService>(system_, QStringLiteral("org.gnome.DisplayManager"));
    gdm_->answer(QStringLiteral("/org/gnome/DisplayManager/Manager"), QStringLiteral("org.freedesktop.DBus.Properties"),
                 QStringLiteral("Get"), QVariant::fromValue(QDBusVariant(QStringLiteral("43.0"))));
    if (!startAccessibilityBus()) {
        notReady_ = QStringLiteral("no accessibility bus");
        return;
    }
    QProcessEnvironment env = environment();
    env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
    if (!extensionPrefix.isEmpty() && !switchExtensionOn(env, extensionPrefix)) {
        notReady_ = QStringLiteral("cannot write the shell's settings");
        return;
    }
    ownProcessGroup(shell_);  // with its Xwayland
    shell_.setProcessEnvironment(env);
    shell_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // While the rest of the test command loads both cores, the shell now and then ends before it
    // is up: one more try before the test gives up.
    if (!startShell() && !startShell()) {
        notReady_ = QStringLiteral("the shell did not start (exit code %1)").arg(shell_.exitCode());
        return;
    }
    screenshooter_ = bus_.connect();
    // The shell lets only its own tools take screenshots; this connection goes by one's name.
    screenshooter_.interface()->registerService(QStringLiteral("org.gnome.Screenshot"));
    if (!QTest::qWaitFor([this] { return findXwayland(); }, START_TIMEOUT_MS))
        notReady_ = QStringLiteral("no Xwayland");
    else if (!startRemoteDesktop())
        notReady_ = QStringLiteral("no remote desktop session for input");
    else if (!leaveOverview())
        notReady_ = QStringLiteral("still in the overview");
    else
        notReady_.clear();
}

GnomeSession::~GnomeSession()
{
    stopApp();
    stopProcess(helper_);
    remoteSession_ = {};
    // It ends with a crash on SIGTERM (139), which is fine here; it may leave its X locks.
    stopProcess(shell_);
    removeStaleXLocks();
}

bool GnomeSession::startShell()
{
    stopProcess(shell_);  // what a try that failed left running
    removeStaleXLocks();
    shell_.start(QStringLiteral("gnome-shell"), {QStringLiteral("--headless"), QStringLiteral("--virtual-monitor"),
                                                 QStringLiteral("1280x720"), QStringLiteral("--wayland")});
    // Ready when the idle monitor answers (about 2 s).
    return shell_.waitForStarted(10000) &&
           QTest::qWaitFor([this] { return mutterIdleMs() >= 0 || shell_.state() != QProcess::Running; },
                           START_TIMEOUT_MS) &&
           shell_.state() == QProcess::Running;
}

// The shell reads these settings as it starts. They come from a settings file of its own, so the
// session's dconf stays as the tests without the extension know it; the installed tree comes
// first among the system's data folders, where the shell looks for extensions (and the icon).
bool GnomeSession::switchExtensionOn(QProcessEnvironment& env, const QString& prefix) const
{
    const QString folder = homeDir() + QStringLiteral("/.config/glib-2.0/settings");
    QFile keyfile(folder + QStringLiteral("/keyfile"));
    const QByteArray settings = "[org/gnome/shell]\n"
                                "enabled-extensions=['tarvolin@tarvolin.org']\n"
                                "disable-user-extensions=false\n"
                                "[org/gnome/desktop/interface]\n"
                                "toolkit-accessibility=true\n";
    if (!QDir().mkpath(folder) || !keyfile.open(QIODevice::WriteOnly) || keyfile.write(settings) != settings.size())
        return false;
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), prefix + QStringLiteral("/share:/usr/local/share:/usr/share"));
    return true;
}

QString GnomeSession::whyNotReady() const
{
    return notReady_;
}

void GnomeSession::addDesktop(QProcessEnvironment& env) const
{
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), system_.address());
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    if (!display_.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
        env.insert(QStringLiteral("DISPLAY"), display_);
        env.insert(QStringLiteral("XAUTHORITY"), xauthority_);
    }
}

// The shell's Xwayland: its display and its authority file, from its command line.
bool GnomeSession::findXwayland()
{
    const QString shellPid = QString::number(shell_.processId());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile status(QStringLiteral("/proc/%1/status").arg(pid));
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!status.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray info = status.readAll();
        if (!info.contains("\nPPid:\t" + shellPid.toUtf8() + "\n"))
            continue;
        const QList<QByteArray> arguments = cmdline.readAll().split('\0');
        if (arguments.isEmpty() || !arguments.first().endsWith("Xwayland"))
            continue;
        for (int i = 1; i < arguments.size(); ++i) {
            if (arguments.at(i).startsWith(':'))
                display_ = QString::fromUtf8(arguments.at(i));
            if (arguments.at(i) == "-auth" && i + 1 < arguments.size())
                xauthority_ = QString::fromUtf8(arguments.at(i + 1));
        }
        return !display_.isEmpty();
    }
    return false;
}

// A new shell with no windows opens in the Activities overview, once its start-up animation is
// over; an Escape before that is lost. So: wait for the overview, then leave it.
bool GnomeSession::leaveOverview()
{
    const auto overviewActive = [this] {
        const QDBusMessage reply =
            probe_.call(call(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                             QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                             {QStringLiteral("org.gnome.Shell"), QStringLiteral("OverviewActive")}));
        return !succeeded(reply) || reply.arguments().value(0).value<QDBusVariant>().variant().toBool();
    };
    if (!QTest::qWaitFor(overviewActive, START_TIMEOUT_MS))
        return false;
    return QTest::qWaitFor(
        [&] {
            if (!overviewActive())
                return true;
            pressKeys({KEYSYM_ESCAPE});
            QTest::qWait(300);  // the overview's closing animation
            return !overviewActive();
        },
        START_TIMEOUT_MS);
}

bool GnomeSession::startRemoteDesktop()
{
    // Mutter ties the session to the connection that made it: all input goes through this one.
    input_ = bus_.connect();
    const QDBusMessage created = input_.call(call(REMOTE_DESKTOP, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"),
                                                  REMOTE_DESKTOP, QStringLiteral("CreateSession")));
    if (!succeeded(created))
        return false;
    remoteSession_ = created.arguments().value(0).value<QDBusObjectPath>();
    return succeeded(input_.call(call(REMOTE_DESKTOP, remoteSession_.path(),
                                      REMOTE_DESKTOP + QStringLiteral(".Session"), QStringLiteral("Start"))));
}

qint64 GnomeSession::mutterIdleMs() const
{
    const QDBusMessage reply = probe_.call(call(MUTTER_IDLE, QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                                MUTTER_IDLE, QStringLiteral("GetIdletime")),
                                           QDBus::Block, 2000);
    return succeeded(reply) ? qint64(reply.arguments().value(0).toULongLong()) : -1;
}

bool GnomeSession::notifyRemoteDesktop(const QString& method, const QVariantList& arguments)
{
    return succeeded(input_.call(
        call(REMOTE_DESKTOP, remoteSession_.path(), REMOTE_DESKTOP + QStringLiteral(".Session"), method, arguments)));
}

bool GnomeSession::movePointer()
{
    return notifyRemoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), {5.0, 3.0});
}

bool GnomeSession::click(QPoint at)
{
    // The pointer moves only by steps here, and Mutter keeps it on the monitor: a step far to the
    // bottom right puts it in that corner (the top left one would open the overview), and from
    // there one more step takes it where asked.
    const QPoint corner = monitor().bottomRight();
    const QPoint step = at - corner;
    return notifyRemoteDesktop(QStringLiteral("NotifyPointerMotionRelative"),
                               {2.0 * monitor().width(), 2.0 * monitor().height()}) &&
           notifyRemoteDesktop(QStringLiteral("NotifyPointerMotionRelative"), {double(step.x()), double(step.y())}) &&
           notifyRemoteDesktop(QStringLiteral("NotifyPointerButton"), {BUTTON_LEFT, true}) &&
           notifyRemoteDesktop(QStringLiteral("NotifyPointerButton"), {BUTTON_LEFT, false});
}

bool GnomeSession::pressKeys(const QList<quint32>& keysyms)
{
    const auto key = [&](quint32 keysym, bool pressed) {
        return notifyRemoteDesktop(QStringLiteral("NotifyKeyboardKeysym"), {keysym, pressed});
    };
    bool ok = true;
    for (quint32 keysym : keysyms)
        ok = key(keysym, true) && ok;
    for (auto keysym = keysyms.rbegin(); keysym != keysyms.rend(); ++keysym)
        ok = key(*keysym, false) && ok;
    return ok;
}

bool GnomeSession::lockScreen(const QString& service)
{
    // The shell sets its lock screen up a moment after it starts.
    if (!QTest::qWaitFor([&] { return probe_.interface()->isServiceRegistered(service).value(); }, START_TIMEOUT_MS))
        return false;
    const QString saver = QStringLiteral("org.gnome.ScreenSaver");
    return succeeded(
        probe_.call(call(service, QStringLiteral("/org/gnome/ScreenSaver"), saver, QStringLiteral("Lock"))));
}

bool GnomeSession::startScreenSaverHelper()
{
    dieWithParent(helper_);
    helper_.setProcessEnvironment(environment());
    helper_.start(QStringLiteral("gjs"), {QStringLiteral("/usr/share/gnome-shell/org.gnome.ScreenSaver")});
    return helper_.waitForStarted(10000) &&
           QTest::qWaitFor(
               [&] { return probe_.interface()->isServiceRegistered(QStringLiteral("org.gnome.ScreenSaver")).value(); },
               START_TIMEOUT_MS);
}

// atspi.py, reading the shell rather than the app.
int GnomeSession::readShell(const QStringList& arguments, QString* output) const
{
    return run(QStringLiteral(TARVOLIN_ATSPI),
               QStringList{QStringLiteral("--app"), QStringLiteral("gnome-shell")} + arguments, output);
}

QStringList GnomeSession::shellNames() const
{
    QString names;
    if (readShell({QStringLiteral("names")}, &names) != 0)
        return {};
    return names.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool GnomeSession::clickInShell(const QString& name)
{
    QString where;  // "x y width height"
    if (readShell({QStringLiteral("where"), name}, &where) != 0)
        return false;
    const QStringList box = where.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return box.size() == 4 &&
           click(QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt()).center());
}

bool GnomeSession::screenshot(const QString& name)
{
    const QDBusMessage reply = screenshooter_.call(call(
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("/org/gnome/Shell/Screenshot"),
        QStringLiteral("org.gnome.Shell.Screenshot"), QStringLiteral("Screenshot"), {false, false, picturePath(name)}));
    return succeeded(reply) && reply.arguments().value(0).toBool();
}

void GnomeSession::removeStaleXLocks()
{
    // Mutter takes a display for Xwayland and keeps the next one; both are left behind.
    bool ok = false;
    const int number = display_.mid(1).toInt(&ok);
    if (!ok)
        return;
    for (int n : {number, number + 1}) {
        QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(n));
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        const pid_t owner = pid_t(lock.readAll().trimmed().toInt());
        lock.close();
        if (owner > 0 && ::kill(owner, 0) == 0)
            continue;  // someone else's, alive
        QFile::remove(lock.fileName());
        QFile::remove(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
    }
}

}  // namespace tarvolin::testing
