// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/exercise_editor.h"

#include "model/store.h"
#include "views/editor/add_exercise_row.h"
#include "views/editor/exercise_row.h"
#include "views/editor/removed_section.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QLabel>

namespace tarvolin {

namespace {

// Rows glide to their new places: quickly under a drag, a little slower after an add or removal.
constexpr qreal REORDER_SECONDS = 0.15;
constexpr qreal CHANGE_SECONDS = 0.2;

QWidget* headerRow()
{
    auto* header = new QWidget;
    // In a narrow window the caption takes more lines, evenly filled, and the hint keeps to one;
    // where even that leaves no room, the hint goes under the caption.
    auto* caption = new LineText(QString(), sectionFont(), palette::muted);
    setCaptionText(caption, ExerciseEditor::tr("Exercises · order & reps per break"));
    caption->setBalanced(true);
    QLabel* hint = makeText(ExerciseEditor::tr("Drag to reorder"), systemFont(12), palette::muted);
    auto* row = new SpillRowLayout(8, 4, Qt::AlignRight, SpillRowLayout::Spill::BelowLeast, header);
    row->setContentsMargins(0, 4, 0, 0);
    row->addWidget(caption);
    row->addWidget(hint);
    return header;
}

}  // namespace

ExerciseEditor::ExerciseEditor(Store& store, Binding<std::optional<QString>> dragging, QWidget* parent)
    : QWidget(parent),
      store_(store),
      dragging_(std::move(dragging)),
      rowsStack_(vstack(10)),
      rows_([this](const QString& id) { return new ExerciseRow(store_, id, dragging_, this); },
            [this](const QList<ExerciseRow*>& rows) { placeRows(rows); }),
      addRow_(new AddExerciseRow(store)),
      removed_(new RemovedSection(store))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* stack = vstack(10, this);
    stack->addWidget(headerRow());
    stack->addLayout(rowsStack_);
    auto* addBox = new QWidget;
    QVBoxLayout* addPadding = vstack(0, addBox);
    addPadding->setContentsMargins(0, 2, 0, 0);
    addPadding->addWidget(addRow_);
    stack->addWidget(addBox);
    stack->addWidget(removed_);
    connect(addRow_, &AddExerciseRow::submitted, this, &ExerciseEditor::submitNewExercise);
    refresh();
}

void ExerciseEditor::submitNewExercise()
{
    // Return submits whatever the button shows; the store has the last word.
    if (store_.addExercise(addRow_->typed(), addRow_->newReps()))
        addRow_->reset();
}

void ExerciseEditor::placeRows(const QList<ExerciseRow*>& rows)
{
    QList<QWidget*> widgets(rows.begin(), rows.end());
    QList<int> before;
    for (QWidget* row : widgets)
        before.append(row->isVisible() ? row->y() : -1);
    if (!placeInStack(rowsStack_, 0, widgets) || !isVisible())
        return;
    // Lay the rows out now, so each can glide from where it was.
    layout()->activate();
    const AnimationSpec spec = AnimationSpec::easeInOut(dragging_.get() ? REORDER_SECONDS : CHANGE_SECONDS);
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* row = widgets.at(i);
        if (before.at(i) >= 0)
            slideInto(
                row, before.at(i), [this, row] { return restingY(row); }, spec);
    }
}

// Where the rows stack puts `row`: the rows above it, 10 apart, from the stack's top.
int ExerciseEditor::restingY(const QWidget* row) const
{
    int y = rowsStack_->geometry().y();
    for (const ExerciseRow* above : rows_.rows()) {
        if (above == row)
            return y;
        y += above->height() + rowsStack_->spacing();
    }
    return row->y();
}

bool ExerciseEditor::refresh()
{
    const QList<Exercise> rotation = store_.exercises();
    QStringList ids;
    for (const Exercise& exercise : rotation)
        ids.append(exercise.id);
    bool changed = rows_.sync(ids);

    const std::optional<QString> dragged = dragging_.get();
    ExerciseRowState state;
    state.rotationSize = rotation.size();
    state.pending = store_.pending().has_value();
    for (qsizetype position = 0; position < rotation.size(); ++position) {
        const Exercise& exercise = rotation.at(position);
        state.reps = store_.reps(position);
        state.position = position;
        state.dragged = dragged == exercise.id;
        rows_.row(exercise.id)->refresh(exercise, state);
    }
    addRow_->refresh();
    changed = removed_->refresh() || changed;
    return changed;
}

}  // namespace tarvolin
