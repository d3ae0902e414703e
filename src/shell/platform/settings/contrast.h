// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Whether the desktop asks for high contrast: GNOME's accessibility switch
// (org.gnome.desktop.a11y.interface high-contrast). Other desktops of this generation keep no
// such flag where a program can read it; there the answer is no.

#include <QObject>

#include <memory>

namespace tarvolin {

class Contrast : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isHigh() const = 0;

signals:
    void changed();
};

std::unique_ptr<Contrast> makeContrast();

}  // namespace tarvolin
