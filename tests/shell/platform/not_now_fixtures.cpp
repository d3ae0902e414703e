// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "not_now_fixtures.h"

#include "desktop_fixtures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace tarvolin::testing {

namespace {

// Runs real desktop programs for tests and drives them: PipeWire with WirePlumber and a virtual
// microphone, dconf's service, openbox, and a plain X window. The fixtures that start a program
// poll until it shows itself ready, by a socket file, a client listing, a bus name or a root
// window property, since a started process may not answer yet. The programs get an environment
// built from nothing, so settings of the session running the test do not leak in. The X window
// counts as usable once a window manager has taken it, so one must run on its display. START_MS,
// in milliseconds, bounds a single wait, not a whole constructor.
constexpr int START_MS = 20000;

// Asks with only_if_exists 0, so the server creates a name it does not know yet, and a caller can
// look for a property before a window manager has used its name. A failed request gives
// XCB_ATOM_NONE.
xcb_atom_t atomOf(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The first 32-bit value of a property of `window`; nothing when it is not set.
std::optional<quint32> property32(xcb_connection_t* c, xcb_window_t window, const char* name, xcb_atom_t type)
{
    // Offset 0 and length 1 count in 32-bit units, so at most four bytes come back. If the
    // property has another type than `type`, the server sends no value bytes, and it reads as not
    // set.
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atomOf(c, name), type, 0, 1), nullptr);
    std::optional<quint32> value;
    if (reply && xcb_get_property_value_length(reply) >= 4)
        value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
    // The value lies inside the reply, so it has to be copied out before this.
    std::free(reply);
    return value;
}

bool rootHasProperty(const QByteArray& display, const char* name)
{
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    // xcb_connect() returns an object even when it fails, hence the check before the setup is read
    // and the disconnect in both cases. What counts is that the property is there, not its value.
    const bool has = !xcb_connection_has_error(c) &&
                     property32(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, name, XCB_ATOM_WINDOW);
    xcb_disconnect(c);
    return has;
}

}  // namespace

PipeWireSession::PipeWireSession(QString runtimeDir, QString busAddress)
    : runtime_(std::move(runtimeDir)), bus_(std::move(busAddress))
{
    // start() builds the environment from runtime_ and bus_, so it has to come after both are set.
    // If it gives up halfway, the destructor still ends what was started.
    ready_ = start();
}

PipeWireSession::~PipeWireSession()
{
    // Clients go before the daemon they are connected to.
    stopCapturing();
    stopProcess(manager_);
    stopProcess(daemon_);
}

QString PipeWireSession::socket() const
{
    return QDir(runtime_).filePath(QStringLiteral("pipewire-0"));
}

QProcessEnvironment PipeWireSession::environment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), runtime_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime_ + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), runtime_ + QStringLiteral("/state"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_);
    return env;
}

// Returns the exit code, or -1 if the command did not start, crashed or ran past START_MS.
// `output` is written only after a normal exit, whatever the code, so callers check the result
// before they use it. `command` must not be empty: its first entry is the program.
int PipeWireSession::run(const QStringList& command, QString* output) const
{
    QProcess process;
    dieWithParent(process);
    process.setProcessEnvironment(environment());
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(START_MS) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    return process.exitCode();
}

bool PipeWireSession::start()
{
    for (QProcess* p : {&daemon_, &manager_}) {
        dieWithParent(*p);
        p->setProcessEnvironment(environment());
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Nobody reads the output of these long-running processes, so it is dropped instead of
        // gathering in QProcess's buffer. Their errors show up among the test's own.
        p->setStandardOutputFile(QProcess::nullDevice());
    }
    // The microphone and the session manager both need the daemon's socket, so its file is waited
    // for before either is made.
    daemon_.start(QStringLiteral("pipewire"), {});
    if (!daemon_.waitForStarted(START_MS) || !QTest::qWaitFor([&] { return QFileInfo::exists(socket()); }, START_MS))
        return false;
    // The microphone: a virtual source that stays when the command that made it ends.
    if (run({QStringLiteral("pw-cli"), QStringLiteral("create-node"), QStringLiteral("adapter"),
             QStringLiteral("{ factory.name=support.null-audio-sink node.name=test-microphone "
                            "media.class=Audio/Source/Virtual object.linger=true audio.position=[MONO] }")}) != 0)
        return false;
    // Running is not enough: the session manager is ready when the daemon lists it among its
    // clients. Each poll overwrites `clients`.
    manager_.start(QStringLiteral("wireplumber"), {});
    QString clients;
    return manager_.waitForStarted(START_MS) &&
           QTest::qWaitFor(
               [&] {
                   return run({QStringLiteral("pw-cli"), QStringLiteral("ls"), QStringLiteral("Client")}, &clients) ==
                              0 &&
                          clients.contains(QStringLiteral("\"WirePlumber\""));
               },
               START_MS);
}

// Meant to be called repeatedly while a test waits. At 1000 ms after a start it returns at once;
// at 3500 ms it asks captureRuns(), and replaces a recorder whose stream is not running. The
// process state is tested first, so the timer is read only once a capture has set it.
void PipeWireSession::keepCapturing()
{
    // A few seconds is long enough for the session manager to link a stream.
    if (capture_.state() != QProcess::NotRunning && (captureStarted_.elapsed() < 3000 || captureRuns()))
        return;
    stopProcess(capture_);
    captureStarted_.start();
    dieWithParent(capture_);
    capture_.setProcessEnvironment(environment());
    // The "-" below sends the recording to standard output, which would pile up in memory if it
    // were not discarded.
    capture_.setStandardOutputFile(QProcess::nullDevice());
    capture_.setStandardErrorFile(QProcess::nullDevice());
    capture_.start(QStringLiteral("pw-record"),
                   {QStringLiteral("--rate"), QStringLiteral("8000"), QStringLiteral("--channels"), QStringLiteral("1"),
                    QStringLiteral("-")});
    // Covers the launch alone. The stream is linked later, which captureRuns() can tell.
    capture_.waitForStarted(START_MS);
}

bool PipeWireSession::captureRuns() const
{
    QString dump;
    if (run({QStringLiteral("pw-dump")}, &dump) != 0)
        return false;
    // Output that is not a JSON array becomes an empty one here, and so counts as no capture.
    const QJsonArray objects = QJsonDocument::fromJson(dump.toUtf8()).array();
    // Any recording stream in this session counts, not just that of capture_. It must be in state
    // "running": one that exists but is not linked to a source does not do.
    return std::any_of(objects.begin(), objects.end(), [](const QJsonValue& object) {
        const QJsonObject info = object.toObject().value(QStringLiteral("info")).toObject();
        return info.value(QStringLiteral("props")).toObject().value(QStringLiteral("media.class")).toString() ==
                   QLatin1String("Stream/Input/Audio") &&
               info.value(QStringLiteral("state")).toString() == QLatin1String("running");
    });
}

void PipeWireSession::stopCapturing()
{
    stopProcess(capture_);
}

void PipeWireSession::stopDaemon()
{
    stopCapturing();
    stopProcess(manager_);
    stopProcess(daemon_);
    // A daemon that was killed can leave both files behind. With them gone, a client finds no
    // socket at all, as if PipeWire had not been started.
    QFile::remove(socket());
    QFile::remove(socket() + QStringLiteral(".lock"));
}

DconfService::DconfService(QString home, QString busAddress) : home_(std::move(home)), bus_(std::move(busAddress))
{
    dieWithParent(service_);
    service_.setProcessEnvironment(environment());
    service_.start(QStringLiteral("/usr/libexec/dconf-service"), {});
    // A write before it owns its name goes nowhere, and gsettings does not say so.
    const QString connection = QStringLiteral("tarvolin-dconf-probe");
    {
        // The block ends this handle before disconnectFromBus(), which Qt wants called with no
        // QDBusConnection object of that name left in scope.
        const QDBusConnection bus = QDBusConnection::connectToBus(bus_, connection);
        // interface() is null on a connection that failed, so isConnected() has to come before the
        // wait. An error reply counts as not registered.
        ready_ = service_.waitForStarted(START_MS) && bus.isConnected() &&
                 QTest::qWaitFor(
                     [&] { return bus.interface()->isServiceRegistered(QStringLiteral("ca.desrt.dconf")).value(); },
                     START_MS);
    }
    // Frees the fixed name. Otherwise a later DconfService would be handed this old connection,
    // even for another bus address.
    QDBusConnection::disconnectFromBus(connection);
}

DconfService::~DconfService()
{
    stopProcess(service_);
}

QProcessEnvironment DconfService::environment() const
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home_);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_ + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_ + QStringLiteral("/run"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus_);
    // Names the backend outright, so that gsettings does not settle for another one and bypass the
    // service.
    env.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("dconf"));
    return env;
}

// `value` is in GVariant text form, as on the gsettings command line. False covers a time-out, a
// crash and a refused schema, key or value.
bool DconfService::set(const QString& schema, const QString& key, const QString& value) const
{
    QProcess gsettings;
    dieWithParent(gsettings);
    gsettings.setProcessEnvironment(environment());
    gsettings.start(QStringLiteral("gsettings"), {QStringLiteral("set"), schema, key, value});
    return gsettings.waitForFinished(START_MS) && gsettings.exitStatus() == QProcess::NormalExit &&
           gsettings.exitCode() == 0;
}

// Gives what gsettings prints, without the line end: a string keeps its GVariant quotes, as in
// 'abc'. Empty after a time-out or when nothing was printed.
QString DconfService::get(const QString& schema, const QString& key) const
{
    QProcess gsettings;
    dieWithParent(gsettings);
    gsettings.setProcessEnvironment(environment());
    gsettings.start(QStringLiteral("gsettings"), {QStringLiteral("get"), schema, key});
    return gsettings.waitForFinished(START_MS) ? QString::fromUtf8(gsettings.readAllStandardOutput()).trimmed()
                                               : QString();
}

WindowManager::WindowManager(const QByteArray& display)
{
    dieWithParent(wm_);
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display));
    wm_.setProcessEnvironment(env);
    wm_.setStandardOutputFile(QProcess::nullDevice());
    // Ready once it has said on the root window that it keeps EWMH's properties. Now and then it
    // gives up at once on a brand-new display (exit 1, no word why), as trayer does: once more
    // then.
    for (int attempt = 0; attempt < 3 && !ready_; ++attempt) {
        wm_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // The wait ends early when openbox exits, so a failed attempt does not cost the full
        // START_MS. As that also ends it with success, the state is checked once more. There are
        // three attempts at most.
        ready_ =
            wm_.waitForStarted(START_MS) &&
            QTest::qWaitFor(
                [&] {
                    return rootHasProperty(display, "_NET_SUPPORTING_WM_CHECK") || wm_.state() != QProcess::Running;
                },
                START_MS) &&
            wm_.state() == QProcess::Running;
    }
}

WindowManager::~WindowManager()
{
    stopProcess(wm_);
}

// Holds the X connection that owns the window. Closing it makes the server destroy the window, so
// no explicit destroy is needed.
struct XWindow::Connection {
    xcb_connection_t* c = nullptr;
    xcb_window_t root = 0;
    ~Connection() { xcb_disconnect(c); }

    xcb_atom_t atom(const char* name) const { return atomOf(c, name); }
    // A client message to the root window, as EWMH asks clients to send their requests.
    void ask(xcb_window_t window, const char* type, std::initializer_list<uint32_t> data) const
    {
        // Zeroed, so the values a caller leaves out are sent as 0. The message has room for five;
        // `data` must not hold more.
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(type);
        int i = 0;
        for (uint32_t d : data)
            event.data.data32[i++] = d;
        // Window managers select these substructure events on the root window, which is how the
        // request reaches them. It sits in xcb's buffer until the flush.
        xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&event));
        xcb_flush(c);
    }
};

XWindow::XWindow(const QByteArray& display) : x_(std::make_unique<Connection>())
{
    x_->c = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(x_->c))
        return;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x_->c)).data;
    x_->root = screen->root;
    const xcb_window_t window = xcb_generate_id(x_->c);
    // Painted by the server, so that it has content to show: Xwayland shows a window to its
    // compositor only then.
    const uint32_t background = screen->white_pixel;
    xcb_create_window(x_->c, XCB_COPY_FROM_PARENT, window, x_->root, 10, 10, 200, 150, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, &background);
    // Named as a program of its own, so that window managers that group windows by application
    // (KWin) do not take it for one of the app's.
    const char wmClass[] = "editor\0Editor";
    // WM_CLASS is two strings, each with its terminating zero. sizeof counts the last one too: 6 +
    // 1 + 6 + 1 = 14 bytes.
    xcb_change_property(x_->c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, sizeof(wmClass),
                        wmClass);
    const uint32_t pid = uint32_t(QCoreApplication::applicationPid());
    xcb_change_property(x_->c, XCB_PROP_MODE_REPLACE, window, x_->atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    // Managed once the window manager has put WM_STATE on it. A window mapped while the window
    // manager was still starting may have been missed: mapped again, it is asked for.
    const xcb_atom_t wmState = x_->atom("WM_STATE");
    // Each round maps the window anew and gives the window manager 1000 ms, so START_MS allows
    // about 20 rounds. In the first round the unmap does nothing. WM_STATE is both the name and
    // the type of the property.
    const bool managed = QTest::qWaitFor(
        [&] {
            xcb_unmap_window(x_->c, window);
            xcb_map_window(x_->c, window);
            xcb_flush(x_->c);
            return QTest::qWaitFor([&] { return property32(x_->c, window, "WM_STATE", wmState).has_value(); }, 1000);
        },
        START_MS);
    if (managed)
        id_ = window;
}

// Defined here, where Connection is a complete type, as the unique_ptr needs to delete it.
XWindow::~XWindow() = default;

// Only sends the request. The window manager acts on it later, so a test has to wait for
// activeWindow() to change.
void XWindow::activate()
{
    // Source 2: a pager or taskbar, which window managers always obey.
    x_->ask(id_, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0});
}

void XWindow::setFullscreen(bool on)
{
    // The first value is the action, 1 to add the state and 0 to remove it. The third would name a
    // second state to change along with it, and the last is the source, as in activate(). On gives
    // {1, fullscreen, 0, 2}.
    x_->ask(id_, "_NET_WM_STATE", {on ? 1u : 0u, x_->atom("_NET_WM_STATE_FULLSCREEN"), 0, 2});
}

// Window ids from bottom to top, as EWMH orders them, up to 1024. Empty when no window manager has
// set the list, as the format is then 0.
QList<quint32> XWindow::stacking() const
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        x_->c, xcb_get_property(x_->c, 0, x_->root, x_->atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW, 0, 1024),
        nullptr);
    QList<quint32> windows;
    if (reply && reply->format == 32) {
        const auto* ids = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes are three windows.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            windows.append(ids[i]);
    }
    std::free(reply);
    return windows;
}

// 0 stands both for a missing property and for a window manager saying that no window is active.
quint32 XWindow::activeWindow() const
{
    return property32(x_->c, x_->root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW).value_or(0);
}

}  // namespace tarvolin::testing
