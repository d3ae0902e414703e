// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard/today_panel.h"

#include "model/store.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tarvolin {

namespace {

// Shows the day's figures from the Store: the total against the goal, a progress bar, what is left
// to do, one chip per exercise and a sentence on the rotation. Data reaches the widgets through
// TodayPanel::refresh(), which reads the store and pushes texts, fraction and chip figures down.
// Clicks go the other way: a chip calls setNext() on the store and the button runs the logNow
// callback, and neither handler calls refresh() itself. A chip's height and its painting rest on
// the same helpers (badgeBesideName, nameRoom, nameHeight), which have to stay in step or the text
// is cut off.
constexpr qreal CHIP_PADDING_X = 14;
constexpr qreal CHIP_PADDING_Y = 12;
constexpr qreal CHIP_LINE_GAP = 2;
constexpr qreal CHIP_MIN_HEIGHT = 64;

QFont chipNameFont()
{
    return systemFont(12.5);
}
QFont chipNextFont()
{
    return systemFont(12.5, weight::SEMIBOLD);
}
QFont chipRepsFont()
{
    return roundedFont(24, weight::HEAVY);
}
//: The badge on the exercise that comes next.
QString nextBadge()
{
    return ExerciseChip::tr("Next");
}

QString nextLabel(const Store& store)
{
    const QString name = store.data().allInOne ? TodayPanel::tr("Full round") : store.nextExercise().name;
    //: Drawn in capitals above today's figures.
    return TodayPanel::tr("Next up: %1").arg(name);
}

// Rich text, so that it reads as one phrase: "3 breaks".
QString breaksText(qint64 breaks)
{
    //: %1 is the number of breaks, drawn bold.
    return TodayPanel::tr("%1 breaks", nullptr, plural(breaks))
        .arg(
            QStringLiteral("<span style=\"font-weight:700; color:%1\">%2</span>").arg(palette::ink.name()).arg(breaks));
}

}  // namespace

// With a goal of 100, a total of 30 and 15 reps per break, 70 remain and 70 / 15 = 4.67 rounds up
// to 5: "70 to go · ~5 breaks". Reaching the goal exactly already counts as done.
QString progressSubtitle(const Store& store)
{
    const qint64 remainder = saturatingAdd(store.effectiveGoal(), -store.total());
    if (remainder <= 0)
        return TodayPanel::tr("Goal smashed 🎉");
    // At least 1, so a store with no usual reps neither divides by zero nor inflates the estimate.
    // The cap of 1e9 further down serves the plural choice alone, because converting a double
    // beyond the 64-bit range to qint64 is undefined; the number shown is the uncapped one.
    const double perBreak = std::max(store.repsPerBreak(), 1.0);
    // A goal read from a hand-edited file can be near the 64-bit limit; so can its quotient.
    const double breaks = std::ceil(double(remainder) / perBreak);
    //: %1 reps still to do, %2 breaks at the usual reps per break.
    return TodayPanel::tr("%1 to go · ~%2 breaks", nullptr, plural(qint64(std::min(breaks, 1e9))))
        .arg(remainder)
        .arg(breaks, 0, 'f', 0);
}

// The full-round text needs just the number of exercises; otherwise the names are joined in the
// store's order, the order in which refresh() also lists the chips.
QString rotationText(const Store& store)
{
    const QList<Exercise> rotation = store.exercises();
    if (store.data().allInOne)
        return TodayPanel::tr("Full-round mode: every break is all %1, in this order.").arg(rotation.size());
    QStringList names;
    for (const Exercise& exercise : rotation)
        names.append(nameInSentence(exercise.name));
    //: %1 is the rotation, the exercises joined by arrows.
    return TodayPanel::tr("Each break rotates %1. Click one to make it next.").arg(names.join(QStringLiteral(" → ")));
}

ProgressBar::ProgressBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(12);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    readAsOneElement(this, QString());
    setAccessibleRole(this, QAccessible::ProgressBar);
}

void ProgressBar::setProgress(qreal fraction, const QString& label)
{
    // The caller divides by the goal as doubles, so 0 / 0 arrives as NaN, which has to be caught
    // before qBound since NaN compares false with everything. Other values are clamped: 150 of 100
    // reps gives 1.5 and fills the bar at 1.
    fraction = std::isnan(fraction) ? 0.0 : qBound(0.0, fraction, 1.0);
    // Set before the comparison below, because the label can change while the clamped fraction
    // does not: 140 and 150 of 100 both fill the bar.
    updateAccessibleName(this, label);
    // The figures are its name ("30 of 100 reps today"). A value of its own would have the
    // desktop's bridge offer to raise and lower it, which a screen reader would then offer.
    if (fraction_ != fraction) {
        fraction_ = fraction;
        update();
    }
}

void ProgressBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(rect());
    painter.fillPath(capsule(track), palette::line);
    if (fraction_ > 0)
        painter.fillPath(capsule(QRectF(track.topLeft(), QSizeF(track.width() * fraction_, track.height()))),
                         palette::lime);
}

ExerciseChip::ExerciseChip(QWidget* parent) : PaintedButton(parent)
{
    // As tall as its width needs (a name that wraps): a fixed height would hold it to the size
    // hint's, cutting off the reps under a name on one line more.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Returns early when nothing differs, so refresh() can call this for every chip each time.
void ExerciseChip::setFigures(const QString& name, qint64 reps, bool isNext)
{
    const QString repsText = QString::number(reps);
    if (name == name_ && repsText == reps_ && isNext == next_)
        return;
    // Compared before the fields are overwritten. A change of next_ alone needs no new geometry:
    // the badge sits beside the name only where the name still fits on one line, and otherwise
    // leaves it the full width, so the height is the same either way.
    const bool resized = name != name_ || repsText != reps_;
    name_ = name;
    reps_ = repsText;
    next_ = isNext;
    updateAccessibleName(this, (isNext ? tr("%1, %2 reps today, next") : tr("%1, %2 reps today")).arg(name, repsText));
    updateToolTip(this, tr("Make %1 next").arg(name));
    if (resized)
        updateGeometry();
    update();
}

// Room for the badge and a gap of 8 is counted whether or not this exercise is next, so the hint
// stays put as the turn moves on. A name 70 wide with a badge of 30 asks for 70 + 8 + 30 + 28 =
// 136.
QSize ExerciseChip::sizeHint() const
{
    const QFontMetricsF name(chipNameFont());
    const QFontMetricsF reps(chipRepsFont());
    const qreal badge = QFontMetricsF(chipNextFont()).horizontalAdvance(nextBadge());
    const qreal width = std::max(name.horizontalAdvance(name_) + 8 + badge, reps.horizontalAdvance(reps_));
    const qreal height = CHIP_PADDING_Y * 2 + name.height() + CHIP_LINE_GAP + reps.height();
    return {int(std::ceil(width + 2 * CHIP_PADDING_X)), int(std::ceil(std::max(height, CHIP_MIN_HEIGHT)))};
}

QSize ExerciseChip::minimumSizeHint() const
{
    // Narrow columns wrap the name rather than widen the grid.
    return {int(2 * CHIP_PADDING_X), sizeHint().height()};
}

// Also true when there is no badge to place, so paintEvent() asks only once it knows next_ is set.
// With 100 of content and a badge of 30, a name of 50 takes 88 and fits; one of 70 would take 108,
// and the badge drops to the reps line.
bool ExerciseChip::badgeBesideName(qreal contentWidth) const
{
    const qreal badge = QFontMetricsF(chipNextFont()).horizontalAdvance(nextBadge());
    return !next_ || QFontMetricsF(chipNameFont()).horizontalAdvance(name_) + 8 + badge <= contentWidth;
}

// Width left for the name: everything, unless the badge shares its line and takes its own width
// plus the gap of 8.
qreal ExerciseChip::nameRoom(qreal contentWidth) const
{
    if (!next_ || !badgeBesideName(contentWidth))
        return contentWidth;
    return contentWidth - QFontMetricsF(chipNextFont()).horizontalAdvance(nextBadge()) - 8;
}

// Measures the wrapped name in a box tall enough never to limit it. The width is held to at least
// 1, since a chip no wider than its padding leaves zero or less, and the result to at least one
// line, so an empty name still keeps its place.
qreal ExerciseChip::nameHeight(qreal contentWidth) const
{
    const QFontMetricsF metrics(chipNameFont());
    const QRectF lines =
        metrics.boundingRect(QRectF(0, 0, std::max(nameRoom(contentWidth), 1.0), 1e6), Qt::TextWordWrap, name_);
    return std::max(lines.height(), metrics.height());
}

// Must add up the same parts as paintEvent() does. A width of 128 leaves 100 for content; a name
// wrapped to 32 high over reps 29 high gives 24 + 32 + 2 + 29 = 87. Short content is raised to the
// minimum of 64.
int ExerciseChip::heightForWidth(int width) const
{
    const qreal content = width - 2 * CHIP_PADDING_X;
    const qreal height =
        CHIP_PADDING_Y * 2 + nameHeight(content) + CHIP_LINE_GAP + QFontMetricsF(chipRepsFont()).height();
    return int(std::ceil(std::max(height, CHIP_MIN_HEIGHT)));
}

void ExerciseChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal stroke = next_ ? 2 : 1;
    // Inset by half the stroke, 1 for the next exercise and 0.5 for the others, so that the whole
    // line falls inside the widget.
    const QRectF outline = QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2);
    painter.setPen(QPen(next_ ? palette::lime : controlOutline(palette::line), stroke));
    painter.setBrush(palette::bg);
    painter.drawPath(smoothRoundedRect(outline, 14));

    const QRectF content = QRectF(rect()).adjusted(CHIP_PADDING_X, CHIP_PADDING_Y, -CHIP_PADDING_X, -CHIP_PADDING_Y);
    const QFontMetricsF nameMetrics(chipNameFont());
    const QRectF nameBox(content.left(), content.top(), nameRoom(content.width()), nameHeight(content.width()));
    // Hangs from the bottom of the name box, so a name on two lines pushes the reps down rather
    // than running into them.
    const QRectF repsLine(content.left(), nameBox.bottom() + CHIP_LINE_GAP, content.width(),
                          QFontMetricsF(chipRepsFont()).height());
    if (next_) {
        painter.setFont(chipNextFont());
        painter.setPen(palette::lime);
        // The badge is right-aligned on the name's line if both fit there, else on the reps line,
        // where the reps stand at the left.
        const bool beside = badgeBesideName(content.width());
        const QRectF line =
            beside ? QRectF(content.left(), content.top(), content.width(), nameMetrics.height()) : repsLine;
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, nextBadge());
    }
    painter.setFont(chipNameFont());
    painter.setPen(palette::muted);
    painter.drawText(nameBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, name_);

    painter.setFont(chipRepsFont());
    painter.setPen(palette::ink);
    painter.drawText(repsLine, Qt::AlignLeft | Qt::AlignVCenter, reps_);
    paintFocus(painter, rect(), 14);
}

TodayPanel::TodayPanel(Store& store, std::function<void()> logNow, QWidget* parent)
    : Card(false, parent),
      store_(store),
      nextUp_(sectionLabel(QString())),
      total_(makeText(QString(), roundedFont(72, weight::HEAVY), palette::lime)),
      goal_(makeText(QString(), roundedFont(22), palette::muted)),
      bar_(new ProgressBar),
      subtitle_(makeText(QString(), systemFont(13.5), palette::muted)),
      breaks_(makeText(QString(), systemFont(13.5), palette::muted)),
      grid_(columnGrid(2, 10, 8, 8)),
      chips_([this](const QString& id) { return makeChip(id); },
             [this](const QList<ExerciseChip*>& chips) { placeChips(chips); }),
      rotation_(makeWrappingText(QString(), systemFont(12), palette::muted))
{
    QFont nextFont = systemFont(11.5, weight::BOLD);
    nextFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.9);
    nextUp_->setFont(nextFont);
    setTextColor(nextUp_, palette::lime);
    QHBoxLayout* top = hstack(0);
    top->addWidget(sectionLabel(tr("Today")));
    addSpacer(top);
    top->addWidget(nextUp_);
    addLayout(top);

    addWidget(numbersRow());
    addWidget(bar_);
    addWidget(subtitleRow());
    addLayout(grid_);
    addWidget(rotation_);
    auto* log = new OutlineButton(tr("Log a set now"), true, false);
    // The callback may be empty, and calling an empty std::function throws, hence the test.
    connect(log, &QAbstractButton::clicked, this, [logNow = std::move(logNow)] {
        if (logNow)
            logNow();
    });
    addWidget(log);
    // Last, because it writes to numbers_, which numbersRow() sets, and fills the grid that was
    // added above.
    refresh();
}

// The total and "/ 150 reps" stand on one baseline.
QWidget* TodayPanel::numbersRow()
{
    // Both labels are aligned to the bottom, where each baseline stands its font's descent above
    // the edge. Lifting the smaller text by the difference brings the baselines together: descents
    // of 17 and 5 give a bottom margin of 12. A negative difference is treated as zero.
    const int drop = QFontMetrics(total_->font()).descent() - QFontMetrics(goal_->font()).descent();
    total_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    goal_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    goal_->setContentsMargins(0, 0, 0, std::max(0, drop));
    // A longer language's "/ 150 reps" goes on to a second line rather than widen the page.
    goal_->setWordWrap(true);
    auto* row = new QWidget;
    QHBoxLayout* box = hstack(8, row);
    box->addWidget(total_, 0, Qt::AlignBottom);
    box->addWidget(goal_, 0, Qt::AlignBottom);
    box->addStretch();
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    readAsOneElement(row, QString());
    numbers_ = row;
    return row;
}

QWidget* TodayPanel::subtitleRow()
{
    breaks_->setTextFormat(Qt::RichText);
    auto* row = new QWidget;
    QHBoxLayout* box = hstack(8, row);
    box->addWidget(subtitle_, 0, Qt::AlignVCenter);
    addSpacer(box);
    box->addWidget(breaks_, 0, Qt::AlignVCenter);
    row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return row;
}

ExerciseChip* TodayPanel::makeChip(const QString& id)
{
    auto* chip = new ExerciseChip(this);
    // The chip finds its place when clicked: the rotation may have moved since it was made.
    connect(chip, &QAbstractButton::clicked, this, [this, id] { store_.setNext(store_.data().order.indexOf(id)); });
    return chip;
}

void TodayPanel::placeChips(const QList<ExerciseChip*>& chips)
{
    // Takes index 0 each time, as the remaining items move down, until takeAt() returns null. The
    // taken item belongs to the caller and has to be deleted; that removes the layout's wrapper
    // and leaves the chip widget alive to be added again.
    while (QLayoutItem* item = grid_->takeAt(0))
        delete item;
    for (ExerciseChip* chip : chips)
        addToGrid(grid_, chip);
    readInLayoutOrder(this);
}

// Reads everything afresh from the store, and returns what the chip sync reports, so that a caller
// can tell a changed set of chips from changed figures.
bool TodayPanel::refresh()
{
    const AppData& data = store_.data();
    const qint64 total = store_.total();
    const qint64 goal = store_.effectiveGoal();
    setCaptionText(nextUp_, nextLabel(store_));
    total_->setText(QString::number(total));
    goal_->setText(tr("/ %1 reps", nullptr, plural(goal)).arg(goal));
    updateAccessibleName(numbers_, tr("%1 of %2 reps", nullptr, plural(goal)).arg(total).arg(goal));
    // Divided as doubles: in integers 30 / 100 would be 0, and a goal of zero would be undefined
    // rather than a value setProgress() can clamp.
    bar_->setProgress(double(total) / double(goal),
                      tr("%1 of %2 reps today", nullptr, plural(goal)).arg(total).arg(goal));
    const QString subtitle = progressSubtitle(store_);
    subtitle_->setText(subtitle);
    updateAccessibleName(subtitle_, spokenForm(subtitle));
    breaks_->setText(breaksText(store_.breaks()));

    const QList<Exercise> rotation = store_.exercises();
    QStringList ids;
    for (const Exercise& exercise : rotation)
        ids.append(exercise.id);
    // Has to come before the loop, which looks up a chip by id for each exercise in the rotation,
    // including one that has just joined it.
    const bool changed = chips_.sync(ids);
    for (qsizetype position = 0; position < rotation.size(); ++position) {
        const Exercise& exercise = rotation.at(position);
        chips_.row(exercise.id)->setFigures(exercise.name, store_.count(exercise), position == data.next);
    }
    const QString order = rotationText(store_);
    rotation_->setText(order);
    updateAccessibleName(rotation_, spokenForm(order));
    return changed;
}

}  // namespace tarvolin
