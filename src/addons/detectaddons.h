#pragma once

#include "core/session.h"

class Tabout;
class Tmain;

namespace veltram {

// Runs once at start-up, after the controls show the settings: detects XVM, the flags marker,
// the custom sound banks and the add-on packs, fills about's records and trims and enables
// main's controls to match.
void DetectAddons(Session& session, Tmain& main, Tabout& about);

} // namespace veltram
