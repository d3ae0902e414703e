// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/settings/rhythm_rows.h"

#include "views/theme.h"

#include <QBoxLayout>
#include <QLocale>
#include <QPainter>

namespace tarvolin {

namespace {

// Lets the user edit the active hours, the workdays and the rest-day rule of a WorkingRhythm. Each
// control copies rhythm_, alters one field and passes the copy to change(), which stores it,
// redraws through display() and then tells the host. The controls are redrawn from rhythm_, so a
// refused edit leaves them as they were.
QTime stepped(QTime time, int steps)
{
    // Onto the quarter hours first, so that a time typed into the file as 08:10 steps to 08:15.
    const int minutes = time.hour() * 60 + time.minute();
    const int quarter = RhythmRows::STEP_MINUTES;
    // Rounds down before a step forward and up before a step back, so an odd time moves to its
    // nearest quarter in that direction: 08:10 goes to 08:15 or to 08:00, never past one.
    const int base = steps > 0 ? minutes / quarter * quarter : (minutes + quarter - 1) / quarter * quarter;
    // Wraps round midnight both ways: 23:45 forward is 1440, so 00:00; 00:00 back is -15, which
    // becomes 1425, or 23:45.
    const int next = ((base + steps * quarter) % (24 * 60) + 24 * 60) % (24 * 60);
    return QTime(next / 60, next % 60);
}

// A title over its hint, as a settings row shows them, for the rows or chips below.
QVBoxLayout* heading(const QString& title, const QString& hint)
{
    auto* stack = new QVBoxLayout;
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(2);
    stack->addWidget(makeWrappingText(title, systemFont(14, weight::SEMIBOLD), palette::ink));
    stack->addWidget(makeWrappingText(hint, systemFont(12), palette::muted));
    return stack;
}

}  // namespace

DayChip::DayChip(int dayOfWeek, QWidget* parent) : PaintedButton(parent), day_(dayOfWeek)
{
    setText(weekdayText(dayOfWeek));
    // Read out whole: English keeps its short names on the screen, and its whole ones are Qt's.
    const QLocale english(QLocale::English);
    const QString whole = weekdayText(dayOfWeek, true);
    // Only a name equal to Qt's English short one is replaced, as "Mon" by "Monday"; a translated
    // name is kept.
    setAccessibleName(whole == english.dayName(dayOfWeek, QLocale::ShortFormat) ? english.dayName(dayOfWeek) : whole);
    // A chip that starts off never gets past the early return in setOn(), so its unchecked state
    // is announced here.
    setAccessibleChecked(this, false);
}

// display() calls this for all seven chips, so the early return keeps the unchanged ones from
// being announced and repainted.
void DayChip::setOn(bool on)
{
    if (on == on_)
        return;
    on_ = on;
    setAccessibleChecked(this, on);
    update();
}

QSize DayChip::sizeHint() const
{
    // Seven of them side by side in the narrowest window's card.
    const QFontMetrics metrics(systemFont(12, weight::SEMIBOLD));
    // The font must match the one in paintEvent(), or the label may not fit. A text 20 wide gives
    // 34, one 30 wide gives 42.
    return {qMax(34, metrics.horizontalAdvance(text()) + 12), 30};
}

void DayChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (on_) {
        painter.fillPath(capsule(shape), palette::lime);
    } else {
        painter.setPen(QPen(controlOutline(palette::line2), 1));
        painter.drawPath(capsule(shape));
    }
    paintLabel(painter, QRectF(rect()), systemFont(12, weight::SEMIBOLD), on_ ? palette::bg : palette::soft);
    paintFocus(painter, QRectF(rect()), height() / 2.0);
}

RhythmRows::RhythmRows(const WorkingRhythm& rhythm, std::function<void(const WorkingRhythm&)> changed, QWidget* parent)
    : QWidget(parent), rhythm_(rhythm), changed_(std::move(changed))
{
    from_ = hoursRow(tr("From"), tr("Active from"), &ActiveHours::from);
    until_ = hoursRow(tr("Until"), tr("Active until"), &ActiveHours::until);
    restDays_ = new SwitchRow(tr("Rest days keep my streak"), tr("A day off below the goal does not end the streak"),
                              {[this] { return rhythm_.restDaysKeepStreak; },
                               [this](const bool& on) {
                                   WorkingRhythm next = rhythm_;
                                   next.restDaysKeepStreak = on;
                                   change(next);
                               }});
    QVBoxLayout* stack = vstack(14, this);
    auto* hours = new QWidget;
    QVBoxLayout* hoursStack = vstack(8, hours);
    hoursStack->addLayout(heading(tr("Active hours"), tr("When breaks are asked for; the same time twice: all day")));
    hoursStack->addWidget(from_);
    hoursStack->addWidget(until_);
    stack->addWidget(hours);

    auto* days = new QWidget;
    QVBoxLayout* daysStack = vstack(6, days);
    daysStack->addLayout(heading(tr("Workdays"), tr("Days off raise no prompt")));
    auto* grid = new AdaptiveGridLayout(34, 4, 6);
    // The week as it begins where the user lives (1 Monday ... 7 Sunday).
    const int first = int(QLocale().firstDayOfWeek());
    for (int i = 0; i < 7; ++i) {
        // With Sunday first (7), i = 0 gives 6 % 7 + 1 = 7 and i = 1 gives 7 % 7 + 1 = 1, Monday.
        const int day = (first - 1 + i) % 7 + 1;
        auto* chip = new DayChip(day);
        connect(chip, &QAbstractButton::clicked, this, [this, day] {
            WorkingRhythm next = rhythm_;
            // Flips just this day's bit. If it was the last one set, the result is 0, change() is
            // not called and the chip stays lit.
            next.workdays ^= weekdayBit(day);
            // One day at least: a week without workdays would never ask for a break.
            if (next.workdays != 0)
                change(next);
        });
        grid->addWidget(chip);
        chips_.append(chip);
    }
    daysStack->addLayout(grid);
    stack->addWidget(days);
    stack->addWidget(restDays_);
    readInLayoutOrder(hours);
    readInLayoutOrder(days);
    // Called directly rather than through change(), so building the rows does not report a change
    // to the host.
    display();
}

// `end` selects which of the two times the row edits. The lambdas read rhythm_ when they run, so
// repeated steps add up.
StepperRow* RhythmRows::hoursRow(const QString& title, const QString& spoken, QTime ActiveHours::*end)
{
    const auto step = [this, end](int steps) {
        WorkingRhythm next = rhythm_;
        next.hours.*end = stepped(next.hours.*end, steps);
        change(next);
    };
    auto* row = new StepperRow(
        title, std::nullopt, QString(), [step] { step(-1); }, [step] { step(+1); });
    row->setSpokenTitle(spoken);
    row->letValueBeTyped([this, end](const QString& text) {
        // Text that does not parse changes nothing. A parsed time is taken as it is, without the
        // quarter-hour rounding of stepped().
        if (const std::optional<QTime> time = parseTypedTime(text)) {
            WorkingRhythm next = rhythm_;
            next.hours.*end = *time;
            change(next);
        }
    });
    return row;
}

// The host is called last, when rhythm_ and the controls already agree. An equal rhythm neither
// redraws nor calls it.
void RhythmRows::change(const WorkingRhythm& rhythm)
{
    if (rhythm == rhythm_)
        return;
    rhythm_ = rhythm;
    display();
    if (changed_)
        changed_(rhythm_);
}

void RhythmRows::display()
{
    from_->setValue(rhythm_.hours.from.toString(QStringLiteral("HH:mm")));
    until_->setValue(rhythm_.hours.until.toString(QStringLiteral("HH:mm")));
    for (DayChip* chip : chips_)
        chip->setOn(rhythm_.workdays & weekdayBit(chip->dayOfWeek()));
    restDays_->sync();
}

}  // namespace tarvolin
