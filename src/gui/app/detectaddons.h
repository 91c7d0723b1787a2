#pragma once

#include "addons/addonscan.h"
#include "session/session.h"

class Tabout;
class Tmain;

namespace veltram {

// Runs once at start-up, after the controls show the settings: applies what the scan found of
// XVM and the add-on packs to the session and main's controls.
void DetectAddons(const InstallationScan& found, Session& session, Tmain& main);

// What the scan found of the flags marker and the packs, as the About window's logo and
// records; applied when the window is made.
void fillAbout(const InstallationScan& found, Tabout& about);

} // namespace veltram
