// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Waiting for what a test asked of a real program, a bus or a window.
//
// WAIT_FOR(condition) looks at `condition` until it holds, letting the event loop turn in
// between, for the WAIT_MS of the file that uses it in real time, however long each look takes,
// and fails with the condition's text. It is QtTest's qWaitFor, not its QTRY macros: those look
// once more after the condition held, and many of these conditions act (press a button, answer a
// prompt), which must happen once.

#include <QTest>

#define WAIT_FOR(condition) QVERIFY2(QTest::qWaitFor([&] { return bool(condition); }, WAIT_MS), #condition)
