// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise editor: the remove buttons' rules, the add row's refusals and messages, the new
// exercise's reps, the restore chips, and reordering by dragging rows over each other.

#include "dashboard_fixture.h"
#include "views/editor/add_exercise_row.h"
#include "views/editor/exercise_row.h"
#include "views/editor/removed_section.h"
#include "views/exercise_editor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QToolTip>

using namespace tarvolin;
using namespace tarvolin::testing;

namespace {

// Yields ids such as custom-00000001 by putting the counter after seven zeros. The ids keep their
// eight digits only up to a count of 9; a tenth would come out one digit longer.
QStringList customIds(int count)
{
    QStringList ids;
    for (int i = 1; i <= count; ++i)
        ids.append(QStringLiteral("custom-0000000%1").arg(i));
    return ids;
}

// Maps the part's top-left corner into the panel's coordinates before comparing, so the part may
// sit at any depth below the panel. The panel must be an ancestor of the part, as mapTo requires.
bool inside(const QWidget* part, const QWidget* panel)
{
    return panel->rect().contains(QRect(part->mapTo(panel, QPoint(0, 0)), part->size()));
}

// An editor on its own, with the drag state a test can set as a drag would.
struct Editor {
    // Members are destroyed in reverse order, so the view goes first, while the store it refers to
    // and the two drag fields its binding writes are still alive. Keep view declared last.
    Fixture f;
    std::optional<QString> dragging;
    // Each write the editor makes through the binding, in order. A test that assigns dragging
    // directly adds nothing here, so the list holds just what the widgets themselves reported.
    QList<std::optional<QString>> draggingWrites;
    std::unique_ptr<ExerciseEditor> view;

    // Builds the view over a store holding the given order, shows it at a fixed width and ties its
    // refresh to changes of the store. The lambdas capture this, so an Editor has to stay at the
    // address where it was constructed.
    explicit Editor(const QStringList& order)
    {
        f.open(rotationDocument(f.clockNow, order));
        view = std::make_unique<ExerciseEditor>(
            *f.store, Binding<std::optional<QString>>{[this] { return dragging; },
                                                      [this](const std::optional<QString>& id) {
                                                          // The value is stored before the refresh, because
                                                          // the refresh reads it back through the getter. The
                                                          // setter dereferences view, so it may run only once
                                                          // the constructor has assigned view.
                                                          dragging = id;
                                                          draggingWrites.append(id);
                                                          view->refresh();
                                                      }});
        view->resize(460, view->sizeHint().height());
        view->show();
        refreshOnChange(view.get(), *f.store, [this] { view->refresh(); });
        Dashboard::settle();
    }
    Store& store() { return *f.store; }
    ExerciseRow* row(const QString& id) const { return view->row(id); }

    // What the drag of a row would deliver to another row.
    void sendDrag(QEvent::Type type, const QString& onto, const QString& text)
    {
        // The mime data can live on the stack because sendEvent delivers the event before it
        // returns.
        QMimeData mime;
        mime.setText(text);
        QWidget* target = row(onto);
        // Aims at the middle of the target row. The dragged row is identified by the text alone,
        // not by a source widget.
        const QPoint at(target->width() / 2, target->height() / 2);
        if (type == QEvent::DragEnter) {
            QDragEnterEvent event(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
            // QVERIFY returns from this helper only: a refused event is recorded as a failure, but
            // the calling test carries on with its next line.
            QVERIFY(event.isAccepted());
        } else {
            // Any type other than DragEnter ends up here and is sent as a drop.
            QDropEvent event(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
            QVERIFY(event.isAccepted());
        }
        Dashboard::settle();
    }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows its
// namesake runs through. Each test builds its own Editor or Dashboard, so no order or drag state
// carries over from one to the next.
class ExerciseEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removeButtonRules_data()
    {
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<qreal>("opacity");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("tooltip");
        // The last remaining exercise cannot be removed: its button is both dimmed to 0.35 and
        // disabled, and the tooltip gives the reason in place of the action.
        QTest::newRow("one left") << QStringList{"dips"} << false << 0.35 << false << "Keep at least one exercise";
        QTest::newRow("two") << QStringList{"dips", "squats"} << false << 1.0 << true
                             << "Remove Dips from the rotation";
        // A pending break disables the button without dimming it or changing its tooltip, so
        // opacity and enabled state have to be checked separately.
        QTest::newRow("break pending") << QStringList{"dips", "squats"} << true << 1.0 << false
                                       << "Remove Dips from the rotation";
    }
    void removeButtonRules()
    {
        QFETCH(QStringList, order);
        QFETCH(bool, pending);
        Editor e(order);
        if (pending)
            e.store().setPending(Pending{1000, 0, 5});
        Dashboard::settle();
        RoundIconButton* remove = e.row("dips")->removeButton();
        QTEST(opacity(remove), "opacity");
        QTEST(remove->isEnabled(), "enabled");
        QTEST(remove->toolTip(), "tooltip");
        QCOMPARE(remove->accessibleName(), QStringLiteral("Remove Dips"));
    }

    // The click comes from a button inside the row it removes. The row therefore has to outlive
    // its own click handler, and its deletion is left for later.
    void removingDeletesTheRowAfterItsClick()
    {
        Editor e({"pullups", "dips", "squats"});
        // A QPointer turns null when its object is destroyed, which lets the test tell a living
        // row from a deleted one without touching freed memory.
        QPointer<ExerciseRow> row = e.row("dips");
        QTest::mouseClick(row->removeButton(), Qt::LeftButton);
        QCOMPARE(e.store().data().order, QStringList({"pullups", "squats"}));
        QVERIFY(row);  // still handling its click
        Dashboard::settle();
        // Deferred deletions normally wait for control to return to the event loop, which does not
        // happen inside a test body. Sending them by hand makes the row's destruction observable
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!row);
        QCOMPARE(e.view->rows().size(), 2);
        QVERIFY(e.view->removedSection()->chip("dips"));
    }

    // Removes, restores and moves the same row, checking after each step that the sliding rows end
    // where the layout wants them, with no overlap and no gap left behind.
    void rowsSettleWhereTheLayoutPutsThem()
    {
        Editor e({"pullups", "pressups", "dips", "squats"});
        const auto settle = [&e] {
            Dashboard::settle();
            // Jumps each slide to its end instead of waiting for it. The settling before lets
            // pending changes start their slides, and the one after lets the final positions take
            // effect.
            for (ValueAnimation* slide : e.view->findChildren<ValueAnimation*>())
                slide->setCurrentTime(slide->totalDuration());
            Dashboard::settle();
        };
        const auto stacked = [&e] {
            const QList<ExerciseRow*>& rows = e.view->rows();
            for (int i = 1; i < rows.size(); ++i) {
                // QRect's bottom() is the last row of pixels inside the rectangle, hence the + 1;
                // the 10 is the gap between rows. A row at y 0 with height 50 has bottom 49, so
                // the next must start at 60.
                if (rows.at(i)->y() != rows.at(i - 1)->geometry().bottom() + 1 + 10)
                    return false;
            }
            // And the add row below the last, clear of it.
            return e.view->addRow()->mapTo(e.view.get(), QPoint()).y() > rows.last()->geometry().bottom();
        };
        // The order is now pullups, dips, squats. Restoring pressups appends it at index 3, which
        // is why the later move goes from 3 to 0.
        QTest::mouseClick(e.row("pressups")->removeButton(), Qt::LeftButton);
        settle();
        QVERIFY(stacked());
        QTest::mouseClick(e.view->removedSection()->chip("pressups"), Qt::LeftButton);
        settle();
        QVERIFY(stacked());
        e.store().moveExercise(3, 0);
        settle();
        QVERIFY(stacked());
        QCOMPARE(e.view->rows().first()->id(), QStringLiteral("pressups"));
    }

    // One click on the stepper has to reach both the label and the saved document, where the count
    // is kept under the exercise's id rather than its displayed name.
    void repsSteppers()
    {
        Editor e({"pullups", "dips"});
        StepperRow* stepper = e.row("dips")->stepper();
        QCOMPARE(stepper->title(), QStringLiteral("Dips"));
        QCOMPARE(stepper->value(), QStringLiteral("10"));
        QCOMPARE(stepper->increaseButton()->accessibleName(), QStringLiteral("Increase Dips"));
        QTest::mouseClick(stepper->increaseButton(), Qt::LeftButton);
        Dashboard::settle();
        QCOMPARE(stepper->value(), QStringLiteral("11"));
        QCOMPARE(e.f.saved().repsBy.value("dips"), 11);
    }

    // With eight exercises in the rotation both ways of adding one are shut, the typed name and
    // the restore chip, and the message explains why in the muted colour, not the amber used for a
    // refused name.
    void aFullRotation()
    {
        QStringList order = FOUR + customIds(4);
        // The document is built with nine ids so that the fifth custom exercise exists in it. The
        // order is then cut back to eight and the ninth is marked hidden, which gives the full
        // list a chip to test.
        AppData data = rotationDocument(local(2025, 3, 4), order + QStringList{"custom-00000005"});
        data.order = order;
        data.hidden = {"custom-00000005"};
        Dashboard d(data);
        AddExerciseRow* add = d.view->findChild<AddExerciseRow*>();
        QVERIFY(!add->field()->isEnabled());
        QVERIFY(!add->addButton()->isEnabled());
        QCOMPARE(opacity(add->addButton()), 0.45);
        QCOMPARE(add->messageLabel()->text(), QStringLiteral("That's the maximum of 8. Remove one to add another."));
        QCOMPARE(add->messageLabel()->palette().color(QPalette::WindowText), palette::muted);
        QVERIFY(add->messageLabel()->isVisible());
        OutlineButton* chip = d.view->findChild<RemovedSection*>()->chip("custom-00000005");
        QVERIFY(chip->isVisible());
        QVERIFY(!chip->isEnabled());
        QCOMPARE(chip->toolTip(), QStringLiteral("Add Custom 5 back to the rotation"));
        // Disabled looks disabled: the chip and the field are dimmed as the Add button is.
        QCOMPARE(opacity(chip), 0.45);
        QCOMPARE(opacity(add->field()->parentWidget()), 0.45);
    }

    // The eighth exercise added with Return: the field goes, and the keyboard must not land on a
    // control where typing on changes something (the reps stepper came next).
    void theEighthAddLeavesTheFocusHarmless()
    {
        // Four built-in and three custom exercises make seven, so the single add below reaches the
        // limit of eight.
        QStringList order = FOUR + customIds(3);
        AppData data = rotationDocument(local(2025, 3, 4), order);
        Dashboard d(data);
        d.view->activateWindow();
        // QApplication::focusWidget() returns null while no window of the application is active,
        // so the focus checks below mean something only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(d.view.get()));
        AddExerciseRow* add = d.view->findChild<AddExerciseRow*>();
        add->field()->setFocus();
        QTest::keyClicks(add->field(), QStringLiteral("Burpees"));
        QTest::keyClick(add->field(), Qt::Key_Return);
        Dashboard::settle();
        QCOMPARE(d.store().data().order.size(), 8);
        QCOMPARE(QApplication::focusWidget(), add->messageLabel());
        // The keys go to whatever holds the focus, as a user's typing would. Had the focus moved
        // to a stepper or button, Return or minus could have changed the reps or the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Minus);
        Dashboard::settle();
        QCOMPARE(add->newReps(), AddExerciseRow::INITIAL_REPS);
        QCOMPARE(d.store().data().order.size(), 8);
    }

    // Besides the plain cases, the rows pin down that names are compared without regard to case or
    // surrounding spaces, and that the message quotes the typed text, trimmed, rather than the
    // stored name.
    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("addable");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing") << QString() << false << false << QString();
        QTest::newRow("blank") << QStringLiteral("   ") << false << false << QString();
        QTest::newRow("new") << QStringLiteral("Burpees") << false << true << QString();
        QTest::newRow("active in another case")
            << QStringLiteral("pRESS-ups") << false << false << QStringLiteral("pRESS-ups is already in your list.");
        QTest::newRow("active with spaces")
            << QStringLiteral("  Dips ") << false << false << QStringLiteral("Dips is already in your list.");
        // Squats is absent from the order the test opens with, so its name counts as addable and
        // draws no message, although the exercise is already known.
        QTest::newRow("removed") << QStringLiteral("squats") << false << true << QString();
        // The same name that is addable above is refused during a pending break, and silently: the
        // button is disabled but no message appears.
        QTest::newRow("break pending") << QStringLiteral("Burpees") << true << false << QString();
    }
    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(bool, pending);
        QFETCH(bool, addable);
        QFETCH(QString, message);
        Editor e({"pullups", "pressups", "dips"});
        if (pending)
            e.store().setPending(Pending{1000, 0, 5});
        Dashboard::settle();
        AddExerciseRow* add = e.view->addRow();
        QTest::keyClicks(add->field(), typed);
        QCOMPARE(add->addButton()->isEnabled(), addable);
        QCOMPARE(opacity(add->addButton()), addable ? 1.0 : 0.45);
        // The label's own visibility is asked relative to the editor, and the text and colour are
        // compared only when a message is expected, so a hidden label may hold any text.
        QCOMPARE(add->messageLabel()->isVisibleTo(e.view.get()), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(add->messageLabel()->text(), message);
            QCOMPARE(add->messageLabel()->palette().color(QPalette::WindowText), palette::amber);
        }
    }

    // The limit of 24 counts characters as a reader sees them, not the units a QString stores.
    void namesAreCutToTheirLength_data()
    {
        QTest::addColumn<QString>("entered");
        QTest::addColumn<QString>("kept");
        QTest::newRow("30 letters typed") << QString(30, QLatin1Char('a')) << QString(24, QLatin1Char('a'));
        // One flag is two code points, each stored as a surrogate pair, so it takes four QChars.
        // The 24 flags kept are 96 QChars long; a limit counted in QChars would keep six.
        const QString flag = QStringLiteral("\U0001F1F3\U0001F1F4");
        QTest::newRow("flags pasted") << flag.repeated(30) << flag.repeated(24);
        QTest::newRow("24 kept whole") << QString(24, QLatin1Char('b')) << QString(24, QLatin1Char('b'));
    }
    void namesAreCutToTheirLength()
    {
        QFETCH(QString, entered);
        Editor e({"pullups"});
        QLineEdit* field = e.view->addRow()->field();
        // The first QChar of a flag is half of a surrogate pair and so not a letter, which sends
        // the flags through insert() in one piece. Typing them key by key would split the pairs.
        if (entered.front().isLetter())
            QTest::keyClicks(field, entered);
        else
            field->insert(entered);
        QTEST(field->text(), "kept");
    }

    // Clicks past both ends to show that the count stops at 1 and at 100 instead of wrapping or
    // running on.
    void newRepsStayWithinTheirBounds()
    {
        Editor e({"pullups"});
        AddExerciseRow* add = e.view->addRow();
        QAbstractButton* fewer = nullptr;
        QAbstractButton* more = nullptr;
        // The buttons and the label are picked out by accessible name and tooltip, so changing
        // those texts leaves the pointers null and fails the check below before they are used.
        for (RoundIconButton* b : add->findChildren<RoundIconButton*>()) {
            if (b->accessibleName() == QLatin1String("Fewer reps for the new exercise"))
                fewer = b;
            if (b->accessibleName() == QLatin1String("More reps for the new exercise"))
                more = b;
        }
        QLabel* reps = nullptr;
        for (QLabel* label : add->findChildren<QLabel*>()) {
            if (label->toolTip() == QLatin1String("Reps per break"))
                reps = label;
        }
        QVERIFY(fewer && more && reps);
        QCOMPARE(reps->text(), QStringLiteral("10"));
        // Starting from 10, nine clicks reach 1 and the other three must do nothing. In the next
        // loop 99 clicks lead from 1 to 100 and the last six must do nothing.
        for (int i = 0; i < 12; ++i)
            QTest::mouseClick(fewer, Qt::LeftButton);
        QCOMPARE(add->newReps(), 1);
        QCOMPARE(reps->text(), QStringLiteral("1"));
        for (int i = 0; i < 105; ++i)
            QTest::mouseClick(more, Qt::LeftButton);
        QCOMPARE(add->newReps(), 100);
        QCOMPARE(reps->text(), QStringLiteral("100"));
    }

    // A successful add empties the field and puts the reps back to 10, while a refused one keeps
    // both so the user can correct the name without starting over.
    void addingResetsOnlyAfterSuccess()
    {
        Editor e({"pullups", "dips"});
        AddExerciseRow* add = e.view->addRow();
        QTest::keyClicks(add->field(), QStringLiteral("Burpees"));
        // Takes the last round button as "more" and, further down, the first as "fewer". This
        // depends on the order in which the add row creates its children.
        add->findChildren<RoundIconButton*>().last()->click();  // more reps: 11
        QTest::mouseClick(add->addButton(), Qt::LeftButton);
        Dashboard::settle();
        QCOMPARE(e.store().exercises().last().name, QStringLiteral("Burpees"));
        // Index 2 is the new exercise, after pullups at 0 and dips at 1.
        QCOMPARE(e.store().reps(2), 11);
        QCOMPARE(add->field()->text(), QString());
        QCOMPARE(add->newReps(), 10);
        QCOMPARE(e.view->rows().size(), 3);

        // Return submits whatever the button shows; the store refuses a name already there.
        QTest::keyClicks(add->field(), QStringLiteral("dips"));
        // The count was reset to 10 by the add above, so 9 shows a value of the user's own that
        // the refusal has to preserve.
        add->findChildren<RoundIconButton*>().first()->click();  // fewer reps: 9
        QTest::keyClick(add->field(), Qt::Key_Return);
        Dashboard::settle();
        QCOMPARE(add->field()->text(), QStringLiteral("dips"));
        QCOMPARE(add->newReps(), 9);
        QCOMPARE(e.store().exercises().size(), 3);
    }

    // Typing the name of a removed exercise restores that exercise under its old id, whatever the
    // case typed. The empty custom list proves that no second exercise was created beside it.
    void addingARemovedNameBringsItBack()
    {
        Editor e({"pullups", "dips"});
        AddExerciseRow* add = e.view->addRow();
        QTest::keyClicks(add->field(), QStringLiteral("SQUATS"));
        QTest::keyClick(add->field(), Qt::Key_Return);
        Dashboard::settle();
        QCOMPARE(e.store().data().order, QStringList({"pullups", "dips", "squats"}));
        QVERIFY(e.store().data().custom.isEmpty());
        QCOMPARE(e.view->removedSection()->chip("squats"), nullptr);
    }

    // Sets and clears the pending break on one open editor, so the chip must follow the store in
    // both directions, not just start out in the right state.
    void restoreChipsWaitForThePendingBreak()
    {
        Editor e({"pullups", "dips"});
        e.store().setPending(Pending{1000, 0, 5});
        Dashboard::settle();
        QVERIFY(!e.view->removedSection()->chip("squats")->isEnabled());
        e.store().setPending(std::nullopt);
        Dashboard::settle();
        QVERIFY(e.view->removedSection()->chip("squats")->isEnabled());
    }

    void restoreChips()
    {
        Editor e({"pullups", "dips"});
        RemovedSection* removed = e.view->removedSection();
        QVERIFY(removed->isVisible());
        OutlineButton* chip = removed->chip("squats");
        QCOMPARE(chip->text(), QStringLiteral("Squats"));
        QCOMPARE(chip->symbol(), QStringLiteral("plus"));
        QCOMPARE(chip->toolTip(), QStringLiteral("Add Squats back to the rotation"));
        QTest::mouseClick(chip, Qt::LeftButton);
        // The second chip is clicked before anything has settled, so it must still work right
        // after the first click. Restored exercises are appended in the order of the clicks, and
        // the section hides once no chip is left.
        QTest::mouseClick(removed->chip("pressups"), Qt::LeftButton);
        Dashboard::settle();
        QCOMPARE(e.store().data().order, QStringList({"pullups", "dips", "squats", "pressups"}));
        QVERIFY(!removed->isVisible());
    }

    // Names as long as a name can be, in the narrow layout: whole, on two lines where one does not
    // hold them (the row's buttons go under the name then), and read whole; the chips are whole
    // in columns of their own.
    void longNamesStayWhole()
    {
        const QString longName = QStringLiteral("Single-leg Romanian lift");  // 24 characters
        // The order given here only serves to get a document with these ids in it; the names, the
        // hidden list and the order are replaced just below.
        AppData data = rotationDocument(local(2025, 3, 4), {"pullups", "custom-00000001", "custom-00000002"});
        data.custom = {{"custom-00000001", longName},
                       {"custom-00000002", QStringLiteral("Alternating lunge twist")},
                       {"custom-00000003", QStringLiteral("Kettlebell goblet squat")}};
        data.hidden = {"custom-00000002", "custom-00000003", "dips"};
        data.order = {"pullups", "custom-00000001", "pressups"};
        Dashboard d(data, QSize(380, 900));
        ExerciseRow* row = d.view->findChild<ExerciseEditor*>()->row("custom-00000001");
        QLabel* title = row->stepper()->titleLabel();
        // The label's text must be the name itself, without an ellipsis or inserted line breaks.
        QCOMPARE(title->text(), longName);
        // The settings card is as tall as its content wraps to here, so no row is squeezed.
        QCOMPARE(row->height(), row->heightForWidth(row->width()));
        QVERIFY(inside(row->stepper()->increaseButton(), row));
        // Enough height for the wrapped text at the present width means no line is cut off, and
        // the minimum width on the next line means the text is not squeezed sideways.
        QVERIFY(title->height() >= title->heightForWidth(title->width()));
        QVERIFY(title->width() >= title->minimumSizeHint().width());
        QVERIFY(inside(title, row));
        // The title and the stepper's button may have different parents, so both are mapped into
        // the row's coordinates before their rectangles are compared.
        const auto inRow = [row](const QWidget* widget) { return QRect(widget->mapTo(row, QPoint()), widget->size()); };
        QVERIFY(!inRow(title).intersects(inRow(row->stepper()->decreaseButton())));
        QCOMPARE(QAccessible::queryAccessibleInterface(title)->text(QAccessible::Name), longName);

        RemovedSection* removed = d.view->findChild<RemovedSection*>();
        QList<QWidget*> chips;
        for (const char* id : {"custom-00000002", "custom-00000003", "dips"})
            chips.append(removed->chip(QString::fromLatin1(id)));
        // Compares each pair of chips once, since j starts after i. On a failure the message gives
        // the index of the second chip of the pair.
        for (qsizetype i = 0; i < chips.size(); ++i) {
            QVERIFY(inside(chips[i], removed));
            for (qsizetype j = i + 1; j < chips.size(); ++j)
                QVERIFY2(!chips[i]->geometry().intersects(chips[j]->geometry()), qPrintable(QString::number(j)));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(chips[0])->text(QAccessible::Name),
                 QStringLiteral("Alternating lunge twist"));
    }

    // From the keyboard: the handle is named and takes the focus, Alt+Up and Alt+Down move the
    // row it is in, and the focus stays with the row.
    void theKeyboardMovesRows_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("down") << "pullups" << int(Qt::Key_Down) << QStringList{"pressups", "pullups", "dips", "squats"};
        QTest::newRow("up") << "dips" << int(Qt::Key_Up) << QStringList{"pullups", "dips", "pressups", "squats"};
        QTest::newRow("first up") << "pullups" << int(Qt::Key_Up) << FOUR;
        QTest::newRow("last down") << "squats" << int(Qt::Key_Down) << FOUR;
    }
    void theKeyboardMovesRows()
    {
        QFETCH(QString, row);
        QFETCH(int, key);
        QFETCH(QStringList, order);
        Editor e(FOUR);
        e.view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.view.get()));
        // The handle is fetched once and still used after the move, so the reordering has to keep
        // the existing row widgets. Rebuilding them would lose the keyboard focus.
        PlainButton* handle = e.row(row)->handle();
        QCOMPARE(handle->accessibleName(), QStringLiteral("Move ") + e.store().name(row));
        QVERIFY(handle->focusPolicy() & Qt::TabFocus);
        handle->setFocus(Qt::TabFocusReason);
        QTest::keyClick(handle, Qt::Key(key), Qt::AltModifier);
        Dashboard::settle();
        QCOMPARE(e.store().data().order, order);
        QStringList shown;
        for (ExerciseRow* shownRow : e.view->rows())
            shown.append(shownRow->id());
        // The store's order and the rows on show are checked separately, because the store could
        // be right while the view lags behind.
        QCOMPARE(shown, order);
        QCOMPARE(QApplication::focusWidget(), handle);
        // The position is read out counting from 1: pullups moved down lands at index 1 and reads
        // "2 of 4".
        QCOMPARE(accessibleValue(handle), QStringLiteral("%1 of 4").arg(order.indexOf(row) + 1));
    }

    // Without a compositor a translucent drag image is drawn black where it is clear.
    void theDragImageIsOpaque()
    {
        Editor e(FOUR);
        const QPixmap image = dragImage(e.row("dips"));
        QVERIFY(!image.hasAlphaChannel());
        // A pixmap's size is in device pixels and a widget's is in logical ones, so the row's size
        // is scaled by the ratio before comparing.
        QCOMPARE(image.size(), e.row("dips")->size() * image.devicePixelRatio());
        QCOMPARE(image.toImage().pixelColor(image.width() / 2, 1), palette::card);
    }

    void dragMovesRowsLive_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QStringList>("over");
        QTest::addColumn<QStringList>("order");
        // The dragged row takes the index of the row it enters. Pullups entering dips goes to
        // index 2, and the rows between move up by one.
        QTest::newRow("A over C") << "pullups" << QStringList{"dips"}
                                  << QStringList{"pressups", "dips", "pullups", "squats"};
        // Passing over pressups first gives pressups, pullups, dips, squats, and entering dips
        // then gives the same order as the direct drag, so the path taken does not matter.
        QTest::newRow("A over B, then C")
            << "pullups" << QStringList{"pressups", "dips"} << QStringList{"pressups", "dips", "pullups", "squats"};
        QTest::newRow("D over A") << "squats" << QStringList{"pullups"}
                                  << QStringList{"squats", "pullups", "pressups", "dips"};
        QTest::newRow("over itself") << "pullups" << QStringList{"pullups"} << FOUR;
    }
    void dragMovesRowsLive()
    {
        QFETCH(QString, dragged);
        QFETCH(QStringList, over);
        QFETCH(QStringList, order);
        Editor e(FOUR);
        // The store keeps the next exercise as an index, so a move has to adjust it. In the first
        // row dips goes from index 2 to 1, and in the third from 2 to 3.
        e.store().setNext(2);  // dips is next, and stays so
        // The drag has started on the row.
        e.dragging = dragged;
        // Setting the field directly bypasses the binding's setter, so the refresh it would have
        // made is called by hand.
        e.view->refresh();
        QVERIFY(e.row(dragged)->isHighlighted());
        for (const QString& id : over)
            e.sendDrag(QEvent::DragEnter, id, dragged);
        // The list has moved before anything was dropped.
        QCOMPARE(e.store().data().order, order);
        QCOMPARE(e.store().data().order.at(e.store().data().next), QStringLiteral("dips"));
        QStringList shown;
        for (ExerciseRow* row : e.view->rows())
            shown.append(row->id());
        QCOMPARE(shown, order);
        QVERIFY(e.row(dragged)->isHighlighted());

        // The order is already right by now; the drop has to end the drag, clear the highlight and
        // leave that order saved.
        e.sendDrag(QEvent::Drop, over.last(), dragged);
        QCOMPARE(e.dragging, std::nullopt);
        QVERIFY(!e.row(dragged)->isHighlighted());
        QCOMPARE(e.f.saved().order, order);
    }

    // Text that is no exercise's id is still accepted, which sendDrag checks, but neither the
    // order nor the number of saves may change.
    void foreignTextIsTakenAndChangesNothing()
    {
        Editor e(FOUR);
        const int saves = e.f.saves;
        e.sendDrag(QEvent::DragEnter, "dips", QStringLiteral("hello from another program"));
        e.sendDrag(QEvent::Drop, "dips", QStringLiteral("hello from another program"));
        QCOMPARE(e.store().data().order, FOUR);
        QCOMPARE(e.f.saves, saves);
    }

    void aDragEndedAnywhereLeavesNoHighlight()
    {
        Editor e(FOUR);
        ExerciseRow* row = e.row("dips");
        QTest::mousePress(row, Qt::LeftButton, {}, QPoint(10, 10));
        // Lies just beyond the distance at which a press becomes a drag: four pixels past it
        // sideways, and two down from the press.
        const QPointF far(10 + QApplication::startDragDistance() + 4, 12);
        // Built by hand so that the move carries the left button as held, which is what makes it
        // part of a drag.
        QMouseEvent moved(QEvent::MouseMove, far, row->mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(row, &moved);
        Dashboard::settle();
        // Offscreen the drag ends at once, dropped nowhere.
        QCOMPARE(e.draggingWrites, (QList<std::optional<QString>>{QStringLiteral("dips"), std::nullopt}));
        QVERIFY(!row->isHighlighted());
        QCOMPARE(e.store().data().order, FOUR);
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The theme is applied before any test creates a widget, as several tests compare colours and
    // opacities with the themed values.
    applyTheme(app);
    ExerciseEditorTest test;
    // The return value is the number of failed tests, so the process exits with zero only when
    // none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "test_exercise_editor.moc"
