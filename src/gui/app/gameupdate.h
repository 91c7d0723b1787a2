#pragma once

#include "game/gamepaths.h"
#include "game/versionfolders.h"
#include "settings/settingsdocument.h"

#include <QString>

class Tmain;

namespace veltram {

// After the current settings file has loaded: when the settings file of the newest earlier
// version folder holds other choices and the player has not answered for this update of this
// game folder yet, asks once whether they come along, and if so chooses them in the window.
// Either answer is remembered. Nothing is written to a settings file.
void offerEarlierChoices(const GamePaths& paths, const SettingsDocument& current, Tmain& window);

// The line that the "Couldn't load" box adds when the current version folder has no settings
// file and an earlier one has; empty otherwise.
QString missingSettingsNote(const GamePaths& paths);

// Where an update's answer is kept in the program's settings: one key for each game folder and
// pair of versions.
QString updateAnswerKey(const GamePaths& paths, const GameVersion& from, const GameVersion& to);

} // namespace veltram
