/*
 * Checks that a window's controls and captions fit, and changes its fonts so that the same check
 * can be made under harder conditions. The one-argument fitProblems settles the layout, grabs the
 * window and finds its captions, then hands them to the two-argument form, which looks at place
 * and overlap per widget and at cut captions last. restyleFonts alters the widgets in place, so
 * captions found before it no longer describe the window and must be found again.
 */
#include "support/fit.h"

#include "support/drawn.h"

#include <QApplication>
#include <QLayout>
#include <QWidget>

namespace {

// An unnamed widget is reported by its class, so two unnamed ones of one class read alike in the
// problem lines.
QString name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

} // namespace

QStringList fitProblems(QWidget* window) {
    if (QLayout* layout = window->layout())
        layout->activate();
    // Delivers events still posted, such as layout requests, so that the grab below shows the
    // settled geometry.
    QApplication::processEvents();
    return fitProblems(window, drawnCaptions(window, grabWindow(window)));
}

QStringList fitProblems(QWidget* window, const QList<DrawnCaption>& captions) {
    QStringList problems;
    const QRect inside = window->rect();
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Pop-up lists and other windows of their own are not part of the window's face.
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->window() != window)
            continue;
        // A nested control's position is relative to its parent, hence the mapping. Touching the
        // edge is allowed: in a window 300 wide, a control at x 280 fits with width 20 and leaves
        // it with 21.
        const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(placed))
            problems << QStringLiteral("%1: at %2,%3 %4x%5 leaves the window of %6x%7")
                            .arg(name(widget))
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(inside.width())
                            .arg(inside.height());
        const QList<QWidget*> siblings =
            widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* sibling : siblings) {
            // Each pair once.
            if (sibling <= widget || !sibling->isVisibleTo(window) || sibling->isWindow())
                continue;
            // Siblings share their parent's coordinates, so no mapping is needed. Boxes that only
            // adjoin, such as x 0 to 9 and x 10 to 19, do not intersect.
            if (widget->geometry().intersects(sibling->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(name(widget), name(sibling));
        }
    }
    for (const DrawnCaption& caption : captions) {
        if (caption.cut)
            problems
                << QStringLiteral("%1: \"%2\" is cut off").arg(name(caption.control), caption.text);
    }
    return problems;
}

void restyleFonts(QWidget* window, const QString& family, double scale) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    // Every font is read before any is set: a child that inherits its font would otherwise be
    // scaled twice.
    QList<QFont> fonts;
    for (const QWidget* widget : widgets)
        fonts << widget->font();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QFont font = fonts[i];
        if (!family.isEmpty())
            font.setFamilies({family});
        // pixelSize() is -1 for a font set in points, and the point size is -1 for one set in
        // pixels, so only the unit in use is scaled. 13 pixels at 1.25 become 16; 9 points become
        // 11.25.
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * scale));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        widgets[i]->setFont(font);
    }
    // Layouts depend on each other's size hints and on the sizes they are given, so one pass may
    // leave a nested layout behind.
    for (int pass = 0; pass < 3; ++pass) {
        for (QLayout* layout : window->findChildren<QLayout*>())
            layout->activate();
        QApplication::processEvents();
    }
}
