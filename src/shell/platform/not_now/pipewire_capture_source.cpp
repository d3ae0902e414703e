// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/not_now/pipewire_capture_source.h"

#include "logging/logging.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <pipewire/pipewire.h>
#include <spa/utils/result.h>

#include <cerrno>
#include <map>
#include <unistd.h>

namespace tarvolin {

namespace {

bool isCaptureStream(const spa_dict* props)
{
    const char* mediaClass = props ? spa_dict_lookup(props, PW_KEY_MEDIA_CLASS) : nullptr;
    if (!mediaClass)
        return false;
    const QLatin1String cls(mediaClass);
    // Only streams that flow into a program count; playback, such as Stream/Output/Audio, does
    // not.
    if (cls != QLatin1String("Stream/Input/Audio") && cls != QLatin1String("Stream/Input/Video"))
        return false;
    // A volume meter listens without anyone speaking; our own process captures nothing.
    const char* monitor = spa_dict_lookup(props, PW_KEY_STREAM_MONITOR);
    const char* pid = spa_dict_lookup(props, PW_KEY_APP_PROCESS_ID);
    // A stream that lacks these properties counts as a capture. A process id that is not a number
    // reads as 0, which is not our own, so that stream counts too.
    return !(monitor && QLatin1String(monitor) == QLatin1String("true")) &&
           !(pid && QByteArray(pid).toLongLong() == ::getpid());
}

// The socket PipeWire's clients connect to, as libpipewire finds it.
QString socketPath(const QString& remote)
{
    if (!remote.isEmpty())
        return remote;
    QString name = qEnvironmentVariable("PIPEWIRE_REMOTE", QStringLiteral("pipewire-0"));
    if (QDir::isAbsolutePath(name))
        return name;
    QString dir = qEnvironmentVariable("PIPEWIRE_RUNTIME_DIR");
    if (dir.isEmpty())
        dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // With PIPEWIRE_REMOTE and PIPEWIRE_RUNTIME_DIR unset and XDG_RUNTIME_DIR at /run/user/1000,
    // this gives /run/user/1000/pipewire-0. An empty result means that no folder is known.
    return dir.isEmpty() ? QString() : QDir(dir).filePath(name);
}

}  // namespace

// One capture stream we follow: its node's state comes in its info events.
struct CaptureNode {
    // Owned by the node but not released by a destructor: whoever drops a node first removes the
    // listener and destroys the proxy.
    pw_proxy* proxy = nullptr;
    spa_hook listener{};
    bool running = false;
};

// All that lives and dies with one connection to the daemon. PipeWire keeps its address for the
// callbacks, so it stays in one place behind a unique_ptr.
struct PipeWireCaptureSource::Connection {
    pw_loop* loop = nullptr;
    pw_context* context = nullptr;
    pw_core* core = nullptr;
    pw_registry* registry = nullptr;
    spa_hook coreListener{};
    spa_hook registryListener{};
    std::map<uint32_t, std::unique_ptr<CaptureNode>> nodes;
    bool failed = false;
    QString why;

    // Takes things down in reverse order of their making: node proxies, registry, core, context,
    // and last the loop they all run on. Each hook is removed before its object goes. The null
    // checks allow for a connection that connectToDaemon() gave up halfway.
    ~Connection()
    {
        for (auto& [id, node] : nodes) {
            spa_hook_remove(&node->listener);
            pw_proxy_destroy(node->proxy);
        }
        nodes.clear();
        if (registry) {
            spa_hook_remove(&registryListener);
            pw_proxy_destroy(reinterpret_cast<pw_proxy*>(registry));
        }
        if (core) {
            spa_hook_remove(&coreListener);
            pw_core_disconnect(core);
        }
        if (context)
            pw_context_destroy(context);
        if (loop) {
            pw_loop_leave(loop);
            pw_loop_destroy(loop);
        }
    }

    bool anyRunning() const
    {
        for (const auto& [id, node] : nodes) {
            if (node->running)
                return true;
        }
        return false;
    }
};

namespace {

void onNodeInfo(void* data, const pw_node_info* info)
{
    auto* node = static_cast<CaptureNode*>(data);
    // An info event may be about something else, such as the node's properties; without the state
    // bit, running keeps its value.
    if (!(info->change_mask & PW_NODE_CHANGE_MASK_STATE))
        return;
    node->running = info->state == PW_NODE_STATE_RUNNING;
}

const pw_node_events NODE_EVENTS = {
    .version = PW_VERSION_NODE_EVENTS,
    .info = onNodeInfo,
};

// Called for objects that exist when the registry is first listened to as well as for later ones,
// so streams already open at start-up are found too.
void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props)
{
    auto* c = static_cast<PipeWireCaptureSource::Connection*>(data);
    if (QLatin1String(type) != QLatin1String(PW_TYPE_INTERFACE_Node) || !isCaptureStream(props))
        return;
    auto node = std::make_unique<CaptureNode>();
    node->proxy = static_cast<pw_proxy*>(pw_registry_bind(c->registry, id, type, PW_VERSION_NODE, 0));
    if (!node->proxy)
        return;
    // PipeWire keeps the addresses of the hook and of the node. The node is therefore on the heap,
    // and moving the unique_ptr into the map leaves it where it is. It counts as not running until
    // its first info event.
    pw_proxy_add_object_listener(node->proxy, &node->listener, &NODE_EVENTS, node.get());
    c->nodes[id] = std::move(node);
}

void onGlobalRemove(void* data, uint32_t id)
{
    auto* c = static_cast<PipeWireCaptureSource::Connection*>(data);
    const auto found = c->nodes.find(id);
    // Removals are announced for objects of all kinds, while the map holds capture streams only,
    // so an unknown id is normal.
    if (found == c->nodes.end())
        return;
    spa_hook_remove(&found->second->listener);
    pw_proxy_destroy(found->second->proxy);
    c->nodes.erase(found);
}

const pw_registry_events REGISTRY_EVENTS = {
    .version = PW_VERSION_REGISTRY_EVENTS,
    .global = onGlobal,
    .global_remove = onGlobalRemove,
};

void onCoreError(void* data, uint32_t id, int, int res, const char* message)
{
    auto* c = static_cast<PipeWireCaptureSource::Connection*>(data);
    // Only the connection's end matters (the daemon gone: a broken pipe). Anything else leaves
    // it standing, also what the daemon reports on the core about one object, such as a node
    // that went as we bound it ("unknown resource"), which happens when streams come and go.
    if (id != PW_ID_CORE || res != -EPIPE)
        return;
    c->failed = true;
    c->why = QString::fromUtf8(message ? message : spa_strerror(res));
}

const pw_core_events CORE_EVENTS = {
    .version = PW_VERSION_CORE_EVENTS,
    .error = onCoreError,
};

}  // namespace

PipeWireCaptureSource::PipeWireCaptureSource(QString remote, QObject* parent)
    : NotNowSource(parent), remote_(std::move(remote))
{
    // Without PipeWire's socket there is nothing to connect to: no library set up, no context,
    // no thread, only a look at the folder where the socket would appear.
    if (QFileInfo::exists(socketPath(remote_)))
        connectToDaemon();
    else
        lost(QStringLiteral("PipeWire is not running"));
}

PipeWireCaptureSource::~PipeWireCaptureSource()
{
    // The notifier watches a descriptor that belongs to the loop, so it goes before the connection
    // that destroys the loop.
    notifier_.reset();
    connection_.reset();
}

void PipeWireCaptureSource::connectToDaemon()
{
    pw_init(nullptr, nullptr);
    auto c = std::make_unique<Connection>();
    c->loop = pw_loop_new(nullptr);
    if (!c->loop)
        return lost(QStringLiteral("no loop"));
    pw_loop_enter(c->loop);
    c->context = pw_context_new(c->loop, nullptr, 0);
    const QByteArray path = socketPath(remote_).toLocal8Bit();
    pw_properties* props = path.isEmpty() ? nullptr : pw_properties_new(PW_KEY_REMOTE_NAME, path.constData(), nullptr);
    c->core = c->context ? pw_context_connect(c->context, props, 0) : nullptr;
    if (!c->core) {
        c.reset();
        return lost(QStringLiteral("PipeWire is not running"));
    }
    pw_core_add_listener(c->core, &c->coreListener, &CORE_EVENTS, c.get());
    c->registry = pw_core_get_registry(c->core, PW_VERSION_REGISTRY, 0);
    pw_registry_add_listener(c->registry, &c->registryListener, &REGISTRY_EVENTS, c.get());
    notifier_ = std::make_unique<QSocketNotifier>(pw_loop_get_fd(c->loop), QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        if (!connection_ || connection_->failed)
            return;
        // Everything PipeWire said since the last time, then one verdict for all of it.
        pw_loop_iterate(connection_->loop, 0);
        if (connection_->failed) {
            // Not from inside the notifier's own signal, which lost() deletes.
            QTimer::singleShot(0, this, [this] {
                if (connection_)
                    lost(QString(connection_->why));
            });
            return;
        }
        update();
    });
    connection_ = std::move(c);
    watcher_.reset();
}

void PipeWireCaptureSource::lost(QString why)
{
    notifier_.reset();
    connection_.reset();
    // Nothing is known about streams any more, so a daemon that dies during a call does not leave
    // the hold in place.
    setReason(std::nullopt);
    if (!logged_)
        qCInfo(lcNotNow).noquote() << "calls from PipeWire cannot be followed:" << why;
    logged_ = true;
    watchForDaemon();
}

// When PipeWire comes (back), its socket appears in the runtime folder: connect again then.
void PipeWireCaptureSource::watchForDaemon()
{
    const QFileInfo socket(socketPath(remote_));
    // Without an existing folder no watcher is made, and no further attempt to connect follows
    // from here.
    if (socket.path().isEmpty() || !QFileInfo(socket.path()).isDir())
        return;
    // The folder is watched rather than the socket, which may not exist while the daemon is down.
    watcher_ = std::make_unique<QFileSystemWatcher>(QStringList{socket.path()});
    connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, this, [this, socket] {
        // Any file that comes or goes in the folder triggers this, so the socket itself is looked
        // for. The attempt is left to the event loop because it deletes or replaces watcher_,
        // whose signal is being handled here.
        if (QFileInfo::exists(socket.filePath()))
            QTimer::singleShot(0, this, &PipeWireCaptureSource::connectToDaemon);
    });
}

void PipeWireCaptureSource::update()
{
    // One running stream is enough. setReason() ignores repeats, so changed() goes out when the
    // first stream starts running and when the last one stops, not for those in between.
    setReason(connection_ && connection_->anyRunning() ? std::optional(HoldReason::Call) : std::nullopt);
}

}  // namespace tarvolin
