// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "e2e/harness/tiling.h"

#include "shell/platform/fixtures/desktop_fixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

namespace tarvolin::testing {

namespace {

// Asks a running sway or i3 about its windows by running its messenger program against one IPC
// socket and parsing the JSON it prints. Window lists come from a recursive walk of the layout
// tree, the focused area from the workspace list. Nothing is cached, so each query starts a new
// process and returns a fresh snapshot. The i3 wrapper starts its own instance on a socket in a
// temporary folder and polls it through these same queries until it answers.
QRect rectOf(const QJsonValue& value)
{
    const QJsonObject rect = value.toObject();
    return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                 rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
}

// The windows under `node`: the tree's leaves that hold one, with whether they float.
void collect(const QJsonObject& node, bool floating, QList<TiledWindow>& into)
{
    // sway says which shell a window comes through; i3 has X windows only.
    const QJsonValue x11 = node.value(QStringLiteral("window"));
    if (node.value(QStringLiteral("shell")).isString() || x11.toDouble() != 0) {
        // The container's rect holds the border and title; the window sits in it at window_rect.
        const QRect inner = rectOf(node.value(QStringLiteral("window_rect")));
        // window_rect is relative to the container: with rect at 100,50 and window_rect at 2,20,
        // the window lies at 102,70 on the screen.
        const QRect outer = rectOf(node.value(QStringLiteral("rect")));
        into.append({qint64(node.value(QStringLiteral("id")).toDouble()), node.value(QStringLiteral("name")).toString(),
                     inner.translated(outer.topLeft()), outer, floating, node.value(QStringLiteral("focused")).toBool(),
                     qulonglong(x11.toDouble())});
    }
    for (const QJsonValue child : node.value(QStringLiteral("nodes")).toArray())
        collect(child.toObject(), floating, into);
    // Once set, the flag passes down through "nodes" too, so a window nested inside a floating
    // container still counts as floating.
    for (const QJsonValue child : node.value(QStringLiteral("floating_nodes")).toArray())
        collect(child.toObject(), true, into);
}

}  // namespace

// Selects by container id, since names can repeat. False if the messenger fails to start, takes
// over ten seconds or exits with an error.
bool TilingTree::focus(const TiledWindow& window) const
{
    QProcess messenger;
    messenger.start(messenger_, {QStringLiteral("-s"), socket_, QStringLiteral("[con_id=%1] focus").arg(window.id)});
    return messenger.waitForFinished(10000) && messenger.exitCode() == 0;
}

// A failed query gives a null value, which callers turn into an empty object or array: no windows,
// no focused workspace.
QJsonValue TilingTree::ask(const QString& type) const
{
    QProcess messenger;
    messenger.start(messenger_, {QStringLiteral("-s"), socket_, QStringLiteral("-t"), type, QStringLiteral("-r")});
    if (!messenger.waitForFinished(10000) || messenger.exitCode() != 0)
        return {};
    const QJsonDocument answer = QJsonDocument::fromJson(messenger.readAllStandardOutput());
    return answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object());
}

QList<TiledWindow> TilingTree::windows() const
{
    QList<TiledWindow> windows;
    collect(ask(QStringLiteral("get_tree")).toObject(), false, windows);
    return windows;
}

// The first match in tree order wins when several windows share the name.
std::optional<TiledWindow> TilingTree::window(const QString& name) const
{
    for (const TiledWindow& window : windows()) {
        if (window.name == name)
            return window;
    }
    return std::nullopt;
}

// Takes the focused workspace's rect; empty if none has the focus or the query failed.
QRect TilingTree::focusedOutput() const
{
    for (const QJsonValue workspace : ask(QStringLiteral("get_workspaces")).toArray()) {
        if (workspace.toObject().value(QStringLiteral("focused")).toBool())
            return rectOf(workspace.toObject().value(QStringLiteral("rect")));
    }
    return {};
}

// Each early return leaves ready_ false, so isRunning() reports the failure.
I3WindowManager::I3WindowManager(const QByteArray& display)
{
    if (!dir_.isValid())
        return;
    QFile config(dir_.filePath(QStringLiteral("config")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    // The socket path is fixed here because tree() builds the same one.
    config.write(QStringLiteral("# i3 config file (v4)\nipc-socket %1\nfont pango:DejaVu Sans 9\n")
                     .arg(dir_.filePath(QStringLiteral("ipc")))
                     .toUtf8());
    // Closing flushes the text to disk before i3 reads it.
    config.close();
    dieWithParent(wm_);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromUtf8(display));
    env.insert(QStringLiteral("HOME"), dir_.path());
    wm_.setProcessEnvironment(env);
    wm_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wm_.start(QStringLiteral("i3"), {QStringLiteral("-c"), config.fileName()});
    // A non-empty focused rect shows that i3 answers on its socket. The wait also ends if i3
    // exits, hence the last check of its state.
    ready_ =
        wm_.waitForStarted(10000) &&
        QTest::qWaitFor([&] { return wm_.state() != QProcess::Running || !tree().focusedOutput().isEmpty(); }, 20000) &&
        wm_.state() == QProcess::Running;
}

I3WindowManager::~I3WindowManager()
{
    stopProcess(wm_);
}

TilingTree I3WindowManager::tree() const
{
    return TilingTree(QStringLiteral("i3-msg"), dir_.filePath(QStringLiteral("ipc")));
}

}  // namespace tarvolin::testing
