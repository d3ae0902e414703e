// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/layout.h"

#include "views/theme/style.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <utility>

namespace tarvolin {

namespace {

// Builds the layouts, scroll area and ordering helpers that screens are put together from. The
// free functions return ordinary Qt objects with margins zeroed, while the layout classes own
// their items and work out positions themselves. AdaptiveGridLayout and SpillRowLayout each run
// measuring and placing through one arrange() pass, so the height promised by heightForWidth() is
// the height setGeometry() then uses. WidthReader and the overlay scroll bar follow another
// widget's size through an event filter on its Resize events. The functions at the end walk
// finished layouts to set stacking and Tab order, so they have to run after the widgets are in
// place.
constexpr const char* GRID_COLUMNS = "tarvolinGridColumns";

// Given a parent, the constructor installs the layout on it, so the parent must not have a layout
// yet. Without one, the caller has to nest the layout or hand it to wrap(). The margins are set
// explicitly because Qt would otherwise take them from the style.
template <typename Stack>
Stack* stack(int spacing, QWidget* parent)
{
    auto* layout = parent ? new Stack(parent) : new Stack;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

QVBoxLayout* vstack(int spacing, QWidget* parent)
{
    return stack<QVBoxLayout>(spacing, parent);
}

QHBoxLayout* hstack(int spacing, QWidget* parent)
{
    return stack<QHBoxLayout>(spacing, parent);
}

// setLayout() passes the layout to the new widget and makes that widget the parent of what is
// already laid out in it. The layout must not belong to another widget.
QWidget* wrap(QLayout* layout, QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setLayout(layout);
    return widget;
}

// An empty alignment means "fill the cell"; AlignLeft means "keep the preferred width". The
// child's policy and layout are read at the moment of the call, so give a container its layout
// before adding it: one filled afterwards keeps the alignment chosen while it was empty.
Qt::Alignment leadingAlignment(const QWidget* child)
{
    // Qt gives an aligned item its preferred width, so only non-expanding children get one.
    // A container expands when its layout does and its policy lets it grow, as in QWidgetItem.
    const QSizePolicy policy = child->sizePolicy();
    bool expands = policy.expandingDirections() & Qt::Horizontal;
    // A plain container has the Preferred policy, which may grow but does not ask to. With an
    // expanding line edit in its layout it should still fill the row, so the layout is asked as
    // well. A Fixed container lacks GrowFlag and stays leading whatever it holds.
    if (!expands && child->layout() && (policy.horizontalPolicy() & QSizePolicy::GrowFlag))
        expands = child->layout()->expandingDirections() & Qt::Horizontal;
    return expands ? Qt::Alignment() : Qt::Alignment(Qt::AlignLeft);
}

void addLeading(QBoxLayout* stack, QWidget* child, int stretch)
{
    stack->addWidget(child, stretch, leadingAlignment(child));
}

// The spacer expands along the stack and has length 0 across it, so it never makes the stack
// thicker. The direction is read once, here: a stack turned later keeps a spacer made for its old
// direction.
void addSpacer(QBoxLayout* stack, int minLength)
{
    const bool horizontal =
        stack->direction() == QBoxLayout::LeftToRight || stack->direction() == QBoxLayout::RightToLeft;
    if (horizontal)
        stack->addSpacerItem(new QSpacerItem(minLength, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    else
        stack->addSpacerItem(new QSpacerItem(0, minLength, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QGridLayout* layers(QWidget* parent)
{
    auto* grid = parent ? new QGridLayout(parent) : new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

// Everything goes into cell (0, 0), which Qt sizes for the largest child. An empty alignment makes
// a layer fill the cell, any other places it at its preferred size.
void addLayer(QGridLayout* layers, QWidget* child, Qt::Alignment alignment)
{
    layers->addWidget(child, 0, 0, alignment);
    // Later layers are drawn over earlier ones.
    child->raise();
}

// Starts from layers() for a grid without margins, then replaces its zero spacing. Equal stretch
// factors share the spare width evenly among the columns.
QGridLayout* columnGrid(int columns, int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent)
{
    QGridLayout* grid = layers(parent);
    grid->setHorizontalSpacing(columnSpacing);
    grid->setVerticalSpacing(rowSpacing);
    // The count travels with the grid as a dynamic property, as QGridLayout has no field for a
    // wanted column count and addToGrid() gets nothing but the grid.
    grid->setProperty(GRID_COLUMNS, columns);
    for (int column = 0; column < columns; ++column) {
        grid->setColumnStretch(column, 1);
        grid->setColumnMinimumWidth(column, minColumnWidth);
    }
    return grid;
}

// The next cell follows from how many items the grid already holds: with 3 columns, the fifth
// child has index 4 and goes to row 1, column 1. This holds only while the grid is filled through
// this function and nothing is taken out; after a removal the count would point at an occupied
// cell.
void addToGrid(QGridLayout* grid, QWidget* child, Qt::Alignment alignment)
{
    // A grid without the property reads as 0; the lower bound turns that into a single column and
    // keeps the divisions below from dividing by zero.
    const int columns = qMax(1, grid->property(GRID_COLUMNS).toInt());
    const int index = grid->count();
    grid->addWidget(child, index / columns, index % columns, alignment);
}

// The column width is kept at 1 or more, as it is the base of the divisor in columnsForWidth().
AdaptiveGridLayout::AdaptiveGridLayout(int minColumnWidth, int columnSpacing, int rowSpacing, QWidget* parent)
    : QLayout(parent), minColumnWidth_(qMax(1, minColumnWidth)), columnSpacing_(columnSpacing), rowSpacing_(rowSpacing)
{
    setContentsMargins(0, 0, 0, 0);
}

// A layout owns its items, and takeAt() returns null once the list is empty, which ends the loop.
AdaptiveGridLayout::~AdaptiveGridLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

// `width` is the room inside the margins. Hidden items count for nothing, so the number of columns
// can change when an item is shown or hidden.
int AdaptiveGridLayout::columnsForWidth(int width) const
{
    // Wide enough for the widest item whole, where the width holds it: fewer columns rather than
    // a name cut short beside free room.
    int least = minColumnWidth_;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty())
            least = qMax(least, item->sizeHint().width());
    }
    // An item wider than the whole room must not push the count to 0: at width 300 with a widest
    // item of 420, `least` becomes 300 and one column results.
    least = qMax(1, qMin(least, width));
    // n columns need n widths but only n - 1 gaps, so one gap is added to the room before
    // dividing. With width 500, least 160 and spacing 12, 512 / 172 gives 2 columns.
    return qMax(1, (width + columnSpacing_) / (least + columnSpacing_));
}

void AdaptiveGridLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* AdaptiveGridLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

// Ownership passes to the caller. Qt walks layouts by index until it gets null, so an index out of
// range must return null.
QLayoutItem* AdaptiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int AdaptiveGridLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// The height depends on the width, so the sizes below claim one row and heightForWidth gives
// the rest; claiming the one-column height would make boxes and scroll areas hold it that tall.
QSize AdaptiveGridLayout::sizeHint() const
{
    // All items side by side, each in a column of its preferred width.
    int columnWidth = minColumnWidth_;
    int columns = 0;
    for (QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        columnWidth = qMax(columnWidth, item->sizeHint().width());
        ++columns;
    }
    const QMargins m = contentsMargins();
    // Chosen so that heightForWidth() finds exactly one row. Three items with a widest of 120 and
    // spacing 10 ask for 380, and columnsForWidth() gets (380 + 10) / (120 + 10) = 3 back.
    const int width = qMax(1, columns) * columnWidth + qMax(0, columns - 1) * columnSpacing_ + m.left() + m.right();
    return QSize(width, heightForWidth(width));
}

// Large enough for any one item at its minimum, the widest and the tallest taken separately. The
// further rows a narrow width needs are left to heightForWidth().
QSize AdaptiveGridLayout::minimumSize() const
{
    QSize size;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    }
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void AdaptiveGridLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Measures the rows and, when `apply` is set, also places the items. Returns the full height with
// margins, counted from the top of the area, so the position of `rect` does not affect it. Change
// sizes only here, or the measured and the placed heights drift apart.
int AdaptiveGridLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int columns = columnsForWidth(area.width());
    // Integer division leaves a few pixels unused at the trailing edge: 500 wide with 3 columns
    // and spacing 10 gives 480 / 3 = 160, while 502 wide gives 160 too.
    const int columnWidth = qMax(0, (area.width() - (columns - 1) * columnSpacing_) / columns);
    // Hidden items are dropped before cells are handed out, so the rest close up instead of
    // leaving a hole.
    QList<QLayoutItem*> visible;
    for (QLayoutItem* item : items_) {
        if (!item->isEmpty())
            visible.append(item);
    }
    int y = area.y();
    for (int first = 0; first < visible.size(); first += columns) {
        const int last = qMin(int(visible.size()), first + columns);
        int rowHeight = 0;
        QList<QSize> sizes;
        for (int i = first; i < last; ++i) {
            QLayoutItem* item = visible.at(i);
            int w = item->expandingDirections() & Qt::Horizontal ? columnWidth
                                                                 : qMin(columnWidth, item->sizeHint().width());
            // Never wider than the column, even for an item that asks more: it would run into the
            // next column's item.
            w = qMin(qMax(item->minimumSize().width(), w), qMin(columnWidth, item->maximumSize().width()));
            // The height is asked for at the final width, since a wrapping text grows taller as it
            // narrows.
            const int h = item->hasHeightForWidth() ? item->heightForWidth(w) : item->sizeHint().height();
            sizes.append(QSize(w, h));
            rowHeight = qMax(rowHeight, h);
        }
        // Placing waits for the whole row to be measured, though each item keeps its own height
        // and sits at the row's top rather than being stretched to the tallest.
        if (apply) {
            for (int i = first; i < last; ++i) {
                const int column = i - first;
                const int x = area.x() + column * (columnWidth + columnSpacing_);
                visible.at(i)->setGeometry(QRect(QPoint(x, y), sizes.at(column)));
            }
        }
        // The gap goes between rows only, so the last one adds none to the height.
        y += rowHeight + (last < visible.size() ? rowSpacing_ : 0);
    }
    const QMargins m = contentsMargins();
    return y - area.y() + m.top() + m.bottom();
}

namespace {

// The scroll bar laid over the content's right edge rather than beside it: the content keeps its
// width whether it scrolls or not, so nothing on it moves when the bar comes or goes. It follows
// the area's own bar, which stays hidden and keeps scrolling by wheel, keys and focus.
class OverlayScrollBar : public QScrollBar {
public:
    // Must agree with the width in the style sheet that verticalScrollArea() sets.
    static constexpr int WIDTH = 10;

    explicit OverlayScrollBar(QScrollArea* area) : QScrollBar(Qt::Vertical, area), area_(area)
    {
        setObjectName(QString::fromLatin1(SCROLL_INDICATOR));
        QScrollBar* inner = area->verticalScrollBar();
        // Qt keeps updating the inner bar's range although its policy hides it, so the range tells
        // whether there is anything to scroll: content 900 tall in a 600 tall viewport gives a
        // maximum of 300 and shows the indicator, content that fits gives 0 and hides it.
        connect(inner, &QScrollBar::rangeChanged, this, [this](int min, int max) {
            setRange(min, max);
            setVisible(max > min);
        });
        // The two bars drive each other, so dragging the indicator scrolls the content and the
        // wheel moves the indicator. It does not loop, as setValue() emits nothing when the value
        // is unchanged.
        connect(inner, &QScrollBar::valueChanged, this, &QScrollBar::setValue);
        connect(this, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
        area->installEventFilter(this);
        hide();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == area_ && event->type() == QEvent::Resize) {
            // No layout manages this bar, so it is pinned to the right edge by hand at each
            // resize, and raised so that the viewport does not cover it.
            setGeometry(area_->width() - WIDTH, 0, WIDTH, area_->height());
            setPageStep(area_->verticalScrollBar()->pageStep());
            raise();
        }
        return QScrollBar::eventFilter(watched, event);
    }

private:
    QScrollArea* area_;
};

}  // namespace

// The area takes ownership of `content`. The resizable flag makes the content follow the
// viewport's width, and with the area's own vertical bar off that width does not depend on whether
// the content scrolls.
QScrollArea* verticalScrollArea(QWidget* content, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    // Tab goes from control to control and the area follows the focus; the area itself is no
    // stop, as it has nothing to say or press.
    area->setFocusPolicy(Qt::NoFocus);
    // A slim indicator in the theme's colours rather than the style's grey bar with arrows.
    auto* indicator = new OverlayScrollBar(area);
    indicator->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 2px 2px 2px 0; }"
                       "QScrollBar::handle:vertical { background: %1; border-radius: 4px; min-height: 32px; }"
                       "QScrollBar::handle:vertical:hover { background: %2; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }")
            .arg(palette::line2.name(), palette::muted.name()));
    // The window's background shows through; the content paints only what it draws.
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget(), which turns this property on for the widget it is given.
    content->setAutoFillBackground(false);
    return area;
}

// Direct children only: the content may hold a scroll area of its own, whose indicator has the
// same name. Null when the area has no such indicator.
QScrollBar* scrollIndicator(const QScrollArea* area)
{
    return area->findChild<QScrollBar*>(QString::fromLatin1(SCROLL_INDICATOR), Qt::FindDirectChildrenOnly);
}

SpillRowLayout::SpillRowLayout(int spacing, int lineSpacing, Qt::Alignment trailingAlignment, Spill spill,
                               QWidget* parent)
    : QLayout(parent), lineSpacing_(lineSpacing), trailingAlignment_(trailingAlignment), spill_(spill)
{
    setSpacing(spacing);
    setContentsMargins(0, 0, 0, 0);
}

SpillRowLayout::~SpillRowLayout()
{
    qDeleteAll(items_);
}

void SpillRowLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

// value() returns null for any index out of range, which is what Qt's walk over the items relies
// on to stop.
QLayoutItem* SpillRowLayout::itemAt(int index) const
{
    return items_.value(index);
}

QLayoutItem* SpillRowLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size())
        return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

namespace {

// An item's height at `width`: its own for that width where it has one.
int heightAt(const QLayoutItem* item, int width)
{
    return item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
}

}  // namespace

// `width` is the layout's full width, margins included. With a leading minimum of 80, spacing 8
// and a trailing preferred width of 60, the parts need 148: they share a line at 148 and spill at
// 147. Under BelowPreferred the leading part's preferred width takes the place of the 80. A hidden
// or absent second part never spills.
bool SpillRowLayout::spillsAt(int width) const
{
    const QMargins m = contentsMargins();
    width -= m.left() + m.right();
    if (items_.size() < 2 || items_[1]->isEmpty())
        return false;
    const QLayoutItem* leading = items_[0];
    const int least = spill_ == Spill::BelowLeast ? leading->minimumSize().width() : leading->sizeHint().width();
    return least + spacing() + items_[1]->sizeHint().width() > width;
}

// Covers four cases: nothing to lay out, the leading part alone, both on one line, both on two.
// Each returns the height with margins, and `apply` decides whether geometry is set too.
int SpillRowLayout::arrange(const QRect& rect, bool apply) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.marginsRemoved(m);
    QLayoutItem* leading = items_.value(0);
    QLayoutItem* trailing = items_.size() > 1 && !items_[1]->isEmpty() ? items_[1] : nullptr;
    if (!leading)
        return m.top() + m.bottom();
    if (!trailing) {
        const int height = heightAt(leading, area.width());
        if (apply)
            leading->setGeometry(QRect(area.topLeft(), QSize(area.width(), height)));
        return height + m.top() + m.bottom();
    }
    // Takes the outer width, as spillsAt() subtracts the margins itself; passing area.width()
    // would subtract them twice.
    if (!spillsAt(rect.width())) {
        // Each at its own height, centred on the row.
        const int trailingWidth = trailing->sizeHint().width();
        const int leadingWidth = area.width() - spacing() - trailingWidth;
        const int leadingHeight = heightAt(leading, leadingWidth);
        const int trailingHeight = heightAt(trailing, trailingWidth);
        const int height = qMax(leadingHeight, trailingHeight);
        if (apply) {
            leading->setGeometry(
                QRect(area.left(), area.top() + (height - leadingHeight) / 2, leadingWidth, leadingHeight));
            // QRect::right() is left + width - 1, hence the + 1: in an area from 0 and 300 wide,
            // right() is 299 and a part 60 wide starts at 240, ending flush with the edge.
            trailing->setGeometry(QRect(area.right() + 1 - trailingWidth, area.top() + (height - trailingHeight) / 2,
                                        trailingWidth, trailingHeight));
        }
        return height + m.top() + m.bottom();
    }
    const int first = heightAt(leading, area.width());
    // A trailing part wider than the whole line is narrowed to it, and its height is then measured
    // at that width.
    const int trailingWidth = qMin(area.width(), trailing->sizeHint().width());
    const int second = heightAt(trailing, trailingWidth);
    if (apply) {
        leading->setGeometry(QRect(area.left(), area.top(), area.width(), first));
        const int left = trailingAlignment_ & Qt::AlignRight ? area.right() + 1 - trailingWidth : area.left();
        trailing->setGeometry(QRect(left, area.top() + first + lineSpacing_, trailingWidth, second));
    }
    return first + lineSpacing_ + second + m.top() + m.bottom();
}

int SpillRowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

// The preferred size is the one-line form, so a parent with enough room does not make the parts
// spill.
QSize SpillRowLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    int width = 0;
    int height = 0;
    for (const QLayoutItem* item : items_) {
        if (item->isEmpty())
            continue;
        width += (width > 0 ? spacing() : 0) + item->sizeHint().width();
        height = qMax(height, item->sizeHint().height());
    }
    return {width + m.left() + m.right(), height + m.top() + m.bottom()};
}

QSize SpillRowLayout::minimumSize() const
{
    // On two lines: as wide as the wider part's least.
    const QMargins m = contentsMargins();
    int width = 0;
    for (const QLayoutItem* item : items_) {
        if (!item->isEmpty())
            width = qMax(width, item->minimumSize().width());
    }
    // Parts with minimum widths of 80 and 60 give 80, where they cannot share a line, so the
    // height is that of both lines and the gap between them.
    return {width + m.left() + m.right(), heightForWidth(width + m.left() + m.right())};
}

void SpillRowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

// Being a child of `watched`, the reader goes when the widget does. The width at construction is
// stored without a signal, so whoever makes the reader takes the first choice from isWide() and
// the later ones from wideChanged().
WidthReader::WidthReader(QWidget* watched, int wideFrom)
    : QObject(watched), watched_(watched), wideFrom_(wideFrom), width_(watched->width())
{
    watched->installEventFilter(this);
}

// Compares the answer before and after the move, so a new threshold on the same side of the
// current width stays silent.
void WidthReader::setWideFrom(int wideFrom)
{
    const bool wasWide = isWide();
    wideFrom_ = wideFrom;
    if (wasWide != isWide())
        emit wideChanged(isWide());
}

bool WidthReader::eventFilter(QObject* object, QEvent* event)
{
    if (object == watched_ && event->type() == QEvent::Resize) {
        const int width = watched_->width();
        // A resize that changes only the height is ignored.
        if (width != width_) {
            const bool wasWide = isWide();
            // Stored before the signals go out, so that slots calling width() or isWide() see the
            // new state. With a threshold of 600, going from 590 to 610 emits widthChanged and
            // then wideChanged(true); going on to 640 emits widthChanged alone.
            width_ = width;
            emit widthChanged(width);
            if (wasWide != isWide())
                emit wideChanged(isWide());
        }
    }
    // The event is only observed: the base returns false, so the widget still receives it.
    return QObject::eventFilter(object, event);
}

BoundedColumnLayout::BoundedColumnLayout(QWidget* parent) : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

BoundedColumnLayout::~BoundedColumnLayout()
{
    delete item_;
}

void BoundedColumnLayout::setMaximumColumnWidth(int width)
{
    if (maxWidth_ == width)
        return;
    maxWidth_ = width;
    invalidate();
}

void BoundedColumnLayout::addItem(QLayoutItem* item)
{
    delete item_;
    item_ = item;
    invalidate();
}

QLayoutItem* BoundedColumnLayout::itemAt(int index) const
{
    return index == 0 ? item_ : nullptr;
}

QLayoutItem* BoundedColumnLayout::takeAt(int index)
{
    if (index != 0 || !item_)
        return nullptr;
    // Clears item_ as it hands the item over; otherwise the destructor would delete what the
    // caller now owns.
    QLayoutItem* item = std::exchange(item_, nullptr);
    invalidate();
    return item;
}

Qt::Orientations BoundedColumnLayout::expandingDirections() const
{
    return item_ ? item_->expandingDirections() : Qt::Orientations();
}

// Follows the child, so a parent layout asks for a height by width only when the child has one to
// give.
bool BoundedColumnLayout::hasHeightForWidth() const
{
    return item_ && item_->hasHeightForWidth();
}

// Turns an outer width into the child's. Shared by heightForWidth() and setGeometry(), so the
// child is measured at the width it gets. Margins wider than the space give 0, not a negative
// width.
int BoundedColumnLayout::columnWidth(int width) const
{
    const QMargins m = contentsMargins();
    return qMin(maxWidth_, qMax(0, width - m.left() - m.right()));
}

int BoundedColumnLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    const int inner = item_ ? item_->heightForWidth(columnWidth(width)) : 0;
    return inner + m.top() + m.bottom();
}

QSize BoundedColumnLayout::sizeHint() const
{
    const QMargins m = contentsMargins();
    QSize inner = item_ ? item_->sizeHint() : QSize();
    inner.setWidth(qMin(inner.width(), maxWidth_));
    return inner + QSize(m.left() + m.right(), m.top() + m.bottom());
}

QSize BoundedColumnLayout::minimumSize() const
{
    const QMargins m = contentsMargins();
    QSize inner = item_ ? item_->minimumSize() : QSize();
    // A height that follows the width comes from heightForWidth alone: a minimum height, the
    // height at the narrowest width, would hold a wide page that tall in a scroll area and leave
    // a gap under its content.
    if (item_ && item_->hasHeightForWidth())
        inner.setHeight(0);
    return inner + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void BoundedColumnLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    if (!item_)
        return;
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int width = columnWidth(rect.width());
    // Half of what the column leaves free goes on each side: in 1000 without margins, a maximum of
    // 720 puts the child at x = 140.
    item_->setGeometry(QRect(area.x() + (area.width() - width) / 2, area.y(), width, area.height()));
}

// Works front to back, so the positions before `at` are already settled. Turning A B C into C A B
// takes one move: C goes to the front, and A and B are then found in place. `first` must not lie
// beyond the end of the stack.
bool placeInStack(QBoxLayout* stack, int first, const QList<QWidget*>& widgets)
{
    bool moved = false;
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget* widget = widgets.at(i);
        const int at = first + i;
        QLayoutItem* item = stack->itemAt(at);
        if (item && item->widget() == widget)
            continue;
        const int was = stack->indexOf(widget);
        // Deletes only the layout item, not the widget, which gets a new item just below. Its
        // stretch is 0 from then on.
        if (was >= 0)
            delete stack->takeAt(was);
        stack->insertWidget(at, widget, 0, leadingAlignment(widget));
        moved = true;
    }
    // A move can change the order relative to the container's other children too, so all of those
    // in its layout are raised again. When nothing moved, the stacking is left alone.
    if (moved)
        readInLayoutOrder(stack->parentWidget());
    return moved;
}

// raise() puts a widget above its siblings, so after the loop the last in the list is on top.
void readInOrder(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets)
        widget->raise();
}

namespace {

// `container`'s own children in the order its layout (and the layouts in it) shows them.
void collectLaidOut(const QLayout* layout, const QWidget* container, QList<QWidget*>& found)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* child = item->widget()) {
            if (child->parentWidget() == container)
                found.append(child);
        } else if (const QLayout* nested = item->layout()) {
            // Widgets in a nested layout are still children of `container`, so they are collected
            // at the point where that layout stands.
            collectLaidOut(nested, container, found);
        }
    }
}

}  // namespace

void readInLayoutOrder(QWidget* container)
{
    if (!container || !container->layout())
        return;
    QList<QWidget*> order;
    collectLaidOut(container->layout(), container, order);
    readInOrder(order);
}

namespace {

// Declared ahead because the two functions call each other: a widget leads to its layout, and a
// layout to its widgets.
void collectFocusable(QWidget* widget, QWidget* root, QList<QWidget*>& found);

void collectFromLayout(QLayout* layout, QWidget* root, QList<QWidget*>& found)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (QWidget* child = item->widget())
            collectFocusable(child, root, found);
        else if (QLayout* nested = item->layout())
            collectFromLayout(nested, root, found);
    }
}

// Adds the widget itself before its contents, so a focusable container comes ahead of the controls
// in it. Child windows are left out, as each has a Tab chain of its own; `root` is exempt because
// it may itself be a window.
void collectFocusable(QWidget* widget, QWidget* root, QList<QWidget*>& found)
{
    // Hidden and disabled controls keep their place too: Tab passes over them until they return.
    if (widget != root && widget->isWindow())
        return;
    if (widget->focusPolicy() & Qt::TabFocus)
        found.append(widget);
    if (QLayout* layout = widget->layout()) {
        // Once a widget has a layout, only what the layout holds is visited: a child placed by
        // hand beside it is not chained.
        collectFromLayout(layout, root, found);
        return;
    }
    // Without a layout (a scroll area and its viewport), children in their stacking order.
    for (QObject* child : widget->children()) {
        if (child->isWidgetType())
            collectFocusable(static_cast<QWidget*>(child), root, found);
    }
}

}  // namespace

// Links neighbours from front to back: for a, b, c it sets a to b, then b to c. Each call moves
// its second widget behind the first, so the pairs must run in this order. Call it again after
// controls are added or moved.
void chainTabOrder(QWidget* root)
{
    QList<QWidget*> order;
    collectFocusable(root, root, order);
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
}

// Keeps one effect and changes its value, so repeated calls, as in a fade, do not make new ones. A
// widget holds a single graphics effect: one of another kind is replaced below 1, and left alone
// at 1 or above.
void setOpacity(QWidget* widget, qreal opacity)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (opacity >= 1.0) {
        // Setting null deletes the effect, so a fully opaque widget is drawn directly again
        // instead of through an offscreen image.
        if (effect)
            widget->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

qreal opacity(const QWidget* widget)
{
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    return effect ? effect->opacity() : 1.0;
}

}  // namespace tarvolin
