// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls: what they report, how they size themselves and what they draw in each state.

#include "views/dashboard/today_panel.h"
#include "views/theme.h"

#include <QAccessible>
#include <QLabel>
#include <QPainter>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

#include <cmath>
#include <memory>

using namespace tarvolin;

namespace {

// The widget drawn over a bg-coloured window, as it shows in the app.
QImage snapshot(QWidget* widget)
{
    // One image pixel stands for one unit of widget coordinates, so tests can sample at plain
    // widget positions.
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(palette::bg);
    // With DrawChildren alone, DrawWindowBackground is left out, so whatever the widget leaves
    // unpainted, such as the ground outside a rounded corner, keeps the bg filled in above. The
    // widget need not be shown for this.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QColor over(QColor top, qreal opacity, const QColor& below)
{
    // Blends each channel by weight, taking `below` as opaque: a channel of 200 at opacity 0.8
    // over 100 gives 160 + 20 = 180. The result is opaque too, whatever alpha `top` has.
    return QColor::fromRgbF(float(top.redF() * opacity + below.redF() * (1 - opacity)),
                            float(top.greenF() * opacity + below.greenF() * (1 - opacity)),
                            float(top.blueF() * opacity + below.blueF() * (1 - opacity)));
}

// The lightest pixel around `centre`, for strokes thinner than a pixel's worth of coverage.
QColor lightestAround(const QImage& image, QPoint centre)
{
    // Starting from the centre means a neighbour wins only if it is strictly lighter. The 3 x 3
    // block must lie inside the image, so `centre` has to be at least one pixel from each edge.
    QColor lightest = image.pixelColor(centre);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QColor c = image.pixelColor(centre + QPoint(dx, dy));
            if (c.lightness() > lightest.lightness())
                lightest = c;
        }
    return lightest;
}

// WCAG's contrast ratio of two opaque colours.
qreal contrastRatio(const QColor& a, const QColor& b)
{
    // Relative luminance: each channel is turned from its sRGB value into linear light, then
    // weighted. The weights add up to 1, so black gives 0 and white gives 1.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    // Sorting the two luminances makes the order of the arguments irrelevant and the ratio at
    // least 1. Black and white give 1.05 / 0.05 = 21; two equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

bool near(const QColor& a, const QColor& b)
{
    // Three steps of 255 per channel absorb rounding in blending and antialiasing. Alpha is
    // compared as well, so a translucent pixel does not pass for an opaque one of the same colour.
    return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3 &&
           qAbs(a.alpha() - b.alpha()) <= 3;
}

// A window with a plain stack, for sizing controls the way a screen would.
struct Window {
    // `root` has to be declared before `stack`: members are initialised in the order of
    // declaration, and the layout is built on the widget `root` points to. The unique_ptr frees
    // the window, with the widgets laid out in it, when the test returns.
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    QVBoxLayout* stack = vstack(0, root.get());

    void show(QSize size)
    {
        // Sized before it is shown, and waited for afterwards, so that the layout has been applied
        // by the time a test reads any geometry. Add the widgets to `stack` before calling this.
        root->resize(size);
        root->show();
        QVERIFY(QTest::qWaitForWindowExposed(root.get()));
    }
};

// A boolean owned elsewhere whose writes are counted.
struct Owned {
    // The functions made by binding() hold `this`, so an Owned must stay where it is and outlive
    // the control bound to it. The tests declare it before the control, which destroys it after.
    bool value = false;
    int writes = 0;
    Binding<bool> binding()
    {
        return {[this] { return value; },
                [this](const bool& v) {
                    value = v;
                    // Counted even when the value does not change, so a second, redundant write
                    // shows up as well as a wrong one.
                    ++writes;
                }};
    }
};

}  // namespace

// Qt Test runs each private slot as a test, except those ending in `_data`: these fill the table
// for the slot of the same name, which then runs once per row and picks its values up with QFETCH.
class ControlsTest : public QObject {
    Q_OBJECT
private slots:
    void stepperButtonsOnlyCallBack_data();
    void stepperButtonsOnlyCallBack();
    void stepperHintIsShownOnlyWhenGiven();
    void pillSwitchTapFlipsTheBindingOnce_data();
    void pillSwitchTapFlipsTheBindingOnce();
    void pillSwitchFlipsOnceWhenTheOwnerRefreshesDuringTheWrite();
    void pillSwitchHitAreaIsTheCapsule();
    void pillSwitchDrawsItsState_data();
    void pillSwitchDrawsItsState();
    void pillSwitchFollowsItsBindingOnSync();
    void pillSwitchJumpOutlastsASlide_data();
    void pillSwitchJumpOutlastsASlide();
    void switchRowWritesThroughItsBindingAndNamesTheSwitch();
    void switchRowWrapsALongHint();
    void cardWithoutFillKeepsItsContentHeight();
    void cardWithFillTakesTheHeightWithContentAtTheTop();
    void outlineButtonSizes_data();
    void outlineButtonSizes();
    void filledButtonDimsOnlyWhilePressed();
    void roundIconButtonProportions_data();
    void roundIconButtonProportions();
    void wholeFrameIsTheHitArea_data();
    void wholeFrameIsTheHitArea();
    void returnPressesTheDefaultButton();
    void buttonTextIsNoShortcut_data();
    void buttonTextIsNoShortcut();
    void keyboardFocusesAndPressesEveryControl_data();
    void keyboardFocusesAndPressesEveryControl();
    void highContrastOutlinesControls_data();
    void highContrastOutlinesControls();
};

void ControlsTest::stepperButtonsOnlyCallBack_data()
{
    QTest::addColumn<bool>("increase");
    QTest::newRow("minus") << false;
    QTest::newRow("plus") << true;
}

void ControlsTest::stepperButtonsOnlyCallBack()
{
    QFETCH(bool, increase);
    // The callbacks capture the counters by reference, so the counters are declared before the row
    // and outlive it.
    int decs = 0;
    int incs = 0;
    StepperRow row(
        QStringLiteral("Away after"), QStringLiteral("Minutes with no keyboard or mouse"), QStringLiteral("5 min"),
        [&] { ++decs; }, [&] { ++incs; });
    row.resize(400, 60);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    // The cast gives both branches of the conditional one common pointer type.
    QAbstractButton* button = increase ? static_cast<QAbstractButton*>(row.increaseButton()) : row.decreaseButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(incs, increase ? 1 : 0);
    QCOMPARE(decs, increase ? 0 : 1);
    // The click has run one callback and left the shown text alone: working out the next value is
    // up to the owner, who hands it back through setValue as below.
    QCOMPARE(row.value(), QStringLiteral("5 min"));
    QCOMPARE(button->accessibleName(),
             (increase ? QStringLiteral("Increase ") : QStringLiteral("Decrease ")) + QStringLiteral("Away after"));
    row.setValue(QStringLiteral("6 min"));
    QCOMPARE(row.valueLabel()->text(), QStringLiteral("6 min"));
}

void ControlsTest::stepperHintIsShownOnlyWhenGiven()
{
    // The empty callbacks are fine here because nothing clicks the buttons. The missing hint still
    // has a label, which is hidden rather than absent.
    StepperRow row(QStringLiteral("Daily goal"), std::nullopt, QStringLiteral("150"), {}, {});
    row.show();
    QVERIFY(!row.hint().has_value());
    QVERIFY(row.hintLabel()->isHidden());
    // Taken while the hint is hidden, as the height to compare with. The second line makes the row
    // taller only if title + 2 + hint exceed it: 17 + 2 + 15 = 34 would leave a row of 38 as it
    // is.
    const int oneLine = row.sizeHint().height();
    row.setHint(QStringLiteral("Total reps, all exercises"));
    QCOMPARE(row.hint(), std::optional<QString>(QStringLiteral("Total reps, all exercises")));
    // isVisible() is true only if the ancestors are shown too, which is why the row is shown at
    // the start.
    QVERIFY(row.hintLabel()->isVisible());
    // The buttons set the row's height either way; the left column fits within it.
    QCOMPARE(row.sizeHint().height(),
             qMax(oneLine, row.titleLabel()->sizeHint().height() + 2 + row.hintLabel()->sizeHint().height()));
    QCOMPARE(oneLine, 38);
}

void ControlsTest::pillSwitchTapFlipsTheBindingOnce_data()
{
    QTest::addColumn<bool>("initially");
    QTest::newRow("off to on") << false;
    QTest::newRow("on to off") << true;
}

void ControlsTest::pillSwitchTapFlipsTheBindingOnce()
{
    QFETCH(bool, initially);
    // Sets `value` only; `writes` keeps its default of 0.
    Owned owned{initially};
    PillSwitch pill(owned.binding());
    pill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pill));
    // The knob runs from 0 (off) to 1 (on) and begins at the end that matches the binding, without
    // sliding there first.
    QCOMPARE(pill.knobPosition(), initially ? 1.0 : 0.0);
    QCOMPARE(accessibleValue(&pill), initially ? QStringLiteral("On") : QStringLiteral("Off"));

    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(25, 15));
    QCOMPARE(owned.writes, 1);
    QCOMPARE(owned.value, !initially);
    // The state changes at once while the knob is still on its way, so the state is compared
    // directly and the knob position below is polled.
    QCOMPARE(pill.isOn(), !initially);
    QCOMPARE(accessibleValue(&pill), initially ? QStringLiteral("Off") : QStringLiteral("On"));
    // The knob slides on the spring to the other end.
    QTRY_COMPARE(pill.knobPosition(), initially ? 0.0 : 1.0);
    // Checked again once the slide is over: reaching the end must not write the value a second
    // time.
    QCOMPARE(owned.writes, 1);

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&pill);
    QVERIFY(accessible);
    // A check box to a screen reader, which says so and whether it is checked (a checkable
    // button reads as a plain push button over AT-SPI).
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QVERIFY(accessible->state().checkable);
    QCOMPARE(accessible->state().checked, !initially);
    QCOMPARE(accessible->text(QAccessible::Value), initially ? QStringLiteral("Off") : QStringLiteral("On"));
}

void ControlsTest::pillSwitchFlipsOnceWhenTheOwnerRefreshesDuringTheWrite()
{
    // A Store notifies synchronously: the owner's refresh re-reads the value inside the write.
    bool value = false;
    int writes = 0;
    // The setter needs the switch it is being passed to, so it goes through this pointer, captured
    // by reference and filled in after construction. It is null until then, so no write may happen
    // before.
    PillSwitch* pill = nullptr;
    PillSwitch owner({[&] { return value; },
                      [&](const bool& v) {
                          value = v;
                          ++writes;
                          // Re-enters the switch in the middle of its click. A switch that took
                          // the refreshed value for the old one and flipped it again would write
                          // twice or end up off.
                          pill->sync();
                      }});
    pill = &owner;
    owner.click();
    QCOMPARE(writes, 1);
    QVERIFY(value);
    QVERIFY(owner.isOn());
}

void ControlsTest::pillSwitchHitAreaIsTheCapsule()
{
    Owned owned;
    PillSwitch pill(owned.binding());
    pill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pill));
    // The 50 x 30 capsule ends in half circles of radius 15, the left one centred on (15, 15). The
    // point (1, 1) is about 19.8 away from that centre, so the click misses; (3, 15) is 12 away,
    // so it hits.
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(1, 1));  // outside the rounded end
    QCOMPARE(owned.writes, 0);
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(3, 15));  // inside it
    QCOMPARE(owned.writes, 1);
}

void ControlsTest::pillSwitchDrawsItsState_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void ControlsTest::pillSwitchDrawsItsState()
{
    QFETCH(bool, on);
    PillSwitch pill(Binding<bool>::held(on));
    QCOMPARE(pill.size(), QSize(50, 30));
    const QImage image = snapshot(&pill);
    // The knob has radius 12 and a gap of 3 to the track's edge: it covers x from 3 to 27 when off
    // and from 23 to 47 when on.
    const int knobX = on ? 35 : 15;   // 3 + 12, travelled 20 when on
    const int trackX = on ? 12 : 38;  // the track beside the knob
    // Sampled at x = 12 - 8 = 4 when on and 38 + 8 = 46 when off, the end of the track away from
    // the knob in either state.
    QVERIFY(near(image.pixelColor(trackX - (on ? 8 : -8), 15), on ? palette::lime : palette::line));
    QVERIFY(near(image.pixelColor(knobX, 15), on ? palette::bg : palette::soft));
    // Just under the knob: the shadow darkens the track only while off.
    const QColor underKnob = image.pixelColor(knobX, 28);
    const QColor track = on ? palette::lime : palette::line;
    if (on)
        QVERIFY(near(underKnob, track));
    else
        QVERIFY2(underKnob.lightness() < track.lightness() - 2, qPrintable(underKnob.name()));
}

void ControlsTest::pillSwitchFollowsItsBindingOnSync()
{
    bool value = false;
    PillSwitch pill(Binding<bool>::to(value));
    value = true;  // changed by its owner, e.g. from the status menu
    // The switch keeps the state it last read; a change made behind its back shows only after
    // sync().
    QVERIFY(!pill.isOn());
    pill.sync();
    QVERIFY(pill.isOn());
    QCOMPARE(pill.knobPosition(), 1.0);  // hidden: no slide
}

void ControlsTest::pillSwitchJumpOutlastsASlide_data()
{
    QTest::addColumn<bool>("rebind");
    QTest::newRow("hidden, then synced") << false;
    QTest::newRow("given another binding") << true;
}

void ControlsTest::pillSwitchJumpOutlastsASlide()
{
    // Two ways to jump in mid-slide: a new binding while the switch is visible, or a sync while it
    // is hidden. Both must put the knob at the new end at once and keep the earlier slide from
    // moving it afterwards.
    QFETCH(bool, rebind);
    Owned owned;
    PillSwitch pill(owned.binding());
    pill.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pill));
    QTest::mouseClick(&pill, Qt::LeftButton, {}, QPoint(25, 15));
    QVERIFY(pill.isOn());  // the knob now slides towards the trailing end
    if (rebind) {
        pill.setBinding(Binding<bool>::held(false));
    } else {
        pill.hide();
        // Set directly, as an owner would, not through the binding; the switch learns of it from
        // sync().
        owned.value = false;
        pill.sync();
    }
    QVERIFY(!pill.isOn());
    QCOMPARE(pill.knobPosition(), 0.0);
    // Whatever slide is still running, run it to its end: the knob must stay where it jumped.
    for (ValueAnimation* slide : pill.findChildren<ValueAnimation*>()) {
        if (slide->state() == QAbstractAnimation::Running)
            slide->setCurrentTime(slide->duration());
    }
    QCOMPARE(pill.knobPosition(), 0.0);
}

void ControlsTest::switchRowWritesThroughItsBindingAndNamesTheSwitch()
{
    Owned owned;
    SwitchRow row(QStringLiteral("Pause reminders"), std::nullopt, owned.binding());
    row.resize(400, 40);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    QVERIFY(row.hintLabel()->isHidden());
    QTest::mouseClick(row.pillSwitch(), Qt::LeftButton);
    QCOMPARE(owned.writes, 1);
    QVERIFY(owned.value);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(row.pillSwitch());
    // The row's title serves as the accessible name, so a screen reader can tell what the bare
    // switch is for.
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Pause reminders"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("On"));
    // The switch's label is carried but not drawn: the switch stays 50 wide.
    QCOMPARE(row.pillSwitch()->width(), 50);
}

void ControlsTest::switchRowWrapsALongHint()
{
    Window window;
    auto* row = new SwitchRow(QStringLiteral("All 4 every break"),
                              QStringLiteral("Do a full round of every exercise each time you come back"),
                              Binding<bool>::held(false));
    window.stack->addWidget(row);
    // The stretch takes the spare height of the window, leaving the row with just the height it
    // asks for.
    window.stack->addStretch();
    window.show(QSize(260, 400));
    QLabel* hint = row->hintLabel();
    const int lineHeight = hint->fontMetrics().height();
    // At 260 wide, less the switch, the hint cannot fit on one line; two line heights or more
    // prove that it wrapped rather than being cut off.
    QVERIFY2(hint->height() >= 2 * lineHeight, qPrintable(QString::number(hint->height())));
    // The whole text is there, and the row is tall enough for it.
    QCOMPARE(hint->text(), QStringLiteral("Do a full round of every exercise each time you come back"));
    QVERIFY(row->height() >= row->titleLabel()->height() + 2 + hint->height());
    // QRect::right() is the last column inside, not the one after it: in a row 260 wide, a switch
    // of 50 covers columns 210 to 259.
    QCOMPARE(row->pillSwitch()->geometry().right(), row->width() - 1);
}

void ControlsTest::cardWithoutFillKeepsItsContentHeight()
{
    Window window;
    auto* card = new Card(false);
    auto* content = new QWidget;
    content->setFixedSize(120, 50);
    card->addWidget(content);
    window.stack->addWidget(card);
    window.show(QSize(400, 600));
    // The card is the only item in a window 600 high, with no stretch beside it, so it is the card
    // itself that turns down the extra height: 50 of content and 20 of padding above and below
    // make 90.
    QCOMPARE(card->height(), 50 + 2 * 20);
    QCOMPARE(card->width(), 400);
    QCOMPARE(content->geometry(), QRect(20, 20, 120, 50));
}

void ControlsTest::cardWithFillTakesTheHeightWithContentAtTheTop()
{
    Window window;
    auto* card = new Card(true);
    auto* first = new QWidget;
    first->setFixedSize(120, 50);
    auto* second = new QLabel(QStringLiteral("Second"));
    card->addWidget(first);
    card->addWidget(second);
    window.stack->addWidget(card);
    window.show(QSize(400, 600));
    QCOMPARE(card->size(), QSize(400, 600));
    QCOMPARE(first->geometry(), QRect(20, 20, 120, 50));
    // Padding 20, the first widget's 50 and a gap of 14 put the second at y = 84.
    QCOMPARE(second->geometry().topLeft(), QPoint(20, 20 + 50 + 14));
    // The spare height must collect below the content; a label that soaked it up would be taller
    // than its hint.
    QCOMPARE(second->height(), second->sizeHint().height());

    // A stretch the caller adds takes the extra height instead, as the settings panel's does.
    auto* last = new OutlineButton(QStringLiteral("Quit Tarvolin"), false, false);
    card->addStretch();
    card->addWidget(last);
    // Polled, because adding to a shown layout takes effect only when events are processed.
    // bottom() is inclusive, so with 20 of padding the last row of the button is 579.
    QTRY_COMPARE(last->geometry().bottom(), 600 - 20 - 1);
    QCOMPARE(first->geometry().topLeft(), QPoint(20, 20));
}

void ControlsTest::outlineButtonSizes_data()
{
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("minHeight");
    QTest::addColumn<qreal>("fontSize");
    QTest::newRow("hugging, small") << false << true << 34 << 12.5;
    QTest::newRow("hugging, regular") << false << false << 40 << 13.5;
    QTest::newRow("filling, regular") << true << false << 40 << 13.5;
    QTest::newRow("filling, small") << true << true << 34 << 12.5;
}

void ControlsTest::outlineButtonSizes()
{
    QFETCH(bool, fill);
    QFETCH(bool, small);
    QFETCH(int, minHeight);
    QFETCH(qreal, fontSize);
    Window window;
    const QString text = QStringLiteral("Skip this one");
    auto* button = new OutlineButton(text, fill, small);
    addLeading(window.stack, button);
    window.stack->addStretch();
    window.show(QSize(500, 300));
    // Measured apart from the button, in the font it is expected to use. A hugging button adds 28
    // of padding and rounds up so that the text is not clipped: 80.3 + 28 = 108.3 becomes 109.
    const qreal label = QFontMetricsF(systemFont(fontSize, weight::MEDIUM)).horizontalAdvance(text);
    if (fill)
        QCOMPARE(button->width(), 500);
    else
        QCOMPARE(button->width(), int(std::ceil(label + 28)));
    QCOMPARE(button->height(), minHeight);
    QCOMPARE(button->x(), 0);
}

void ControlsTest::filledButtonDimsOnlyWhilePressed()
{
    FilledButton button(QStringLiteral("Done — log 15"), 52, 16);
    // There is no layout to size the button, so it takes its own hinted height here.
    button.resize(300, button.sizeHint().height());
    QCOMPARE(button.height(), 52);
    const QPoint edge(8, 26);  // inside the fill, clear of the label
    QVERIFY(near(snapshot(&button).pixelColor(edge), palette::lime));
    // Disabling must not dim the fill, only pressing does.
    button.setEnabled(false);
    QVERIFY(near(snapshot(&button).pixelColor(edge), palette::lime));
    button.setEnabled(true);
    // Gives the pressed look without a mouse event, and without a click.
    button.setDown(true);
    QVERIFY(near(snapshot(&button).pixelColor(edge), over(palette::lime, 0.8, palette::bg)));
}

void ControlsTest::roundIconButtonProportions_data()
{
    // The expected figures follow from the size: the symbol is 0.45 of it and the radius 0.3. For
    // 38 that is 17.1 and 11.4.
    QTest::addColumn<qreal>("size");
    QTest::addColumn<qreal>("symbol");
    QTest::addColumn<qreal>("radius");
    QTest::newRow("default 38") << 38.0 << 17.1 << 11.4;
    QTest::newRow("prompt 52") << 52.0 << 23.4 << 15.6;
    QTest::newRow("editor 30") << 30.0 << 13.5 << 9.0;
}

void ControlsTest::roundIconButtonProportions()
{
    QFETCH(qreal, size);
    QFETCH(qreal, symbol);
    QFETCH(qreal, radius);
    RoundIconButton button(QStringLiteral("plus"), size);
    QCOMPARE(button.size(), QSize(int(size), int(size)));
    QCOMPARE(button.labelSizeForButton(), symbol);
    QCOMPARE(button.cornerRadius(), radius);
    const QPoint beside(int(size) / 2, 3);  // inside the outline, above the symbol
    QVERIFY(near(snapshot(&button).pixelColor(beside), palette::bg));
    button.setDown(true);
    QVERIFY(near(snapshot(&button).pixelColor(beside), palette::line));
    // The symbol is drawn in ink at the centre.
    const QPoint centre(int(size) / 2, int(size) / 2);
    // The button is still down here. Its strokes may straddle pixels at the centre and come out
    // blended with the fill, so the lightest of the nine pixels is compared with ink.
    QVERIFY(near(lightestAround(snapshot(&button), centre), palette::ink));
}

void ControlsTest::wholeFrameIsTheHitArea_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("FilledButton") << QStringLiteral("filled");
    QTest::newRow("OutlineButton") << QStringLiteral("outline");
    QTest::newRow("RoundIconButton") << QStringLiteral("round");
}

void ControlsTest::wholeFrameIsTheHitArea()
{
    QFETCH(QString, kind);
    std::unique_ptr<QAbstractButton> button;
    if (kind == QLatin1String("filled"))
        button = std::make_unique<FilledButton>(QStringLiteral("Done"));
    else if (kind == QLatin1String("outline"))
        button = std::make_unique<OutlineButton>(QStringLiteral("Add"), false, true);
    else
        button = std::make_unique<RoundIconButton>(QStringLiteral("minus"));
    // Without a layout the button needs a size before the corners can be worked out from its width
    // and height.
    button->resize(button->sizeHint());
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    int clicks = 0;
    connect(button.get(), &QAbstractButton::clicked, this, [&] { ++clicks; });
    // The very corner lies outside the rounded shape but inside the frame.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(0, 0));
    // The last pixel inside the frame, since coordinates start at 0. Unlike the switch, whose
    // capsule is its hit area, these buttons take clicks on the whole rectangle.
    QTest::mouseClick(button.get(), Qt::LeftButton, {}, QPoint(button->width() - 1, button->height() - 1));
    QCOMPARE(clicks, 2);
}

void ControlsTest::returnPressesTheDefaultButton()
{
    QWidget window;
    auto* stack = vstack(8, &window);
    auto* done = new FilledButton(QStringLiteral("Done"));
    auto* hidden = new FilledButton(QStringLiteral("Done"));
    stack->addWidget(done);
    stack->addWidget(hidden);
    makeDefaultButton(done);
    // Both buttons claim Return in the same window. The hidden one must neither be pressed nor
    // stop the visible one from answering.
    makeDefaultButton(hidden);
    hidden->hide();
    int doneClicks = 0;
    int hiddenClicks = 0;
    connect(done, &QAbstractButton::clicked, this, [&] { ++doneClicks; });
    connect(hidden, &QAbstractButton::clicked, this, [&] { ++hiddenClicks; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The keys go to the window, not to a button, so a click can come only from the default
    // button's handling.
    QTest::keyClick(&window, Qt::Key_Return);
    QCOMPARE(doneClicks, 1);
    QTest::keyClick(&window, Qt::Key_Enter);
    QCOMPARE(doneClicks, 2);
    // Space presses a button that has the focus; it is no key of the default button, so the count
    // stays at 2.
    QTest::keyClick(&window, Qt::Key_Space);
    QCOMPARE(doneClicks, 2);
    QCOMPARE(hiddenClicks, 0);
}

namespace {

enum class Kind { Filled, Outline, Plain, RenamedAsAbstractButton };

// Returns a new button without a parent: the caller has to put it in a layout or hold it in a
// smart pointer.
PaintedButton* makeButton(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::Filled: return new FilledButton(text);
    case Kind::Outline: return new OutlineButton(text, false, false);
    case Kind::Plain: return new PlainButton(text, systemFont(14), palette::ink);
    case Kind::RenamedAsAbstractButton: {
        auto* button = new OutlineButton(QStringLiteral("Squats"), false, false);
        // setText is not virtual in QAbstractButton, so the call through the base pointer runs the
        // base's version, which takes "&R" for a mnemonic and registers Alt+R.
        static_cast<QAbstractButton*>(button)->setText(text);
        return button;
    }
    }
    return nullptr;
}

// Has to agree with makeButton on the font of each kind. The renamed button is an OutlineButton,
// so it falls under the default.
QFont labelFontOf(Kind kind)
{
    switch (kind) {
    case Kind::Filled: return FilledButton(QString()).labelFont();
    case Kind::Plain: return systemFont(14);
    default: return OutlineButton(QString(), false, false).labelFont();
    }
}

// The horizontal extent of the label drawn on `button`, laid out wider than its label.
int inkWidth(PaintedButton* button)
{
    button->setFixedSize(300, button->sizeHint().height());
    const QImage image = snapshot(button);
    // Column 6 at mid-height is past the outline and, at a width of 300, well left of the label,
    // so it shows the plain fill.
    const QColor background = image.pixelColor(6, image.height() / 2);
    // Starting with the bounds crossed lets the first inked column set both. If no ink is found,
    // the result is -1 - 300 + 1 = -300, which no real label gives.
    int left = image.width();
    int right = -1;
    for (int x = 6; x < image.width() - 6; ++x)
        for (int y = 4; y < image.height() - 4; ++y) {
            const QColor c = image.pixelColor(x, y);
            // A difference of 40 in lightness, out of 255, skips the faintest antialiased fringes.
            // The margins in the loops keep the outline and the rounded corners out.
            if (qAbs(c.lightness() - background.lightness()) > 40) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    // Both ends count: ink from column 100 to 180 is 81 wide.
    return right - left + 1;
}

}  // namespace

void ControlsTest::buttonTextIsNoShortcut_data()
{
    QTest::addColumn<int>("kind");
    // Whether the label was set where the button can let go of the key as well.
    QTest::addColumn<bool>("keyLeftFree");
    QTest::newRow("filled") << int(Kind::Filled) << true;
    QTest::newRow("outline") << int(Kind::Outline) << true;
    QTest::newRow("plain") << int(Kind::Plain) << true;
    QTest::newRow("renamed through QAbstractButton") << int(Kind::RenamedAsAbstractButton) << false;
}

void ControlsTest::buttonTextIsNoShortcut()
{
    // An exercise name of the user's, not a mnemonic.
    QFETCH(int, kind);
    QFETCH(bool, keyLeftFree);
    // Read as a mnemonic, "&R" would stand for Alt+R and be shown as an R with the "&" gone.
    const QString name = QStringLiteral("Rock&Roll");
    QWidget window;
    auto* stack = vstack(8, &window);
    PaintedButton* button = makeButton(Kind(kind), name);
    stack->addWidget(button);
    int clicks = 0;
    connect(button, &QAbstractButton::clicked, this, [&] { ++clicks; });
    // Where the button lets go of the key, a shortcut of the window gets it alone.
    int windowShortcuts = 0;
    // A renamed button still holds Alt+R. A second shortcut on the same key would make it
    // ambiguous, and Qt then activates neither, so none is added and the count is expected to stay
    // 0.
    if (keyLeftFree) {
        auto* windowShortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_R), &window);
        connect(windowShortcut, &QShortcut::activated, this, [&] { ++windowShortcuts; });
    }
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A mnemonic would press the button at once and click it when released.
    QTest::keyClick(&window, Qt::Key_R, Qt::AltModifier);
    QVERIFY(!button->isDown());
    QCOMPARE(clicks, 0);
    QCOMPARE(windowShortcuts, keyLeftFree ? 1 : 0);
    // The text comes back with a single "&", whatever the button does inside to draw it literally.
    QCOMPARE(button->text(), name);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), name);

    // The "&" is drawn as typed: the label is wider than without it by about an "&".
    std::unique_ptr<PaintedButton> without(makeButton(Kind(kind), QStringLiteral("RockRoll")));
    const int ampersand = QFontMetrics(labelFontOf(Kind(kind))).horizontalAdvance(QLatin1Char('&'));
    // Keeps the comparison below meaningful: had the "&" been swallowed, `grown` would be near 0,
    // and only a width clearly above the tolerance of 2 can tell that apart.
    QVERIFY(ampersand > 4);
    // Both labels are made the same way and drawn on buttons 300 wide, so the "&" is all that
    // differs between them.
    const int grown = inkWidth(button) - inkWidth(without.get());
    QVERIFY2(qAbs(grown - ampersand) <= 2, qPrintable(QString::number(grown)));
}

void ControlsTest::keyboardFocusesAndPressesEveryControl_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"filled", "outline", "round", "plain", "switch"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void ControlsTest::keyboardFocusesAndPressesEveryControl()
{
    QFETCH(QString, kind);
    QWidget window;
    auto* stack = vstack(8, &window);
    stack->setContentsMargins(8, 8, 8, 8);
    QAbstractButton* control = nullptr;
    if (kind == QLatin1String("filled"))
        control = new FilledButton(QStringLiteral("Done"));
    else if (kind == QLatin1String("outline"))
        control = new OutlineButton(QStringLiteral("Add"), false, true);
    else if (kind == QLatin1String("round"))
        control = new RoundIconButton(QStringLiteral("plus"), 30);
    else if (kind == QLatin1String("plain"))
        control = new PlainButton(QStringLiteral("Stats"), systemFont(13), palette::soft);
    else
        control = new PillSwitch;
    // Aligned left, the control keeps its own width instead of being stretched across the window.
    stack->addWidget(control, 0, Qt::AlignLeft);
    int presses = 0;
    connect(control, &QAbstractButton::clicked, this, [&] { ++presses; });
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Lets pending events from showing and activating settle, so that the reference image differs
    // from the later one by the focus alone.
    QCoreApplication::processEvents();
    const QImage unfocused = snapshot(control);

    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(control->hasFocus());
    // The knob has not moved, so for a switch too the change in the picture comes from the focus.
    if (auto* pill = qobject_cast<PillSwitch*>(control))
        QCOMPARE(pill->knobPosition(), 0.0);
    QVERIFY2(snapshot(control) != unfocused, "focus is not visible");

    QTest::keyClick(control, Qt::Key_Space);
    QTest::keyClick(control, Qt::Key_Return);
    QTest::keyClick(control, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(control, Qt::Key_Return, Qt::ShiftModifier);
    // Space, Return and the keypad's Enter press once each; Return with Shift does not, which
    // makes three presses from four keys.
    QCOMPARE(presses, 3);
}

void ControlsTest::highContrastOutlinesControls_data()
{
    // The rows are all built before the first one runs, so the widgets must outlive this function;
    // the shared_ptr lets the table own them. It also means each control exists before high
    // contrast is turned on and has to follow the change.
    QTest::addColumn<std::shared_ptr<QWidget>>("control");
    QTest::newRow("outline button") << std::shared_ptr<QWidget>(new OutlineButton(QStringLiteral("Add"), false, true));
    QTest::newRow("round icon button") << std::shared_ptr<QWidget>(new RoundIconButton(QStringLiteral("plus"), 30));
    QTest::newRow("switch") << std::shared_ptr<QWidget>(new PillSwitch);  // off: its track is the outline
    // The edges that tell one part of a screen from the next, and an exercise's chip.
    auto* card = new Card(false);
    // An empty card has no useful size of its own. The fixed size also holds against the resize to
    // the size hint in the test.
    card->setFixedSize(200, 80);
    QTest::newRow("card") << std::shared_ptr<QWidget>(card);
    auto* chip = new ExerciseChip;
    chip->setFigures(QStringLiteral("Squats"), 20, false);
    QTest::newRow("chip") << std::shared_ptr<QWidget>(chip);
}

// The outlines that identify a control stand out, 3:1 at least against a card, when the desktop
// asks for high contrast; otherwise they keep the palette's faint lines.
void ControlsTest::highContrastOutlinesControls()
{
    QFETCH(std::shared_ptr<QWidget>, control);
    control->resize(control->sizeHint());
    const auto edgeContrast = [&control] {
        // Draws the control anew on each call and takes the middle of its top row, where the
        // outline runs, clear of the rounded corners.
        return contrastRatio(snapshot(control.get()).pixelColor(control->width() / 2, 0), palette::card);
    };
    QVERIFY(edgeContrast() < 2);
    setHighContrast(true);
    // Kept in a variable so that the setting is back to normal before anything is checked: a
    // failing QVERIFY2 returns at once and would leave high contrast on for the rows that follow.
    const qreal high = edgeContrast();
    setHighContrast(false);
    QVERIFY2(high >= 3, qPrintable(QString::number(high)));
    // The same widget must return to its faint line, so turning the setting off has to take effect
    // on existing controls as well.
    QVERIFY(edgeContrast() < 2);
}

QTEST_MAIN(ControlsTest)
#include "test_controls.moc"
