// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shares the day with the user's other computers through the folder they named: this desk's file
// written a moment after its document changes (a burst of changes, one write), the others' read
// at the start, when the folder changes (a file watcher: a sync service replaces files whole) and
// at the day's roll-over, and handed to the store, which adds them up. A folder that is not there
// (unmounted) is looked for again now and then, never created.

#include "model/desks/desk_folder.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <memory>

namespace tarvolin {

class Store;

class DeskSync : public QObject {
    Q_OBJECT
public:
    struct Timing {
        int writeMs = 1000;  // after a change, so that a burst of them is one write
        int readMs = 250;    // after the folder changed, so that a sync service has done
        int lookMs = 10000;  // between looks for a folder that is not there
    };

    DeskSync(Store& store, DeskIdentity identity, Timing timing, QObject* parent = nullptr);
    DeskSync(Store& store, DeskIdentity identity, QObject* parent = nullptr);
    ~DeskSync() override;

    // The folder to share through; empty ends sharing, and the other desks leave the figures.
    void setFolder(const QString& path);
    QString folder() const;
    // Whether the folder is named but not there.
    bool isWaitingForFolder() const;
    // This desk's name as the others show it; empty for the host name.
    void setName(const QString& name, const QString& hostName);

Q_SIGNALS:
    // The folder, its being there, or this desk's name changed.
    void changed();

private:
    void lookForFolder();
    void read();
    void write();
    void watch();

    Store& store_;
    DeskIdentity identity_;
    std::unique_ptr<DeskFolder> folder_;
    QFileSystemWatcher watcher_;
    QTimer writeTimer_;
    QTimer readTimer_;
    QTimer lookTimer_;
    QString day_;
    QString lastError_;
};

}  // namespace tarvolin
