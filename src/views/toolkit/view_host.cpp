// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/toolkit/view_host.h"

#include "model/store.h"

#include <QEvent>
#include <QLayout>
#include <QVBoxLayout>

namespace tarvolin {

namespace {

// Runs a screen's refresh once per turn of the event loop however many changes the turn brought
// (a presence tick sets idle, now and away one after another), and not at all while the screen
// is hidden: it catches up when shown.
class Refresher : public QObject {
public:
    Refresher(QWidget* view, std::function<void()> refresh) : QObject(view), view_(view), refresh_(std::move(refresh))
    {
        view->installEventFilter(this);
    }

    void changed()
    {
        stale_ = true;
        if (scheduled_ || !view_->isVisible())
            return;
        scheduled_ = true;
        QMetaObject::invokeMethod(this, &Refresher::runScheduled, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == view_ && event->type() == QEvent::Show && stale_)
            run();
        return QObject::eventFilter(object, event);
    }

private:
    void runScheduled()
    {
        scheduled_ = false;
        if (stale_ && view_->isVisible())
            run();
    }
    void run()
    {
        stale_ = false;
        refresh_();
    }

    QWidget* view_;
    std::function<void()> refresh_;
    bool stale_ = false;
    bool scheduled_ = false;
};

}  // namespace

QSize fittingSize(const QWidget* view)
{
    // A hidden window ignores its children's layout requests, so what its layouts remember may
    // predate the last change: forget it all before measuring.
    const_cast<QWidget*>(view)->ensurePolished();  // fonts and margins as they will be drawn
    for (QWidget* child : view->findChildren<QWidget*>())
        child->updateGeometry();  // drops the size its layout item remembers
    for (QLayout* nested : view->findChildren<QLayout*>())
        nested->invalidate();
    if (QLayout* layout = view->layout()) {
        layout->invalidate();
        layout->activate();
    }
    QSize size = view->sizeHint().expandedTo(view->minimumSizeHint()).expandedTo(view->minimumSize());
    size = size.boundedTo(view->maximumSize());
    if (view->hasHeightForWidth())
        size.setHeight(qBound(view->minimumHeight(), view->heightForWidth(size.width()), view->maximumHeight()));
    return size;
}

ViewHost::ViewHost(QWidget* view, const QColor& background, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), view_(view)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, background);
    setPalette(pal);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
}

QSize ViewHost::fittingSize() const
{
    return tarvolin::fittingSize(view_);
}

void ViewHost::fitToView()
{
    resize(fittingSize());
}

void refreshOnChange(QWidget* view, Store& store, std::function<void()> refresh)
{
    auto* refresher = new Refresher(view, std::move(refresh));
    QObject::connect(&store, &Store::changed, refresher, &Refresher::changed);
}

}  // namespace tarvolin
