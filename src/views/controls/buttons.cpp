// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/controls/buttons.h"

#include "views/interaction/accessibility.h"
#include "views/theme/style.h"
#include "views/theme/symbols.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QShortcutEvent>

#include <cmath>

namespace tarvolin {

namespace {

// A font sized in points reports a pixelSize() of -1, so the line height stands in for it and a
// symbol never gets a negative side.
qreal symbolSide(const QFont& font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
}

// The box is square except for this one symbol, which is a quarter wider: 20 x 25 at a 20-pixel
// font. labelSize() and paintLabel() both measure through here, so what is reserved is what is
// drawn.
qreal symbolWidth(const QString& name, const QFont& font)
{
    const qreal side = symbolSide(font);
    return name == QLatin1String("line.3.horizontal") ? side * 1.25 : side;
}

// Space between a symbol and the text after it.
qreal symbolGap(const QFont& font)
{
    // Rounded so that text starts a whole number of pixels after the symbol: a 14-pixel side gives
    // 5.6, hence 6.
    return std::round(symbolSide(font) * 0.4);
}

// Rounds up, since a width cut from 60.2 to 60 would leave too little room and paintLabel() would
// elide a label that should fit.
QSize ceilSize(qreal w, qreal h)
{
    return {int(std::ceil(w)), int(std::ceil(h))};
}

}  // namespace

// With Qt::TabFocus the button takes focus from the keyboard but not from a mouse click.
PaintedButton::PaintedButton(QWidget* parent) : QAbstractButton(parent)
{
    installAccessibility();
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::TabFocus);
}

// Hides the base setText(), which is not virtual: a call through a QAbstractButton pointer skips
// this one, and event() covers that case.
void PaintedButton::setText(const QString& text)
{
    if (text == this->text())
        return;
    // The base call derives a shortcut from an "&" in the text, so the clearing must come after
    // it. It also drops a shortcut set by hand, which therefore has to be set again after each
    // change of text.
    QAbstractButton::setText(text);
    setShortcut(QKeySequence());
}

// "Push &Pull" set through the base class would claim Alt+P. The first such key press is swallowed
// here without a click and the shortcut released. A shortcut that differs from the label's
// mnemonic still reaches the base class and clicks.
bool PaintedButton::event(QEvent* event)
{
    if (event->type() == QEvent::Shortcut && !text().isEmpty() &&
        static_cast<QShortcutEvent*>(event)->key() == QKeySequence::mnemonic(text())) {
        setShortcut(QKeySequence());  // and no longer hold the key
        return true;
    }
    return QAbstractButton::event(event);
}

void PaintedButton::setSymbol(const QString& name)
{
    if (symbol_ == name)
        return;
    symbol_ = name;
    // The size hint depends on the symbol, so the layout must ask again; the repaint is requested
    // separately because the new symbol may take the same size.
    updateGeometry();
    update();
}

// Widths add up and the taller part sets the height. With a 14-pixel font, a square symbol and 50
// of text make 14 + 6 + 50 = 70. The gap counts only when both parts exist, and an empty label is
// 0 x 0.
QSizeF PaintedButton::labelSize(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    qreal w = 0;
    qreal h = 0;
    if (!symbol_.isEmpty()) {
        w = symbolWidth(symbol_, font);
        h = symbolSide(font);
    }
    if (!text().isEmpty()) {
        if (w > 0)
            w += symbolGap(font);
        w += metrics.horizontalAdvance(text());
        h = qMax(h, metrics.height());
    }
    return {w, h};
}

// Centres the label: 70 wide in a rect of 200, it starts 65 in. When it is wider than the rect the
// offset stops at 0, the symbol keeps its full width and only the text is shortened.
void PaintedButton::paintLabel(QPainter& painter, const QRectF& rect, const QFont& font, const QColor& color) const
{
    const QSizeF size = labelSize(font);
    // A label wider than its room starts at the leading edge and its text ends in an ellipsis.
    qreal x = rect.x() + qMax(0.0, (rect.width() - size.width()) / 2);
    if (!symbol_.isEmpty()) {
        const qreal side = symbolSide(font);
        const qreal w = symbolWidth(symbol_, font);
        paintSymbol(painter, symbol_, QRectF(x, rect.center().y() - side / 2, w, side), color,
                    QFont::Weight(font.weight()));
        x += w + (text().isEmpty() ? 0 : symbolGap(font));
    }
    if (!text().isEmpty()) {
        painter.save();
        painter.setFont(font);
        painter.setPen(color);
        // Everything up to the rect's right edge, so a centred label has slack here and is not
        // elided.
        const qreal room = rect.right() - x;
        const QString shown = QFontMetricsF(font).elidedText(text(), Qt::ElideRight, room);
        // Without Qt::TextShowMnemonic in the flags an "&" is drawn as it is.
        painter.drawText(QRectF(x, rect.y(), room, rect.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        painter.restore();
    }
}

void PaintedButton::paintFocus(QPainter& painter, const QRectF& rect, qreal radius) const
{
    if (showsFocus(this))
        paintFocusRing(painter, rect, radius);
}

// Space is left to the base class. click() does nothing on a disabled button.
void PaintedButton::keyPressEvent(QKeyEvent* event)
{
    if (isPressKey(event)) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

// The size hints are computed from fonts, so the layout has to ask for them again.
void PaintedButton::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateGeometry();
    QAbstractButton::changeEvent(event);
}

FilledButton::FilledButton(const QString& text, qreal height, qreal fontSize, QWidget* parent)
    : PaintedButton(parent), height_(height), fontSize_(fontSize)
{
    setText(text);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont FilledButton::labelFont() const
{
    return systemFont(fontSize_, weight::BOLD);
}

// The 16 on each side must match the inset in paintEvent(), or the label is elided at its own
// preferred size. A label 60 wide gives 92 x 44 at the default height.
QSize FilledButton::sizeHint() const
{
    const QSizeF label = labelSize(labelFont());
    return ceilSize(label.width() + 2 * 16, qMax(height_, label.height()));
}

void FilledButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor fill = palette::lime;
    fill.setAlphaF(isDown() ? 0.8f : 1.0f);
    painter.setBrush(fill);
    painter.drawPath(smoothRoundedRect(rect(), 12));
    paintLabel(painter, QRectF(rect()).adjusted(16, 0, -16, 0), labelFont(), palette::bg);
    paintFocus(painter, rect(), 12);
}

OutlineButton::OutlineButton(const QString& text, bool fill, bool small, QWidget* parent)
    : PaintedButton(parent), fill_(fill), small_(small)
{
    setText(text);
    setSizePolicy(fill ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont OutlineButton::labelFont() const
{
    return systemFont(small_ ? 12.5 : 13.5, weight::MEDIUM);
}

// As in FilledButton, the 14 on each side pairs with the inset in paintEvent().
QSize OutlineButton::sizeHint() const
{
    const QSizeF label = labelSize(labelFont());
    return ceilSize(label.width() + 2 * 14, qMax(minimumButtonHeight(), label.height()));
}

void OutlineButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A 1-wide pen straddles its path, so the half-pixel inset keeps the whole stroke inside the
    // widget.
    const QPainterPath shape = smoothRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12);
    painter.setPen(QPen(controlOutline(palette::line2), 1));
    painter.setBrush(isDown() ? QBrush(palette::line) : QBrush(Qt::NoBrush));
    painter.drawPath(shape);
    paintLabel(painter, QRectF(rect()).adjusted(14, 0, -14, 0), labelFont(), palette::soft);
    paintFocus(painter, rect(), 12);
}

RoundIconButton::RoundIconButton(const QString& symbol, qreal size, QWidget* parent)
    : PaintedButton(parent), size_(size)
{
    setSymbol(symbol);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Needs size_, which the initialiser list has already set. At the default 38 the symbol is
    // 17.1 and the corner radius 11.4.
    setFixedSize(sizeHint());
}

QSize RoundIconButton::sizeHint() const
{
    return ceilSize(size_, size_);
}

void RoundIconButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Uses the exact size_, while the widget itself is rounded up to whole pixels.
    const QRectF frame(0, 0, size_, size_);
    painter.setPen(QPen(controlOutline(palette::line), 1));
    painter.setBrush(isDown() ? palette::line : palette::bg);
    painter.drawPath(smoothRoundedRect(frame.adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius()));
    QFont font = systemFont(labelSizeForButton(), weight::MEDIUM);
    // The symbol takes the exact size; the font's whole pixels are only for a text label.
    const qreal side = labelSizeForButton();
    if (text().isEmpty()) {
        paintSymbol(painter, symbol(), QRectF(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side),
                    palette::ink, weight::MEDIUM);
    } else {
        paintLabel(painter, frame, font, palette::ink);
    }
    paintFocus(painter, frame, cornerRadius());
}

PlainButton::PlainButton(const QString& text, const QFont& font, const QColor& color, QWidget* parent)
    : PaintedButton(parent), font_(font), color_(color)
{
    setText(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The caller owns the button when no parent is given.
PlainButton* PlainButton::symbolButton(const QString& symbol, qreal size, const QColor& color, QWidget* parent)
{
    auto* button = new PlainButton(QString(), systemFont(size), color, parent);
    button->setSymbol(symbol);
    return button;
}

void PlainButton::setLabelFont(const QFont& font)
{
    font_ = font;
    updateGeometry();
    update();
}

void PlainButton::setLabelColor(const QColor& color)
{
    if (color_ == color)
        return;
    color_ = color;
    update();
}

QSize PlainButton::sizeHint() const
{
    const QSizeF label = labelSize(font_);
    return ceilSize(label.width(), label.height());
}

void PlainButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The opacity applies to everything painted after it, the focus ring included.
    if (isDown())
        painter.setOpacity(0.7);
    paintLabel(painter, rect(), font_, color_);
    paintFocus(painter, rect(), 6);
}

// Enter on the numeric keypad carries KeypadModifier, so that one is masked out; Shift+Return
// still does not count.
bool isPressKey(const QKeyEvent* event)
{
    const auto key = event->key();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Call it once per button, and for one visible button per window: Qt treats equal live shortcuts
// as ambiguous and then does not emit activated(). The shortcuts are children of the button and go
// with it.
void makeDefaultButton(QAbstractButton* button)
{
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        // A shortcut of the button's window, live only while the button is visible and enabled.
        auto* shortcut = new QShortcut(QKeySequence(key), button);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, button, [button] {
            if (button->isVisible() && button->isEnabled())
                button->click();
        });
    }
}

}  // namespace tarvolin
