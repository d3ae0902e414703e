// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Thin helpers over Qt's layouts for the shapes the screens are written in: stacks, a flexible
// spacer, layers, grids of flexible or adaptive columns, the vertical scroll area, the width
// reader for the wide/narrow choice, and opacity. Sizes are logical pixels.

#include <QLayout>
#include <QObject>
#include <QWidget>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;
class QWidget;

namespace tarvolin {

// A stack with no padding of its own; set on `parent` when one is given.
QVBoxLayout* vstack(int spacing, QWidget* parent = nullptr);
QHBoxLayout* hstack(int spacing, QWidget* parent = nullptr);
// A plain widget laid out by `layout`, for nesting a stack where a widget is wanted.
QWidget* wrap(QLayout* layout, QWidget* parent = nullptr);
// Adds `child` the way a leading-aligned stack places it: a child that expands horizontally
// fills the width, any other keeps its preferred width at the leading edge.
void addLeading(QBoxLayout* stack, QWidget* child, int stretch = 0);
Qt::Alignment leadingAlignment(const QWidget* child);
// A flexible gap taking the free length along the stack, at least `minLength`.
void addSpacer(QBoxLayout* stack, int minLength = 0);

// Layers: children stacked one over the other in one cell, each with its own alignment.
QGridLayout* layers(QWidget* parent = nullptr);
void addLayer(QGridLayout* layers, QWidget* child, Qt::Alignment alignment = Qt::AlignCenter);

// A grid of `columns` equal flexible columns (at least `minColumnWidth`, no maximum).
// addToGrid fills it row by row.
QGridLayout* columnGrid(int columns, int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent = nullptr);
void addToGrid(QGridLayout* grid, QWidget* child, Qt::Alignment alignment = {});

// As many columns as fit at `minColumnWidth`, or at the widest item's preferred width where that
// is more (and the width holds it), sharing the width equally; rows as tall as their
// tallest item. Items keep their preferred width (up to the column's) at the cell's leading
// edge, or fill the column when they expand horizontally. Its minimum and preferred sizes are
// one row; the height at a given width comes from heightForWidth.
class AdaptiveGridLayout : public QLayout {
public:
    AdaptiveGridLayout(int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent = nullptr);
    ~AdaptiveGridLayout() override;

    int columnsForWidth(int width) const;

    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int minColumnWidth_;
    int columnSpacing_;
    int rowSpacing_;
};

// Two parts side by side while both fit whole, the second under the first when not: a text
// whose information matters (the status, what a log entry says) moves to a line of its own
// rather than be cut short. Side by side, the leading part takes what the trailing one leaves
// (down to its minimum width: a wrapping text wraps); on two lines, each takes the whole width,
// the trailing part at `trailingAlignment`. Parts with a height for their width get it.
class SpillRowLayout : public QLayout {
public:
    // When the trailing part goes under: once the leading one would be narrower than its least
    // width (a text that can wrap), or than its preferred width (a field that shows an example).
    enum class Spill { BelowLeast, BelowPreferred };

    SpillRowLayout(int spacing, int lineSpacing, Qt::Alignment trailingAlignment, Spill spill = Spill::BelowLeast,
                   QWidget* parent = nullptr);
    ~SpillRowLayout() override;

    // Whether the parts stand on two lines at `width`.
    bool spillsAt(int width) const;

    // The first item added leads, the second trails.
    void addItem(QLayoutItem* item) override;
    int count() const override { return int(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
    int lineSpacing_;
    Qt::Alignment trailingAlignment_;
    Spill spill_;
};

// A vertical scroll area around `content`, frameless and see-through, indicators as needed.
// The content takes the area's whole width; the indicator lies over its right edge.
QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent = nullptr);
// The indicator a verticalScrollArea() shows while its content is taller than it.
QScrollBar* scrollIndicator(const QScrollArea* area);
inline constexpr const char* SCROLL_INDICATOR = "scrollIndicator";

// Reads the width offered to `watched` whenever it is laid out, and tells when it crosses
// `wideFrom` (wide is width >= wideFrom).
class WidthReader : public QObject {
    Q_OBJECT
public:
    WidthReader(QWidget* watched, int wideFrom);
    int width() const { return width_; }
    bool isWide() const { return width_ >= wideFrom_; }
    // Moves the threshold (a longer language's wide layout needs more); tells if that crosses it.
    void setWideFrom(int wideFrom);

signals:
    void widthChanged(int width);
    void wideChanged(bool wide);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* watched_;
    int wideFrom_;
    int width_;
};

// One child, centred, at most maximumColumnWidth() wide (the whole width by default) and as tall
// as the space given. The layout's margins pad it; its height for a width is the child's at the
// width the child would get.
class BoundedColumnLayout : public QLayout {
public:
    explicit BoundedColumnLayout(QWidget* parent = nullptr);
    ~BoundedColumnLayout() override;

    void setMaximumColumnWidth(int width);
    int maximumColumnWidth() const { return maxWidth_; }

    // Holds one child: a second replaces the first, which is deleted with its item.
    void addItem(QLayoutItem* item) override;
    int count() const override { return item_ ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int columnWidth(int width) const;

    QLayoutItem* item_ = nullptr;
    int maxWidth_ = QWIDGETSIZE_MAX;
};

// Puts `widgets` into `stack` from position `first` on, in that order, moving only those out of
// place; later items of the stack stay after them. Each is also raised in turn, so the order in
// which they are drawn and read out by assistive tools is the order shown. True when anything
// moved.
bool placeInStack(QBoxLayout* stack, int first, const QList<QWidget*>& widgets);
// Raises the widgets in turn: screen readers read a parent's children in this order.
void readInOrder(const QList<QWidget*>& widgets);
// Every child of `container` read in the order its layout shows them, so that what moved within
// it is not read after what stands below it.
void readInLayoutOrder(QWidget* container);

// Chains the keyboard focus of every visible control under `root` in reading order: the order of
// the layouts, top to bottom and leading to trailing, rather than the order they were created.
void chainTabOrder(QWidget* root);

// Draws `widget` and its children at `opacity`; 1 removes the effect.
void setOpacity(QWidget* widget, qreal opacity);
qreal opacity(const QWidget* widget);

}  // namespace tarvolin
