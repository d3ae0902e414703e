// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/desks/desk_folder.h"

#include "logging/logging.h"
#include "model/settings/user_settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>

#include <sys/stat.h>

namespace tarvolin {

namespace {

// Settles which id this desk writes under, then keeps its side of the shared folder: what the
// other desks' files last said and what this desk last wrote. The identity comes first, since its
// id names the own file. readOthers refreshes the cache that others() hands out, so others() is
// empty until it has run. It also looks for a foreign writer of the own file; finding one makes
// the next writeOwn write even unchanged bytes, and a successful write clears it.
QString newDeskId()
{
    // Id128 gives 32 lowercase hex digits without braces or hyphens, the only form deskIdOf takes;
    // with another form every desk would skip the file.
    return QUuid::createUuid().toString(QUuid::Id128);
}

}  // namespace

QString machineStamp()
{
    // The fixed text and the cut to 16 hex digits (64 bits) are part of the stamp: change either
    // and deskIdentity takes every stored stamp for another computer's and renews the id.
    QByteArray id = QSysInfo::machineUniqueId();
    if (id.isEmpty())
        id = QSysInfo::machineHostName().toUtf8();
    // A digest, not the id: the file travels to every computer the folder reaches.
    return QString::fromLatin1(
        QCryptographicHash::hash("tarvolin desk " + id, QCryptographicHash::Sha256).toHex().left(16));
}

DeskIdentity deskIdentity(const QString& machine, const QString& hostName)
{
    DeskIdentity identity{UserSettings::text(UserSettings::DESK_ID), UserSettings::text(UserSettings::DESK_NAME),
                          machine};
    if (identity.name.trimmed().isEmpty())
        identity.name = hostName;
    const QString madeOn = UserSettings::text(UserSettings::DESK_MACHINE);
    if (!identity.id.isEmpty() && madeOn == machine)
        return identity;
    if (!identity.id.isEmpty())
        qCInfo(lcDesks).noquote() << "these settings were made on another computer (a home copied whole): this"
                                  << "desk takes an id of its own";
    return renewDeskId(identity);
}

DeskIdentity renewDeskId(const DeskIdentity& identity)
{
    DeskIdentity renewed = identity;
    renewed.id = newDeskId();
    // The stamp is stored along with the id, as deskIdentity checks them together: an id left
    // beside an old stamp would be renewed at every call.
    UserSettings::setText(UserSettings::DESK_ID, renewed.id);
    UserSettings::setText(UserSettings::DESK_MACHINE, renewed.machine);
    return renewed;
}

DeskFolder::DeskFolder(const QString& path, const DeskIdentity& self, Say say) : path_(path), self_(self), say_(say) {}

bool DeskFolder::exists() const
{
    return !path_.isEmpty() && QFileInfo(path_).isDir();
}

QString DeskFolder::ownFile() const
{
    return QDir(path_).filePath(QStringLiteral("desk-%1.json").arg(self_.id));
}

std::optional<QString> DeskFolder::deskIdOf(const QString& fileName)
{
    // The listing's desk-*.json also lets through names with extra text before the suffix; the
    // anchors and the exact 32 digits drop those.
    static const QRegularExpression name(QStringLiteral("^desk-([0-9a-f]{32})\\.json$"));
    const QRegularExpressionMatch match = name.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1);
}

bool DeskFolder::readOthers()
{
    // Leaves before the clean-up at the end, which would otherwise take an unmounted folder for
    // one where every desk's file was removed.
    if (!exists())
        return false;
    bool changed = false;
    std::optional<QString> clash;
    QSet<QString> present;
    const QFileInfoList files = QDir(path_).entryInfoList({QStringLiteral("desk-*.json")}, QDir::Files);
    for (const QFileInfo& info : files) {
        const std::optional<QString> id = deskIdOf(info.fileName());
        if (!id)
            continue;
        // A link could lead anywhere outside the folder; a desk's file is always a file.
        if (info.isSymLink()) {
            sayOnce(info.fileName() + QStringLiteral(" is a link, not a desk's file: passed over"));
            continue;
        }
        if (*id == self_.id) {
            clash = whoElseWritesOurFile(info);
            continue;
        }
        // Marked before the file is read, so one that turns out broken still counts as there and
        // keeps its last good reading.
        present.insert(*id);
        Reading& reading = readings_[*id];
        const Stamp stamp = stampOf(info.filePath());
        if (reading.stamp == stamp)
            continue;
        // Kept even when the read below fails: a broken file is not parsed again until its stamp
        // changes.
        reading.stamp = stamp;
        const std::optional<DeskFile> file = readFile(info.filePath(), info.size());
        if (!file)
            continue;
        if (file->desk != *id) {
            sayOnce(info.fileName() + QStringLiteral(" holds desk ") + file->desk + QStringLiteral(": passed over"));
            continue;
        }
        // A file rewritten with the same content has a new stamp but reports no change.
        if (reading.good != file) {
            reading.good = file;
            changed = true;
        }
    }
    // A desk whose file was taken away is gone.
    for (auto it = readings_.begin(); it != readings_.end();) {
        if (present.contains(it.key())) {
            ++it;
            continue;
        }
        changed = changed || it->good;
        it = readings_.erase(it);
    }
    // Replaced on each full pass, and not part of the result: a clash alone returns false, so
    // callers ask idClash().
    clash_ = clash;
    return changed;
}

// own_.good holds the file's content only when it differs from written_, and stays as long as the
// stamp does, so later looks find the clash again without a read. A file left by an earlier run on
// this computer carries our stamp and is no clash; nor is one that cannot be read.
std::optional<QString> DeskFolder::whoElseWritesOurFile(const QFileInfo& info)
{
    // Read only when it is not what we wrote last: mostly it is.
    if (const Stamp stamp = stampOf(info.filePath()); own_.stamp != stamp) {
        own_.stamp = stamp;
        QFile file(info.filePath());
        const bool ours =
            info.size() == written_.size() && file.open(QIODevice::ReadOnly) && file.readAll() == written_;
        own_.good = ours ? std::nullopt : readFile(info.filePath(), info.size());
    }
    if (!own_.good || own_.good->machine == self_.machine)
        return std::nullopt;
    sayOnce(
        QStringLiteral("another computer (%1) writes as this desk: the two were one home copied").arg(own_.good->name));
    return own_.good->machine;
}

DeskFolder::Stamp DeskFolder::stampOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const auto ns = [](const timespec& time) { return qint64(time.tv_sec) * 1000000000 + time.tv_nsec; };
    return {quint64(status.st_ino), qint64(status.st_size), ns(status.st_mtim), ns(status.st_ctim)};
}

std::optional<DeskFile> DeskFolder::readFile(const QString& path, qint64 size)
{
    const QString name = QFileInfo(path).fileName();
    if (size > MAX_FILE_BYTES) {
        sayOnce(QStringLiteral("%1 is %2 MB, more than a desk's file can be: passed over").arg(name).arg(size >> 20));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        sayOnce(name + QStringLiteral(" cannot be read: ") + file.errorString());
        return std::nullopt;
    }
    // The size was taken at the listing and the file may have grown since; one byte past the limit
    // is enough to tell, without loading the rest.
    const QByteArray bytes = file.read(MAX_FILE_BYTES + 1);
    std::optional<DeskFile> read = bytes.size() > MAX_FILE_BYTES ? std::nullopt : readDeskFile(bytes);
    if (!read)
        sayOnce(name + QStringLiteral(" is not a whole desk's file (cut short, half synced or another version's);"
                                      " the desk's last reading is kept"));
    return read;
}

QList<DeskFile> DeskFolder::others() const
{
    QList<DeskFile> desks;
    for (const Reading& reading : readings_) {
        if (reading.good)
            desks.append(*reading.good);
    }
    return desks;
}

bool DeskFolder::writeOwn(const DeskFile& file, QString* error)
{
    if (!exists())
        return failed(error, QStringLiteral("the folder %1 is not there").arg(path_));
    const QByteArray bytes = writeDeskFile(file);
    if (written_.isEmpty()) {
        // What an earlier run left: unchanged, it is not written again.
        QFile earlier(ownFile());
        if (earlier.size() == bytes.size() && earlier.open(QIODevice::ReadOnly))
            written_ = earlier.readAll();
    }
    if (bytes == written_ && !clash_)
        return true;
    // On failure written_ and the clash stay as they were, so the next call tries again.
    if (!writeFileAtomically(ownFile(), bytes, error))
        return false;
    written_ = bytes;
    // Known as ours, so that reading the folder does not read it back; only another writer
    // changes it from here.
    own_ = {stampOf(ownFile()), std::nullopt};
    clash_.reset();
    return true;
}

void DeskFolder::sayOnce(const QString& what)
{
    if (said_.contains(what))
        return;
    said_.insert(what);
    if (say_ == Say::Quietly)
        qCDebug(lcDesks).noquote() << path_ + QStringLiteral(": ") + what;
    else
        qCWarning(lcDesks).noquote() << path_ + QStringLiteral(": ") + what;
}

QList<DeskFile> otherDesksInSharedFolder()
{
    const QString path = UserSettings::text(UserSettings::SYNC_FOLDER);
    if (path.isEmpty())
        return {};
    // This desk's id as the app made it; none yet, and no file of the folder is this desk's.
    const QString machine = UserSettings::text(UserSettings::DESK_MACHINE);
    // Taken straight from the settings, as deskIdentity could store a new id. The folder object is
    // new on each call, so every desk's file is read afresh.
    DeskFolder folder(path, DeskIdentity{UserSettings::text(UserSettings::DESK_ID), QString(), machine},
                      DeskFolder::Say::Quietly);
    folder.readOthers();
    return folder.others();
}

}  // namespace tarvolin
