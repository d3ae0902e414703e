// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The content of the floating break prompt: one set of one exercise, or a full round of the
// whole rotation. It draws the store's pending break and writes every adjustment back into it;
// the answer goes to the two callbacks of whoever hosts it.

#include "model/records.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;

namespace tarvolin {

class FilledButton;
class PlainButton;
class RoundIconButton;
class Store;

class PromptView : public QWidget {
    Q_OBJECT
public:
    static constexpr int WIDTH = 400;
    static constexpr qint64 MIN_REPS = 1;
    static constexpr qint64 MAX_REPS = 200;

    PromptView(Store& store, std::function<void(qint64 reps)> onDone, std::function<void()> onSkip,
               QWidget* parent = nullptr);

    // The caption above the title, as read out (it is drawn in capitals): the time away, or
    // "Log a set" for a set logged by hand.
    static QString headline(const Pending& pending);
    // The pending break, or with none pending, a single set of the next exercise.
    Pending shown() const;

    // Adjustments of the pending break; each does nothing when no break is pending.
    void change(qint64 by);
    void swap();
    void toggleDone(qint64 position);
    void changeCircuit(qint64 position, qint64 by);

    void refresh();
    // The keyboard on the answer: a stray Space or Return on coming back logs the set as asked,
    // rather than changing the reps.
    void focusAnswer();

private:
    struct CircuitRow {
        QWidget* row;
        PlainButton* tick;
        QLabel* name;
        RoundIconButton* fewer;
        QLabel* reps;
        RoundIconButton* more;
    };

    QWidget* buildSingleBody();
    QWidget* buildCircuitBody();
    CircuitRow makeCircuitRow(qint64 position);
    void refreshSingle(const Pending& pending);
    void refreshCircuit(const Pending& pending);
    void rewrite(const std::function<void(Pending&)>& edit);

    Store& store_;
    std::function<void(qint64)> onDone_;
    std::function<void()> onSkip_;

    QWidget* singleBody_ = nullptr;
    QLabel* singleHeadline_ = nullptr;
    QLabel* singleName_ = nullptr;
    QLabel* subtitle_ = nullptr;
    QLabel* reps_ = nullptr;
    QLabel* repsUnit_ = nullptr;
    QList<QWidget*> singleSteppers_;
    FilledButton* singleDone_ = nullptr;

    QWidget* circuitBody_ = nullptr;
    QLabel* circuitHeadline_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    QList<CircuitRow> rows_;
    FilledButton* circuitDone_ = nullptr;
};

}  // namespace tarvolin
