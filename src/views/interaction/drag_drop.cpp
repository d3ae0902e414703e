// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/interaction/drag_drop.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace tarvolin {

QPixmap dragImage(QWidget* widget)
{
    // Without a compositor a translucent drag window shows black where it is clear: draw the
    // widget over the colour it stands on, with no alpha channel at all.
    const qreal ratio = widget->devicePixelRatioF();
    QPixmap image(widget->size() * ratio);
    image.setDevicePixelRatio(ratio);
    QWidget* under = widget->parentWidget() ? widget->parentWidget() : widget;
    image.fill(under->palette().color(under->backgroundRole()));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

DragSource::DragSource(QWidget* widget, std::function<QString()> start, std::function<void()> finished)
    : QObject(widget), widget_(widget), start_(std::move(start)), finished_(std::move(finished))
{
    widget->installEventFilter(this);
}

bool DragSource::eventFilter(QObject* object, QEvent* event)
{
    if (object != widget_)
        return QObject::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            pressed_ = true;
            pressedAt_ = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (pressed_ && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            pressed_ = false;
            drag();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: pressed_ = false; break;
    default: break;
    }
    return QObject::eventFilter(object, event);
}

void DragSource::drag()
{
    const QString text = start_ ? start_() : QString();
    auto* mime = new QMimeData;
    mime->setText(text);
    auto* drag = new QDrag(widget_);
    drag->setMimeData(mime);
    drag->setPixmap(dragImage(widget_));
    drag->setHotSpot(pressedAt_);
    const QPointer<DragSource> self(this);
    drag->exec(Qt::MoveAction);
    if (self && finished_)
        finished_();
}

DropTarget::DropTarget(QWidget* widget, DropHandlers handlers)
    : QObject(widget), widget_(widget), handlers_(std::move(handlers))
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

bool DropTarget::eventFilter(QObject* object, QEvent* event)
{
    if (object != widget_)
        return QObject::eventFilter(object, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasText()) {
            drop->ignore();
            return true;
        }
        const QString text = drop->mimeData()->text();
        if (event->type() == QEvent::DragEnter && handlers_.entered)
            handlers_.entered(text);
        else if (event->type() == QEvent::DragMove && handlers_.hovered)
            handlers_.hovered(text);
        else if (event->type() == QEvent::Drop && handlers_.dropped)
            // On xcb the drop is delivered inside the source's QDrag::exec; a handler that
            // rebuilds the rows would delete the source under it, so it runs afterwards.
            QMetaObject::invokeMethod(
                this, [dropped = handlers_.dropped, text] { dropped(text); }, Qt::QueuedConnection);
        // Rows are moved, not copied; text from elsewhere that cannot be moved is still taken.
        if (drop->possibleActions() & Qt::MoveAction) {
            drop->setDropAction(Qt::MoveAction);
            drop->accept();
        } else {
            drop->acceptProposedAction();
        }
        return true;
    }
    case QEvent::DragLeave:
        if (handlers_.exited)
            handlers_.exited();
        event->accept();
        return true;
    default: return QObject::eventFilter(object, event);
    }
}

}  // namespace tarvolin
