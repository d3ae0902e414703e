// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of data.json before it is parsed, as the program checked and repaired it before its
// own reader did both while parsing: whether it is JSON as written by the standard (the parser
// also takes what QJsonDocument did, which is more), and the repairs that let one bad value or
// byte cost only itself. Kept for the reader held up as the yardstick, which parses with Qt.

#include <QByteArray>

#include <functional>

namespace tarvolin::testing {

// Whether every string and bare value is written as JSON allows. With `out`, the text is also
// copied there with each bare value the parser would give up on written as null.
bool checkText(const QByteArray& bytes, QByteArray* out);

// The bytes with each one that is not UTF-8 replaced by U+FFFD; `valid` says whether there was none.
QByteArray replaceInvalidUtf8(const QByteArray& bytes, bool& valid);

// Parses the bytes as they are, or, when that fails, once more with the repairs above, so that a
// bare value that is not JSON or a byte that is not UTF-8 costs only the value it is in. Returns
// whether a parse succeeded; `wellFormed`, when given, says whether the bytes were JSON as the
// standard writes it.
bool parseWithRepairs(const QByteArray& bytes, const std::function<bool(const QByteArray&)>& parse, bool* wellFormed);

}  // namespace tarvolin::testing
