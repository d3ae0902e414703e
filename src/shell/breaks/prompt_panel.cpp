// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/breaks/prompt_panel.h"

#include "model/store.h"
#include "shell/platform/chime.h"
#include "shell/platform/window_placement.h"
#include "views/prompt_view.h"
#include "views/theme.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tarvolin {

namespace {

// The panel's window: frameless, above other windows, and moved by dragging its background
// (presses on the prompt's buttons never reach it).
//
// The panel's hairline, drawn over the view rather than under it: at 1.25 or 1.5 device pixels a
// point the view's own edge does not fall on a whole pixel and would paint over part of a line
// drawn beneath it. It is as many whole device pixels wide on every side.
class Outline : public QWidget {
public:
    explicit Outline(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hideFromAccessibility(this);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Device pixels a point, as the painter maps them: the screen's, or those of a picture
        // the panel is drawn into (whose painter reaches this widget through a redirection).
        const qreal dpr = painter.deviceTransform().m11();
        const int line = qMax(1, qRound(dpr));
        const int w = qRound(width() * dpr);
        const int h = qRound(height() * dpr);
        const QColor colour = controlOutline(palette::line2);
        // Whole device pixels given in points: the painter's own scale maps them back exactly.
        const auto fill = [&](int x, int y, int fw, int fh) {
            painter.fillRect(QRectF(x / dpr, y / dpr, fw / dpr, fh / dpr), colour);
        };
        fill(0, 0, w, line);
        fill(0, h - line, w, line);
        fill(0, 0, line, h);
        fill(w - line, 0, line, h);
    }
};

// An ordinary top-level window (Qt::Window), not a tool window or a dialog: Qt makes those
// transient for the application's other windows, and window managers act on that. KWin hides
// utility windows while another application is active, so the prompt vanished when the user
// clicked elsewhere; and a transient hands the focus to its application's main window when it
// closes, and groups with it in the window switcher. A normal window kept above the others stays
// in sight under KWin, Mutter, Xfwm and Openbox, and is a window of its own in the switcher.
class PanelWindow : public ViewHost {
public:
    // A frameless window has no border of the window manager's, nor (under KWin and Mutter) a
    // shadow: a hairline round the view keeps it apart from a window of the same colour behind
    // it, and where a compositor can show translucency, a soft shadow of its own lifts it.
    static constexpr int OUTLINE = 1;
    static constexpr int SHADOW = 14;

    PanelWindow(QWidget* view, bool shadow)
        : ViewHost(view, palette::card, nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
          margin_(OUTLINE + (shadow ? SHADOW : 0))
    {
        if (shadow) {
            setAttribute(Qt::WA_TranslucentBackground);
            setAutoFillBackground(false);
        }
        layout()->setContentsMargins(margin_, margin_, margin_, margin_);
    }

    // The view's own size, with the outline (and the shadow) round it. The window's own layout
    // still holds the least size of what it showed before (a full round is taller than a single
    // set): measured anew, it lets the window shrink.
    //
    // Fixed at that size: tiling window managers (sway, i3) float a window that cannot be
    // resized, at its own size, where they would put any other into the layout and squeeze the
    // user's windows to make room for it.
    void fit()
    {
        const QSize size = fittingSize().grownBy(QMargins(margin_, margin_, margin_, margin_));
        layout()->invalidate();
        layout()->activate();
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ViewHost::paintEvent(event);
        QPainter painter(this);
        const int shadow = margin_ - OUTLINE;
        const QRectF card = QRectF(rect()).adjusted(shadow, shadow, -shadow, -shadow);
        if (shadow > 0) {
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            // Layers that fade outwards, a little lower than the card, as light from above.
            for (int i = shadow; i > 0; --i) {
                QColor dark(0, 0, 0, 320 * (shadow - i + 1) / (shadow * (shadow + 1)));
                painter.setBrush(dark);
                painter.drawRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), i, i);
            }
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(card, palette::card);
        }
    }

    void resizeEvent(QResizeEvent* event) override
    {
        ViewHost::resizeEvent(event);
        const int shadow = margin_ - OUTLINE;
        outline_->setGeometry(rect().adjusted(shadow, shadow, -shadow, -shadow));
        outline_->raise();
    }

    // Only an answer ends a break: a close from the window manager (Alt+F4, a pager) would hide
    // the prompt and leave the break pending, and a pending break stops the presence checks.
    // Quitting closes it like every window, and must not be refused.
    void closeEvent(QCloseEvent* event) override
    {
        if (event->spontaneous())
            event->ignore();
        else
            event->accept();
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return ViewHost::mousePressEvent(event);
        // The window manager moves it where it can; otherwise follow the pointer ourselves.
        const bool systemMove = windowHandle() && windowHandle()->startSystemMove();
        dragFrom_ = systemMove ? std::nullopt : std::optional<QPoint>(event->globalPosition().toPoint() - pos());
        event->accept();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (dragFrom_ && (event->buttons() & Qt::LeftButton))
            move(event->globalPosition().toPoint() - *dragFrom_);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        dragFrom_.reset();
        ViewHost::mouseReleaseEvent(event);
    }

private:
    std::optional<QPoint> dragFrom_;
    int margin_;
    QWidget* outline_ = new Outline(this);
};

}  // namespace

Pending pendingFor(const Store& store, double awayMs)
{
    const AppData& data = store.data();
    Pending pending{awayMs, data.next, store.reps(data.next), data.allInOne, {}, {}};
    if (pending.circuit) {
        const qint64 n = store.exercises().size();
        for (qint64 i = 0; i < n; ++i) {
            pending.circuitReps.append(store.reps(i));
            pending.circuitDone.append(true);
        }
    }
    return pending;
}

PromptPanel::PromptPanel(Store& store, Chime& chime, WindowFocus* focus, QObject* parent)
    : QObject(parent), store_(store), chime_(chime), focus_(focus)
{
    keyGuard_.setSingleShot(true);
    keyGuard_.setInterval(KEY_GUARD_MS);
    connect(&keyGuard_, &QTimer::timeout, this, &PromptPanel::endKeyGuard);
}

PromptPanel::~PromptPanel()
{
    delete panel_.data();
}

void PromptPanel::createPanel()
{
    QPointer<PromptPanel> self(this);
    view_ = new PromptView(
        store_,
        [self](qint64 reps) {
            if (self)
                self->finishPrompt(reps, false);
        },
        [self] {
            if (self)
                self->finishPrompt(0, true);
        });
    panel_ = new PanelWindow(view_, isComposited());
    //: The prompt window's title: what the window switcher and a screen reader announce.
    panel_->setWindowTitle(tr("Tarvolin — break"));
}

void PromptPanel::showPrompt(double awayMs)
{
    // Where the user was, unless that is the prompt itself (a new break while one is open).
    if (focus_) {
        const quintptr active = focus_->activeWindow();
        if (!(panel_ && panel_->isVisible() && active == panel_->winId()))
            returnTo_ = active;
    }
    store_.setPending(pendingFor(store_, awayMs));
    if (!panel_)
        createPanel();
    chime_.play();
    // After this turn of the event loop, once the view has redrawn for the new break.
    QTimer::singleShot(0, this, [this] { placeAndRaise(); });
}

void PromptPanel::placeAndRaise()
{
    if (!panel_)
        return;
    // A hidden view skips redraws; draw the new break and lay it out before measuring it.
    view_->refresh();
    static_cast<PanelWindow*>(panel_.data())->fit();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), panel_->size());
        frame.moveCenter(screen->availableGeometry().center());
        panel_->move(frame.topLeft());
    }
    showOnAllDesktops(panel_);
    readAsDialog(panel_, spokenForm(PromptView::headline(view_->shown())));
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    view_->focusAnswer();
    startKeyGuard();
}

// The keys reach the prompt's widgets as shortcuts (Return is Done's) before they reach its
// window: the guard watches the application's events, only while it stands.
void PromptPanel::startKeyGuard()
{
    if (!isGuardingKeys())
        QCoreApplication::instance()->installEventFilter(this);
    keyGuard_.start();
}

void PromptPanel::endKeyGuard()
{
    if (isGuardingKeys())
        return;
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PromptPanel::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!panel_ || !((widget && widget->window() == panel_) || watched == panel_->windowHandle()))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // Taken: no shortcut runs, and the key comes on as a KeyPress, which is kept here.
        key->accept();
        return true;
    }
    if (type == QEvent::KeyPress) {
        // A key held since before the prompt came up repeats here: it keeps the guard up until
        // it is let go.
        keysHeld_.insert(key->key());
        return true;
    }
    if (key->isAutoRepeat() || !keysHeld_.remove(key->key()))
        return false;
    QTimer::singleShot(0, this, &PromptPanel::endKeyGuard);
    return true;
}

void PromptPanel::finishPrompt(qint64 reps, bool skip)
{
    if (store_.pending() && store_.pending()->circuit)
        store_.resolveCircuit(skip);
    else
        store_.resolve(reps);
    giveFocusBack();
}

void PromptPanel::giveFocusBack()
{
    if (!panel_)
        return;
    // Only when the prompt has the keyboard: a prompt answered from elsewhere (a screen reader,
    // a click after the user moved on) leaves the focus where the user put it.
    const bool hadFocus = focus_ && panel_->isVisible() && focus_->activeWindow() == panel_->winId();
    panel_->hide();
    keyGuard_.stop();
    keysHeld_.clear();
    endKeyGuard();
    if (hadFocus && returnTo_ && returnTo_ != panel_->winId())
        focus_->activate(returnTo_);
    returnTo_ = 0;
}

}  // namespace tarvolin
