// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/document/document.h"

#include "logging/logging.h"

#include <QSaveFile>

#include <cmath>

namespace tarvolin {

AppData defaultDocument(const QDateTime& now)
{
    AppData data;
    data.day = dayString(now);
    return data;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    return writeFileAtomically(file, bytes, error);
}

bool writeFileAtomically(QSaveFile& file, const QByteArray& bytes, QString* error)
{
    // Unbuffered, so that write() reports what reached the file: a full disk can make a write
    // come up short without raising an error, and commit() would then install the truncated
    // file. A buffered write would only find out inside commit(), too late.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(error, file.errorString());
    // A write that comes up short says nothing of why; writing the rest either goes on or fails
    // with the system's reason (the disk is full, the file too large).
    qint64 written = 0;
    for (qint64 n = 0; written < bytes.size(); written += n) {
        n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
    }
    if (written != bytes.size()) {
        const bool told = file.error() != QFileDevice::NoError;
        failed(error, told ? file.errorString() : QStringLiteral("the disk took only part of it"));
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit() || failed(error, file.errorString());
}

}  // namespace tarvolin
