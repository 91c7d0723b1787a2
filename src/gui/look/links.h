#pragma once

#include <QUrl>

namespace veltram {

// The three pages of the main window's link buttons.
enum class Link { Donate, Home, CustomHangars };

// The page's address, a setting of the build.
QUrl linkAddress(Link link);

// Hands the address to the default browser; whether it opened is not looked at.
void openLink(Link link);

} // namespace veltram
