// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Where the user shapes the rotation, inside the dashboard's settings: the exercises in rotation
// order, each with its reps and a remove button, reordered by dragging; a row for adding one's
// own; and chips that bring removed exercises back. Every change goes straight to the store; the
// editor keeps only the name and reps being typed.

#include "views/controls/binding.h"
#include "views/toolkit/keyed_rows.h"

#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace tarvolin {

class AddExerciseRow;
class ExerciseRow;
class RemovedSection;
class Store;

class ExerciseEditor : public QWidget {
    Q_OBJECT
public:
    // `dragging`: the id of the exercise being dragged, owned by the dashboard.
    ExerciseEditor(Store& store, Binding<std::optional<QString>> dragging, QWidget* parent = nullptr);

    // Adds the typed exercise with its reps; the field and reps reset only when it was added.
    void submitNewExercise();
    // Redraws from the store; true when rows or chips came, went or moved.
    bool refresh();

    ExerciseRow* row(const QString& id) const { return rows_.row(id); }
    const QList<ExerciseRow*>& rows() const { return rows_.rows(); }
    AddExerciseRow* addRow() const { return addRow_; }
    RemovedSection* removedSection() const { return removed_; }

private:
    void placeRows(const QList<ExerciseRow*>& rows);
    int restingY(const QWidget* row) const;

    Store& store_;
    Binding<std::optional<QString>> dragging_;
    QVBoxLayout* rowsStack_;
    KeyedRows<ExerciseRow> rows_;
    AddExerciseRow* addRow_;
    RemovedSection* removed_;
};

}  // namespace tarvolin
