/*
 * Maps each link to its build-time address and passes that to the desktop.
 */
#include "look/links.h"

#include "veltramconfig.h"

#include <QDesktopServices>

namespace veltram {

QUrl linkAddress(Link link) {
    switch (link) {
    case Link::Donate:
        return QUrl(QStringLiteral(VELTRAM_DONATE_URL));
    case Link::Home:
        return QUrl(QStringLiteral(VELTRAM_HOME_URL));
    case Link::CustomHangars:
        return QUrl(QStringLiteral(VELTRAM_CUSTOM_URL));
    }
    // Reached only by a value outside the enumeration; gives an empty address.
    return {};
}

void openLink(Link link) {
    QDesktopServices::openUrl(linkAddress(link));
}

} // namespace veltram
