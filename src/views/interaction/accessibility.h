// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Accessibility beyond QWidget's own name and description: a value ("On"), the selected and
// checked traits, a role Qt cannot tell from the class, a composite read as one element, and
// decoration hidden from assistive tools. The controls of the theme are
// exposed as buttons through the same interface.

#include <QAccessible>
#include <QString>

class QWidget;

namespace tarvolin {

void setAccessibleValue(QWidget* widget, const QString& value);
QString accessibleValue(const QWidget* widget);
// The selected trait, e.g. of the chosen tab.
void setAccessibleSelected(QWidget* widget, bool selected);
// A switch or a tick: a check box, checked while on.
void setAccessibleChecked(QWidget* widget, bool checked);
// What the element is, where its class does not say (a page tab, a list, a progress bar).
void setAccessibleRole(QWidget* widget, QAccessible::Role role);
// The value a button changes ("5 min"), as its value and its description: pressed without
// looking, it says where the value now stands.
void tieValue(QWidget* widget, const QString& value);
// The container is one element named `label`; its children are not exposed.
void readAsOneElement(QWidget* container, const QString& label);
// Left out of the tree: neither it nor its children are among its parent's children.
void hideFromAccessibility(QWidget* widget);
// A window that asks something of the user: read as a dialog named `label` when it appears.
void readAsDialog(QWidget* window, const QString& label);

// What a screen reader should say for a text drawn with symbols: " · " and " → " are read as
// pauses, not as "middle dot" and "right arrow", and "~8" as "about 8".
QString spokenForm(const QString& shown);

// Set only when they differ: every set tells assistive tools of a change, and a refresh that
// finds the same text must stay silent.
void updateAccessibleName(QWidget* widget, const QString& name);
void updateToolTip(QWidget* widget, const QString& toolTip);

// Registers the interface factory; done by the controls themselves, harmless to repeat.
void installAccessibility();

}  // namespace tarvolin
