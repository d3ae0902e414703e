// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/fixture.h"
#include "util/widgets.h"
#include "views/prompt_view.h"
#include "views/theme.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Searches the descendants of root at any depth and returns the first match, or null when there is
// none. isVisibleTo(&root) drops widgets the view has hidden itself, so a row or label belonging
// to the other mode is not found. Callers spell out T, because it can't be deduced from a lambda.
template <typename T>
T* find(const QWidget& root, const std::function<bool(T*)>& match)
{
    for (T* child : root.findChildren<T*>()) {
        if (child->isVisibleTo(&root) && match(child))
            return child;
    }
    return nullptr;
}

QAbstractButton* button(const QWidget& root, const QString& textOrName)
{
    return findButton(root, textOrName);
}

// Matched by prefix because the caption changes with the state: "Done", "Done — log 17" and "Done
// — log round (12 reps)" are all the same button.
QAbstractButton* doneButton(const QWidget& root)
{
    return find<QAbstractButton>(root, [](QAbstractButton* b) { return b->text().startsWith("Done"); });
}

// Compares the whole text, case included, so "Press-ups" and "press-ups" are two different labels.
bool shows(const QWidget& root, const QString& text)
{
    return find<QLabel>(root, [&](QLabel* l) { return l->text() == text; }) != nullptr;
}

// A prompt over a store whose rotation is pull-ups, press-ups, dips, with the answers recorded.
struct Prompt {
    // The view is built on this fixture's store, so the fixture is declared first and the view
    // last: members are destroyed in reverse order, and the view goes before its store.
    Fixture f;
    QList<qint64> done;
    int skipped = 0;
    std::unique_ptr<PromptView> view;

    // `second`: the name of the rotation's second exercise, when it is not Press-ups.
    explicit Prompt(const std::optional<Pending>& pending, qint64 next = 0, const QString& second = {})
    {
        AppData data = defaultDocument(f.clockNow);
        // Positions in this list are what a Pending's second value refers to: 0 is Pull-ups, 1 is
        // Press-ups, 2 is Dips.
        data.order = {"pullups", "pressups", "dips"};
        data.hidden = {"squats"};
        if (!second.isEmpty()) {
            data.custom = {Exercise{"custom-00000001", second}};
            data.order[1] = "custom-00000001";
            // Press-ups gave up its place in the order to the custom exercise, so it joins squats
            // among the hidden ones.
            data.hidden.append("pressups");
        }
        data.next = next;
        f.open(data);
        // Set before the view is built, so the first drawing already has it. With nullopt the
        // store stays without a pending break, and `next` decides which exercise is drawn.
        if (pending)
            f.store->setPending(*pending);
        // Both callbacks capture this, so a Prompt must stay where it was constructed. They only
        // record the answer; the pending break in the store is left alone.
        view = std::make_unique<PromptView>(
            *f.store, [this](qint64 reps) { done.append(reps); }, [this] { ++skipped; });
        view->show();
    }
    Store& store() { return *f.store; }
    // The button is looked up by its text or its name. QVERIFY2 returns from this helper only, so
    // after a failed click the test is marked as failed but its remaining lines still run.
    void click(const QString& textOrName) { QVERIFY2(clickButton(*view, textOrName), qPrintable(textOrName)); }
};

// A pending break in circuit mode, with one count and one tick per exercise in rotation order. The
// 0 and 5 fill the single-set exercise and reps.
Pending round(const QList<qint64>& reps, const QList<bool>& ticks, double awayMs = 600000)
{
    return Pending{awayMs, 0, 5, true, reps, ticks};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table of rows for
// its namesake. Every test builds its own Prompt, so no state passes between them.
class PromptViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void headlines_data()
    {
        QTest::addColumn<double>("awayMs");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("spoken");  // not in capitals, which some readers spell out
        // 754000 ms is 12 min 34 s, and the leftover seconds are dropped.
        QTest::newRow("minutes") << 754000.0 << QStringLiteral("WELCOME BACK · AWAY 12 MIN")
                                 << QStringLiteral("Welcome back, away 12 min");
        QTest::newRow("hours") << 5400000.0 << QStringLiteral("WELCOME BACK · AWAY 1H 30M")
                               << QStringLiteral("Welcome back, away 1h 30m");
        QTest::newRow("seconds") << 42000.0 << QStringLiteral("WELCOME BACK · AWAY 42S")
                                 << QStringLiteral("Welcome back, away 42s");
        // An absence of zero stands for a set logged by hand, so no time is shown.
        QTest::newRow("by hand") << 0.0 << QStringLiteral("LOG A SET") << QStringLiteral("Log a set");
    }
    void headlines()
    {
        QFETCH(double, awayMs);
        QFETCH(QString, text);
        Prompt p(Pending{awayMs, 0, 5});
        QLabel* headline = find<QLabel>(*p.view, [&](QLabel* l) { return l->text() == text; });
        QVERIFY(headline);
        // Compares the accessible name with the "spoken" column of the current row.
        QTEST(QAccessible::queryAccessibleInterface(headline)->text(QAccessible::Name), "spoken");
    }

    void singleSetAfterAnAbsence()
    {
        Prompt p(Pending{754000, 1, 15});
        QVERIFY(shows(*p.view, "WELCOME BACK · AWAY 12 MIN"));
        QVERIFY(shows(*p.view, "Press-ups"));
        QVERIFY(shows(*p.view, "press-ups"));
        QVERIFY(shows(*p.view, "Before you sit back down."));
        QVERIFY(shows(*p.view, "15"));
        p.click("More reps");
        p.click("More reps");
        // Each step is written to the store at once, 15 to 17 here, and the caption of Done
        // follows it.
        QCOMPARE(p.store().pending()->reps, 17);
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log 17"));
        p.click("Done — log 17");
        p.click("Skip this one");
        QCOMPARE(p.done, QList<qint64>({17}));
        QCOMPARE(p.skipped, 1);
        QVERIFY(p.store().pending());  // answering is the host's business
    }

    // The keyboard starts on Done, so Return answers; Tab goes on in reading order and comes
    // round to the stepper above it.
    void tabFollowsTheReadingOrder()
    {
        Prompt p(Pending{754000, 1, 15});
        p.view->activateWindow();
        // Keyboard focus needs an active window; without this wait focusWidget() could still be
        // null.
        QVERIFY(QTest::qWaitForWindowActive(p.view.get()));
        p.view->focusAnswer();
        QStringList visited;
        // Five controls take part, so the sixth stop shows that Tab has come back round to Done.
        // The name is noted before Tab is pressed.
        for (int i = 0; i < 6; ++i) {
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(focused);
            visited.append(QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name));
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        QCOMPARE(visited, QStringList({"Done — log 15", "Swap exercise", "Skip this one", "Fewer reps", "More reps",
                                       "Done — log 15"}));
    }

    void manualLog()
    {
        Prompt p(Pending{0, 0, 5});
        QVERIFY(shows(*p.view, "LOG A SET"));
        QVERIFY(shows(*p.view, "Nice. How many?"));
    }

    // The limits are 1 and 200: a step beyond either leaves the count as it was.
    void repsStayWithinTheirBounds_data()
    {
        QTest::addColumn<qint64>("reps");
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("1 minus") << 1ll << "Fewer reps" << 1ll;
        QTest::newRow("200 plus") << 200ll << "More reps" << 200ll;
        QTest::newRow("2 minus") << 2ll << "Fewer reps" << 1ll;
        QTest::newRow("above stored range") << 150ll << "More reps" << 151ll;
    }
    void repsStayWithinTheirBounds()
    {
        QFETCH(qint64, reps);
        QFETCH(QString, button);
        QFETCH(qint64, expected);
        Prompt p(Pending{1000, 0, reps});
        p.click(button);
        QCOMPARE(p.store().pending()->reps, expected);
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log %1").arg(expected));
    }

    void swapMovesOnAndDropsTheAdjustment()
    {
        // Dips start at 10 and step to 11. The swap wraps from position 2 to 0 and loads that
        // exercise's own 5 reps, and the next swap loads 15 for Press-ups, so the 11 is not
        // carried along.
        Prompt p(Pending{1000, 2, 10});
        p.click("More reps");
        p.click("Swap exercise");
        QCOMPARE(p.store().pending()->ex, 0);
        QCOMPARE(p.store().pending()->reps, 5);
        QVERIFY(shows(*p.view, "Pull-ups"));
        p.click("Swap exercise");
        QCOMPARE(p.store().pending()->reps, 15);
    }

    void nothingPendingDrawsTheNextExerciseAndChangesNothing()
    {
        Prompt p(std::nullopt, 2);
        QVERIFY(shows(*p.view, "Dips"));
        QVERIFY(shows(*p.view, "LOG A SET"));
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log 10"));
        p.click("More reps");
        p.click("Swap exercise");
        // Called directly, as no round is on display to offer these buttons. Without a pending
        // break they must neither change anything nor create one.
        p.view->toggleDone(0);
        p.view->changeCircuit(0, 1);
        QVERIFY(!p.store().pending());
        QVERIFY(shows(*p.view, "10"));
    }

    void fullRoundTicksAndTotals()
    {
        Prompt p(round({12, 15, 10}, {false, false, false}));
        QVERIFY(shows(*p.view, "Full round"));
        QVERIFY(shows(*p.view, "Every exercise before you sit back down."));
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done"));
        // Each tick is a check box named for its exercise, checked while the exercise counts.
        const auto ticked = [&](const char* name) {
            QAccessibleInterface* tick = QAccessible::queryAccessibleInterface(button(*p.view, name));
            return tick && tick->role() == QAccessible::CheckBox && tick->state().checked;
        };
        QVERIFY(!ticked("Mark Pull-ups as done"));
        p.click("Mark Pull-ups as done");
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log round (12 reps)"));
        QVERIFY(ticked("Mark Pull-ups as done"));
        p.click("More Dips");  // an unticked row still steps, but does not count
        QCOMPARE(p.store().pending()->circuitReps, QList<qint64>({12, 15, 11}));
        // Only Pull-ups is ticked, so the total stays 12 although Dips went from 10 to 11. Ticking
        // Dips then gives 12 + 11 = 23.
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log round (12 reps)"));
        p.click("Mark Dips as done");
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log round (23 reps)"));
        p.click("Mark Pull-ups as done");
        p.click("Mark Dips as done");
        QVERIFY(!ticked("Mark Dips as done"));
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done"));
        p.click("Done");
        p.click("Skip this round");
        // A round reports 0 reps to the callback; its counts and ticks are in the pending break.
        QCOMPARE(p.done, QList<qint64>({0}));
        QCOMPARE(p.skipped, 1);
    }

    void fullRoundRowsFollowTheShortestList()
    {
        // Two counts against three ticks and three exercises give two rows. Both clicks push
        // against a limit, so the counts stay at 1 and 200, which add up to 201.
        Prompt p(round({1, 200}, {true, true, true}));
        QVERIFY(button(*p.view, "Fewer Press-ups"));
        QVERIFY(!button(*p.view, "Fewer Dips"));
        p.click("More Press-ups");
        p.click("Fewer Pull-ups");
        QCOMPARE(p.store().pending()->circuitReps, QList<qint64>({1, 200}));
        QCOMPARE(doneButton(*p.view)->text(), QStringLiteral("Done — log round (201 reps)"));
        // Row numbers outside the round are ignored, and the surplus third tick is kept in the
        // store.
        p.view->toggleDone(5);
        p.view->changeCircuit(-1, 1);
        QCOMPARE(p.store().pending()->circuitDone, QList<bool>({true, true, true}));
    }

    void modesFollowThePendingBreak()
    {
        Prompt p(round({5, 15, 10}, {true, true, true}));
        const int roundHeight = fittingSize(p.view.get()).height();
        p.store().setPending(Pending{1000, 0, 5});
        QCoreApplication::processEvents();
        QVERIFY(!shows(*p.view, "Full round"));
        QVERIFY(fittingSize(p.view.get()).height() != roundHeight);
        QCOMPARE(fittingSize(p.view.get()).width(), PromptView::WIDTH);
        // Four counts for three exercises still draw three rows, hence the same height as at the
        // start.
        p.store().setPending(round({5, 15, 10, 1}, {true, true, true, true}));
        QCoreApplication::processEvents();
        QVERIFY(shows(*p.view, "Full round"));
        QCOMPARE(fittingSize(p.view.get()).height(), roundHeight);
    }

    void returnPressesDoneInBothModes()
    {
        for (const Pending& pending : {Pending{1000, 1, 15}, round({5, 15, 10}, {true, false, true})}) {
            Prompt p(pending);
            p.view->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(p.view.get()));
            // The key goes to the view itself, not to a focused button. Escape and Space sent the
            // same way must neither answer again nor skip.
            QTest::keyClick(p.view.get(), Qt::Key_Return);
            QCOMPARE(p.done, QList<qint64>({pending.circuit ? 0 : 15}));
            QTest::keyClick(p.view.get(), Qt::Key_Escape);
            QTest::keyClick(p.view.get(), Qt::Key_Space);
            QCOMPARE(p.done.size(), 1);
            QCOMPARE(p.skipped, 0);
        }
    }

    // Pictures of the prompt in its main states, for looking at.
    void pictures()
    {
        const QString dir = QStringLiteral(TARVOLIN_PICTURES_DIR);
        QDir().mkpath(dir);
        // Takes the place of Press-ups to show how the layout copes with a long name.
        const QString longest = QStringLiteral("Single-leg Romanian lift");
        const struct {
            const char* file;
            std::optional<Pending> pending;
            QString second;
        } states[] = {
            {"prompt-single.png", Pending{754000, 1, 15}, {}},
            {"prompt-manual.png", Pending{0, 2, 10}, {}},
            {"prompt-round.png", round({5, 15, 10}, {true, false, true}, 1500000), {}},
            {"prompt-single-long.png", Pending{754000, 1, 15}, longest},
            {"prompt-round-long.png", round({5, 15, 10}, {true, false, true}, 1500000), longest},
        };
        for (const auto& state : states) {
            Prompt p(state.pending, 0, state.second);
            // Sized to its content first, so the picture has the prompt's fitting size.
            p.view->resize(fittingSize(p.view.get()));
            // Only a failed save fails the test; the pictures are not compared with anything.
            QVERIFY(p.view->grab().save(dir + QLatin1Char('/') + QLatin1String(state.file)));
        }
    }
};

// Written out so that the theme is applied before any view is built. The exit code is 0 only when
// all tests pass.
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    applyTheme(app);
    PromptViewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_prompt_view.moc"
