#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

// A control's place as its form's design gives it, in its parent: left, top, width, height.
struct DesignedPlace {
    const char* name;
    QRect rect;
    // How far an edge may lie from the design, where Qt's layouts cannot follow it exactly.
    int slack = 0;
};

// What of window is not as designed: its size, and each control whose edges lie further from
// the design than its slack. One line each, naming the control; empty when all is in place.
inline QStringList misplaced(const QWidget& window, QSize size,
                             std::initializer_list<DesignedPlace> places) {
    QStringList problems;
    if (window.size() != size)
        problems << QStringLiteral("the window is %1x%2, not %3x%4")
                        .arg(window.width())
                        .arg(window.height())
                        .arg(size.width())
                        .arg(size.height());
    for (const DesignedPlace& place : places) {
        const auto* control = window.findChild<const QWidget*>(QLatin1String(place.name));
        if (!control) {
            problems << QStringLiteral("%1 is missing").arg(QLatin1String(place.name));
            continue;
        }
        const QRect is = control->geometry();
        const QRect was = place.rect;
        const int off =
            std::max({std::abs(is.left() - was.left()), std::abs(is.top() - was.top()),
                      std::abs(is.right() - was.right()), std::abs(is.bottom() - was.bottom())});
        if (off > place.slack)
            problems << QStringLiteral("%1: at %2,%3 %4x%5, designed %6,%7 %8x%9")
                            .arg(QLatin1String(place.name))
                            .arg(is.x())
                            .arg(is.y())
                            .arg(is.width())
                            .arg(is.height())
                            .arg(was.x())
                            .arg(was.y())
                            .arg(was.width())
                            .arg(was.height());
    }
    return problems;
}
