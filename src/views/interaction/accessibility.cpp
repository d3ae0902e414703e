#include "views/interaction/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace tarvolin {

namespace {

constexpr const char* MARKED = "tarvolinAccessible";
constexpr const char* VALUE = "tarvolinAccessibleValue";
constexpr const char* SELECTED = "tarvolinAccessibleSelected";
constexpr const char* LEAF = "tarvolinAccessibleLeaf";
constexpr const char* HIDDEN = "tarvolinAccessibleHidden";
constexpr const char* DIALOG = "tarvolinAccessibleDialog";

bool isOurControl(const QObject* object)
{
    return object->inherits("tarvolin::PaintedButton") || object->inherits("tarvolin::PillSwitch");
}

class ViewAccessible : public QAccessibleWidget {
public:
    explicit ViewAccessible(QWidget* widget)
        : QAccessibleWidget(widget, roleFor(widget)) {}

    static QAccessible::Role roleFor(QWidget* widget)
    {
        if (qobject_cast<QAbstractButton*>(widget))
            return QAccessible::Button;
        if (widget->property(LEAF).toBool())
            return QAccessible::StaticText;
        if (widget->property(DIALOG).toBool())
            return QAccessible::Dialog;
        return QAccessible::Client;
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            if (auto* button = qobject_cast<QAbstractButton*>(widget()))
                return button->text();
            return QAccessibleWidget::text(t);
        case QAccessible::Value:
            return widget()->property(VALUE).toString();
        default:
            return QAccessibleWidget::text(t);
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
        if (widget()->property(HIDDEN).toBool())
            s.invisible = true;
        return s;
    }

    int childCount() const override { return isLeaf() ? 0 : QAccessibleWidget::childCount(); }
    QAccessibleInterface* child(int index) const override
    {
        return isLeaf() ? nullptr : QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return isLeaf() ? -1 : QAccessibleWidget::indexOfChild(child);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (qobject_cast<QAbstractButton*>(widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& name) override
    {
        auto* button = qobject_cast<QAbstractButton*>(widget());
        if (button && name == pressAction()) {
            if (button->isEnabled())
                button->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    bool isLeaf() const
    {
        return widget()->property(LEAF).toBool() || widget()->property(HIDDEN).toBool() ||
               isOurControl(widget());
    }
};

QAccessibleInterface* viewAccessibleFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (!isOurControl(object) && !object->property(MARKED).toBool())
        return nullptr;
    return new ViewAccessible(static_cast<QWidget*>(object));
}

void mark(QWidget* widget, const char* name, const QVariant& value)
{
    installAccessibility();
    widget->setProperty(name, value);
    if (widget->property(MARKED).toBool())
        return;
    widget->setProperty(MARKED, true);
    // Qt may already have built the stock interface (setting a name does); drop it, so the
    // next query comes to our factory.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
    if (existing && !dynamic_cast<ViewAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

}  // namespace

void installAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(viewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibleValue(QWidget* widget, const QString& value)
{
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
    const QVariant before = widget->property(SELECTED);
    mark(widget, SELECTED, selected);
    if (before.isValid() && before.toBool() != selected && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(widget, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void readAsOneElement(QWidget* container, const QString& label)
{
    container->setAccessibleName(label);
    mark(container, LEAF, true);
}

void updateAccessibleName(QWidget* widget, const QString& name)
{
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
    mark(widget, HIDDEN, true);
}

void readAsDialog(QWidget* window, const QString& label)
{
    updateAccessibleName(window, label);
    mark(window, DIALOG, true);
}

}  // namespace tarvolin
