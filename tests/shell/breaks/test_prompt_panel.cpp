// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/fixture.h"
#include "shell/breaks/prompt_panel.h"
#include "shell/fakes.h"
#include "util/widgets.h"
#include "views/prompt_view.h"
#include "views/theme.h"
#include "views/toolkit/view_host.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWindow>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// A store with a panel over it; the rotation is four exercises of the user's own.
struct Desk {
    Fixture f;
    FakeChime chime;
    FakeWindowFocus focus;
    std::unique_ptr<PromptPanel> prompt;

    explicit Desk(bool allInOne = false)
    {
        AppData data = defaultDocument(f.clockNow);
        data.allInOne = allInOne;
        data.order.clear();
        for (const char* name : {"Lunges", "Burpees", "Planks", "Crunches"}) {
            const QString id = QStringLiteral("custom-%1").arg(data.custom.size(), 8, 10, QLatin1Char('0'));
            data.custom.append(Exercise{id, QString::fromLatin1(name)});
            data.order.append(id);
        }
        data.hidden = {"pullups", "pressups", "dips", "squats"};
        data.repsBy.insert(data.custom.first().id, 12);
        data.next = 1;
        f.open(data);
        prompt = std::make_unique<PromptPanel>(*f.store, chime, &focus);
    }
    Store& store() { return *f.store; }
    // Shows the prompt and lets the deferred sizing and showing run.
    void show(double awayMs)
    {
        prompt->showPrompt(awayMs);
        QTRY_VERIFY(prompt->panel() && prompt->panel()->isVisible());
    }
    void click(const QString& text)
    {
        QVERIFY2(clickButton(*prompt->view(), text), qPrintable(QStringLiteral("no button ") + text));
    }
    QList<qint64> loggedReps() const
    {
        QList<qint64> reps;
        for (const LogEntry& entry : f.store->data().log)
            reps.append(entry.reps);
        return reps;
    }
};

}  // namespace

class PromptPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setTimeZone("Europe/Berlin"); }

    void theBreakAskedFor()
    {
        Desk single;
        QCOMPARE(pendingFor(single.store(), 420000), (Pending{420000, 1, 5, false, {}, {}}));
        Desk round(true);
        QCOMPARE(pendingFor(round.store(), 0), (Pending{0, 1, 5, true, {12, 5, 5, 5}, {true, true, true, true}}));
    }

    void showingChimesAndRaisesTheSamePanel()
    {
        Desk desk;
        QVERIFY(!desk.prompt->panel());
        desk.show(420000);
        QCOMPARE(desk.chime.plays, 1);
        ViewHost* panel = desk.prompt->panel();
        QVERIFY(panel->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(panel->windowFlags() & Qt::FramelessWindowHint);
        // The view's own size, in a hairline outline.
        QCOMPARE(panel->size(), panel->fittingSize() + QSize(2, 2));
        QCOMPARE(desk.prompt->view()->width(), PromptView::WIDTH);
        QVERIFY(!(panel->windowFlags() & (Qt::Tool & ~Qt::Window)));
        QCOMPARE(panel->windowTitle(), QStringLiteral("Tarvolin — break"));
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(panel->geometry().center().x() - screen.center().x()) <= 1);
        QCOMPARE(desk.store().pending()->awayMs, 420000.0);

        desk.click("Done — log 5");
        QVERIFY(!panel->isVisible());
        QVERIFY(!desk.store().pending());

        // The next prompt reuses the panel and fits it to the new content.
        desk.store().setAllInOne(true);
        desk.show(0);
        QCOMPARE(desk.prompt->panel(), panel);
        QCOMPARE(desk.chime.plays, 2);
        QVERIFY(panel->height() > 0);
        QCOMPARE(panel->size(), panel->fittingSize() + QSize(2, 2));
        QVERIFY(qAbs(panel->geometry().center().y() - screen.center().y()) <= 1);
    }

    // The hairline round the panel is as many device pixels wide on every side, at fractional
    // scales too, and the same colour all round.
    void theOutlineIsEvenAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<int>("pixels");
        QTest::newRow("1x") << 1.0 << 1;
        QTest::newRow("1.25x") << 1.25 << 1;
        QTest::newRow("1.5x") << 1.5 << 2;
        QTest::newRow("2x") << 2.0 << 2;
    }
    void theOutlineIsEvenAtEveryScale()
    {
        QFETCH(qreal, scale);
        QFETCH(int, pixels);
        Desk desk;
        desk.show(0);
        ViewHost* panel = desk.prompt->panel();
        QImage picture(panel->size() * scale, QImage::Format_ARGB32);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::transparent);
        panel->render(&picture);
        const QColor outline = picture.pixelColor(0, picture.height() / 2);
        QCOMPARE(outline, palette::line2);
        // From each edge inwards along the middle: the outline's run of pixels, then the card.
        const auto run = [&](QPoint from, QPoint step) {
            int n = 0;
            for (QPoint at = from; picture.valid(at) && picture.pixelColor(at) == outline; at += step)
                ++n;
            return n;
        };
        const int w = picture.width();
        const int h = picture.height();
        QCOMPARE(run({0, h / 2}, {1, 0}), pixels);
        QCOMPARE(run({w - 1, h / 2}, {-1, 0}), pixels);
        QCOMPARE(run({w / 2, 0}, {0, 1}), pixels);
        QCOMPARE(run({w / 2, h - 1}, {0, -1}), pixels);
    }

    // From a full round to a single set the panel shrinks to the single set's size: the
    // window's own layout forgets the round's height too.
    void aSingleSetAfterARoundIsSizedAnew()
    {
        Desk fresh;
        fresh.show(0);
        const QSize single = fresh.prompt->panel()->size();
        Desk desk(true);
        desk.show(0);
        QVERIFY(desk.prompt->panel()->height() > single.height());
        desk.click("Done — log round (27 reps)");
        desk.store().setAllInOne(false);
        desk.show(0);
        QCOMPARE(desk.prompt->panel()->size(), single);
    }

    void answers_data()
    {
        QTest::addColumn<bool>("allInOne");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QList<qint64>>("logged");
        QTest::addColumn<qint64>("next");
        QTest::newRow("single done") << false << QStringList{"More reps", "Done — log 6"} << QList<qint64>{6} << 2ll;
        QTest::newRow("single skip") << false << QStringList{"Skip this one"} << QList<qint64>{0} << 1ll;
        QTest::newRow("swapped then done")
            << false << QStringList{"Swap exercise", "Done — log 5"} << QList<qint64>{5} << 3ll;
        QTest::newRow("round done") << true << QStringList{"Mark Burpees as done", "Done — log round (22 reps)"}
                                    << QList<qint64>{12, 0, 5, 5} << 1ll;
        QTest::newRow("round skip") << true << QStringList{"Skip this round"} << QList<qint64>{0, 0, 0, 0} << 1ll;
    }
    void answers()
    {
        QFETCH(bool, allInOne);
        QFETCH(QStringList, clicks);
        Desk desk(allInOne);
        desk.show(600000);
        for (const QString& text : clicks)
            desk.click(text);
        QTEST(desk.loggedReps(), "logged");
        QTEST(desk.store().data().next, "next");
        QVERIFY(!desk.store().pending());
        QVERIFY(!desk.prompt->panel()->isVisible());
        QCOMPARE(desk.f.saved().log.size(), desk.store().data().log.size());
    }

    void theFlagOfThePendingBreakDecides()
    {
        Desk desk(true);
        desk.show(600000);
        desk.store().setAllInOne(false);  // a change of setting does not change the open round
        desk.prompt->finishPrompt(99, false);
        QCOMPARE(desk.loggedReps(), QList<qint64>({12, 5, 5, 5}));
        desk.prompt->finishPrompt(7, false);  // nothing pending: a single answer, ignored by the store
        QCOMPARE(desk.store().data().log.size(), 4);
    }

    void theWindowManagerCannotCloseThePanel()
    {
        Desk desk;
        desk.show(600000);
        // Alt+F4 or a pager: the close comes from the window system.
        QCloseEvent close;
        QSpontaneKeyEvent::setSpontaneous(&close);
        QCoreApplication::instance()->notify(desk.prompt->panel(), &close);  // sendEvent would clear the flag
        QVERIFY(!close.isAccepted());
        QVERIFY(desk.prompt->panel()->isVisible());
        QVERIFY(desk.store().pending());
        desk.click("Skip this one");
        QVERIFY(!desk.prompt->panel()->isVisible());
    }

    void quittingClosesAnOpenPanel()
    {
        Desk desk;
        desk.show(600000);
        // As the application does with every window when it quits.
        QVERIFY(desk.prompt->panel()->close());
        QVERIFY(!desk.prompt->panel()->isVisible());
    }

    void theAnswerHasTheFocusAndTheDialogItsHeadline_data()
    {
        QTest::addColumn<bool>("allInOne");
        QTest::newRow("single") << false;
        QTest::newRow("full round") << true;
    }
    void theAnswerHasTheFocusAndTheDialogItsHeadline()
    {
        QFETCH(bool, allInOne);
        Desk desk(allInOne);
        desk.show(720000);
        QTRY_VERIFY(QApplication::focusWidget());
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        QVERIFY(focused && focused->text().startsWith(QStringLiteral("Done")));
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(desk.prompt->panel());
        QCOMPARE(panel->role(), QAccessible::Dialog);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("Welcome back, away 12 min"));
    }

    // Keys typed for the window the user was in do not answer the prompt: none for a moment
    // after it comes up, nor while a key pressed then is still held. After that Return and Space
    // answer, as on any button.
    void strayKeysAnswerNothing_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void strayKeysAnswerNothing()
    {
        QFETCH(int, key);
        Desk desk;
        desk.show(720000);
        QWindow* window = desk.prompt->panel()->windowHandle();
        QVERIFY(desk.prompt->isGuardingKeys());
        QTest::keyClick(window, Qt::Key(key));
        QTest::keyClick(window, Qt::Key_Minus);
        // Held down: its repeats keep the guard up past its time.
        QTest::keyPress(window, Qt::Key(key));
        QTRY_VERIFY(!desk.prompt->isInKeyGuardTime());
        QVERIFY(desk.prompt->isGuardingKeys());
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(window, &repeat);
        QVERIFY(desk.store().data().log.isEmpty());
        QCOMPARE(desk.store().pending()->reps, 5);
        QTest::keyRelease(window, Qt::Key(key));
        QVERIFY(!desk.prompt->isGuardingKeys());

        QTest::keyClick(window, Qt::Key(key));
        QCOMPARE(desk.store().data().log.size(), 1);
        QCOMPARE(desk.store().data().log.first().reps, 5);
        QVERIFY(!desk.store().pending());
    }

    // The keyboard goes back to the window that had it, when the prompt has it at the end.
    void theFocusGoesBackToWhereTheUserWas_data()
    {
        QTest::addColumn<bool>("promptHasTheFocus");
        QTest::addColumn<QList<quintptr>>("activated");
        QTest::newRow("answered in the prompt") << true << QList<quintptr>{42};
        QTest::newRow("answered from elsewhere") << false << QList<quintptr>{};
    }
    void theFocusGoesBackToWhereTheUserWas()
    {
        QFETCH(bool, promptHasTheFocus);
        Desk desk;
        desk.focus.active = 42;  // the editor
        desk.show(720000);
        desk.focus.active = promptHasTheFocus ? desk.prompt->panel()->winId() : 77;
        // A set logged by hand while the prompt is open: where the user was is still the editor.
        desk.show(0);
        desk.click("Done — log 5");
        QTEST(desk.focus.activated, "activated");
    }

    void aManualLogReplacesAnOpenPrompt()
    {
        Desk desk;
        desk.show(900000);
        desk.show(0);
        QCOMPARE(desk.store().pending()->awayMs, 0.0);
        desk.click("Done — log 5");
        QCOMPARE(desk.store().data().log.size(), 1);
        QCOMPARE(desk.store().data().log.first().awayMs, 0.0);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    PromptPanelTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_prompt_panel.moc"
