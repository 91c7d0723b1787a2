#pragma once

#include "addons/addonscan.h"
#include "editor/tmain.h"
#include "session/session.h"
#include "support/gamefolder.h"

#include <QtGlobal>
#include <memory>

// The session on a game folder's settings, opened and bound as start-up leaves it. Ends the
// test program when the folder's settings do not load: every later check would be void.
inline void openSettings(veltram::Session& session, const GameFolder& game) {
    session.paths = game.paths();
    if (session.document.OpenSettingsDocument(session.paths.GameDir, session.paths.SettingsPath) ||
        session.document.BindSettingNodes(session.paths.SettingsPath))
        qFatal("the settings fixture does not load");
}

// The main window on that session, filled as start-up fills it and taking input as after the
// copy; not shown. Every box offers the player's own sound, as with all custom banks installed.
inline std::unique_ptr<Tmain> filledMainWindow(veltram::Session& session) {
    auto main = std::make_unique<Tmain>(session);
    veltram::SoundBanks banks = veltram::scanInstallation(session.paths).banks;
    banks.custom.fill(true);
    main->SetButtons(banks);
    main->setEnabled(true);
    return main;
}
