#pragma once

#include <QObject>
#include <QString>

// The control of window that its form names so, found as a user's tools find it. Ends the test
// program when there is none: a renamed control must not pass unnoticed.
template <typename Control> Control* control(const QObject& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    if (!found)
        qFatal("no %s named %s", Control::staticMetaObject.className(), qPrintable(name));
    return found;
}
