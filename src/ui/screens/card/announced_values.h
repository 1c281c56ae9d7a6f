#pragma once

#include <QMetaMethod>
#include <QMetaProperty>
#include <QObject>
#include <QVariantList>

namespace veltrane::ui {

// The values of every property of `object` that `notifier` announces, in declaration order.
// Taken before and after a new view they tell whether anything shown changed: every poll brings
// a new view (a newer sync time at least), and announcing an unchanged section would have its QML
// re-read it and the window repaint.
inline QVariantList valuesAnnouncedBy(const QObject& object, const QMetaMethod& notifier) {
    QVariantList values;
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.hasNotifySignal() && property.notifySignal() == notifier) values << property.read(&object);
    }
    return values;
}

}  // namespace veltrane::ui
