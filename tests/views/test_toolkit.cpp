// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The view services: leading placement, grids, the width reader, drag and drop of plain text,
// the persisted text, hosting and fitting size, the Store refresh, accessibility, animations
// and the fitting one-line text.

#include "views/theme.h"

#include "model/store.h"

#include <QAccessible>
#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace tarvolin;

// Tries the view helpers on small bare widgets. Geometry tests fill a layout, show the window and
// wait until it is exposed before they measure, because a layout places its children only then.
// Drag and drop is driven by events made by hand and sent straight to the widget, with callbacks
// that note what they were told. Work that a helper puts off to a later turn of the event loop is
// awaited with a QTRY macro or by running the loop by hand, so the order of these steps is part of
// each test.
class ToolkitTest : public QObject {
    Q_OBJECT
private slots:
    void leadingPlacementFillsOnlyExpandingChildren();
    void adaptiveGridColumns_data();
    void adaptiveGridColumns();
    void adaptiveGridPlacesItemsRowByRow();
    void adaptiveGridTakesItsHeightForTheWidth_data();
    void adaptiveGridTakesItsHeightForTheWidth();
    void columnGridFillsRowByRow();
    void widthReaderTellsWhenTheWidthCrosses();
    void dropTargetReportsPlainText_data();
    void dropTargetReportsPlainText();
    void dropTargetRefusesOtherData();
    void dropTargetGoneBeforeTheDropIsReported();
    void dragSourceOffersItsTextAfterAMove();
    void persistedTextDefaultsAndSurvives();
    void viewHostReportsTheFittingSize();
    void refreshRunsOnlyWhileShown();
    void accessibilityTraits();
    void springSettlesOnItsTarget_data();
    void springSettlesOnItsTarget();
    void animationEndsOnItsTarget_data();
    void animationEndsOnItsTarget();
    void fitLabelShrinksDownToItsMinimumScale();
    void boundedColumnCentresAtMostItsWidth_data();
    void boundedColumnCentresAtMostItsWidth();
    void keyedRowsKeepTheirWidgets();
    void dragSourceTellsWhenTheDragIsOver();
    void tabOrderFollowsTheLayouts();
};

// addLeading lets a child that expands sideways span the stack and keeps another one at the left
// edge, at the width of its size hint. The window is 500 wide, so a spanning child measures
// exactly 500.
void ToolkitTest::leadingPlacementFillsOnlyExpandingChildren()
{
    QWidget window;
    QVBoxLayout* stack = vstack(0, &window);
    auto* hugging = new OutlineButton(QStringLiteral("Add"), false, true);
    auto* spanning = new FilledButton(QStringLiteral("Done"));
    auto* text = new QLabel(QStringLiteral("Drag to reorder"));
    QHBoxLayout* pair = hstack(8);
    pair->addWidget(new Card(false));
    pair->addWidget(new Card(false));
    // The wrapper does not expand by itself; only the cards in its layout do, so addLeading has to
    // take the layout into account.
    QWidget* columns = wrap(pair);
    addLeading(stack, hugging);
    addLeading(stack, spanning);
    addLeading(stack, text);
    addLeading(stack, columns);
    window.resize(500, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(hugging->geometry().left(), 0);
    QCOMPARE(hugging->width(), hugging->sizeHint().width());
    QCOMPARE(spanning->width(), 500);
    QCOMPARE(text->geometry().left(), 0);
    QCOMPARE(text->width(), text->sizeHint().width());
    // A plain container of panels that take all the width takes it too.
    QCOMPARE(columns->width(), 500);
}

// A column needs 120 and each further one 6 more for the gap, so the count is (width + 6) / 126
// rounded down, but at least 1. 245 gives 251 / 126, one column; 246 gives 252 / 126, exactly two;
// 1000 gives 1006 / 126, just under eight and therefore seven.
void ToolkitTest::adaptiveGridColumns_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    // Chips: at least 120 wide, 6 apart.
    QTest::newRow("narrower than one column") << 80 << 1;
    QTest::newRow("just short of two") << 245 << 1;
    QTest::newRow("exactly two") << 246 << 2;
    QTest::newRow("three") << 372 << 3;
    QTest::newRow("wide") << 1000 << 7;
}

void ToolkitTest::adaptiveGridColumns()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    // The count is plain arithmetic on the width, so the grid needs neither a widget nor items
    // here.
    AdaptiveGridLayout grid(120, 6, 6);
    QCOMPARE(grid.columnsForWidth(width), columns);
}

// In 306 two columns fit, each (306 - 6) / 2 = 150 wide, so the second starts at 156. Five chips
// make three rows, which start 34 + 6 = 40 apart.
void ToolkitTest::adaptiveGridPlacesItemsRowByRow()
{
    QWidget holder;
    auto* grid = new AdaptiveGridLayout(120, 6, 6, &holder);
    QList<QWidget*> chips;
    for (int i = 0; i < 5; ++i) {
        auto* chip = new OutlineButton(QStringLiteral("Dips"), false, true);
        grid->addWidget(chip);
        chips.append(chip);
    }
    // Two columns of 150 in 306: rows of 34 with 6 between them.
    QCOMPARE(grid->heightForWidth(306), 3 * 34 + 2 * 6);
    // The holder gets exactly the height the grid asks for, which leaves no spare height to move
    // the rows apart.
    holder.resize(306, grid->heightForWidth(306));
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QCOMPARE(chips[0]->pos(), QPoint(0, 0));
    QCOMPARE(chips[1]->pos(), QPoint(156, 0));
    QCOMPARE(chips[2]->pos(), QPoint(0, 40));
    QCOMPARE(chips[4]->pos(), QPoint(0, 80));
    // Leading in their cells, at their own width.
    QCOMPARE(chips[1]->width(), chips[1]->sizeHint().width());
}

void ToolkitTest::adaptiveGridTakesItsHeightForTheWidth_data()
{
    QTest::addColumn<bool>("scrolled");
    QTest::addColumn<int>("windowHeight");
    // Shorter than the grid, so the scroll area gives it its own height.
    QTest::newRow("in a vertical scroll area") << true << 60;
    QTest::newRow("in a stack") << false << 400;
}

// At 600 the eight chips take two rows, 2 * 34 + 6 = 74. A grid that reported its height for a
// single column would ask for 8 * 34 + 7 * 6 = 314 and leave a large gap below.
void ToolkitTest::adaptiveGridTakesItsHeightForTheWidth()
{
    QFETCH(bool, scrolled);
    QFETCH(int, windowHeight);
    // Eight chips at least 120 wide, 6 apart: four to a row at 600, not one to a row.
    auto* holder = new QWidget;
    auto* grid = new AdaptiveGridLayout(120, 6, 6, holder);
    for (int i = 0; i < 8; ++i)
        grid->addWidget(new OutlineButton(QStringLiteral("Dips"), false, true));
    QWidget window;
    QVBoxLayout* stack = vstack(0, &window);
    if (scrolled) {
        stack->addWidget(verticalScrollArea(holder));
    } else {
        stack->addWidget(holder);
        // Takes up the rest of the 400, so the holder is not stretched beyond the height it needs.
        addSpacer(stack);
    }
    window.resize(600, windowHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Allows for a scroll bar beside the holder. Four columns fit from 4 * 120 + 3 * 6 = 498 on,
    // so at 500 there are still two rows.
    QVERIFY(holder->width() >= 500);
    const int needed = grid->heightForWidth(holder->width());
    QCOMPARE(needed, 2 * 34 + 6);
    QCOMPARE(holder->height(), needed);
    // Nor does it hold its window taller than that.
    QVERIFY(holder->minimumSizeHint().height() <= needed);
    QVERIFY(window.minimumSizeHint().height() <= needed);
}

// The width of 412 less the gap of 12 leaves 200 for each tile, so the second column starts at
// 212. The second row starts at 40 + 12 = 52, and both rows together fill the 92.
void ToolkitTest::columnGridFillsRowByRow()
{
    QWidget holder;
    QGridLayout* grid = columnGrid(2, 10, 12, 12, &holder);
    std::vector<QWidget*> tiles;
    for (int i = 0; i < 4; ++i) {
        auto* tile = new QWidget;
        tile->setMinimumHeight(40);
        // Expanding sideways lets the tile fill its column; the fixed height keeps it at 40.
        tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        addToGrid(grid, tile);
        tiles.push_back(tile);
    }
    holder.resize(412, 92);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QCOMPARE(tiles[1]->geometry(), QRect(212, 0, 200, 40));
    QCOMPARE(tiles[2]->geometry(), QRect(0, 52, 200, 40));
}

void ToolkitTest::widthReaderTellsWhenTheWidthCrosses()
{
    QWidget root;
    WidthReader reader(&root, 860);
    // Connected before the first resize, so a signal sent for the starting width would be counted
    // too.
    QSignalSpy wide(&reader, &WidthReader::wideChanged);
    root.resize(859, 600);
    root.show();
    QVERIFY(QTest::qWaitForWindowExposed(&root));
    QCOMPARE(reader.width(), 859);
    QVERIFY(!reader.isWide());
    // The limit itself counts as wide: 859 is not, 860 is.
    root.resize(860, 600);
    QTRY_VERIFY(reader.isWide());
    root.resize(1200, 600);
    QTRY_COMPARE(reader.width(), 1200);
    root.resize(500, 600);
    QTRY_VERIFY(!reader.isWide());
    // Only the crossings are signalled, one up at 860 and one down at 500. Growing from 860 to
    // 1200 changes the width but not the answer.
    QCOMPARE(wide.count(), 2);
    QCOMPARE(wide.at(0).at(0).toBool(), true);
    QCOMPARE(wide.at(1).at(0).toBool(), false);
}

// Moving wins when both actions are offered, and copying is the answer only when nothing else is.
// Answering with an action that the source did not offer would make the drop fail.
void ToolkitTest::dropTargetReportsPlainText_data()
{
    QTest::addColumn<int>("offered");
    QTest::addColumn<int>("answer");
    QTest::newRow("a row moved within the list") << int(Qt::MoveAction) << int(Qt::MoveAction);
    QTest::newRow("text that may be moved or copied") << int(Qt::MoveAction | Qt::CopyAction) << int(Qt::MoveAction);
    QTest::newRow("text that may only be copied") << int(Qt::CopyAction) << int(Qt::CopyAction);
}

void ToolkitTest::dropTargetReportsPlainText()
{
    QFETCH(int, offered);
    QFETCH(int, answer);
    QWidget row;
    QStringList seen;
    // The callbacks are, in order, for entering, hovering, dropping and leaving.
    DropTarget target(&row, {[&](const QString& t) { seen << QStringLiteral("enter ") + t; },
                             [&](const QString& t) { seen << QStringLiteral("hover ") + t; },
                             [&](const QString& t) { seen << QStringLiteral("drop ") + t; },
                             [&] { seen << QStringLiteral("exit"); }});
    QVERIFY(row.acceptDrops());
    QMimeData mime;
    mime.setText(QStringLiteral("pullups"));
    const auto actions = Qt::DropActions(offered);

    // The events go out in the order of a real drag: enter, move, drop. sendEvent returns only
    // after the widget has handled the event, so the answer can be read at once.
    QDragEnterEvent enter(QPoint(5, 5), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(int(enter.dropAction()), answer);
    QDragMoveEvent move(QPoint(6, 6), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &move);
    QVERIFY(move.isAccepted());
    QCOMPARE(int(move.dropAction()), answer);
    QDropEvent drop(QPointF(6, 6), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &drop);
    QVERIFY(drop.isAccepted());
    // The drop is reported once the drop event is over, outside the drag's own event loop.
    QCOMPARE(seen, (QStringList{QStringLiteral("enter pullups"), QStringLiteral("hover pullups")}));
    // The list ends with the drop, without an exit before it. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    QTRY_COMPARE(seen, (QStringList{QStringLiteral("enter pullups"), QStringLiteral("hover pullups"),
                                    QStringLiteral("drop pullups")}));
}

void ToolkitTest::dropTargetRefusesOtherData()
{
    QWidget row;
    int calls = 0;
    DropTarget target(
        &row,
        {[&](const QString&) { ++calls; }, [&](const QString&) { ++calls; }, [&](const QString&) { ++calls; }, {}});
    QMimeData mime;
    mime.setData(QStringLiteral("image/png"), QByteArray("png"));
    // Both actions are offered, so the kind of data is the only reason left to refuse.
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Accepted in advance, so the test passes only if the target itself turns the event down and
    // does not merely leave it alone.
    enter.accept();
    QApplication::sendEvent(&row, &enter);
    QVERIFY(!enter.isAccepted());
    QCOMPARE(calls, 0);
}

void ToolkitTest::dropTargetGoneBeforeTheDropIsReported()
{
    // The rows were rebuilt after the drop and the target row with them.
    auto* row = new QWidget;
    int drops = 0;
    new DropTarget(row, {{}, {}, [&](const QString&) { ++drops; }, {}});
    QMimeData mime;
    mime.setText(QStringLiteral("pullups"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &enter);
    QDropEvent drop(QPointF(6, 6), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(row, &drop);
    QVERIFY(drop.isAccepted());
    // Deleted after the drop event but before the turn in which the drop would be reported.
    delete row;
    // Gives a report that is still waiting its chance to run; without this turn the count would be
    // 0 in any case.
    QCoreApplication::processEvents();
    QCOMPARE(drops, 0);
}

void ToolkitTest::dragSourceOffersItsTextAfterAMove()
{
    QWidget row;
    row.resize(200, 40);
    int starts = 0;
    // This callback supplies the dragged text at the moment the drag starts, so counting its calls
    // counts the drags.
    DragSource source(&row, [&] {
        ++starts;
        return QStringLiteral("dips");
    });
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // A click without a move is no drag.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(starts, 0);
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(10, 10));
    // One pixel is less than the platform's drag distance, so this still belongs to a click. A
    // move event has no button of its own; the one held down is passed in the second button
    // argument.
    QMouseEvent small(QEvent::MouseMove, QPointF(11, 10), row.mapToGlobal(QPointF(11, 10)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &small);
    QCOMPARE(starts, 0);
    // Two pixels beyond the limit. With Qt's usual distance of 10 this is x = 22, which is 12 from
    // the press.
    const QPointF far(10 + QApplication::startDragDistance() + 2, 10);
    QMouseEvent moved(QEvent::MouseMove, far, row.mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &moved);
    QCOMPARE(starts, 1);
}

void ToolkitTest::persistedTextDefaultsAndSurvives()
{
    const QString key = QStringLiteral("dashboardTab");
    // Clears what an earlier run may have stored, or the default would not be seen. The temporary
    // QSettings writes its change out as it is destroyed at the end of the statement.
    QSettings(QString::fromLatin1(SETTINGS_NAME), QString::fromLatin1(SETTINGS_NAME)).remove(key);
    PersistedText tab(key, QStringLiteral("today"));
    QCOMPARE(tab.value(), QStringLiteral("today"));
    tab.setValue(QStringLiteral("stats"));
    // Another reader, as after a restart, finds it in the user's settings file.
    QCOMPARE(PersistedText(key, QStringLiteral("today")).value(), QStringLiteral("stats"));
    // The settings name serves as both organisation and application, so it appears twice in the
    // path, as the folder and as the file.
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                         QStringLiteral("/Tarvolin/Tarvolin.conf");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    // An empty text is a stored value like another one; reading it back must not bring the default
    // "today" again.
    tab.setValue(QString());
    QCOMPARE(tab.value(), QString());
}

void ToolkitTest::viewHostReportsTheFittingSize()
{
    auto* view = new QWidget;
    view->setFixedWidth(400);
    QVBoxLayout* stack = vstack(16, view);
    stack->setContentsMargins(28, 30, 28, 24);
    // Forty times the same short word, enough to need more than one line at this width.
    QLabel* text = makeWrappingText(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")),
                                    systemFont(13.5), palette::muted);
    stack->addWidget(text);
    auto* button = new FilledButton(QStringLiteral("Done"), 52, 16);
    stack->addWidget(button);

    ViewHost host(view, palette::card);
    // The host is never shown in this test, so the fitting size has to be worked out without a
    // window on screen.
    const QSize fitting = host.fittingSize();
    QCOMPARE(fitting.width(), 400);
    // From top to bottom: the upper margin 30, the text, the spacing 16, the button 52 and the
    // lower margin 24. The text wraps at 400 less the two side margins of 28, which is 344; its
    // height at another width would give a wrong total.
    QCOMPARE(fitting.height(), 30 + text->heightForWidth(400 - 56) + 16 + 52 + 24);
    QVERIFY(text->heightForWidth(400 - 56) > text->fontMetrics().height());  // it does wrap
    host.fitToView();
    QCOMPARE(host.size(), fitting);
    QVERIFY(host.autoFillBackground());
    QCOMPARE(host.palette().color(QPalette::Window), palette::card);
}

void ToolkitTest::refreshRunsOnlyWhileShown()
{
    // The clock is passed in as a function and stands still, so the time of day plays no part.
    Store store(QString(), [] { return QDateTime(QDate(2025, 3, 4), QTime(9, 30)); });
    QWidget screen;
    int refreshes = 0;
    refreshOnChange(&screen, store, [&] { ++refreshes; });
    store.setIdle(3);
    QCOMPARE(refreshes, 0);  // hidden: skipped
    // A second change while hidden, so that the single refresh on showing proves that missed
    // changes are gathered into one and not replayed.
    store.setIdle(4);
    screen.show();
    QCOMPARE(refreshes, 1);  // shown: once for what it missed
    store.setIdle(5);
    store.setAway(true);  // a tick changes several things in one turn
    // Still 1 right after the two changes, because the refresh is queued and not run from inside
    // the setters.
    QCOMPARE(refreshes, 1);
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 2);  // once, in the next turn
    QCoreApplication::processEvents();
    QCOMPARE(refreshes, 2);
    screen.hide();
    screen.show();
    QCOMPARE(refreshes, 2);  // nothing missed
}

void ToolkitTest::accessibilityTraits()
{
    QWidget tabs;
    auto* today = new PlainButton(QStringLiteral("Today"), systemFont(13, weight::SEMIBOLD), palette::bg, &tabs);
    today->setAccessibleName(QStringLiteral("Today tab"));
    setAccessibleSelected(today, true);
    int clicks = 0;
    connect(today, &QAbstractButton::clicked, this, [&] { ++clicks; });
    QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(today);
    // Being selected is added as a state; the tab must still be announced as a button.
    QCOMPARE(tab->role(), QAccessible::Button);
    QCOMPARE(tab->text(QAccessible::Name), QStringLiteral("Today tab"));
    QVERIFY(tab->state().selected);
    // Presses the button the way a screen reader does. The count is read straight afterwards, so
    // the click must arrive before doAction returns.
    tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicks, 1);

    auto* minus = new RoundIconButton(QStringLiteral("minus"), 52, &tabs);
    // The button shows only an icon, so without this name there would be no text to read out.
    minus->setAccessibleName(QStringLiteral("Fewer reps"));
    QCOMPARE(QAccessible::queryAccessibleInterface(minus)->text(QAccessible::Name), QStringLiteral("Fewer reps"));

    QWidget chip;
    new QLabel(QStringLiteral("Squats"), &chip);
    new QLabel(QStringLiteral("20"), &chip);
    readAsOneElement(&chip, QStringLiteral("Squats, 20 reps"));
    QAccessibleInterface* one = QAccessible::queryAccessibleInterface(&chip);
    QCOMPARE(one->text(QAccessible::Name), QStringLiteral("Squats, 20 reps"));
    // The two labels still exist as widgets but no longer as accessible children, otherwise the
    // exercise and the number would be read a second time.
    QCOMPARE(one->childCount(), 0);

    QLabel decoration;
    hideFromAccessibility(&decoration);
    QVERIFY(QAccessible::queryAccessibleInterface(&decoration)->state().invisible);
}

// With a damping below 1 a spring swings past its target, from 1 on it does not. The overshoot is
// exp(-pi * d / sqrt(1 - d * d)) for a damping d: about 0.02 at 0.78 and 0.09 at 0.6, both under
// the limit of 1.2 used below.
void ToolkitTest::springSettlesOnItsTarget_data()
{
    QTest::addColumn<qreal>("response");
    QTest::addColumn<qreal>("damping");
    QTest::addColumn<bool>("overshoots");
    QTest::newRow("the switch") << 0.28 << 0.78 << true;
    QTest::newRow("the mascot") << 0.5 << 0.6 << true;
    QTest::newRow("critically damped") << 0.3 << 1.0 << false;
    QTest::newRow("overdamped") << 0.3 << 1.5 << false;
}

void ToolkitTest::springSettlesOnItsTarget()
{
    QFETCH(qreal, response);
    QFETCH(qreal, damping);
    QFETCH(bool, overshoots);
    QCOMPARE(springValue(0, response, damping), 0.0);
    const qreal settle = springSettlingTime(response, damping);
    QVERIFY(settle > 0 && settle < 3);
    qreal peak = 0;
    // Steps of a millisecond are fine enough to catch the peak.
    for (qreal t = 0; t <= settle; t += 0.001)
        peak = qMax(peak, springValue(t, response, damping));
    // The small margin above 1 keeps rounding errors from passing for an overshoot.
    QCOMPARE(peak > 1.0001, overshoots);
    QVERIFY(peak < 1.2);
    // Looks a further second ahead, because a swinging spring can touch the target and leave it
    // again. Past the settling time it has to stay within 0.001.
    for (qreal t = settle; t < settle + 1; t += 0.01)
        QVERIFY(qAbs(springValue(t, response, damping) - 1) <= 0.001);
    // Halfway through its settling time it has covered most of the way.
    QVERIFY(springValue(settle / 2, response, damping) > 0.9);
}

void ToolkitTest::animationEndsOnItsTarget_data()
{
    QTest::addColumn<bool>("spring");
    QTest::newRow("ease-in-out 0.2 s") << false;
    QTest::newRow("spring 0.28 / 0.78") << true;
}

void ToolkitTest::animationEndsOnItsTarget()
{
    QFETCH(bool, spring);
    // The animations become children of this object, which is how they are counted further down.
    QObject owner;
    QList<qreal> steps;
    const AnimationSpec spec = spring ? AnimationSpec::spring(0.28, 0.78) : AnimationSpec::easeInOut(0.2);
    animateValue(&owner, "slide", 0, 20, spec, [&](qreal v) { steps << v; });
    // The last step must be exactly 20, not merely close to it, so the animation has to end on the
    // target itself.
    QTRY_VERIFY(!steps.isEmpty() && steps.last() == 20.0);
    // More than two steps show that the value really moved and did not just jump to the end.
    QVERIFY(steps.size() > 2);
    // A second animation of the same key takes over from the first.
    animateValue(&owner, "slide", 20, 0, spec, [&](qreal v) { steps << v; });
    // Starts from the last value seen, as a caller would who turns a running animation round
    // without a visible jump.
    animateValue(&owner, "slide", steps.last(), 5, spec, [&](qreal v) { steps << v; });
    // At most one animation may be left for the key. The replaced one may be deleted a little
    // later, hence the wait.
    QTRY_VERIFY(owner.findChildren<ValueAnimation*>().size() <= 1);
    QTRY_COMPARE(steps.last(), 5.0);
    // The curve is symmetric, so half the time is half the way, and the next line checks its slow
    // start.
    QCOMPARE(easeInOutCurve().valueForProgress(0.5), 0.5);
    QVERIFY(easeInOutCurve().valueForProgress(0.1) < 0.1);
}

void ToolkitTest::fitLabelShrinksDownToItsMinimumScale()
{
    FitLabel label(QStringLiteral("Keep it up, you are doing well"), systemFont(20, weight::BOLD), palette::ink, 0.6);
    const int full = label.sizeHint().width();
    // Room to spare must not enlarge the text: the scale ends at 1.
    label.resize(full + 10, 30);
    QCOMPARE(label.scale(), 1.0);
    // Three quarters of the full width needs a scale of about 0.75. The tolerance leaves room for
    // widths in whole pixels.
    label.resize(full * 3 / 4, 30);
    QVERIFY(qAbs(label.scale() - 0.75) < 0.02);
    // A quarter of the width would need 0.25, which is below the minimum, so the scale stops at
    // 0.6.
    label.resize(full / 4, 30);
    QCOMPARE(label.scale(), 0.6);
}

// The column is centred in what the padding leaves. 859 - 40 = 819 is 299 more than 520, half of
// that is 149 in whole pixels, and with the 20 on the left the column starts at 169. At 480 only
// 440 are left, less than the maximum, so the column takes them all. The paddings above and below
// add up to 72.
void ToolkitTest::boundedColumnCentresAtMostItsWidth_data()
{
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("width");
    QTest::addColumn<QRect>("column");
    // Padded 20 left and right, 44 on top and 28 below.
    QTest::newRow("wider than the column") << 520 << 859 << QRect(169, 44, 520, 300 - 72);
    QTest::newRow("narrower than the column") << 520 << 480 << QRect(20, 44, 440, 300 - 72);
    QTest::newRow("unbounded") << QWIDGETSIZE_MAX << 1100 << QRect(20, 44, 1060, 300 - 72);
}

void ToolkitTest::boundedColumnCentresAtMostItsWidth()
{
    QFETCH(int, maximum);
    QFETCH(int, width);
    QWidget page;
    auto* layout = new BoundedColumnLayout(&page);
    layout->setContentsMargins(20, 44, 20, 28);
    layout->setMaximumColumnWidth(maximum);
    // Wrapping text: the column's height at a width is the text's at the column's width.
    QLabel* text = makeWrappingText(QString(40, QLatin1Char('x')).replace(QLatin1Char('x'), QStringLiteral("word ")),
                                    systemFont(14), palette::ink);
    layout->addWidget(text);
    page.resize(width, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTEST(text->geometry(), "column");
    // The page's width goes in, but the text has to be measured at the narrower column width.
    // Measured at 859 instead of 520 it would need fewer lines, and the page would come out too
    // short.
    QCOMPARE(layout->heightForWidth(width), text->heightForWidth(text->width()) + 72);
}

void ToolkitTest::keyedRowsKeepTheirWidgets()
{
    QWidget list;
    QVBoxLayout* stack = vstack(0, &list);
    QStringList made;
    // The first function makes the widget for a new key, the second puts the whole list into the
    // stack in its new order.
    KeyedRows<QLabel> rows(
        [&](const QString& key) {
            made << key;
            return new QLabel(key, &list);
        },
        [&](const QList<QLabel*>& placed) { placeInStack(stack, 0, QList<QWidget*>(placed.begin(), placed.end())); });
    QVERIFY(rows.sync({"a", "b", "c"}));
    // A QPointer turns null when its widget is deleted, which lets the end of the test see when
    // that happens.
    QPointer<QLabel> a = rows.row("a");
    QPointer<QLabel> b = rows.row("b");
    // The same keys in the same order are no change, so sync answers false and a caller can skip
    // its layout work.
    QVERIFY(!rows.sync({"a", "b", "c"}));
    QVERIFY(rows.sync({"c", "a"}));  // b goes, the others move
    // Nothing was made a second time: the move reused the widgets for "a" and "c".
    QCOMPARE(made, QStringList({"a", "b", "c"}));
    QCOMPARE(rows.row("a"), a.data());
    QCOMPARE(stack->itemAt(0)->widget(), rows.row("c"));
    QCOMPARE(stack->itemAt(1)->widget(), rows.row("a"));
    // Read out in the order shown.
    QList<QLabel*> children = list.findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    QVERIFY(children.indexOf(rows.row("c")) < children.indexOf(rows.row("a")));
    // A row that goes may be the one handling the click that removed it: it is deleted later.
    QVERIFY(b);
    // Hidden at once, so the row is gone from the screen while the object still lives.
    QVERIFY(b->isHidden());
    // Deferred deletions are not carried out by a plain processEvents call here, so they are asked
    // for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!b);
}

void ToolkitTest::dragSourceTellsWhenTheDragIsOver()
{
    QWidget row;
    row.resize(200, 40);
    QStringList seen;
    // Besides the function that supplies the text, this one is given a second that is called when
    // the drag has ended.
    DragSource source(
        &row,
        [&] {
            seen << QStringLiteral("start");
            return QStringLiteral("dips");
        },
        [&] { seen << QStringLiteral("over"); });
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QTest::mousePress(&row, Qt::LeftButton, {}, QPoint(10, 10));
    const QPointF far(10 + QApplication::startDragDistance() + 2, 10);
    QMouseEvent moved(QEvent::MouseMove, far, row.mapToGlobal(far), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&row, &moved);
    // Offscreen there is no one to drop on: the drag ends at once, and says so.
    QCOMPARE(seen, QStringList({"start", "over"}));
}

// The buttons are made in the reverse of their order in each layout. Qt's own tab order follows
// creation, so only chainTabOrder can bring about the order checked here.
void ToolkitTest::tabOrderFollowsTheLayouts()
{
    QWidget window;
    QVBoxLayout* stack = vstack(0, &window);
    auto* second = new OutlineButton(QStringLiteral("Second"), false, false, &window);
    auto* first = new OutlineButton(QStringLiteral("First"), false, false, &window);
    auto* row = new QWidget(&window);
    QHBoxLayout* line = hstack(0, row);
    auto* fourth = new OutlineButton(QStringLiteral("Fourth"), false, false, row);
    auto* third = new OutlineButton(QStringLiteral("Third"), false, false, row);
    line->addWidget(third);
    line->addWidget(fourth);
    stack->addWidget(first);
    stack->addWidget(second);
    stack->addWidget(row);
    // Called last, since it reads the layouts and they must be filled by then.
    chainTabOrder(&window);
    // The focus chain is a ring that also holds widgets without tab focus, such as the row, so
    // these are skipped to find where the Tab key would really stop.
    const auto nextStop = [](QWidget* from) {
        QWidget* next = from->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus))
            next = next->nextInFocusChain();
        return next;
    };
    QCOMPARE(nextStop(first), second);
    // This step leads from the outer stack into the nested row, so inner layouts have to be
    // followed at their own place.
    QCOMPARE(nextStop(second), third);
    QCOMPARE(nextStop(third), fourth);
}

QTEST_MAIN(ToolkitTest)
#include "test_toolkit.moc"
