// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The row under the rotation for adding an exercise of one's own: a name field, the reps for the
// new exercise between minus and plus, the Add button, and a line that says why adding is not
// possible (a full rotation, or a name already in it).

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;

namespace tarvolin {

class OutlineButton;
class RoundIconButton;
class Store;

class AddExerciseRow : public QWidget {
    Q_OBJECT
public:
    static constexpr qint64 INITIAL_REPS = 10;
    static constexpr qreal ADD_DIMMED = 0.45;

    explicit AddExerciseRow(const Store& store, QWidget* parent = nullptr);

    // The name as typed, and the reps for it.
    QString typed() const;
    qint64 newReps() const { return newReps_; }
    // Back to an empty name and the initial reps, after an exercise was added.
    void reset();

    // Whether the typed name can be added now.
    bool canAdd() const;
    // The message under the row: the full rotation first, then a duplicate name; empty for none.
    QString message() const;
    QColor messageColor() const;

    // Re-reads the store for the field, the button and the message.
    void refresh();

    QLineEdit* field() const { return field_; }
    OutlineButton* addButton() const { return add_; }
    QLabel* messageLabel() const { return message_; }

signals:
    // Add was pressed, or Return in the field: try to add the typed exercise.
    void submitted();

private:
    QWidget* repsStepper();
    void stepReps(qint64 by);
    void cutToLength();

    const Store& store_;
    qint64 newReps_ = INITIAL_REPS;
    QLineEdit* field_;
    QLabel* reps_;
    OutlineButton* add_;
    QLabel* message_;
};

}  // namespace tarvolin
