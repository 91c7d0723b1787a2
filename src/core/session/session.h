#pragma once

#include "game/gamepaths.h"
#include "settings/settingsdocument.h"

namespace veltram {

// The process-wide values of one run: set during start-up, afterwards only read, except that
// the change handlers replace setting values in the document.
struct Session {
    GamePaths paths;
    SettingsDocument document;
    // Another game modification whose sixth-sense icon conflicts with the custom icon.
    bool XvmDetected = false;
};

} // namespace veltram
