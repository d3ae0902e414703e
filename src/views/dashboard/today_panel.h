// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Today panel: reps done against the goal in large type, a progress bar, what is left to do,
// one chip per exercise with today's reps (a click makes it next), the line that explains the
// rotation, and the button that logs a set by hand.

#include "views/controls/buttons.h"
#include "views/controls/card.h"
#include "views/toolkit/keyed_rows.h"

#include <functional>

class QGridLayout;
class QLabel;

namespace tarvolin {

class Store;

// "70 to go · ~8 breaks", or "Goal smashed 🎉" once the goal is reached.
QString progressSubtitle(const Store& store);
// How the rotation works, in full-round mode or exercise by exercise.
QString rotationText(const Store& store);

// A capsule track with a lime fill from the leading edge, never past the end.
class ProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBar(QWidget* parent = nullptr);
    // `fraction` is clamped to 0...1; `label` is what a screen reader says.
    void setProgress(qreal fraction, const QString& label);
    qreal fraction() const { return fraction_; }

    QSize sizeHint() const override { return {120, 12}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal fraction_ = 0;
};

// One exercise of the rotation with today's reps; the next one wears a lime outline and "Next".
class ExerciseChip : public PaintedButton {
    Q_OBJECT
public:
    explicit ExerciseChip(QWidget* parent = nullptr);
    void setFigures(const QString& name, qint64 reps, bool isNext);
    const QString& name() const { return name_; }
    QString repsText() const { return reps_; }
    bool isNext() const { return next_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // Whether the "Next" badge stands beside the name at this width; where both do not fit, it
    // goes to the reps' line, and the name wraps rather than be cut short.
    bool badgeBesideName(qreal contentWidth) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The name's room and its height at a content width.
    qreal nameRoom(qreal contentWidth) const;
    qreal nameHeight(qreal contentWidth) const;

    QString name_;
    QString reps_;
    bool next_ = false;
};

class TodayPanel : public Card {
    Q_OBJECT
public:
    TodayPanel(Store& store, std::function<void()> logNow, QWidget* parent = nullptr);
    // True when chips came, went or moved.
    bool refresh();

    ProgressBar* progressBar() const { return bar_; }
    ExerciseChip* chip(const QString& id) const { return chips_.row(id); }
    const QList<ExerciseChip*>& chips() const { return chips_.rows(); }

private:
    QWidget* numbersRow();
    QWidget* subtitleRow();
    ExerciseChip* makeChip(const QString& id);
    void placeChips(const QList<ExerciseChip*>& chips);

    Store& store_;
    QLabel* nextUp_;
    QLabel* total_;
    QLabel* goal_;
    QWidget* numbers_ = nullptr;  // read as one phrase: "35 of 150 reps"
    ProgressBar* bar_;
    QLabel* subtitle_;
    QLabel* breaks_;
    QGridLayout* grid_;
    KeyedRows<ExerciseChip> chips_;
    QLabel* rotation_;
};

}  // namespace tarvolin
