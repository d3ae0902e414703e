// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The mascot of the hero: the application's glyph, upright in ink while things go well; after a
// skipped break it turns muted, tilts back 14 degrees and drops 10 points, with a spring either
// way. Tilted and dropped it reaches past its 96-point frame, so the panel that holds it draws it
// through paintBuddy. Decoration only: hidden from accessibility, with a tooltip for the pointer.

#include <QColor>
#include <QIcon>
#include <QWidget>

#include <optional>

class QPainter;

namespace tarvolin {

class Buddy : public QWidget {
    Q_OBJECT
public:
    static constexpr int SIZE = 96;
    static constexpr qreal DROOP_DEGREES = -14;
    static constexpr qreal DROOP_DROP = 10;

    explicit Buddy(QWidget* parent = nullptr);

    // Springs to the new pose, or takes it at once when not `animated`, as on the first call.
    void setDrooping(bool drooping, bool animated = true);
    bool isDrooping() const { return drooping_.value_or(false); }
    // 0 upright, 1 drooped; in between (and a little past either end) while springing.
    qreal pose() const { return pose_; }
    QColor colour() const;

    // The glyph in its pose, on a painter over the parent widget.
    void paintBuddy(QPainter& painter) const;

private:
    void setPose(qreal pose);
    QRect reach() const;

    std::optional<bool> drooping_;
    qreal pose_ = 0;
    QIcon glyph_;  // in colour()
};

}  // namespace tarvolin
