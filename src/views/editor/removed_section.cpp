// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/editor/removed_section.h"

#include "model/store.h"
#include "views/editor/add_exercise_row.h"
#include "views/theme.h"

#include <QBoxLayout>
#include <QLabel>

namespace tarvolin {

// KeyedRows gets two callbacks: one makes a chip for an id, the other fills the grid from a list
// of chips. No chip is named or enabled before refresh runs, so the owner must call it once after
// construction.
RemovedSection::RemovedSection(Store& store, QWidget* parent)
    : QWidget(parent),
      store_(store),
      grid_(new AdaptiveGridLayout(120, 6, 6)),
      chips_([this](const QString& id) { return makeChip(id); },
             [this](const QList<OutlineButton*>& chips) {
                 // Deleting a layout item leaves its widget alive, so the chips survive being
                 // taken out and are added again in list order.
                 while (QLayoutItem* item = grid_->takeAt(0))
                     delete item;
                 for (OutlineButton* chip : chips)
                     grid_->addWidget(chip);
                 readInLayoutOrder(this);
             })
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QVBoxLayout* stack = vstack(6, this);
    stack->addWidget(makeText(tr("Removed · click to add back"), systemFont(12), palette::muted));
    stack->addLayout(grid_);
}

OutlineButton* RemovedSection::makeChip(const QString& id)
{
    auto* chip = new OutlineButton(QString(), false, true, this);
    chip->setSymbol(QStringLiteral("plus"));
    // The click is bound to the id, not to a place in the grid, so it stays right when other chips
    // go.
    connect(chip, &QAbstractButton::clicked, this, [this, id] { store_.restoreExercise(id); });
    return chip;
}

bool RemovedSection::refresh()
{
    const QList<Exercise> removed = store_.removedExercises();
    QStringList ids;
    for (const Exercise& exercise : removed)
        ids.append(exercise.id);
    // This must come before the loop below, which uses the chip of each id without a null check.
    const bool changed = chips_.sync(ids);
    const bool restorable = store_.canAddExercise() && !store_.pending();
    for (const Exercise& exercise : removed) {
        OutlineButton* chip = chips_.row(exercise.id);
        chip->setText(exercise.name);
        chip->setEnabled(restorable);
        setOpacity(chip, restorable ? 1.0 : AddExerciseRow::ADD_DIMMED);
        updateToolTip(chip, tr("Add %1 back to the rotation").arg(exercise.name));
    }
    setVisible(!removed.isEmpty());
    return changed;
}

}  // namespace tarvolin
