#pragma once
// A one-line text that shrinks to fit its width, down to a minimum scale, and is cut short with
// an ellipsis beyond that.

#include <QColor>
#include <QFont>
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

}  // namespace tarvolin
