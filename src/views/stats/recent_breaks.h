// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Today's last ten breaks as dots, oldest on the left: lime when done, a rose ring when skipped;
// the line "No breaks yet today." before the first. And the legend that names the two dots.
// In a hero squeezed by the narrowest window the dots take a second line rather than be cut off.

#include "model/records.h"

#include <QList>
#include <QWidget>

class QLabel;
class QPainter;

namespace tarvolin {

// One dot in an 11 x 11 frame, drawn at `scale` about its centre.
void paintBreakDot(QPainter& painter, const QRectF& frame, bool done, qreal scale = 1.0);

// The row of dots, read as one element.
class BreakDots : public QWidget {
    Q_OBJECT
public:
    static constexpr int DOT = 11;
    static constexpr int SPACING = 7;

    explicit BreakDots(QWidget* parent = nullptr);
    void setPattern(const QList<bool>& done);
    const QList<bool>& pattern() const { return done_; }
    static QString accessibleLabel(const QList<bool>& done);

    // Dots on one line of `width`, at least one.
    static int perLine(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<bool> done_;
};

class RecentBreaks : public QWidget {
    Q_OBJECT
public:
    static constexpr qsizetype SHOWN = 10;

    explicit RecentBreaks(QWidget* parent = nullptr);
    // Today's breaks, oldest first; only the last SHOWN are drawn.
    void setBreaks(const QList<BreakEvent>& breaks);
    BreakDots* dots() const { return dots_; }
    QLabel* emptyText() const { return empty_; }

private:
    QLabel* empty_;
    BreakDots* dots_;
};

// "done" and "skipped", each after its dot at three quarters of the size.
QWidget* makeBreakLegend(QWidget* parent = nullptr);

}  // namespace tarvolin
