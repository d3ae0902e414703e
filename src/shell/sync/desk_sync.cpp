// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/sync/desk_sync.h"

#include "logging/logging.h"
#include "model/settings/user_settings.h"
#include "model/store.h"

#include <QDir>

namespace tarvolin {

DeskSync::DeskSync(Store& store, DeskIdentity identity, QObject* parent)
    : DeskSync(store, std::move(identity), Timing{}, parent)
{
}

DeskSync::DeskSync(Store& store, DeskIdentity identity, Timing timing, QObject* parent)
    : QObject(parent), store_(store), identity_(std::move(identity)), day_(store.data().day)
{
    writeTimer_.setSingleShot(true);
    writeTimer_.setInterval(timing.writeMs);
    readTimer_.setSingleShot(true);
    readTimer_.setInterval(timing.readMs);
    lookTimer_.setInterval(timing.lookMs);
    connect(&writeTimer_, &QTimer::timeout, this, &DeskSync::write);
    connect(&readTimer_, &QTimer::timeout, this, &DeskSync::read);
    connect(&lookTimer_, &QTimer::timeout, this, &DeskSync::lookForFolder);
    const auto readSoon = [this] {
        if (!readTimer_.isActive())
            readTimer_.start();
    };
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, readSoon);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, readSoon);
    connect(&store_, &Store::documentChanged, this, [this, readSoon] {
        if (!folder_)
            return;
        // A new day: the others' files, read again, fall into place against it.
        if (store_.data().day != day_) {
            day_ = store_.data().day;
            readSoon();
        }
        if (!writeTimer_.isActive())
            writeTimer_.start();
    });
}

DeskSync::~DeskSync()
{
    // What the last moment changed is not lost to the write's delay.
    if (writeTimer_.isActive())
        write();
}

void DeskSync::setFolder(const QString& path)
{
    if (path == folder())
        return;
    if (writeTimer_.isActive())
        write();
    if (!watcher_.directories().isEmpty() || !watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.directories() + watcher_.files());
    lookTimer_.stop();
    folder_.reset();
    if (!store_.otherDesks().isEmpty())
        store_.setOtherDesks({});
    if (!path.isEmpty()) {
        folder_ = std::make_unique<DeskFolder>(path, identity_);
        qCInfo(lcDesks).noquote() << "sharing the day through" << path << "as" << identity_.name;
        // On the event loop's next turn: at the start, the window comes before years of the
        // other desks' days are read.
        QTimer::singleShot(0, this, &DeskSync::lookForFolder);
    }
    emit changed();
}

QString DeskSync::folder() const
{
    return folder_ ? folder_->path() : QString();
}

bool DeskSync::isWaitingForFolder() const
{
    return lookTimer_.isActive();
}

void DeskSync::setName(const QString& name, const QString& hostName)
{
    UserSettings::setText(UserSettings::DESK_NAME, name.trimmed());
    const QString shown = name.trimmed().isEmpty() ? hostName : name.trimmed();
    if (shown == identity_.name)
        return;
    identity_.name = shown;
    // The name is only in what this desk writes: the folder as read stays as it is.
    if (folder_)
        write();
    emit changed();
}

void DeskSync::lookForFolder()
{
    if (!folder_)
        return;
    if (!folder_->exists()) {
        if (!lookTimer_.isActive()) {
            qCWarning(lcDesks).noquote() << folder_->path() << "is not there; looking for it again now and then";
            lookTimer_.start();
            emit changed();
        }
        return;
    }
    if (lookTimer_.isActive()) {
        lookTimer_.stop();
        emit changed();
    }
    read();
    write();
}

void DeskSync::read()
{
    if (!folder_)
        return;
    if (!folder_->exists()) {
        lookForFolder();
        return;
    }
    bool changed = folder_->readOthers();
    if (folder_->idClash() && !folder_->keepsIdInClash()) {
        // Another computer had this desk's id first: this one takes a new one, and writes its
        // answers under it. The other keeps the file they shared.
        identity_ = renewDeskId(identity_);
        qCWarning(lcDesks).noquote() << "this desk now writes as" << identity_.id;
        folder_ = std::make_unique<DeskFolder>(folder_->path(), identity_);
        folder_->readOthers();
        changed = true;
        write();
    } else if (folder_->idClash()) {
        write();
    }
    if (changed) {
        store_.setOtherDesks(folder_->others());
        qCDebug(lcDesks) << "read" << store_.otherDesks().size() << "other desks";
    }
    watch();
}

void DeskSync::write()
{
    writeTimer_.stop();
    if (!folder_)
        return;
    QString why;
    if (folder_->writeOwn(store_.ownDeskFile(identity_.id, identity_.name, identity_.machine), &why)) {
        lastError_.clear();
        return;
    }
    if (!folder_->exists()) {
        lookForFolder();
        return;
    }
    if (why != lastError_)
        qCWarning(lcDesks).noquote() << "could not write" << folder_->ownFile() << ":" << why;
    lastError_ = why;
}

void DeskSync::watch()
{
    // The folder for files come and gone (a sync service puts each in place whole), and each
    // desk's file for one written where it stands: afresh, since a file put in place over a
    // watched one is not the one watched.
    if (!watcher_.directories().contains(folder_->path()))
        watcher_.addPath(folder_->path());
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    QStringList files;
    for (const QFileInfo& file : QDir(folder_->path()).entryInfoList({QStringLiteral("desk-*.json")}, QDir::Files)) {
        if (DeskFolder::deskIdOf(file.fileName()))
            files.append(file.filePath());
    }
    if (!files.isEmpty())
        watcher_.addPaths(files);
}

}  // namespace tarvolin
