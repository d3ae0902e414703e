// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The system log, for the one thing worth telling there: a login item that could not be changed.

#include <QString>

namespace tarvolin {

class SystemLog {
public:
    virtual ~SystemLog() = default;
    virtual void write(const QString& line) = 0;
};

// syslog(3), as "tarvolin". Whoever started it from a terminal reads the same through the
// logging categories, on standard error.
class Syslog : public SystemLog {
public:
    Syslog();
    void write(const QString& line) override;
};

}  // namespace tarvolin
