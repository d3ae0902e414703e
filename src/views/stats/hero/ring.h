// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The ring of today's progress: a track, and a clockwise arc from the top that closes at 100 %,
// around the percentage, which is never capped. The stroke is centred on the circle, so it
// reaches past the ring's 128-point frame; the panel that holds the ring draws track and arc
// through paintRing, and the frame is what the layout sees.

#include <QWidget>

class QLabel;
class QPainter;

namespace tarvolin {

class ProgressRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int FRAME = 128;
    static constexpr qreal STROKE = 12;

    explicit ProgressRing(QWidget* parent = nullptr);

    void setPercent(qint64 percent);
    // The share of the circle the arc covers: 0 up to 0 %, the whole circle from 100 % on.
    static qreal arcFraction(qint64 percent);
    qreal arcFraction() const { return arcFraction(percent_); }
    QString centreText() const;
    static QString accessibleLabel(qint64 percent);

    // Track and arc at the ring's place, on a painter over the parent widget.
    void paintRing(QPainter& painter) const;

private:
    qint64 percent_ = 0;
    QLabel* value_;
};

}  // namespace tarvolin
