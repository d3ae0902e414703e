// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e2e/harness/app_session.h"

#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace tarvolin::testing {

namespace {

// Long enough for a loaded machine; short, so that a wait for a condition notices its deadline.
constexpr int RUN_TIMEOUT_MS = 5000;

}  // namespace

AppSession::AppSession()
{
    // Without a running bus or a valid home nothing more is set up, and probe_ stays unconnected.
    if (!bus_.isRunning() || !home_.isValid())
        return;
    QDir(home_.path()).mkpath(QStringLiteral("run"));
    // This directory becomes XDG_RUNTIME_DIR in environment(), which has to be accessible to its
    // owner alone.
    QFile::setPermissions(home_.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    probe_ = bus_.connect();
}

AppSession::~AppSession()
{
    // The app goes first, while the accessibility bus it may be using still runs.
    stopApp();
    stopProcess(a11y_);
}

// False when the launcher does not start within 10 seconds, or its name does not appear on the bus
// within 20 more.
bool AppSession::startAccessibilityBus()
{
    ownProcessGroup(a11y_);  // with the bus and registry it starts
    a11y_.setProcessEnvironment(environment());
    a11y_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"), {QStringLiteral("--launch-immediately")});
    // Ready once it owns its name on the session bus.
    return a11y_.waitForStarted(10000) &&
           QTest::qWaitFor([&] { return probe_.interface()->isServiceRegistered(QStringLiteral("org.a11y.Bus")); },
                           20000);
}

void AppSession::standInForIdleTime()
{
    idle_ = std::make_unique<FakeService>(bus_, QStringLiteral("org.gnome.Mutter.IdleMonitor"));
    // An answer is in place from the beginning: zero, a user who is active right now.
    setIdleSeconds(0);
}

void AppSession::setIdleSeconds(double seconds)
{
    // Has no effect before standInForIdleTime(). The reply is in whole milliseconds as an unsigned
    // 64-bit number, so 2.5 seconds is answered as 2500.
    if (idle_)
        idle_->answer(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                      QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"),
                      QVariant::fromValue(qulonglong(seconds * 1000)));
}

void AppSession::stopApp()
{
    // The process object is kept after the stop, so appLog() can still collect what the app wrote
    // last.
    if (app_)
        stopProcess(*app_);
}

QString AppSession::appLog() const
{
    // Kept: reading the channel empties it, and a second reader must see it all too.
    if (app_)
        appLog_ += QString::fromUtf8(app_->readAllStandardError());
    return appLog_;
}

QProcessEnvironment AppSession::environment() const
{
    // Starts empty instead of from the test's own environment, so settings of the desktop the test
    // runs on do not leak in; PATH is the only value copied here.
    QProcessEnvironment env;
    const QString home = home_.path();
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/run"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_.address());
    // No system bus and no sound server unless the desktop brings them: the app does without.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + home + QStringLiteral("/no-system-bus"));
    env.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + home + QStringLiteral("/no-sound-server"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    // A fixed locale keeps the app's texts the same on different machines; prompt() finds its
    // window by an English title.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The order decides who wins: the desktop may replace the values above, and extra_ replaces
    // both.
    addDesktop(env);
    env.insert(extra_);
    return env;
}

void AppSession::startApp(const QStringList& arguments)
{
    // An earlier process object is destroyed here, which kills it if it still runs and drops any
    // error output appLog() has not read yet.
    app_ = std::make_unique<QProcess>();
    dieWithParent(*app_);
    app_->setProcessEnvironment(environment());
    // Standard output passes through to the test's own, while standard error stays readable for
    // appLog().
    app_->setProcessChannelMode(QProcess::ForwardedOutputChannel);
    app_->start(QStringLiteral(TARVOLIN_BINARY), arguments);
    app_->waitForStarted(10000);
}

int AppSession::runSecondCopy(const QStringList& arguments, QString* output)
{
    // Waits for the copy to end, within the limit of run(), and leaves app_ alone.
    return run(QStringLiteral(TARVOLIN_BINARY), arguments, output);
}

bool AppSession::appIsOnTheBus() const
{
    // interface() is null while probe_ is not connected; that reads as not on the bus.
    return probe_.interface() && probe_.interface()->isServiceRegistered(QStringLiteral("org.tarvolin.Tarvolin"));
}

int AppSession::run(const QString& program, const QStringList& arguments, QString* output) const
{
    QProcess process;
    dieWithParent(process);
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    // -1 covers a program that did not start, crashed or ran past the time limit; in the last case
    // the QProcess destructor kills it on return. A non-zero exit code still fills the output.
    if (!process.waitForFinished(RUN_TIMEOUT_MS) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

int AppSession::xdotool(const QStringList& arguments, QString* output) const
{
    return run(QStringLiteral("xdotool"), arguments, output);
}

QRect AppSession::frameOf(qulonglong window) const
{
    // "Window 123\n  Position: 60,50 (screen: 0)\n  Geometry: 900x700"
    QString out;
    if (xdotool({QStringLiteral("getwindowgeometry"), QString::number(window)}, &out) != 0)
        return {};
    // The sample above gives "60,50" here and "900x700" below, so the result is at 60,50 and 900
    // by 700. A failed call gives an empty rectangle.
    const QString position = out.section(QStringLiteral("Position:"), 1).section(QLatin1Char('('), 0, 0).trimmed();
    const QString size = out.section(QStringLiteral("Geometry:"), 1).trimmed();
    return QRect(position.section(QLatin1Char(','), 0, 0).toInt(), position.section(QLatin1Char(','), 1).toInt(),
                 size.section(QLatin1Char('x'), 0, 0).toInt(), size.section(QLatin1Char('x'), 1).toInt());
}

QSize AppSession::minimumSizeOf(qulonglong window) const
{
    // "\t\tprogram specified minimum size: 380 by 480"
    QString hints;
    if (run(QStringLiteral("xprop"),
            {QStringLiteral("-id"), QString::number(window), QStringLiteral("WM_NORMAL_HINTS")}, &hints) != 0)
        return {};
    // Cut at the line's end, as other hints may follow. A window without this hint gives 0 by 0, a
    // failed xprop an invalid size.
    const QString size = hints.section(QStringLiteral("minimum size:"), 1).section(QLatin1Char('\n'), 0, 0).trimmed();
    return QSize(size.section(QStringLiteral(" by "), 0, 0).toInt(), size.section(QStringLiteral(" by "), 1).toInt());
}

QString AppSession::propertyOf(qulonglong window, const QString& name) const
{
    // "_GTK_THEME_VARIANT(UTF8_STRING) = \"dark\"", or "...:  not found."
    QString line;
    if (run(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), name}, &line) != 0 ||
        !line.contains(QStringLiteral(" = ")))
        return {};
    // The value stays as xprop prints it, quotes included: "dark" comes back with its quotation
    // marks. A property that is not set gives an empty string.
    return line.section(QStringLiteral(" = "), 1).trimmed();
}

QList<AppSession::Window> AppSession::appWindows() const
{
    QString ids;
    if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--classname"),
                 QStringLiteral("tarvolin")},
                &ids) != 0)
        return {};
    QList<Window> windows;
    // The output ends in a newline, whose empty last part must not become a window with id 0. The
    // caller gets an empty list both for no window and for a failed search.
    for (const QString& id : ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows.append(Window{id.toULongLong(), frameOf(id.toULongLong())});
    return windows;
}

AppSession::Window AppSession::prompt() const
{
    QString ids;
    if (xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                 QStringLiteral("^Tarvolin — break$")},
                &ids) != 0)
        return {};
    // The first match counts. With no match value(0) is an empty string, which converts to 0, an
    // id no X window has.
    const qulonglong id = ids.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong();
    return id ? Window{id, frameOf(id)} : Window{};
}

qulonglong AppSession::mainWindow() const
{
    for (const Window& window : appWindows()) {
        // Told from the app's smaller windows by size alone, and both sides must reach the limit:
        // 900 by 700 passes, 400 by 200 does not.
        if (window.frame.width() >= 380 && window.frame.height() >= 480)
            return window.id;
    }
    return 0;
}

qulonglong AppSession::focusedWindow() const
{
    QString id;
    return xdotool({QStringLiteral("getwindowfocus")}, &id) == 0 ? id.trimmed().toULongLong() : 0;
}

QStringList AppSession::readRoles() const
{
    QString lines;
    if (run(QStringLiteral(TARVOLIN_ATSPI), {QStringLiteral("roles")}, &lines) != 0)
        return {};
    return lines.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

namespace {

QString readLine(const QStringList& lines, const QString& name)
{
    for (const QString& read : lines) {
        // The name is all that follows the third tab, so it matches whole even with a tab in it.
        // Where several elements share a name, the first line wins.
        if (read.section(QLatin1Char('\t'), 3) == name)
            return read;
    }
    return QString();
}

}  // namespace

QString AppSession::saidOf(const QString& name) const
{
    // The first two fields, still joined by their tab. For a line of a, b, "c,d" and the name,
    // this gives a and b, and actionsOf() gives c and d. An unknown name gives an empty string
    // here and an empty list there.
    return readLine(readRoles(), name).section(QLatin1Char('\t'), 0, 1);
}

QStringList AppSession::actionsOf(const QString& name) const
{
    return readLine(readRoles(), name).section(QLatin1Char('\t'), 2, 2).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QStringList AppSession::readNames() const
{
    QString names;
    if (run(QStringLiteral(TARVOLIN_ATSPI), {QStringLiteral("names")}, &names) != 0)
        return {};
    return names.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool AppSession::readsNameStartingWith(const QString& prefix) const
{
    // Held in a variable because both iterators must come from one list; each call to readNames()
    // runs the helper again and returns a new one.
    const QStringList names = readNames();
    return std::any_of(names.begin(), names.end(), [&](const QString& n) { return n.startsWith(prefix); });
}

bool AppSession::press(const QString& name) const
{
    return run(QStringLiteral(TARVOLIN_ATSPI), {QStringLiteral("press"), name}) == 0;
}

QString AppSession::focusedName() const
{
    QString name;
    return run(QStringLiteral(TARVOLIN_ATSPI), {QStringLiteral("focused")}, &name) == 0 ? name.trimmed() : QString();
}

bool AppSession::screenshotOfTheDashboard(const QString& name, const QRect& frame)
{
    // Inside the window's upper left corner, where the page shows only its background (the
    // window may reach below the screen's edge).
    const QPoint corner = frame.topLeft() + QPoint(10, 10);
    // Each try takes a new picture under the same name, so the file left at the end is the last
    // one tried. The corner is in screen coordinates, so the picture must begin at the screen's
    // origin.
    const auto drawn = [&] {
        if (!screenshot(name))
            return false;
        const QImage picture(picturePath(name));
        // valid() comes first: a picture that could not be read, or one too small, has no such
        // pixel and counts as not drawn yet.
        return picture.valid(corner) && picture.pixelColor(corner) == QColor(0x0E, 0x11, 0x16);
    };
    // A window can be on the screen before its first frame is painted, so the check repeats for up
    // to 20 seconds.
    return QTest::qWaitFor(drawn, 20000);
}

QString AppSession::picturePath(const QString& name) const
{
    // Makes the directory on each call, so a picture can be saved to the returned path at once.
    QDir().mkpath(QStringLiteral(TARVOLIN_PICTURES_DIR));
    return QStringLiteral(TARVOLIN_PICTURES_DIR "/") + name + QStringLiteral(".png");
}

bool AppSession::writeData(const QByteArray& json) const
{
    // A fresh home has no data directory yet, and opening the file would fail without it.
    QDir().mkpath(QFileInfo(dataPath()).path());
    QFile file(dataPath());
    return file.open(QIODevice::WriteOnly) && file.write(json) == json.size();
}

QString AppSession::dataPath() const
{
    // Has to agree with the XDG_DATA_HOME that environment() sets, or the tests and the app use
    // different files.
    return home_.path() + QStringLiteral("/.local/share/Tarvolin/data.json");
}

QJsonObject AppSession::data() const
{
    QFile file(dataPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that is missing or does not parse gives an empty object, so logSize() and
    // firstAwayMs() then return 0.
    return QJsonDocument::fromJson(file.readAll()).object();
}

int AppSession::logSize() const
{
    return int(data().value(QStringLiteral("log")).toArray().size());
}

QJsonObject AppSession::figures()
{
    QString out;
    // Asks the program itself through a second copy, where data() reads the file.
    if (runSecondCopy({QStringLiteral("--status"), QStringLiteral("--json")}, &out) != 0)
        return {};
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

double AppSession::firstAwayMs() const
{
    const QJsonArray log = data().value(QStringLiteral("log")).toArray();
    // 0 may mean an empty log, a first entry without the value, or a true zero; logSize() tells
    // the first case apart.
    return log.isEmpty() ? 0 : log.first().toObject().value(QStringLiteral("awayMs")).toDouble();
}

}  // namespace tarvolin::testing
