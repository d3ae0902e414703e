// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One day across two desks, as a user has it: two copies of the real binary, each with its own
// home, display and session bus, share a folder that two real Syncthing instances on 127.0.0.1
// keep alike. A set logged on one desk shows on the other; yesterday adds up on both and the
// streak counts it; with Syncthing stopped both go on, and once it runs again each adds the
// other's sets up, none lost and none twice.

#include "e2e/harness/session.h"
#include "util/syncthing_pair.h"
#include "util/waits.h"

#include "model/records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <memory>

using namespace tarvolin::testing;

namespace {

constexpr int WAIT_MS = 30000;

// A desk: an app's session sharing the day through its Syncthing's folder.
struct Desk {
    explicit Desk(const QString& named) : name(named) {}
    Session session;
    QString name;
};

void shareThrough(const Desk& desk, const QString& folder)
{
    QSettings kept(desk.session.settingsPath(), QSettings::IniFormat);
    kept.setValue(QStringLiteral("syncFolder"), folder);
    kept.setValue(QStringLiteral("deskName"), desk.name);
    kept.sync();
}

// Today with `log` sets of pull-ups, and yesterday's `yesterday` reps; a goal of 100.
QByteArray document(const QList<int>& log, int yesterday)
{
    QJsonArray entries;
    for (qsizetype i = 0; i < log.size(); ++i)
        entries.append(QJsonObject{{QStringLiteral("time"), QStringLiteral("0%1:00").arg(7 + i)},
                                   {QStringLiteral("awayMs"), 600000},
                                   {QStringLiteral("reps"), log.at(i)},
                                   {QStringLiteral("ex"), QStringLiteral("pullups")}});
    const QString before = tarvolin::dayString(QDate::currentDate().addDays(-1));
    QJsonObject days;
    if (yesterday > 0)
        days.insert(before, QJsonObject{{QStringLiteral("reps"), yesterday},
                                        {QStringLiteral("goal"), 100},
                                        {QStringLiteral("breaks"), 1},
                                        {QStringLiteral("skips"), 0},
                                        {QStringLiteral("byEx"), QJsonObject{{QStringLiteral("pullups"), yesterday}}}});
    return QJsonDocument(QJsonObject{{QStringLiteral("day"), tarvolin::dayString(QDate::currentDate())},
                                     {QStringLiteral("goal"), 100},
                                     {QStringLiteral("log"), entries},
                                     {QStringLiteral("days"), days}})
        .toJson();
}

int reps(Session& session)
{
    return session.figures().value(QStringLiteral("reps")).toInt(-1);
}

// A set of the next exercise (5 pull-ups), asked for and answered as the user would.
bool logASet(Session& session)
{
    if (session.runSecondCopy({QStringLiteral("--log-now")}) != 0)
        return false;
    return QTest::qWaitFor([&] { return session.press(QStringLiteral("Done — log 5")); }, WAIT_MS);
}

}  // namespace

class TwoDesksTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        root_ = std::make_unique<QTemporaryDir>();
        sync_ = std::make_unique<SyncthingPair>(root_->path());
        QString why;
        if (!sync_->start(&why))
            QFAIL(qPrintable(QStringLiteral("Syncthing: ") + why));
        for (int i = 0; i < 2; ++i)
            desks_[i] = std::make_unique<Desk>(i == 0 ? QStringLiteral("home") : QStringLiteral("work"));
        for (const auto& desk : desks_)
            QVERIFY2(desk->session.isReady(), qPrintable(desk->session.whyNotReady()));
        WAIT_FOR(sync_->connected());
    }
    void cleanup()
    {
        desks_ = {};
        sync_.reset();
        root_.reset();
    }

    // Home logs a set; work's dashboard and figures have it as soon as the file lands, and the
    // entry says whose it is. Work, not running, reads the folder for its figures too.
    void aSetOnOneDeskShowsOnTheOther()
    {
        Session& home = desks_[0]->session;
        Session& work = desks_[1]->session;
        QVERIFY(home.writeData(document({10}, 0)));
        QVERIFY(work.writeData(document({20}, 0)));
        shareThrough(*desks_[0], sync_->folder(0));
        shareThrough(*desks_[1], sync_->folder(1));
        home.startApp();
        work.startApp();
        WAIT_FOR(reps(work) == 30 && reps(home) == 30);

        QVERIFY(logASet(home));
        WAIT_FOR(home.logSize() == 2);
        WAIT_FOR(work.readNames().contains(QStringLiteral("35 of 100 reps today")));
        QCOMPARE(reps(work), 35);
        WAIT_FOR(work.readNames().filter(QStringLiteral("on home")).size() == 2);
        QCOMPARE(work.logSize(), 1);
        QVERIFY(work.screenshot(QStringLiteral("two-desks-work")));
        // The rows that say so, as a screen reader gets them.
        QCOMPARE(work.saidOf(QStringLiteral("Share my day with my other computers")),
                 QStringLiteral("check box\tchecked"));
        QVERIFY(
            work.actionsOf(QStringLiteral("Share my day with my other computers")).contains(QStringLiteral("Toggle")));
        QCOMPARE(work.saidOf(QStringLiteral("Choose another folder…")).section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("push button"));
        QCOMPARE(work.saidOf(QStringLiteral("This computer's name")).section(QLatin1Char('\t'), 0, 0),
                 QStringLiteral("text"));

        work.app().terminate();
        WAIT_FOR(work.app().state() == QProcess::NotRunning && !work.appIsOnTheBus());
        QCOMPARE(reps(work), 35);
        QString exported;
        QCOMPARE(work.runSecondCopy({QStringLiteral("--export-log"), QStringLiteral("csv")}, &exported), 0);
        QCOMPARE(exported.count(QStringLiteral(",home\r\n")), 2);
    }

    // 60 at home and 50 at work yesterday, each under a goal of 100: met together, so the streak
    // counts it on both.
    void yesterdayAddsUpOnBoth()
    {
        QVERIFY(desks_[0]->session.writeData(document({}, 60)));
        QVERIFY(desks_[1]->session.writeData(document({}, 50)));
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(desks_[i]->session.figures().value(QStringLiteral("streak")).toInt(), 0);
            shareThrough(*desks_[i], sync_->folder(i));
            desks_[i]->session.startApp();
        }
        for (const auto& desk : desks_)
            WAIT_FOR(desk->session.figures().value(QStringLiteral("streak")).toInt() == 1);
    }

    // Syncthing stopped on both, a set logged at each desk: each counts its own meanwhile, and
    // once Syncthing runs again both have both, once each; data.json keeps its own.
    void withSyncStoppedNothingIsLost()
    {
        Session& home = desks_[0]->session;
        Session& work = desks_[1]->session;
        for (int i = 0; i < 2; ++i) {
            QVERIFY(desks_[i]->session.writeData(document({}, 0)));
            shareThrough(*desks_[i], sync_->folder(i));
            desks_[i]->session.startApp();
            WAIT_FOR(desks_[i]->session.appIsOnTheBus());
        }
        sync_->stop(0);
        sync_->stop(1);
        QVERIFY(logASet(home));
        QVERIFY(logASet(work));
        WAIT_FOR(home.logSize() == 1 && work.logSize() == 1);
        QCOMPARE(reps(home), 5);
        QCOMPARE(reps(work), 5);

        QString why;
        QVERIFY2(sync_->restart(0, &why), qPrintable(why));
        QVERIFY2(sync_->restart(1, &why), qPrintable(why));
        WAIT_FOR(sync_->connected());
        QVERIFY(sync_->scan(0) && sync_->scan(1));
        WAIT_FOR(reps(home) == 10 && reps(work) == 10);
        QCOMPARE(home.logSize(), 1);
        QCOMPARE(work.logSize(), 1);
    }

private:
    std::unique_ptr<QTemporaryDir> root_;
    std::unique_ptr<SyncthingPair> sync_;
    std::array<std::unique_ptr<Desk>, 2> desks_;
};

QTEST_GUILESS_MAIN(TwoDesksTest)
#include "test_two_desks.moc"
