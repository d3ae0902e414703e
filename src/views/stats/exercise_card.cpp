// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/exercise_card.h"

#include "views/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tarvolin {

// Draws today's reps as one bar row for each exercise, with the bars scaled to a common maximum.
// ExerciseCard::display() matches the number of rows to the list, finds the largest count and
// passes it to each row, which sets its texts and its bar. Once the texts are in place, the card
// measures the details and gives the rows one column width. The wide flag is kept in the card, so
// that rows added later get it too.
ExerciseBar::ExerciseBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(HEIGHT);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ExerciseBar::setCount(qint64 count, qint64 maxReps, const QColor& colour)
{
    // Unchanged figures cost no repaint, though the card passes them to its rows on each
    // display().
    if (count == count_ && maxReps == maxReps_ && colour == colour_)
        return;
    count_ = count;
    maxReps_ = maxReps;
    colour_ = colour;
    update();
}

// On a track of 200, 30 of 60 reps fill 100. 1 of 100 would give 2 and is raised to MIN_FILL, 8,
// while 0 stays 0.
qreal ExerciseBar::fillWidth(qint64 count, qint64 maxReps, qreal track)
{
    // In doubles: a count from a hand-edited file may be far past what count x width can hold.
    const qreal share = double(count) * track / double(qMax<qint64>(maxReps, 1));
    // The track limit is applied last, so it wins over MIN_FILL on a track narrower than 8, and a
    // count above maxReps stops at the full width.
    return qMin(track, qMax(count > 0 ? MIN_FILL : 0.0, share));
}

void ExerciseBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::line);
    painter.drawPath(capsule(rect()));
    const qreal fill = fillWidth();
    if (fill > 0) {
        painter.setBrush(colour_);
        painter.drawPath(capsule(QRectF(0, 0, fill, height())));
    }
}

ExerciseBarRow::ExerciseBarRow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("exerciseRow"));
    QHBoxLayout* row = hstack(14, this);
    // A 24-character name is cut short rather than take the bar's room; its tooltip is whole.
    name_ = new ElidedLabel;
    name_->setFont(systemFont(13.5));
    setTextColor(name_, palette::soft);
    name_->setFixedWidth(NAME_WIDTH);
    bar_ = new ExerciseBar;
    count_ = makeText(QString(), roundedFont(13.5, weight::BOLD), palette::ink);
    count_->setFixedWidth(COUNT_WIDTH);
    count_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A column as wide for every row of the card, whose detail is never cut short.
    detail_ = new QLabel;
    detail_->setFont(systemFont(12));
    setTextColor(detail_, palette::muted);
    detail_->setFixedWidth(DETAIL_WIDTH);
    detail_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The casts give the braced list a single element type, without which the loop does not
    // compile. With no stretch on any child, the bar takes the spare width through its Expanding
    // policy.
    for (QWidget* child : {static_cast<QWidget*>(name_), static_cast<QWidget*>(bar_), static_cast<QWidget*>(count_),
                           static_cast<QWidget*>(detail_)})
        row->addWidget(child, 0, Qt::AlignVCenter);
    // Matches the card's initial wide_ of false; setWide() shows it.
    detail_->hide();
    readAsOneElement(this, QString());
}

int ExerciseBarRow::detailTextWidth() const
{
    // Rounded up, as a width cut to a whole number could clip the text: 130.2 becomes 131. It
    // measures the current text, so display() has to come first.
    return int(std::ceil(QFontMetricsF(detail_->font()).horizontalAdvance(detail_->text())));
}

void ExerciseBarRow::setDetailWidth(int width)
{
    if (detail_->width() != width)
        detail_->setFixedWidth(width);
}

void ExerciseBarRow::setWide(bool wide)
{
    // The text is kept current while hidden, so a switch to the wide layout needs no new
    // display().
    detail_->setVisible(wide);
}

QString ExerciseBarRow::detailText(qint64 sets, qint64 skips)
{
    //: %1 sets done and %2 skipped, e.g. "2 sets · 1 skipped"; the plural follows the sets.
    return tr("%1 sets · %2 skipped", nullptr, plural(sets)).arg(sets).arg(skips);
}

QString ExerciseBarRow::accessibleLabel(const ExerciseFigures& figures)
{
    // One pass: a name the user typed may itself hold "%2".
    return tr("%1: %2 reps, %3", nullptr, plural(figures.count))
        .arg(figures.exercise.name, QString::number(figures.count), detailText(figures.sets, figures.skips));
}

void ExerciseBarRow::display(const ExerciseFigures& figures, qint64 maxReps, const QColor& colour)
{
    name_->setText(figures.exercise.name);
    bar_->setCount(figures.count, maxReps, colour);
    count_->setText(QString::number(figures.count));
    detail_->setText(detailText(figures.sets, figures.skips));
    updateAccessibleName(this, accessibleLabel(figures));
}

const QList<QColor>& ExerciseCard::barColours()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<QColor> colours = {palette::lime, palette::amber, palette::sky, palette::violet};
    return colours;
}

ExerciseCard::ExerciseCard(QWidget* parent) : Card(false, parent)
{
    setObjectName(QStringLiteral("byExercise"));
    addWidget(cardTitle(tr("By exercise")));
    addWidget(makeWrappingText(tr("Today's reps for each exercise, with sets done and skipped."), systemFont(12.5),
                               palette::muted));
    auto* rows = new QWidget;
    rowsLayout_ = vstack(14, rows);
    rowsLayout_->setContentsMargins(0, 4, 0, 0);
    rows->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(rows);
}

void ExerciseCard::setWide(bool wide)
{
    wide_ = wide;
    for (ExerciseBarRow* row : std::as_const(rows_))
        row->setWide(wide);
}

qint64 ExerciseCard::maxReps(const QList<ExerciseFigures>& exercises)
{
    // Starting at 1 covers an empty list and a day with no reps, and keeps the bars from dividing
    // by 0.
    qint64 largest = 1;
    for (const ExerciseFigures& figures : exercises)
        largest = std::max(largest, figures.count);
    return largest;
}

void ExerciseCard::display(const QList<ExerciseFigures>& exercises)
{
    while (rows_.size() > exercises.size()) {
        ExerciseBarRow* row = rows_.takeLast();
        rowsLayout_->removeWidget(row);
        // deleteLater() acts only when control is back in the event loop, so the row is hidden now
        // rather than left showing without a place in the layout.
        row->hide();
        row->deleteLater();
    }
    while (rows_.size() < exercises.size()) {
        auto* row = new ExerciseBarRow;
        // setWide() reaches only the rows that exist when it is called, so a new one takes the
        // stored flag.
        row->setWide(wide_);
        rowsLayout_->addWidget(row);
        rows_.append(row);
    }
    const qint64 largest = maxReps(exercises);
    const QList<QColor>& colours = barColours();
    // Starts from the minimum on each call, so the column can shrink again once a long detail is
    // gone. Text widths of 95 and 134 give 134 for all rows.
    int detail = ExerciseBarRow::DETAIL_WIDTH;
    for (qsizetype i = 0; i < exercises.size(); ++i) {
        // The colours repeat by position: the fifth row has index 4, and 4 % 4 is 0, the first
        // colour again.
        rows_.at(i)->display(exercises.at(i), largest, colours.at(i % colours.size()));
        detail = std::max(detail, rows_.at(i)->detailTextWidth());
    }
    // A second pass, because the widest detail is known only after the last row has its text.
    for (ExerciseBarRow* row : std::as_const(rows_))
        row->setDetailWidth(detail);
}

}  // namespace tarvolin
