// The one shape of the components' accessibility factories: a control of
// class Widget is seen through an Interface made for it, anything else is
// left to the other factories. TApplication::InstallAccessibility installs them.
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

template <class Widget, class Interface>
QAccessibleInterface *AccessibleFactory(const QString &className, QObject *object) {
    if (className == QLatin1String(Widget::staticMetaObject.className()) && object &&
        object->isWidgetType()) {
        return new Interface(static_cast<Widget *>(object));
    }
    return nullptr;
}
