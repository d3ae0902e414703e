// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Finding and pressing what a user sees on a screen, and reading it as a screen reader does,
// for the tests of the views and of the shell's windows.

#include <QAbstractButton>
#include <QAccessible>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <optional>

namespace tarvolin::testing {

template <typename T>
QList<T*> visibleChildren(const QWidget& root)
{
    QList<T*> found;
    for (T* child : root.findChildren<T*>()) {
        if (child->isVisibleTo(&root))
            found.append(child);
    }
    return found;
}

// The first button shown under `root` with this text, or this accessible name.
inline QAbstractButton* findButton(const QWidget& root, const QString& textOrName)
{
    for (QAbstractButton* b : visibleChildren<QAbstractButton>(root)) {
        if (b->text() == textOrName || b->accessibleName() == textOrName)
            return b;
    }
    return nullptr;
}

// Clicks that button with the mouse, once what the last change added is laid out, and lets the
// screen redraw after it; the button, or null when there is none.
inline QAbstractButton* clickButton(const QWidget& root, const QString& textOrName)
{
    QCoreApplication::processEvents();
    QAbstractButton* b = findButton(root, textOrName);
    if (!b)
        return nullptr;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
    return b;
}

// Whether the names of fillers (containers without a role of their own, which Orca passes
// over) are read too.
enum class Fillers { Read, Skipped };

// Every text a screen reader can read under `root`: names of the accessible elements, depth
// first.
inline QStringList accessibleNames(QAccessibleInterface* root, Fillers fillers = Fillers::Read)
{
    QStringList names;
    if (!root || root->state().invisible)
        return names;
    const QString name = root->text(QAccessible::Name);
    if (!name.isEmpty() && (fillers == Fillers::Read || root->role() != QAccessible::Client))
        names.append(name);
    for (int i = 0; i < root->childCount(); ++i)
        names += accessibleNames(root->child(i), fillers);
    return names;
}

// The first element named `name` (of `role`, when one is given), depth first.
inline QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name,
                                            std::optional<QAccessible::Role> role = std::nullopt)
{
    if (!root || root->state().invisible)
        return nullptr;
    if (root->text(QAccessible::Name) == name && (!role || root->role() == *role))
        return root;
    for (int i = 0; i < root->childCount(); ++i) {
        if (QAccessibleInterface* found = findAccessible(root->child(i), name, role))
            return found;
    }
    return nullptr;
}

}  // namespace tarvolin::testing
