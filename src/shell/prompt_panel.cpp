#include "shell/prompt_panel.h"

#include "model/store.h"
#include "shell/platform/chime.h"
#include "shell/platform/window_placement.h"
#include "views/prompt_view.h"
#include "views/theme.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tarvolin {

namespace {

// The panel's window: frameless, above other windows, and moved by dragging its background
// (presses on the prompt's buttons never reach it).
class PanelWindow : public ViewHost {
public:
    PanelWindow(QWidget* view)
        : ViewHost(view, palette::card, nullptr,
                   Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
    }

protected:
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
        dragFrom_ = systemMove ? std::nullopt
                               : std::optional<QPoint>(event->globalPosition().toPoint() - pos());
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
};

} // namespace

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

PromptPanel::PromptPanel(Store& store, Chime& chime, QObject* parent)
    : QObject(parent), store_(store), chime_(chime)
{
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
    panel_ = new PanelWindow(view_);
    panel_->setWindowTitle(QStringLiteral("Tarvolin"));
}

void PromptPanel::showPrompt(double awayMs)
{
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
    panel_->fitToView();
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), panel_->size());
        frame.moveCenter(screen->availableGeometry().center());
        panel_->move(frame.topLeft());
    }
    showOnAllDesktops(panel_);
    readAsDialog(panel_, PromptView::headline(view_->shown()));
    panel_->show();
    panel_->raise();
    panel_->activateWindow();
    view_->focusAnswer();
}

void PromptPanel::finishPrompt(qint64 reps, bool skip)
{
    if (store_.pending() && store_.pending()->circuit)
        store_.resolveCircuit(skip);
    else
        store_.resolve(reps);
    if (panel_)
        panel_->hide();
}

} // namespace tarvolin
