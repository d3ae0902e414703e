// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The platform symbols the screens name ("minus", "plus", "xmark", "circle",
// "checkmark.circle.fill", "line.3.horizontal"), drawn as vectors in one colour so they stay
// crisp at any size and device pixel ratio.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace tarvolin {

const QStringList& symbolNames();
bool isSymbol(const QString& name);

// Draws `name` as a symbol set at font size box.height(), centred in `box`. The weight thickens
// the strokes the way a heavier font would. Unknown names draw nothing.
void paintSymbol(QPainter& painter, const QString& name, const QRectF& box, const QColor& color,
                 QFont::Weight weight = QFont::Medium);

// A scalable icon of the symbol; every requested size is drawn afresh.
QIcon symbolIcon(const QString& name, const QColor& color, QFont::Weight weight = QFont::Medium);

}  // namespace tarvolin
