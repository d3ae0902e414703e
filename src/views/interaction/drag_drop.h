// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drag and drop of plain text between rows: a DragSource makes a widget offer a text when the
// pointer drags it (the whole widget is the handle); a DropTarget makes a widget accept drops of
// plain text and report entering, hovering and dropping. Other kinds of data are refused.
// `dropped` is called from the event loop after the drop, when the drag has finished, so it
// may rebuild the rows, source included; it is not called if the target is gone by then.

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class QPixmap;
class QWidget;

namespace tarvolin {

// What a drag of `widget` shows under the pointer: the widget on an opaque ground.
QPixmap dragImage(QWidget* widget);

class DragSource : public QObject {
    Q_OBJECT
public:
    // `start` is called when a drag begins and returns the text to offer; `finished` when the
    // drag is over, wherever it was dropped or abandoned.
    DragSource(QWidget* widget, std::function<QString()> start, std::function<void()> finished = {});

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void drag();

    QWidget* widget_;
    std::function<QString()> start_;
    std::function<void()> finished_;
    QPoint pressedAt_;
    bool pressed_ = false;
};

struct DropHandlers {
    std::function<void(const QString& text)> entered;
    std::function<void(const QString& text)> hovered;  // the target answers with a move
    std::function<void(const QString& text)> dropped;  // the drop is then accepted
    std::function<void()> exited;
};

class DropTarget : public QObject {
    Q_OBJECT
public:
    DropTarget(QWidget* widget, DropHandlers handlers);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QWidget* widget_;
    DropHandlers handlers_;
};

}  // namespace tarvolin
