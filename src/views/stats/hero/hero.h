// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The hero panel of the Stats tab: the ring, the verdict, today's reps against the goal, the
// last ten breaks with their legend, and in the wide layout the buddy. A Card with 24 points of
// padding, its content centred in its height; it draws the ring's stroke and the buddy itself,
// as both reach past their frames.

#include "model/records.h"
#include "views/controls/card.h"

#include <QList>
#include <QWidget>

class QLabel;

namespace tarvolin {

class Buddy;
class ProgressRing;
class RecentBreaks;

// What the hero shows, read from the store on each refresh.
struct HeroFigures {
    qint64 percent = 0;
    QString headline;
    qint64 total = 0;
    qint64 goal = 0;
    QList<BreakEvent> breaks;
    bool drooping = false;
};

class HeroPanel : public Card {
    Q_OBJECT
public:
    explicit HeroPanel(QWidget* parent = nullptr);

    void setWide(bool wide);
    // `animated` false puts the buddy straight into its pose.
    void display(const HeroFigures& figures, bool animated = true);
    static QString repsText(qint64 total, qint64 goal);

    // Asks only for the width that keeps the dots on one line, its texts wrapping: beside the
    // week card (which asks for its minimum) the two share the row equally whenever half the
    // row holds that much.
    QSize sizeHint() const override;

    ProgressRing* ring() const { return ring_; }
    QLabel* headline() const { return headline_; }
    QLabel* reps() const { return reps_; }
    RecentBreaks* recentBreaks() const { return recent_; }
    Buddy* buddy() const { return buddy_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildTexts();

    ProgressRing* ring_;
    QWidget* texts_ = nullptr;
    QLabel* headline_ = nullptr;
    QLabel* reps_ = nullptr;
    RecentBreaks* recent_ = nullptr;
    Buddy* buddy_;
};

}  // namespace tarvolin
