// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/interaction/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QVariant>
#include <QWidget>

namespace tarvolin {

namespace {

// Names of the dynamic properties in which the setters below keep their marks on the widget. A
// property never set reads as an invalid QVariant; for SELECTED, CHECKED and ROLE that means the
// trait does not apply, which is not the same as false.
constexpr const char* MARKED = "tarvolinAccessible";
constexpr const char* VALUE = "tarvolinAccessibleValue";
constexpr const char* SELECTED = "tarvolinAccessibleSelected";
constexpr const char* LEAF = "tarvolinAccessibleLeaf";
constexpr const char* HIDDEN = "tarvolinAccessibleHidden";
constexpr const char* DIALOG = "tarvolinAccessibleDialog";
constexpr const char* CHECKED = "tarvolinAccessibleChecked";
constexpr const char* ROLE = "tarvolinAccessibleRole";

bool isOurControl(const QObject* object)
{
    // inherits compares class names from the meta-objects, so subclasses such as ExerciseChip
    // count too. Renaming either class means changing its string here.
    return object->inherits("tarvolin::PaintedButton") || object->inherits("tarvolin::PillSwitch");
}

// A plain container of the screens: it answers through our interface so that what it holds
// and hides stays out of its children.
bool isOurContainer(const QObject* object)
{
    if (static_cast<const QWidget*>(object)->isWindow())
        return false;
    // Climbs past the classes of our namespace; what comes next must be QWidget itself.
    // ExerciseEditor passes, while a subclass of QLabel stops at QLabel and fails.
    const QMetaObject* meta = object->metaObject();
    while (meta && QByteArray(meta->className()).startsWith("tarvolin::"))
        meta = meta->superClass();
    return meta == &QWidget::staticMetaObject;
}

bool isHidden(const QObject* object)
{
    return object && object->property(HIDDEN).toBool();
}

// Holds no data of its own: each answer is read from the widget's properties at that moment, so a
// mark changed later needs no new interface.
class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* widget) : QAccessibleWidget(widget, roleFor(widget)) {}

    // The order decides: a role set by hand wins, then the button cases, then leaf, then dialog. A
    // button marked as a leaf is therefore still a button. Static, since the constructor needs it
    // before the base class exists.
    static QAccessible::Role roleFor(QWidget* widget)
    {
        const QVariant role = widget->property(ROLE);
        if (role.isValid())
            return QAccessible::Role(role.toInt());
        // A switch, or a tick: a screen reader says "check box" and whether it is checked, as
        // it cannot for a button that merely carries the checked state.
        if (qobject_cast<QAbstractButton*>(widget) && widget->property(CHECKED).isValid())
            return QAccessible::CheckBox;
        if (qobject_cast<QAbstractButton*>(widget))
            return QAccessible::Button;
        if (widget->property(LEAF).toBool())
            return QAccessible::StaticText;
        if (widget->property(DIALOG).toBool())
            return QAccessible::Dialog;
        return QAccessible::Client;
    }

    // A role set after the interface was made still counts.
    QAccessible::Role role() const override { return roleFor(widget()); }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            // A button answers with its text even when that is empty; the base class is not asked.
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                return button->text();
            if (auto* label = qobject_cast<QLabel*>(widget()))
                return label->text();
            return QAccessibleWidget::text(t);
        case QAccessible::Value: return widget()->property(VALUE).toString();
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        // Either tab can be selected; one is.
        const QVariant selected = widget()->property(SELECTED);
        if (selected.isValid()) {
            s.selectable = true;
            s.selected = selected.toBool();
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget()))
            s.pressed = button->isDown();
        // Valid once setAccessibleChecked was called, with false as well: the widget is then
        // checkable but not checked.
        const QVariant checked = widget()->property(CHECKED);
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        if (isHidden(widget()))
            s.invisible = true;
        return s;
    }

    // Count, child and index all use the same filtered list, so they agree. Of three children with
    // the second hidden, the count is 2 and child(1) is the third; an index out of range gives
    // null.
    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface* child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton*>(widget())) {
            if (widget()->property(CHECKED).isValid())
                names.prepend(toggleAction());
            // Prepended last, so press comes first, then toggle where there is a checked state,
            // then Qt's own actions.
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString& name) override
    {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (button && (name == pressAction() || name == toggleAction())) {
            // Press and toggle both go through click(), so the same signals fire as for a mouse
            // click. On a disabled button the action ends here and is not passed on to the base
            // class.
            if (button->isEnabled())
                button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    // These report no children, so the texts inside a container read as one phrase are not read a
    // second time.
    bool isLeaf() const { return widget()->property(LEAF).toBool() || isHidden(widget()) || isOurControl(widget()); }

    QList<QAccessibleInterface*> shownChildren() const
    {
        QList<QAccessibleInterface*> shown;
        if (isLeaf())
            return shown;
        // The base class is named on purpose: a plain childCount() or child() would come back to
        // this method and recurse without end.
        const int count = QAccessibleWidget::childCount();
        for (int i = 0; i < count; ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            if (child && !isHidden(child->object()))
                shown.append(child);
        }
        return shown;
    }
};

QAccessibleInterface* viewAccessibleFactory(const QString&, QObject* object)
{
    // This check comes first because the casts here and in isOurContainer need a widget. Null
    // declines the object, and Qt goes on to its other factories and its stock interface.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (!isOurControl(object) && !object->property(MARKED).toBool() && !isOurContainer(object))
        return nullptr;
    return new ViewAccessible(static_cast<QWidget*>(object));
}

// Every setter goes through here. The first mark on a widget also swaps its interface; later ones
// just write the property.
void mark(QWidget* widget, const char* name, const QVariant& value)
{
    installAccessibility();
    widget->setProperty(name, value);
    if (widget->property(MARKED).toBool())
        return;
    // Must be set before the query below, which may call our factory: without it the factory could
    // decline the widget.
    widget->setProperty(MARKED, true);
    // Qt may already have built the stock interface (setting a name does); drop it, so the
    // next query comes to our factory.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<ViewAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

// Sets a boolean trait and tells assistive tools when it changes (not when it is first set).
void setTrait(QWidget* widget, const char* property, QAccessible::State trait, bool on)
{
    // Read before mark overwrites it. Setting true for the first time sends nothing, a later false
    // sends one event, and a second false none.
    const QVariant before = widget->property(property);
    mark(widget, property, on);
    if (before.isValid() && before.toBool() != on && QAccessible::isActive()) {
        QAccessibleStateChangeEvent event(widget, trait);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace

void installAccessibility()
{
    // A local static is initialised once, so the factory is registered on the first call however
    // many widgets are marked.
    static const bool installed = [] {
        QAccessible::installFactory(viewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleValue(QWidget* widget, const QString& value)
{
    // An unset value reads as an empty string, so unlike a trait, a first value such as "1 of 5"
    // is already announced.
    const QString previous = accessibleValue(widget);
    mark(widget, VALUE, value);
    if (previous != value && QAccessible::isActive()) {
        QAccessibleValueChangeEvent event(widget, value);
        QAccessible::updateAccessibility(&event);
    }
}

QString accessibleValue(const QWidget* widget)
{
    return widget->property(VALUE).toString();
}

void setAccessibleSelected(QWidget* widget, bool selected)
{
    // Names the flag that changed, not its new value, which a listener gets from state().
    QAccessible::State trait;
    trait.selected = true;
    setTrait(widget, SELECTED, trait, selected);
}

void setAccessibleChecked(QWidget* widget, bool checked)
{
    // One call, even with false, also makes a button report itself as a check box.
    QAccessible::State trait;
    trait.checked = true;
    setTrait(widget, CHECKED, trait, checked);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    mark(widget, ROLE, int(role));
}

void tieValue(QWidget* widget, const QString& value)
{
    setAccessibleValue(widget, value);
    if (widget->accessibleDescription() != value)
        widget->setAccessibleDescription(value);
}

void readAsOneElement(QWidget* container, const QString& label)
{
    // Setting the name can make Qt build its stock interface; the mark that follows replaces it if
    // this is the widget's first.
    container->setAccessibleName(label);
    mark(container, LEAF, true);
}

QString spokenForm(const QString& shown)
{
    // "70 to go · ~8 breaks" becomes "70 to go, about 8 breaks".
    QString spoken = shown;
    spoken.replace(QStringLiteral(" · "), QStringLiteral(", "));
    //: Read between two exercises of the rotation, for the arrow drawn there.
    spoken.replace(QStringLiteral(" → "), QCoreApplication::translate("tarvolin::Spoken", ", then "));
    // The lookahead tests for a digit without consuming it, so the number stays and a tilde before
    // anything else is left alone.
    static const QRegularExpression about(QStringLiteral("~(?=\\d)"));
    //: Read for the tilde before an estimate, as in "~11 breaks".
    spoken.replace(about, QCoreApplication::translate("tarvolin::Spoken", "about "));
    return spoken;
}

void updateAccessibleName(QWidget* widget, const QString& name)
{
    // Compared first, so a refresh that repeats the same name leaves the widget untouched.
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void updateToolTip(QWidget* widget, const QString& toolTip)
{
    if (widget->toolTip() != toolTip)
        widget->setToolTip(toolTip);
}

void hideFromAccessibility(QWidget* widget)
{
    // Takes the widget out of the children its parent reports through ViewAccessible, empties its
    // own list of children and sets its invisible state.
    mark(widget, HIDDEN, true);
}

void readAsDialog(QWidget* window, const QString& label)
{
    updateAccessibleName(window, label);
    // isOurContainer turns windows away, so it is this mark that brings the window to our
    // interface.
    mark(window, DIALOG, true);
}

}  // namespace tarvolin
