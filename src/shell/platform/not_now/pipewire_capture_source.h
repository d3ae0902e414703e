// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A call, a recording or a screen share, as PipeWire's registry shows it: another program's
// capture stream (a node of class Stream/Input/Audio or Stream/Input/Video) that is running.
// Level meters (stream.monitor) do not count. The connection's loop runs inside Qt's: its file
// descriptor wakes us when PipeWire has something to say, and at no other time.

#include "shell/platform/not_now/not_now.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QFileSystemWatcher;
class QSocketNotifier;

namespace tarvolin {

class PipeWireCaptureSource : public NotNowSource {
    Q_OBJECT
public:
    // `remote`: the socket's path; empty for PipeWire's own choice ($PIPEWIRE_REMOTE, or
    // pipewire-0 in $PIPEWIRE_RUNTIME_DIR or $XDG_RUNTIME_DIR).
    explicit PipeWireCaptureSource(QString remote = {}, QObject* parent = nullptr);
    ~PipeWireCaptureSource() override;

    bool isConnected() const { return connection_ != nullptr; }

    // PipeWire's objects for one connection, kept out of this header.
    struct Connection;

private:
    void connectToDaemon();
    void lost(QString why);
    void watchForDaemon();
    void update();

    QString remote_;
    std::unique_ptr<Connection> connection_;
    std::unique_ptr<QSocketNotifier> notifier_;
    std::unique_ptr<QFileSystemWatcher> watcher_;
    bool logged_ = false;
};

}  // namespace tarvolin
