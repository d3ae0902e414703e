// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The shared folder's files: each desk writes its own, whole and only when it changed, and reads
// the others'; what a sync service or a broken disk leaves there is passed over, said once, and
// the desk's last good reading kept; a missing folder is waited for; two computers under one id
// are told apart.

#include "model/desks/desk_folder.h"
#include "model/fixture.h"
#include "model/settings/user_settings.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>

#include <sys/stat.h>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

DeskIdentity identity(char digit, const QString& name)
{
    return DeskIdentity{QString(32, QLatin1Char(digit)), name, QStringLiteral("machine-") + name};
}

DeskFile fileOf(const DeskIdentity& desk, qint64 reps)
{
    DeskFile file;
    file.desk = desk.id;
    file.name = desk.name;
    file.machine = desk.machine;
    file.day = QStringLiteral("Tue Mar 04 2025");
    file.log = {{"09:00", 60000, reps, "pullups"}};
    return file;
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

ino_t inode(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QList<qint64> repsRead(const DeskFolder& folder)
{
    QList<qint64> reps;
    for (const DeskFile& desk : folder.others())
        reps.append(desk.log.isEmpty() ? -1 : desk.log.first().reps);
    return reps;
}

}  // namespace

class DeskFolderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).clear(); }

    // Two desks write, a third reads both and not its own; a file taken away takes its desk.
    void eachDeskReadsTheOthers()
    {
        QTemporaryDir dir;
        DeskFolder home(dir.path(), identity('a', "home"));
        DeskFolder work(dir.path(), identity('b', "work"));
        DeskFolder laptop(dir.path(), identity('c', "laptop"));
        QVERIFY(home.writeOwn(fileOf(home.self(), 10)));
        QVERIFY(work.writeOwn(fileOf(work.self(), 20)));
        QVERIFY(laptop.writeOwn(fileOf(laptop.self(), 30)));
        QVERIFY(laptop.readOthers());
        QCOMPARE(repsRead(laptop), (QList<qint64>{10, 20}));
        QVERIFY(!laptop.readOthers());  // nothing changed

        QVERIFY(work.writeOwn(fileOf(work.self(), 25)));
        QVERIFY(laptop.readOthers());
        QCOMPARE(repsRead(laptop), (QList<qint64>{10, 25}));
        QVERIFY(QFile::remove(home.ownFile()));
        QVERIFY(laptop.readOthers());
        QCOMPARE(repsRead(laptop), (QList<qint64>{25}));
    }

    // The own file is replaced whole (a new file put in place, never the old one rewritten) and
    // only when what it says changed, also across a restart; nothing else is left in the folder.
    void theOwnFileIsWrittenWholeAndOnlyWhenChanged()
    {
        QTemporaryDir dir;
        DeskFolder home(dir.path(), identity('a', "home"));
        QVERIFY(home.writeOwn(fileOf(home.self(), 10)));
        const ino_t first = inode(home.ownFile());
        QVERIFY(home.writeOwn(fileOf(home.self(), 10)));
        QCOMPARE(inode(home.ownFile()), first);
        DeskFolder restarted(dir.path(), home.self());
        QVERIFY(restarted.writeOwn(fileOf(home.self(), 10)));
        QCOMPARE(inode(home.ownFile()), first);
        QVERIFY(restarted.writeOwn(fileOf(home.self(), 11)));
        QVERIFY(inode(home.ownFile()) != first);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(home.ownFile()).fileName()});
    }

    // What may be found in place of a desk's file, or beside it. Each is passed over and said
    // once; the desk keeps its last good reading (10 reps).
    void whatIsPassedOver_data()
    {
        QTest::addColumn<QString>("name");  // "" for the desk's own file name
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");  // "" for nothing said
        const QByteArray whole = writeDeskFile(fileOf(identity('b', "work"), 99));
        QTest::newRow("cut short: half synced") << "" << whole.left(whole.size() / 2) << "not a whole desk's file";
        QTest::newRow("empty") << "" << QByteArray() << "not a whole desk's file";
        QTest::newRow("not JSON") << "" << QByteArray("\x00\x01garbage", 9) << "not a whole desk's file";
        QTest::newRow("another version's")
            << "" << QByteArray(R"({"format": 2, "desk": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb"})")
            << "not a whole desk's file";
        QTest::newRow("another desk's, under this name")
            << "" << writeDeskFile(fileOf(identity('d', "stray"), 99)) << "holds desk dddd";
        QTest::newRow("a conflict copy")
            << "desk-bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.sync-conflict-20250304-101010-ABCDEFG.json" << whole << "";
        QTest::newRow("a conflict copy, as Nextcloud names it")
            << "desk-bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb (conflicted copy 2025-03-04 101010).json" << whole << "";
        QTest::newRow("a save in progress") << "desk-bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.json.Ab12Cd" << whole << "";
        QTest::newRow("a sync service's temporary file")
            << ".syncthing.desk-bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.json.tmp" << whole << "";
    }
    void whatIsPassedOver()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        DeskFolder work(dir.path(), identity('b', "work"));
        DeskFolder home(dir.path(), identity('a', "home"));
        QVERIFY(work.writeOwn(fileOf(work.self(), 10)));
        QVERIFY(home.readOthers());

        put(name.isEmpty() ? work.ownFile() : dir.filePath(name), bytes);
        if (!said.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(said)));
        QVERIFY(!home.readOthers());
        QCOMPARE(repsRead(home), QList<qint64>{10});
        // Once: the same file met again says nothing more.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QFile again(name.isEmpty() ? work.ownFile() : dir.filePath(name));
        QVERIFY(again.open(QIODevice::ReadWrite));
        QVERIFY(again.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
        again.close();
        QVERIFY(!home.readOthers());
    }

    // A file past the bound is not even opened; a link is not followed.
    void implausibleFiles()
    {
        QTemporaryDir dir;
        DeskFolder home(dir.path(), identity('a', "home"));
        QFile big(dir.filePath(QStringLiteral("desk-bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb.json")));
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(DeskFolder::MAX_FILE_BYTES + 1));
        big.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("16 MB, more than a desk's file can be")));
        QTemporaryDir elsewhere;
        put(elsewhere.filePath(QStringLiteral("x.json")), writeDeskFile(fileOf(identity('c', "laptop"), 5)));
        QVERIFY(QFile::link(elsewhere.filePath(QStringLiteral("x.json")),
                            dir.filePath(QStringLiteral("desk-cccccccccccccccccccccccccccccccc.json"))));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is a link, not a desk's file")));
        QVERIFY(!home.readOthers());
        QVERIFY(home.others().isEmpty());
    }

    // A folder that is not there (unmounted) is not made: writing fails and says why, reading
    // keeps what was read; back, it is read again.
    void aMissingFolderIsWaitedFor()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkdir(path));
        DeskFolder home(path, identity('a', "home"));
        DeskFolder work(path, identity('b', "work"));
        QVERIFY(work.writeOwn(fileOf(work.self(), 10)));
        QVERIFY(home.readOthers());
        QVERIFY(QDir(path).removeRecursively());

        QString why;
        QVERIFY(!home.writeOwn(fileOf(home.self(), 1), &why));
        QVERIFY2(why.contains(QStringLiteral("is not there")), qPrintable(why));
        QVERIFY(!home.readOthers());
        QCOMPARE(repsRead(home), QList<qint64>{10});
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(QDir().mkdir(path));
        QVERIFY(work.writeOwn(fileOf(work.self(), 12)));
        QVERIFY(home.readOthers());
        QCOMPARE(repsRead(home), QList<qint64>{12});
        QVERIFY(home.writeOwn(fileOf(home.self(), 1)));
    }

    // A home copied whole to another computer takes its id along. The copy finds out at its
    // next start from the stamp kept with the id; two that run meanwhile find each other's
    // writing in their one file, and the one with the larger stamp gives way.
    void twoComputersUnderOneId()
    {
        const DeskIdentity first = deskIdentity(QStringLiteral("machine-1"), QStringLiteral("home"));
        QCOMPARE(first.name, QStringLiteral("home"));
        QCOMPARE(first.id.size(), 32);
        QCOMPARE(deskIdentity(QStringLiteral("machine-1"), QStringLiteral("home")), first);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("made on another computer")));
        const DeskIdentity copied = deskIdentity(QStringLiteral("machine-2"), QStringLiteral("home"));
        QVERIFY(copied.id != first.id);
        QCOMPARE(UserSettings::text(UserSettings::DESK_ID), copied.id);

        QTemporaryDir dir;
        DeskFolder one(dir.path(), DeskIdentity{first.id, "home", "machine-1"});
        DeskFolder two(dir.path(), DeskIdentity{first.id, "home (copy)", "machine-2"});
        QVERIFY(two.writeOwn(fileOf(two.self(), 5)));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("another computer \\(home \\(copy\\)\\)")));
        QVERIFY(!one.readOthers());
        QVERIFY(one.idClash() && one.keepsIdInClash());
        QVERIFY(one.writeOwn(fileOf(one.self(), 5)));  // the same bytes but for the stamp: written
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("another computer \\(home\\)")));
        two.readOthers();
        QVERIFY(two.idClash() && !two.keepsIdInClash());
        const DeskIdentity renewed = renewDeskId(two.self());
        QVERIFY(renewed.id != first.id);
        QCOMPARE(renewed.name, QStringLiteral("home (copy)"));
        one.readOthers();
        QVERIFY(!one.idClash());
    }
};

QTEST_GUILESS_MAIN(DeskFolderTest)
#include "test_desk_folder.moc"
