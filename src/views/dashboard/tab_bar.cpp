// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/dashboard/tab_bar.h"

#include "views/theme.h"

#include <QBoxLayout>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tarvolin {

namespace {

// Paints two tabs inside an outlined capsule and reports clicks without acting on them. A click
// leaves a TabButton, passes through the lambda in the TabBar constructor and goes out as
// clicked() with that button's value. Nothing here moves the highlight at that point: it moves
// when select() is called, which compares the value with both buttons.
constexpr qreal TAB_HEIGHT = 30;
constexpr qreal TAB_PADDING = 16;

}  // namespace

TabButton::TabButton(const QString& title, const QString& value, QWidget* parent) : PaintedButton(parent), value_(value)
{
    setText(title);
    setAccessibleName(tr("%1 tab").arg(title));
    setAccessibleRole(this, QAccessible::PageTab);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setSelected(false);
}

QFont TabButton::labelFont() const
{
    return systemFont(13, weight::SEMIBOLD);
}

void TabButton::setSelected(bool selected)
{
    selected_ = selected;
    setAccessibleSelected(this, selected);
    update();
}

// Rounded up so that a fractional label width is not cut: a label 36.4 wide gives 36.4 + 32 =
// 68.4, so 69 x 30. Under the Fixed policy this is the size the layout gives.
QSize TabButton::sizeHint() const
{
    const QSizeF label = labelSize(labelFont());
    return {int(std::ceil(label.width() + 2 * TAB_PADDING)), int(TAB_HEIGHT)};
}

void TabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected_)
        painter.fillPath(capsule(QRectF(rect())), palette::lime);
    paintLabel(painter, QRectF(rect()).adjusted(TAB_PADDING, 0, -TAB_PADDING, 0), labelFont(),
               selected_ ? palette::bg : palette::soft);
    paintFocus(painter, rect(), TAB_HEIGHT / 2);
}

TabBar::TabBar(QWidget* parent)
    : QWidget(parent),
      today_(new TabButton(tr("Today"), QString::fromLatin1(TODAY))),
      stats_(new TabButton(tr("Stats"), QString::fromLatin1(STATS)))
{
    QHBoxLayout* row = hstack(4, this);
    row->setContentsMargins(4, 4, 4, 4);
    row->addWidget(today_, 0, Qt::AlignVCenter);
    row->addWidget(stats_, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleRole(this, QAccessible::PageTabList);
    for (TabButton* tab : {today_, stats_})
        connect(tab, &QAbstractButton::clicked, this, [this, tab] { emit clicked(tab->value()); });
}

// A value that matches neither button leaves both unselected, whereas button() answers such a
// value with the Today tab.
void TabBar::select(const QString& value)
{
    today_->setSelected(value == today_->value());
    stats_->setSelected(value == stats_->value());
}

TabButton* TabBar::button(const QString& value) const
{
    return value == stats_->value() ? stats_ : today_;
}

void TabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1-wide pen is centred on the path, so half a pixel of inset keeps the outer half of the
    // stroke inside the widget.
    const QPainterPath shape = capsule(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.setPen(QPen(controlOutline(palette::line), 1));
    painter.setBrush(palette::card);
    painter.drawPath(shape);
}

}  // namespace tarvolin
