// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The button looks: FilledButton (the call to action), OutlineButton (secondary), RoundIconButton
// (a square symbol button) and PlainButton (the label alone). Each is a QAbstractButton whose
// label is a text, a symbol, or a symbol followed by a text; clicked() is the action. The whole
// frame is the hit area. None has a disabled look: callers dim a disabled button themselves.
// Labels are drawn as typed and an "&" in them is no Alt shortcut: they may be the user's words.

#include <QAbstractButton>
#include <QColor>
#include <QFont>

namespace tarvolin {

class PaintedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PaintedButton(QWidget* parent = nullptr);

    // Sets the label and lets go of the Alt key QAbstractButton would take from an "&" in it.
    void setText(const QString& text);

    // One of symbolNames(); empty for a text-only label.
    void setSymbol(const QString& name);
    QString symbol() const { return symbol_; }

protected:
    // The label's extent in `font`; a symbol is as tall as the font's pixel size.
    QSizeF labelSize(const QFont& font) const;
    void paintLabel(QPainter& painter, const QRectF& rect, const QFont& font, const QColor& color) const;
    // The focus ring over the button's shape, while it has keyboard focus.
    void paintFocus(QPainter& painter, const QRectF& rect, qreal radius) const;
    void changeEvent(QEvent* event) override;
    // Return and Enter press a focused button, as Space does.
    void keyPressEvent(QKeyEvent* event) override;
    // Ignores the mnemonic of a label set through QAbstractButton::setText.
    bool event(QEvent* event) override;

private:
    QString symbol_;
};

class FilledButton : public PaintedButton {
    Q_OBJECT
public:
    explicit FilledButton(const QString& text, qreal height = 44, qreal fontSize = 14, QWidget* parent = nullptr);
    qreal buttonHeight() const { return height_; }
    qreal fontSize() const { return fontSize_; }
    QFont labelFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal height_;
    qreal fontSize_;
};

class OutlineButton : public PaintedButton {
    Q_OBJECT
public:
    // fill: spans the width offered instead of hugging its label.
    OutlineButton(const QString& text, bool fill, bool small, QWidget* parent = nullptr);
    bool fill() const { return fill_; }
    bool small() const { return small_; }
    QFont labelFont() const;
    qreal minimumButtonHeight() const { return small_ ? 34 : 40; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool fill_;
    bool small_;
};

class RoundIconButton : public PaintedButton {
    Q_OBJECT
public:
    // `symbol` is the label; give the button an accessible name, it has no text.
    explicit RoundIconButton(const QString& symbol, qreal size = 38, QWidget* parent = nullptr);
    qreal buttonSize() const { return size_; }
    qreal labelSizeForButton() const { return 0.45 * size_; }
    qreal cornerRadius() const { return 0.3 * size_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal size_;
};

// The label alone, in a font and colour of the caller's choice; dimmed while pressed.
class PlainButton : public PaintedButton {
    Q_OBJECT
public:
    PlainButton(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
    // A symbol-only button, the symbol set at font size `size`.
    static PlainButton* symbolButton(const QString& symbol, qreal size, const QColor& color, QWidget* parent = nullptr);
    void setLabelFont(const QFont& font);
    void setLabelColor(const QColor& color);
    QColor labelColor() const { return color_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont font_;
    QColor color_;
};

// Return or Enter without modifiers: what presses a focused control besides Space.
bool isPressKey(const QKeyEvent* event);

// Return and Enter press `button` while its window is active and it is visible and enabled.
void makeDefaultButton(QAbstractButton* button);

}  // namespace tarvolin
