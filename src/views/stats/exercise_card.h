// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Today's reps for each exercise of the rotation, as bars against the largest count, with the
// sets done and skipped beside them in the wide layout (and always in the accessibility label).

#include "model/records.h"
#include "views/controls/card.h"

#include <QColor>
#include <QList>

class QLabel;
class QVBoxLayout;

namespace tarvolin {

// The bar: a track across the width, filled in proportion to the count. A count above 0 is never
// drawn narrower than a dot.
class ExerciseBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int HEIGHT = 8;
    static constexpr qreal MIN_FILL = 8;

    explicit ExerciseBar(QWidget* parent = nullptr);
    void setCount(qint64 count, qint64 maxReps, const QColor& colour);
    static qreal fillWidth(qint64 count, qint64 maxReps, qreal track);
    qreal fillWidth() const { return fillWidth(count_, maxReps_, width()); }
    QColor colour() const { return colour_; }

    QSize sizeHint() const override { return {HEIGHT, HEIGHT}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 count_ = 0;
    qint64 maxReps_ = 1;
    QColor colour_;
};

// One exercise's figures for today.
struct ExerciseFigures {
    Exercise exercise;
    qint64 count = 0;
    qint64 sets = 0;
    qint64 skips = 0;
};

// One bar row, read as one element: "Dips: 12 reps, 2 sets · 1 skipped".
class ExerciseBarRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int NAME_WIDTH = 90;
    static constexpr int COUNT_WIDTH = 36;
    static constexpr int DETAIL_WIDTH = 120;

    explicit ExerciseBarRow(QWidget* parent = nullptr);
    void setWide(bool wide);
    void display(const ExerciseFigures& figures, qint64 maxReps, const QColor& colour);
    // The detail's column: DETAIL_WIDTH, or as wide as the widest detail of the card needs (a
    // longer language), so that every row's column lines up and none is cut short.
    int detailTextWidth() const;
    void setDetailWidth(int width);
    static QString detailText(qint64 sets, qint64 skips);
    static QString accessibleLabel(const ExerciseFigures& figures);

    QLabel* name() const { return name_; }
    ExerciseBar* bar() const { return bar_; }
    QLabel* count() const { return count_; }
    QLabel* detail() const { return detail_; }

private:
    QLabel* name_;
    ExerciseBar* bar_;
    QLabel* count_;
    QLabel* detail_;
};

class ExerciseCard : public Card {
    Q_OBJECT
public:
    // Bar colours by position in the rotation, starting over after the fourth.
    static const QList<QColor>& barColours();

    explicit ExerciseCard(QWidget* parent = nullptr);
    void setWide(bool wide);
    // Rows follow the rotation by position: only a change of length adds or drops rows.
    void display(const QList<ExerciseFigures>& exercises);
    // The largest count, and at least 1.
    static qint64 maxReps(const QList<ExerciseFigures>& exercises);
    const QList<ExerciseBarRow*>& rows() const { return rows_; }

private:
    QVBoxLayout* rowsLayout_;
    QList<ExerciseBarRow*> rows_;
    bool wide_ = false;
};

}  // namespace tarvolin
