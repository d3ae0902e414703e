// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The week strip: the last seven days against the goal, today last and highlighted, with the
// goal streak in the header. A day without a record shows the dimmed glyph and an em dash.

#include "views/controls/card.h"
#include "views/stats/day_cell.h"

#include <QColor>
#include <QList>

#include <optional>

class QHBoxLayout;
class QLabel;

namespace tarvolin {

class GlyphMark;

// One day of the strip, read as one element: "Mon: 85 percent of goal", "Today: no record".
class DayColumn : public QWidget {
    Q_OBJECT
public:
    static constexpr int TODAY_INSET = 4;

    explicit DayColumn(const DayCell& cell, QWidget* parent = nullptr);

    // The day's percentage of its goal, absent without a record, in its band colour. A rest day
    // (a day off whose goal the streak passes over) without a record says so, dimmed.
    void setPercent(std::optional<qint64> percent, const QColor& colour, bool rest = false);
    static QString percentText(std::optional<qint64> percent);
    static QString accessibleLabel(const DayCell& cell, std::optional<qint64> percent, bool rest = false);

    const DayCell& cell() const { return cell_; }
    QLabel* value() const { return value_; }
    QLabel* label() const { return label_; }
    qreal glyphOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DayCell cell_;
    GlyphMark* glyph_;
    QLabel* value_;
    QLabel* label_;
};

// One day's figures for the strip.
struct WeekDay {
    DayCell cell;
    std::optional<qint64> percent;
    QColor colour;
    bool rest = false;
};

class WeekCard : public Card {
    Q_OBJECT
public:
    explicit WeekCard(QWidget* parent = nullptr);

    // The columns follow the days' keys: new keys (after midnight) bring new columns.
    void display(const QList<WeekDay>& days, const QString& streak);
    const QList<DayColumn*>& columns() const { return columns_; }
    QLabel* streak() const { return streak_; }

    // Asks for no more width than it needs: beside the hero the two share the row equally, or
    // the strip gives way when half the row is too little for the hero.
    QSize sizeHint() const override;

private:
    void rebuildColumns(const QList<WeekDay>& days);

    QLabel* streak_;
    QHBoxLayout* strip_;
    QList<DayColumn*> columns_;
};

}  // namespace tarvolin
