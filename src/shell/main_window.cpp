// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/main_window.h"

#include "model/settings/user_settings.h"
#include "shell/platform/window_placement.h"
#include "views/dashboard.h"
#include "views/theme.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace tarvolin {

namespace {

// Moving or resizing sends a stream of events; the frame is written once it settles.
constexpr int FRAME_SAVE_DELAY_MS = 400;

}  // namespace

MainWindow::MainWindow(Store& store, Actions actions, QWidget* parent)
    : QWidget(parent), dashboard_(new DashboardView(store, std::move(actions))), commandMenu_(new QMenu(this))
{
    styleMenu(commandMenu_);
    setWindowTitle(QStringLiteral("Tarvolin"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, palette::bg);
    setPalette(pal);
    setAutoFillBackground(true);
    vstack(0, this)->addWidget(dashboard_);
    setMinimumSize(MINIMUM_SIZE);
    resize(CONTENT_SIZE);
    // The window manager's title bar stands above the window here, not over it.
    dashboard_->setTitleBarOverPage(false);
    addCommands();
    frameSave_.setSingleShot(true);
    frameSave_.setInterval(FRAME_SAVE_DELAY_MS);
    connect(&frameSave_, &QTimer::timeout, this, &MainWindow::saveFrame);
}

MainWindow::~MainWindow()
{
    if (frameSave_.isActive())
        saveFrame();
}

bool MainWindow::event(QEvent* event)
{
    // The dashboard's least size grows when a longer language needs more room than English.
    if (event->type() == QEvent::LayoutRequest)
        setMinimumSize(MINIMUM_SIZE.expandedTo(dashboard_->minimumSize()));
    return QWidget::event(event);
}

void MainWindow::addCommands()
{
    const auto add = [this](const QString& text, const QList<QKeySequence>& keys, auto slot) {
        auto* action = new QAction(text, this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
    };
    add(tr("About Tarvolin"), {}, [this] {
        QMessageBox::about(this, tr("About Tarvolin"),
                           tr("Tarvolin %1\nStep away, come back stronger.").arg(QApplication::applicationVersion()));
    });
    add(tr("Hide Tarvolin"), {QKeySequence(Qt::CTRL | Qt::Key_H)}, [this] { hide(); });
    add(tr("Quit Tarvolin"), QKeySequence::keyBindings(QKeySequence::Quit), [this] { emit quitRequested(); });
    add(tr("Minimize"), {QKeySequence(Qt::CTRL | Qt::Key_M)}, [this] { showMinimized(); });
    add(tr("Close"), QKeySequence::keyBindings(QKeySequence::Close), [this] { close(); });
    // There is no menu bar on most Linux desktops, and a tray icon cannot be reached from the
    // keyboard: the command menu offers both. The Menu key comes as a context menu event on X11;
    // Shift+F10 is the other key desktops use for it.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget* focused = focusWidget() ? focusWidget() : this;
        showCommandMenu(focused->mapToGlobal(QPoint(0, focused->height())));
    });
    QWidget::addAction(menuKey);
}

void MainWindow::setTrayCommands(std::function<QList<QAction*>()> commands)
{
    trayCommands_ = std::move(commands);
}

void MainWindow::showCommandMenu(const QPoint& globalPos)
{
    commandMenu_->clear();
    if (trayCommands_) {
        commandMenu_->addActions(trayCommands_());
        commandMenu_->addSeparator();
    }
    for (QAction* action : actions()) {
        if (!action->text().isEmpty())
            commandMenu_->addAction(action);
    }
    commandMenu_->popup(globalPos);
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event)
{
    showCommandMenu(event->globalPos());
}

bool MainWindow::restoreFrame()
{
    const QByteArray frame = UserSettings::bytes(UserSettings::WINDOW_FRAME);
    // Qt moves a frame saved on a monitor that has gone onto one that is there.
    if (!frame.isEmpty() && restoreGeometry(frame))
        return true;
    resize(CONTENT_SIZE);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        resize(firstSize(screen->availableGeometry().size()));
        centreOn(*screen);
    }
    return false;
}

void MainWindow::centreOn(const QScreen& screen)
{
    resize(size().boundedTo(screen.availableGeometry().size() - DECORATION).expandedTo(MINIMUM_SIZE));
    // Before it is first shown Qt knows no frame: centre the frame the window manager will put
    // round it, so that the title bar is on the screen too.
    const QSize frame = frameGeometry().size() == size() ? size() + DECORATION : frameGeometry().size();
    QRect centred(QPoint(), frame);
    centred.moveCenter(screen.availableGeometry().center());
    move(centred.topLeft());
}

void MainWindow::comeToThePointer()
{
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    // Where the pointer is not known (a Wayland window) or the window is there already, it stays.
    if (!screen || screen->availableGeometry().contains(frameGeometry().center()))
        return;
    centreOn(*screen);
}

QSize MainWindow::firstSize(const QSize& available)
{
    return CONTENT_SIZE.boundedTo(available - DECORATION).expandedTo(MINIMUM_SIZE);
}

void MainWindow::saveFrame()
{
    UserSettings::setBytes(UserSettings::WINDOW_FRAME, saveGeometry());
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible())
        frameSave_.start();
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isVisible())
        frameSave_.start();
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // Hidden, maybe for the last time this run: keep a frame changed a moment ago.
    if (frameSave_.isActive()) {
        frameSave_.stop();
        saveFrame();
    }
}

void MainWindow::bringForward()
{
    // Hidden, it opens where the user is; shown, it stays where they put it.
    if (!isVisible())
        comeToThePointer();
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void MainWindow::showBehind()
{
    if (!isVisible())
        comeToThePointer();
    // Qt reads the attribute when it makes the native window; one made already takes it from
    // the window's own property.
    setAttribute(Qt::WA_ShowWithoutActivating, true);
    if (QWindow* handle = windowHandle())
        handle->setProperty("_q_showWithoutActivating", true);
    show();
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    if (QWindow* handle = windowHandle())
        handle->setProperty("_q_showWithoutActivating", false);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Before the window manager first sees the window, which it reads the title bar's look from.
    askForDarkDecoration(this);
    QWidget::showEvent(event);
}

bool MainWindow::isFrontmost() const
{
    return isVisible() && !isMinimized() && isActiveWindow();
}

}  // namespace tarvolin
