// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One-line texts for a width that may be short of them: FitLabel shrinks to fit, down to a
// minimum scale, and is cut short with an ellipsis beyond that; ElidedLabel is cut short at once.
// (LineText, in line_text.h, keeps every word and goes onto more lines.)

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace tarvolin {

class FitLabel : public QWidget {
    Q_OBJECT
public:
    FitLabel(const QString& text, const QFont& font, const QColor& color, qreal minimumScale,
             QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return text_; }
    void setColor(const QColor& color);
    void setAlignment(Qt::Alignment alignment);
    // The scale the text is drawn at in the current width.
    qreal scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qreal fullWidth() const;

    QString text_;
    QColor color_;
    qreal minimumScale_;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// A label on one line that ends in an ellipsis when its width is short of the text. Its text
// stays whole: it is the accessible name, and the tooltip while the text is cut short.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    bool isElided() const;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tarvolin
