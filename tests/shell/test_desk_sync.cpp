// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two desks sharing one folder on this disk, each a store and its sync as the app runs them: a
// set answered on one is in the other's figures once its file lands, through the real file
// watcher; a folder that goes away is waited for and not made; turning sharing off leaves the
// others out.

#include "model/settings/user_settings.h"
#include "model/store.h"
#include "shell/sync/desk_sync.h"
#include "util/waits.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tarvolin;

namespace {

constexpr int WAIT_MS = 10000;
const DeskSync::Timing QUICK{20, 20, 50};

// A desk: its store, in memory, on the same day as the others.
struct Desk {
    Desk(char digit, const QString& name)
        : store(defaultDocument(QDateTime::currentDateTime()), [] { return QDateTime::currentDateTime(); }),
          sync(store, DeskIdentity{QString(32, QLatin1Char(digit)), name, QStringLiteral("machine-") + name}, QUICK)
    {
    }
    void answer(qint64 reps)
    {
        store.setPending(Pending{60000, 0, reps});
        store.resolve(reps);
    }
    Store store;
    DeskSync sync;
};

}  // namespace

class DeskSyncTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).clear(); }

    void aSetOnOneDeskCountsOnTheOther()
    {
        QTemporaryDir shared;
        Desk home('a', QStringLiteral("home"));
        Desk work('b', QStringLiteral("work"));
        home.sync.setFolder(shared.path());
        work.sync.setFolder(shared.path());
        home.answer(12);
        WAIT_FOR(work.store.total() == 12);
        work.answer(5);
        WAIT_FOR(home.store.total() == 17);
        QCOMPARE(work.store.total(), 17);
        QStringList desks;
        for (const LogEntry& entry : home.store.sharedLog())
            desks.append(entry.desk);
        QCOMPARE(desks, (QStringList{QString(), QStringLiteral("work")}));
        // Each keeps its own answers only.
        QCOMPARE(home.store.data().log.size(), 1);

        work.sync.setName(QStringLiteral("office"), QStringLiteral("work"));
        WAIT_FOR(!home.store.otherDesks().isEmpty() && home.store.otherDesks().first().name == QLatin1String("office"));
        home.sync.setFolder(QString());
        QCOMPARE(home.store.total(), 12);
    }

    // Unmounted: not made, waited for; back, the desks meet again, and nothing was lost.
    void aFolderThatGoesAwayIsWaitedFor()
    {
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("shared"));
        Desk home('a', QStringLiteral("home"));
        Desk work('b', QStringLiteral("work"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is not there; looking for it")));
        home.sync.setFolder(path);
        WAIT_FOR(home.sync.isWaitingForFolder());
        home.answer(8);
        QVERIFY(!QFileInfo::exists(path));

        QVERIFY(QDir().mkdir(path));
        work.sync.setFolder(path);
        work.answer(4);
        WAIT_FOR(!home.sync.isWaitingForFolder());
        WAIT_FOR(home.store.total() == 12 && work.store.total() == 12);
    }
};

QTEST_GUILESS_MAIN(DeskSyncTest)
#include "test_desk_sync.moc"
