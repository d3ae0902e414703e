// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A break earned while the desktop says "not now": held, raised when "not now" ends and the user
// is at the desk, replaced by a newer return, dropped by a pause, and never held when holding is
// off.

#include "model/fixture.h"
#include "shell/breaks/break_hold.h"
#include "shell/fakes.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// A store, a fake "not now" and a hold that records the prompts it raises. The settling time is
// one turn of the event loop.
struct Desk {
    Fixture f;
    FakeNotNow notNow;
    QList<double> raised;
    std::unique_ptr<BreakHold> hold;
    int changes = 0;

    Desk()
    {
        f.open(defaultDocument(f.clockNow));
        hold = std::make_unique<BreakHold>(
            *f.store, notNow, [this](double awayMs) { raised.append(awayMs); }, 0);
        QObject::connect(hold.get(), &BreakHold::changed, hold.get(), [this] { ++changes; });
    }
    Store& store() { return *f.store; }
    // Lets queued work and zero-time timers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

}  // namespace

class BreakHoldTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QSettings(QStringLiteral("Tarvolin"), QStringLiteral("Tarvolin")).clear(); }

    void aReturnIsHeldOnlyWhileSomethingSaysNotNow_data()
    {
        QTest::addColumn<int>("reason");  // -1: nothing says not now
        QTest::addColumn<bool>("holding");
        QTest::addColumn<bool>("held");
        QTest::newRow("nothing") << -1 << true << false;
        QTest::newRow("a call") << int(HoldReason::Call) << true << true;
        QTest::newRow("presenting") << int(HoldReason::Presenting) << true << true;
        QTest::newRow("Do Not Disturb") << int(HoldReason::DoNotDisturb) << true << true;
        QTest::newRow("holding off") << int(HoldReason::Call) << false << false;
    }
    void aReturnIsHeldOnlyWhileSomethingSaysNotNow()
    {
        QFETCH(int, reason);
        QFETCH(bool, holding);
        QFETCH(bool, held);
        Desk desk;
        desk.hold->setEnabled(holding);
        desk.notNow.say(reason < 0 ? std::nullopt : std::optional(HoldReason(reason)));
        desk.hold->offer(400000);
        QCOMPARE(desk.raised, held ? QList<double>() : QList<double>{400000});
        QCOMPARE(bool(desk.hold->held()), held);
        if (held)
            QCOMPARE(int(*desk.hold->held()), reason);
    }

    // The reason follows the sources; the break comes up, once, for the absence it was earned by.
    void theHeldBreakComesUpWhenNotNowEnds()
    {
        Desk desk;
        desk.notNow.say(HoldReason::DoNotDisturb);
        desk.hold->offer(400000);
        desk.notNow.say(HoldReason::Call);
        QCOMPARE(desk.hold->held(), std::optional(HoldReason::Call));
        QCOMPARE(desk.changes, 2);
        desk.notNow.say(std::nullopt);
        QVERIFY(desk.raised.isEmpty());  // not before the sources have settled
        QTRY_COMPARE(desk.raised, QList<double>{400000});
        QVERIFY(!desk.hold->held());
        Desk::settle();
        QCOMPARE(desk.raised.size(), 1);
    }

    // "Not now" back before it settled: nothing comes up.
    void aFlickerRaisesNothing()
    {
        Desk desk;
        desk.notNow.say(HoldReason::Presenting);
        desk.hold->offer(400000);
        desk.notNow.say(std::nullopt);
        desk.notNow.say(HoldReason::Presenting);
        Desk::settle();
        QVERIFY(desk.raised.isEmpty());
        QVERIFY(desk.hold->held());
    }

    void aNewReturnReplacesTheHeldBreak()
    {
        Desk desk;
        desk.notNow.say(HoldReason::Call);
        desk.hold->offer(400000);
        desk.hold->offer(900000);
        desk.notNow.say(std::nullopt);
        QTRY_COMPARE(desk.raised, QList<double>{900000});
    }

    // Over while the user is away again: the break waits for them.
    void itWaitsForTheUserToBeBack()
    {
        Desk desk;
        desk.notNow.say(HoldReason::Call);
        desk.hold->offer(400000);
        desk.store().setAway(true);
        desk.notNow.say(std::nullopt);
        Desk::settle();
        QVERIFY(desk.raised.isEmpty());
        desk.store().setAway(false);  // back, too soon for a break of its own
        QTRY_COMPARE(desk.raised, QList<double>{400000});
    }

    void pausingOrAskingDropsIt_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("pause") << true;
        QTest::newRow("a prompt the user asked for") << false;
    }
    void pausingOrAskingDropsIt()
    {
        QFETCH(bool, pause);
        Desk desk;
        desk.notNow.say(HoldReason::DoNotDisturb);
        desk.hold->offer(400000);
        if (pause)
            desk.store().setPaused(true);
        else
            desk.hold->drop();
        QTRY_VERIFY(!desk.hold->held());
        desk.notNow.say(std::nullopt);
        if (pause)
            desk.store().setPaused(false);
        Desk::settle();
        QVERIFY(desk.raised.isEmpty());
    }

    // Off: a held break comes up now, and the choice is kept for the next start.
    void turningHoldingOffRaisesTheHeldBreak()
    {
        Desk desk;
        QVERIFY(desk.hold->isEnabled());
        desk.notNow.say(HoldReason::Call);
        desk.hold->offer(400000);
        desk.hold->setEnabled(false);
        QCOMPARE(desk.raised, QList<double>{400000});
        Desk again;
        QVERIFY(!again.hold->isEnabled());
    }
};

QTEST_GUILESS_MAIN(BreakHoldTest)
#include "test_break_hold.moc"
