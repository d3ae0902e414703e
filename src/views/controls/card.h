// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Card: the panel every group of content sits in. A leading-aligned stack, 14 apart, padded 20,
// on a rounded rectangle (radius 20) filled with `card` and outlined with `line`. It takes all
// the width offered; with fill it also takes all the height, otherwise it is as tall as its
// content. Either way the content starts at the top-leading corner.

#include <QWidget>

class QLabel;
class QLayout;
class QVBoxLayout;

namespace tarvolin {

// A card's title ("Settings"): 16, bold, rounded, `ink`, and a heading for a screen reader, which
// moves from heading to heading. `wraps`: onto more lines where a longer language needs them.
QLabel* cardTitle(const QString& text, bool wraps = false);

class Card : public QWidget {
    Q_OBJECT
public:
    explicit Card(bool fill, QWidget* parent = nullptr);

    bool fill() const { return fill_; }
    void setFill(bool fill);

    // Children keep their preferred width at the leading edge unless they expand horizontally
    // (then they span the card). A child with a stretch takes the extra height of a filled card.
    void addWidget(QWidget* widget, int stretch = 0);
    void addWidget(QWidget* widget, int stretch, Qt::Alignment alignment);
    void addLayout(QLayout* layout, int stretch = 0);
    // A flexible gap that takes the extra height of a filled card.
    void addStretch(int stretch = 1);
    QVBoxLayout* contentLayout() const { return layout_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int insertionIndex() const;

    QVBoxLayout* layout_;
    bool fill_;
};

}  // namespace tarvolin
