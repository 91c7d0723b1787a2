/*
 * Supplies one shared palette, the Fusion style's standard one, and puts it on a window and on
 * those descendants that carry a style sheet.
 */
#include "windows/look.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

namespace veltram {

const QPalette& DesignPalette() {
    // Built on the first call; later calls return the same object.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion->standardPalette();
    }();
    return palette;
}

void keepDesignPalette(QWidget* window) {
    window->setPalette(DesignPalette());
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (!child->styleSheet().isEmpty())
            child->setPalette(DesignPalette());
    }
}

} // namespace veltram
