#pragma once
// The text of data.json before it is parsed: whether it is JSON as written by the standard (the
// parser also takes what QJsonDocument did, which is more), and the repairs that let one bad
// value or byte cost only itself.

#include <QByteArray>

namespace tarvolin {

// Whether every string and bare value is written as JSON allows. With `out`, the text is also
// copied there with each bare value the parser would give up on written as null.
bool checkText(const QByteArray& bytes, QByteArray* out);

// The bytes with each one that is not UTF-8 replaced by U+FFFD; `valid` says whether there was none.
QByteArray replaceInvalidUtf8(const QByteArray& bytes, bool& valid);

} // namespace tarvolin
