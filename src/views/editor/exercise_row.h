// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One exercise of the rotation in the editor: a drag handle, a reps stepper and a remove button,
// on a rounded tile that turns `line` while the row is being dragged. The whole row is the drag
// handle and the drop target; from the keyboard, Alt+Up and Alt+Down move it.

#include "model/records.h"
#include "views/controls/binding.h"

#include <QString>
#include <QWidget>

#include <optional>

namespace tarvolin {

class PlainButton;
class RoundIconButton;
class StepperRow;
class Store;

using DraggingBinding = Binding<std::optional<QString>>;

// The drop target of one row. Entering it with a row's drag moves the dragged exercise to this
// row's place at once, so the list rearranges under the pointer; the drop itself moves nothing.
struct ReorderDropDelegate {
    QString target;
    DraggingBinding dragging;
    Store& store;

    void dropEntered() const;
    void performDrop() const;
};

// What a row shows besides its exercise.
struct ExerciseRowState {
    qint64 reps = 0;
    qint64 position = 0;
    qint64 rotationSize = 0;
    bool pending = false;
    bool dragged = false;
};

class ExerciseRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qreal DIMMED = 0.35;

    ExerciseRow(Store& store, const QString& id, DraggingBinding dragging, QWidget* parent = nullptr);

    const QString& id() const { return id_; }
    void refresh(const Exercise& exercise, const ExerciseRowState& state);

    StepperRow* stepper() const { return stepper_; }
    RoundIconButton* removeButton() const { return remove_; }
    // Where the keyboard moves the row from (Alt+Up, Alt+Down), named "Move <name>".
    PlainButton* handle() const { return handle_; }
    bool isHighlighted() const { return highlighted_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addMoveKey(Store& store, Qt::Key key, int by);

    QString id_;
    StepperRow* stepper_;
    RoundIconButton* remove_;
    PlainButton* handle_;
    bool highlighted_ = false;
};

}  // namespace tarvolin
