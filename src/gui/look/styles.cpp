/*
 * Wraps a base style in two proxies, each of which changes one answer and passes other cases on.
 */
#include "look/styles.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace veltram {

QPixmap BannerStyle::generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                         const QStyleOption* option) const {
    return mode == QIcon::Disabled ? pixmap
                                   : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
}

// A proxy owns its base style, so it gets a new instance, created by the running style's name, and
// not the application's own object.
CaptionWideButtons::CaptionWideButtons()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QSize CaptionWideButtons::sizeFromContents(ContentsType type, const QStyleOption* option,
                                           const QSize& size, const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    // The cast gives null for a missing option or one of another type.
    if (type != CT_PushButton || !button)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // The least width applies only to a button with a caption; size already holds it.
    QStyleOptionButton uncaptioned = *button;
    uncaptioned.text.clear();
    return QProxyStyle::sizeFromContents(type, &uncaptioned, size, widget);
}

} // namespace veltram
