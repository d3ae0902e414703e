// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The store on a full disk, beyond what test_document checks of a single atomic write: the file
// on disk is never replaced by a part of a document, nor moved away for want of room for its copy,
// each failure is logged with the system's reason, a start meanwhile reads what is there, and once
// there is room again the next save writes everything.

#include "model/fixture.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// In a child process whose files may not grow past a limit, as on a full disk. The scenario
// reports what it sees in lines, which reach the test through a pipe with the store's warnings.
class FullDisk {
public:
    explicit FullDisk(int pipe) : pipe_(pipe) { current_ = this; }

    void report(const QString& line) const
    {
        const QByteArray bytes = line.toUtf8() + '\n';
        if (::write(pipe_, bytes.constData(), size_t(bytes.size())) != bytes.size())
            _exit(3);
    }
    // The disk has room again.
    static void spaceReturns()
    {
        const rlimit none{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    static void toPipe(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        current_->report(QStringLiteral("warning: ") + message);
    }

private:
    int pipe_;
    static inline FullDisk* current_ = nullptr;
};

// Runs `scenario` in a child process on a disk where files may hold `limit` bytes, and returns
// the lines it reported, "exit 0" last when it came to its end.
QStringList runOnAFullDisk(qint64 limit, const std::function<void(const FullDisk&)>& scenario)
{
    int ends[2];
    if (pipe(ends) != 0)
        return {QStringLiteral("no pipe")};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        FullDisk disk(ends[1]);
        std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
        const rlimit full{rlim_t(limit), RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &full);
        qInstallMessageHandler(FullDisk::toPipe);
        scenario(disk);
        disk.report(QStringLiteral("exit 0"));
        _exit(0);  // leaves the parent's temporary folders alone
    }
    close(ends[1]);
    QByteArray said;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, n);
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(said).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList filesIn(const QTemporaryDir& dir)
{
    QStringList names = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

}  // namespace

class FullDiskTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    // `limit` bytes: below the file there already is, or above it by less than the change adds.
    void aSaveThatDoesNotFitLeavesTheFileUntilThereIsRoom_data()
    {
        QTest::addColumn<double>("limit");  // a share of the stored file's size
        QTest::newRow("nothing fits") << 0.0;
        QTest::newRow("half the file fits") << 0.5;
        QTest::newRow("the file fits, not the change") << 1.0;
    }
    void aSaveThatDoesNotFitLeavesTheFileUntilThereIsRoom()
    {
        QFETCH(double, limit);
        Fixture f;
        f.writeData(livedIn(f.clockNow));
        const QByteArray before = f.fileBytes();
        const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));

        const QStringList said = runOnAFullDisk(qint64(before.size() * limit), [&](const FullDisk& disk) {
            Store& store = f.open();
            store.setPending(Pending{420000, store.data().next, 5});
            store.resolve(7);
            disk.report(f.fileBytes() == before ? "as before" : "changed");
            store.setPaused(true);
            disk.report(f.fileBytes() == before ? "as before" : "changed");
            {
                const Store restarted(f.dir.path(), f.clock());
                disk.report(writeDocument(restarted.data()) == before ? "a start reads it"
                                                                      : "a start reads something else");
            }
            FullDisk::spaceReturns();
            store.setAllInOne(true);
        });

        const QString failed = "warning: could not save " + f.path() + " : " + reason;
        QCOMPARE(said, QStringList({failed, "as before", failed, "as before", "a start reads it", "exit 0"}));
        const AppData saved = f.saved();
        QCOMPARE(saved.log.size(), livedIn(f.clockNow).log.size() + 1);
        QCOMPARE(saved.log.last().reps, 7);
        QVERIFY(saved.paused && saved.allInOne);
        QCOMPARE(filesIn(f.dir), QStringList{"data.json"});
    }

    // A file that is not JSON must be copied aside before it is replaced. When the copy does not
    // fit, the file stays where it is, read and kept in memory, and a start meanwhile reads it
    // again; once there is room, the copy is made and the document written.
    void aCopyThatDoesNotFitLeavesTheFileWhereItIs()
    {
        Fixture f;
        QByteArray bytes = writeDocument(livedIn(f.clockNow));
        bytes.replace("\"goal\": 120,", "\"goal\": 120.,");
        f.writeFile(bytes);

        const QStringList said = runOnAFullDisk(bytes.size() / 2, [&](const FullDisk& disk) {
            Store& store = f.open();
            disk.report(f.fileBytes() == bytes ? "as before" : "changed");
            disk.report(filesIn(f.dir).join(' '));
            store.setPaused(true);
            disk.report(f.fileBytes() == bytes ? "as before" : "changed");
            {
                const Store restarted(f.dir.path(), f.clock());
                disk.report(restarted.isFirstRun() ? "a start begins anew" : "a start reads it");
            }
            FullDisk::spaceReturns();
            store.setAllInOne(true);
        });

        const QString notKept =
            QRegularExpression::escape("warning: data.json could not be set aside as " + f.path() +
                                       ".unreadable-20250304-093000 : " + QString::fromLocal8Bit(std::strerror(EFBIG)) +
                                       "; it is left as it is and nothing is saved");
        const QStringList expected = {
            notKept,     "as before", "data.json",        notKept,
            "as before", notKept,     "a start reads it", "warning: data.json was not valid JSON; kept it as .+",
            "exit 0"};
        QCOMPARE(said.size(), expected.size());
        for (int i = 0; i < said.size(); ++i)
            QVERIFY2(QRegularExpression("^" + expected[i] + "$").match(said[i]).hasMatch(), qPrintable(said[i]));
        const QStringList files = filesIn(f.dir);
        QCOMPARE(files.size(), 2);
        QFile copy(f.dir.filePath(files.last()));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), bytes);
        const AppData saved = f.saved();
        QCOMPARE(saved.goal, 120);
        QCOMPARE(saved.log.size(), livedIn(f.clockNow).log.size());
        QVERIFY(saved.paused && saved.allInOne);
    }
};

QTEST_GUILESS_MAIN(FullDiskTest)
#include "test_full_disk.moc"
