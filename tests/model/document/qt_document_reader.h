// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The document reader as it was when data.json went through QJsonDocument: the yardstick for the
// reader the program uses now.

#include "model/document/document.h"

namespace tarvolin::testing {

std::optional<AppData> readDocumentWithQt(const QByteArray& bytes, const QDateTime& now, bool* wellFormed = nullptr);

}  // namespace tarvolin::testing
