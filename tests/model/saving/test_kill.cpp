// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program killed at any moment of its saves never leaves a damaged data.json: the file holds
// the document before the save or the one after, and the next start is a clean one. Nor a
// damaged desk's file in the shared folder: another desk reads the last whole one.

#include "model/desks/desk_folder.h"
#include "model/document/json_grammar.h"
#include "model/fixture.h"
#include "save_loop.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

constexpr int KILLS = 50;

QStringList filesIn(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

// The documents the loop writes, made by the same steps on a store that saves nowhere.
class Replay {
public:
    explicit Replay(const QByteArray& start)
    {
        QFile file(dir_.filePath(QStringLiteral("data.json")));
        if (!file.open(QIODevice::WriteOnly) || file.write(start) != start.size())
            qFatal("cannot write the replay's document");
        file.close();
        store_ = std::make_unique<Store>(
            dir_.path(), [] { return saveLoopNow(); },
            [](const QString&, const QByteArray&, QString*) { return true; });
    }
    // The document with `entries` log entries; never one with fewer than the last asked for.
    QByteArray document(qint64 entries)
    {
        while (store_->data().log.size() < entries)
            answerNextBreak(*store_);
        return writeDocument(store_->data());
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Store> store_;
};

// Starts the loop on `folder`, reads until it has made `announcements` announcements (two a save)
// and kills it there with SIGKILL, wherever in its work it has got to. Returns the number of log
// entries of the last document it announced, or -1 if it ended by itself; `writing` says whether
// the last announcement was the one before the file is written.
qint64 runAndKill(const QString& folder, const QString& shared, int announcements, bool* writing, QByteArray* errors)
{
    QProcess loop;
    loop.start(QStringLiteral(SAVE_LOOP_PROGRAM), {folder, shared});
    if (!loop.waitForStarted(-1))
        return -1;
    QByteArray last;
    int heard = 0;
    while (heard < announcements) {
        if (!loop.canReadLine() && !loop.waitForReadyRead(-1))
            break;
        while (heard < announcements && loop.canReadLine()) {
            last = loop.readLine();
            ++heard;
        }
    }
    const bool killed = heard == announcements;
    loop.kill();
    loop.waitForFinished(-1);
    while (loop.canReadLine())
        last = loop.readLine();  // said before it died
    *errors = loop.readAllStandardError();
    *writing = last.startsWith("writing ");
    return killed && loop.exitStatus() == QProcess::CrashExit ? last.trimmed().split(' ').last().toLongLong() : -1;
}

}  // namespace

class KillTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    // Fifty kills, each after a random number of announcements (1 to 24, two a save: before the
    // answer and before the file is written) and wherever the signal then lands; the document
    // grows across them. The file is synced to disk on each save, so kills after "writing" often
    // land between writing the new file (unnamed, where the system allows) and putting it in place.
    void killedAtAnyMomentOfASave()
    {
        QTemporaryDir dir;
        QTemporaryDir shared;
        DeskFolder otherDesk(shared.path(), DeskIdentity{QString(32, QLatin1Char('b')), "other", "other"});
        const QString path = dir.filePath(QStringLiteral("data.json"));
        const QByteArray start = writeDocument(livedIn(saveLoopNow(), 365));
        QVERIFY(writeFileAtomically(path, start));
        Replay replay(start);
        // As the app writes it at its start, before the first answer.
        const Store started(*readDocument(start, saveLoopNow()), [] { return saveLoopNow(); });
        const DeskIdentity loop = saveLoopDesk();
        QVERIFY(DeskFolder(shared.path(), loop).writeOwn(started.ownDeskFile(loop.id, loop.name, loop.machine)));
        QRandomGenerator random(testSeed());
        qint64 entries = livedIn(saveLoopNow(), 365).log.size();
        int halfDone = 0;

        for (int kill = 1; kill <= KILLS; ++kill) {
            const int announcements = 1 + random.bounded(24);
            const QString where =
                QStringLiteral("seed %1, kill %2 after %3 announcements").arg(testSeed()).arg(kill).arg(announcements);
            QByteArray errors;
            bool writing = false;
            const qint64 announced = runAndKill(dir.path(), shared.path(), announcements, &writing, &errors);
            QVERIFY2(announced > entries, qPrintable(where + ": the loop ended by itself: " + errors));

            // The document before the last save announced, or the one it wrote.
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(where + ": no data.json"));
            const QByteArray bytes = file.readAll();
            file.close();
            QVERIFY2(JsonGrammar::valid(bytes), qPrintable(where + ": data.json is not JSON"));
            bool wellFormed = false;
            const auto saved = readDocument(bytes, saveLoopNow(), &wellFormed);
            QVERIFY2(saved && wellFormed, qPrintable(where));
            const qint64 found = saved->log.size();
            QVERIFY2(found == announced || found == announced - 1,
                     qPrintable(where + QStringLiteral(": %1 entries, %2 announced").arg(found).arg(announced)));
            QVERIFY2(bytes == replay.document(found), qPrintable(where + ": not the document of that save"));
            if (writing && found < announced)
                ++halfDone;

            // The next start reads it as it is, writes nothing and clears what the save left.
            int writes = 0;
            {
                const Store store(
                    dir.path(), [] { return saveLoopNow(); },
                    [&writes](const QString&, const QByteArray&, QString*) {
                        ++writes;
                        return false;
                    });
                QVERIFY(!store.isFirstRun());
                QCOMPARE(writeDocument(store.data()), bytes);
            }
            QCOMPARE(writes, 0);
            QCOMPARE(filesIn(dir.path()), QStringList{QStringLiteral("data.json")});

            // The desk's file, written after data.json: whole, the save's or the one before.
            otherDesk.readOthers();
            QVERIFY2(otherDesk.others().size() == 1, qPrintable(where + ": no whole desk's file"));
            const qint64 shown = otherDesk.others().first().log.size();
            QVERIFY2(
                shown == found || shown == found - 1,
                qPrintable(where +
                           QStringLiteral(": the desk's file has %1 entries, data.json %2").arg(shown).arg(found)));
            QCOMPARE(filesIn(shared.path()), QStringList{QStringLiteral("desk-0123456789abcdef0123456789abcdef.json")});
            entries = found;
        }
        qInfo("%d of %d kills landed while the file was being written", halfDone, KILLS);
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "test_kill.moc"
