// SPDX-FileCopyrightText: 2026 The Tarvolin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/platform/bus/bus_object.h"

#include "bus_adaptors.h"

#include <QDBusMetaType>
#include <QDBusVariant>

namespace tarvolin {

// The fields go out as one structure of four strings. The reading operator must take them in this
// same order: with equal types, a swap would raise no error and only mix up the values.
QDBusArgument& operator<<(QDBusArgument& argument, const BusMenuItem& item)
{
    argument.beginStructure();
    argument << item.kind << item.label << item.action << item.parameter;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusMenuItem& item)
{
    argument.beginStructure();
    argument >> item.kind >> item.label >> item.action >> item.parameter;
    argument.endStructure();
    return argument;
}

BusObject::BusObject(QObject* parent) : QObject(parent)
{
    qDBusRegisterMetaType<BusMenuItem>();
    // The list needs its own registration besides the item's, as the Menu property is sent as a
    // list.
    qDBusRegisterMetaType<QList<BusMenuItem>>();
}

void BusObject::serve()
{
    // Qt finds adaptors among an object's children, so this object is their parent, which also
    // deletes them.
    new ApplicationAdaptor(this);
    new TarvolinAdaptor(this);
}

void BusObject::Activate(const QVariantMap&)
{
    emit activateRequested();
}

void BusObject::Open(const QStringList&, const QVariantMap&)
{
    emit activateRequested();
}

void BusObject::ActivateAction(const QString& name, const QVariantList& parameter, const QVariantMap&)
{
    // At most one parameter; only a text is read (what the action does with it checks it).
    QVariant value = parameter.size() == 1 ? parameter.first() : QVariant();
    // Elements of a variant array arrive wrapped in QDBusVariant, so one layer is taken off before
    // the type is checked.
    if (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    // The text "a" passes as "a"; the number 5, or two parameters, become an empty string and the
    // action is still requested.
    emit actionRequested(name, value.typeId() == QMetaType::QString ? value.toString() : QString());
}

}  // namespace tarvolin
