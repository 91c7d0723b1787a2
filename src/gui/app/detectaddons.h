#pragma once

#include "addons/addonscan.h"
#include "session/session.h"

class Tabout;
class Tmain;

namespace veltram {

// Runs once at start-up, after the controls show the settings: applies what the scan found of
// XVM, the flags marker, the custom sound banks and the add-on packs to the session, about's
// records and main's controls.
void DetectAddons(const InstallationScan& found, Session& session, Tmain& main, Tabout& about);

} // namespace veltram
