// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/editor/add_exercise_row.h"

#include "model/store.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace tarvolin {

namespace {

QLineEdit* exampleField()
{
    QLineEdit* field = plainField(systemFont(14));
    field->setPlaceholderText(AddExerciseRow::tr("Add your own, e.g. Dumbbell rows"));
    // Named as a field is, and described by the example it shows.
    field->setAccessibleName(AddExerciseRow::tr("New exercise"));
    field->setAccessibleDescription(field->placeholderText());
    return field;
}

}  // namespace

AddExerciseRow::AddExerciseRow(const Store& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      field_(exampleField()),
      reps_(makeText(QString::number(INITIAL_REPS), roundedFont(14, weight::BOLD), palette::ink)),
      add_(new OutlineButton(tr("Add"), false, true)),
      // Wraps: the longer message would otherwise widen the narrowest window past its edge.
      message_(makeWrappingText(QString(), systemFont(12), palette::muted))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* controls = new QWidget;
    QHBoxLayout* box = hstack(8, controls);
    box->addWidget(repsStepper(), 0, Qt::AlignVCenter);
    box->addWidget(add_, 0, Qt::AlignVCenter);
    auto* row = new SpillRowLayout(8, 6, Qt::AlignRight, SpillRowLayout::Spill::BelowPreferred);
    row->addWidget(new FieldFrame(field_));
    row->addWidget(controls);

    QVBoxLayout* stack = vstack(6, this);
    stack->addLayout(row);
    stack->addWidget(message_);

    connect(field_, &QLineEdit::textChanged, this, &AddExerciseRow::cutToLength);
    connect(field_, &QLineEdit::returnPressed, this, &AddExerciseRow::submitted);
    connect(add_, &QAbstractButton::clicked, this, &AddExerciseRow::submitted);
    refresh();
}

QWidget* AddExerciseRow::repsStepper()
{
    auto* fewer = new RoundIconButton(QStringLiteral("minus"), 30);
    fewer->setAccessibleName(tr("Fewer reps for the new exercise"));
    connect(fewer, &QAbstractButton::clicked, this, [this] { stepReps(-1); });
    auto* more = new RoundIconButton(QStringLiteral("plus"), 30);
    more->setAccessibleName(tr("More reps for the new exercise"));
    connect(more, &QAbstractButton::clicked, this, [this] { stepReps(+1); });
    reps_->setAlignment(Qt::AlignCenter);
    reps_->setMinimumWidth(28);
    reps_->setToolTip(tr("Reps per break"));

    auto* stepper = new QWidget;
    QHBoxLayout* box = hstack(4, stepper);
    box->addWidget(fewer, 0, Qt::AlignVCenter);
    box->addWidget(reps_, 0, Qt::AlignVCenter);
    box->addWidget(more, 0, Qt::AlignVCenter);
    return stepper;
}

void AddExerciseRow::stepReps(qint64 by)
{
    newReps_ = std::clamp(newReps_ + by, MIN_REPS, MAX_REPS);
    reps_->setText(QString::number(newReps_));
}

// Typing or pasting past the longest name keeps its first characters, counted as the store
// counts them.
void AddExerciseRow::cutToLength()
{
    const QString text = field_->text();
    const QString cut = leftGraphemes(text, MAX_EXERCISE_NAME);
    if (cut != text)
        field_->setText(cut);
    else
        refresh();
}

QString AddExerciseRow::typed() const
{
    return field_->text();
}

void AddExerciseRow::reset()
{
    field_->clear();
    newReps_ = INITIAL_REPS;
    reps_->setText(QString::number(newReps_));
}

bool AddExerciseRow::canAdd() const
{
    const QString name = typed().trimmed();
    return !name.isEmpty() && !store_.hasExerciseNamed(name) && store_.canAddExercise() && !store_.pending();
}

QString AddExerciseRow::message() const
{
    if (!store_.canAddExercise())
        return tr("That's the maximum of %1. Remove one to add another.").arg(MAX_EXERCISES);
    if (store_.hasExerciseNamed(typed()))
        return tr("%1 is already in your list.").arg(typed().trimmed());
    return QString();
}

QColor AddExerciseRow::messageColor() const
{
    return store_.canAddExercise() ? palette::amber : palette::muted;
}

void AddExerciseRow::refresh()
{
    const bool open = store_.canAddExercise();
    const bool possible = canAdd();
    const QString text = message();
    if (message_->text() != text)
        message_->setText(text);
    setTextColor(message_, messageColor());
    message_->setVisible(!text.isEmpty());
    // A field disabled under the keyboard would pass the focus on to the reps stepper, where
    // typing on and Return would change the next exercise's reps: it goes to the message that
    // says why instead, which also has it read out.
    if (!open && field_->hasFocus())
        message_->setFocus(Qt::OtherFocusReason);
    field_->setEnabled(open);
    setOpacity(field_->parentWidget(), open ? 1.0 : ADD_DIMMED);
    add_->setEnabled(possible);
    setOpacity(add_, possible ? 1.0 : ADD_DIMMED);
}

}  // namespace tarvolin
