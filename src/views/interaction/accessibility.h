#pragma once
// Accessibility beyond QWidget's own name and description: a value ("On"), the selected trait,
// a composite read as one element, and decoration hidden from assistive tools. The controls of
// the theme are exposed as buttons through the same interface.

#include <QString>

class QWidget;

namespace tarvolin {

void setAccessibleValue(QWidget* widget, const QString& value);
QString accessibleValue(const QWidget* widget);
// The selected trait, e.g. of the chosen tab.
void setAccessibleSelected(QWidget* widget, bool selected);
// The container is one element named `label`; its children are not exposed.
void readAsOneElement(QWidget* container, const QString& label);
void hideFromAccessibility(QWidget* widget);
// A window that asks something of the user: read as a dialog named `label` when it appears.
void readAsDialog(QWidget* window, const QString& label);

// Set only when they differ: every set tells assistive tools of a change, and a refresh that
// finds the same text must stay silent.
void updateAccessibleName(QWidget* widget, const QString& name);
void updateToolTip(QWidget* widget, const QString& toolTip);

// Registers the interface factory; done by the controls themselves, harmless to repeat.
void installAccessibility();

}  // namespace tarvolin
