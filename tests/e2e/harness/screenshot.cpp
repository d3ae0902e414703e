// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Saves what an X display shows to a PNG file: screenshot FILE [WINDOW-ID]. The end-to-end tests
// use it to keep pictures of the running app.

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshot FILE [WINDOW-ID]\n");
        return 2;
    }
    const WId window = argc > 2 ? WId(QByteArray(argv[2]).toULongLong(nullptr, 0)) : 0;
    QScreen* screen = QGuiApplication::primaryScreen();
    // The whole screen, every monitor of it, unless a window was named.
    const QRect all = screen && !window ? screen->virtualGeometry() : QRect(0, 0, -1, -1);
    const QPixmap shot = screen ? screen->grabWindow(window, all.x(), all.y(), all.width(), all.height()) : QPixmap();
    return !shot.isNull() && shot.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
