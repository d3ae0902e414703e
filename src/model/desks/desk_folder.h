// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder the user's computers share through a sync service (Syncthing, Nextcloud, a network
// home). Each desk writes only its own file there, desk-<id>.json, whole, and reads the others':
// a sync service then never sees two writers of one file. The others' files are outside input:
// one that is cut short, corrupt or implausibly large is passed over and that desk's last good
// reading kept; anything not named as a desk's file (a sync service's conflict copies, its
// temporary files, a save in progress) is not looked at. The folder is never created: one that
// is not there (unmounted) is waited for.

#include "model/document/document.h"

#include <QMap>
#include <QSet>
#include <QString>

#include <optional>

class QFileInfo;

namespace tarvolin {

// Who this desk is: a random id, a name the user may change (the host name at first), and a
// stamp of the computer, which a home copied whole to another one does not take along.
struct DeskIdentity {
    QString id;
    QString name;
    QString machine;
    bool operator==(const DeskIdentity&) const = default;
};

// This computer's stamp: a digest of its machine id (the host name where it has none), not the
// id itself.
QString machineStamp();
// As the user settings keep it; made up (and kept) the first time, and made up afresh where the
// settings were made on another computer (a home copied whole), which the log says.
DeskIdentity deskIdentity(const QString& machine, const QString& hostName);
// A new id for this desk, kept; its name stays.
DeskIdentity renewDeskId(const DeskIdentity& identity);

class DeskFolder {
public:
    static constexpr qint64 MAX_FILE_BYTES = 16 * 1024 * 1024;

    // Where it is quiet, what it passes over goes to the debug log only: a look from outside
    // the app (`tarvolin --status`, every few seconds from a status bar) writes nothing on stderr.
    enum class Say { Warnings, Quietly };
    DeskFolder(const QString& path, const DeskIdentity& self, Say say = Say::Warnings);

    const QString& path() const { return path_; }
    const DeskIdentity& self() const { return self_; }
    bool exists() const;
    QString ownFile() const;
    // The desk id a file of the folder belongs to, by its name; nothing for any other file.
    static std::optional<QString> deskIdOf(const QString& fileName);

    // Reads the other desks' files that changed since the last look; true when what they say
    // changed. A desk whose file is gone is gone; one whose file cannot be read keeps its last
    // good reading. A folder that is not there changes nothing.
    bool readOthers();
    // The other desks, in the order of their ids.
    QList<DeskFile> others() const;
    // Another computer wrote under this desk's id (found by readOthers): the two were one home
    // copied. Of the two, the one with the smaller stamp keeps the id: whether that is us.
    bool idClash() const { return clash_.has_value(); }
    bool keepsIdInClash() const { return clash_ && self_.machine < *clash_; }

    // Writes this desk's file whole when its bytes differ from the last ones written (or when
    // another computer wrote there since); false with why when it could not, or when the folder
    // is not there.
    bool writeOwn(const DeskFile& file, QString* error = nullptr);

private:
    // What a file was when last read: a sync service replaces a file whole (a new inode) and
    // may give it the writer's time, so the time alone does not tell a new one.
    struct Stamp {
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    struct Reading {
        Stamp stamp;
        std::optional<DeskFile> good;
    };
    static Stamp stampOf(const QString& path);
    std::optional<DeskFile> readFile(const QString& path, qint64 size);
    // The stamp of another computer that wrote this desk's file, if one did.
    std::optional<QString> whoElseWritesOurFile(const QFileInfo& info);
    void sayOnce(const QString& what);

    QString path_;
    DeskIdentity self_;
    QMap<QString, Reading> readings_;  // by desk id, so the others come in one order
    Reading own_;
    std::optional<QString> clash_;  // the other computer's stamp
    QByteArray written_;
    QSet<QString> said_;
    Say say_;
};

// The other desks as the folder in the user settings holds them, for a look from outside the
// running app, which writes nothing and says nothing.
QList<DeskFile> otherDesksInSharedFolder();

}  // namespace tarvolin
