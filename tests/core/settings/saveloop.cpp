// Saves the settings file of a game folder again and again, switching the camouflage between
// two values, until it is killed. "ready" on stdout says that the first save is about to start.
#include "settings/settingsdocument.h"
#include "support/gamefolder.h"

#include <cstdio>

using namespace veltram;

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s GAME_FOLDER/\n", argv[0]);
        return 2;
    }
    const GamePaths paths = GameFolder::paths(QString::fromLocal8Bit(argv[1]));
    SettingsDocument doc;
    if (doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath) ||
        doc.BindSettingNodes(paths.SettingsPath)) {
        std::fprintf(stderr, "the settings file does not load\n");
        return 2;
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (unsigned round = 0;; ++round) {
        doc.setValue(Setting::HangarManager_TankCamo, round % 2 ? "winter" : "summer");
        if (const std::optional<QString> error = doc.SaveSettingsDocument(paths.settingsFile())) {
            std::fprintf(stderr, "%s\n", qPrintable(*error));
            return 1;
        }
    }
}
