// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The four number tiles of the Stats tab: reps, breaks, skips and time away. Side by side in the
// wide layout, two by two in the narrow one. A value too wide for its tile shrinks to 0.6 of its
// size before it is cut short.

#include <QList>
#include <QWidget>

#include "views/controls/card.h"

class QLabel;

namespace tarvolin {

class FitLabel;

class StatTile : public Card {
    Q_OBJECT
public:
    static constexpr qreal MIN_SCALE = 0.6;

    explicit StatTile(const QString& title, QWidget* parent = nullptr);
    void setValue(const QString& value);
    FitLabel* value() const { return value_; }
    QLabel* title() const { return title_; }

private:
    FitLabel* value_;
    QLabel* title_;
};

class TileSet : public QWidget {
    Q_OBJECT
public:
    explicit TileSet(QWidget* parent = nullptr);

    void setWide(bool wide);
    void display(qint64 total, qint64 breaks, qint64 skips, double awaySeconds);
    // The time away as a duration, and "0 min" before any.
    static QString awayText(double seconds);
    const QList<StatTile*>& tiles() const { return tiles_; }

private:
    QList<StatTile*> tiles_;
};

}  // namespace tarvolin
