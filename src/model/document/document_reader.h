// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The JSON side of readDocument: bytes straight into AppData, without a QJsonDocument between.

#include "model/document/document.h"

#include <QByteArrayView>

namespace tarvolin {

// False when the bytes are not JSON as QJsonDocument accepts it; true with nothing in `data` when
// they are, but not an object. Each key is read as readDocument says.
bool parseDocument(QByteArrayView bytes, const QDateTime& now, std::optional<AppData>& data);

} // namespace tarvolin
