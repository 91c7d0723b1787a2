#include "addons/detectaddons.h"

#include "addons/tabout.h"
#include "app/logofile.h"
#include "editor/tmain.h"
#include "ui_tmain.h"

#include <QFileInfo>

namespace veltram {

namespace {

struct Pack {
    const char* infoFile;
    const char* logoBase;
    QPushButton* Ui::Tmain::*button;
    const char* foundHint;
};

const Pack Packs[5] = {
    {"VELTRAM_Addon.info", "VELTRAM_Addon", nullptr, nullptr},
    {"VELTRAM_Engine_Mod.info", "VELTRAM_Engine_Mod", &Ui::Tmain::engine_info_button,
     "Engine Sounds Mod Available"},
    {"VELTRAM_Gun_Mod.info", "VELTRAM_Gun_Mod", &Ui::Tmain::gun_info_button,
     "Gun Sounds Mod Available"},
    {"VELTRAM_Hit_Mod.info", "VELTRAM_Hit_Mod", &Ui::Tmain::hitsounds_info_button,
     "Hit Sounds Mod Available"},
    {"VELTRAM_VOICE_Mod.info", "VELTRAM_VOICE_Mod", &Ui::Tmain::voices_info_button,
     "IngameVoice Sound Mod Available"},
};

// Each custom sound bank stands behind the last item of one combo box.
const std::pair<const char*, QComboBox * Ui::Tmain::*> CustomBanks[] = {
    {"audioww/Custom_HangarMusic.bnk", &Ui::Tmain::dd_hangarMusic},
    {"audioww/Custom_HangarAmbiente.bnk", &Ui::Tmain::dd_hangarAmbient},
    {"audioww/Custom_CombatMusic.bnk", &Ui::Tmain::dd_combat_music},
    {"audioww/Damage_Panel.bnk", &Ui::Tmain::dd_fire_alert},
};

// A record before its files are read: "Unknown" texts, no lists, the logo found for the pack
// or else the one the About window shows now.
Tinfo freshRecord(const GamePaths& paths, const Pack& pack, Tabout& about) {
    Tinfo record;
    record.infoFileName = QLatin1String(pack.infoFile);
    const std::optional<QPixmap> logo = findLogoFile(paths.resMods(QLatin1String(pack.logoBase)));
    record.logo = logo ? *logo : about.logo();
    return record;
}

} // namespace

void DetectAddons(Session& session, Tmain& main, Tabout& about) {
    const GamePaths& paths = session.paths;

    // The first place is fixed below the game folder, whatever version folder res_mods uses.
    if (QFileInfo::exists(paths.GameDir + QStringLiteral("res_mods/configs/xvm/xvm.xc")) ||
        QFileInfo::exists(paths.resMods(QStringLiteral("scripts/client/gui/mods/mod_.pyc"))))
        session.XvmDetected = true;

    if (QFileInfo::exists(paths.resMods(QStringLiteral("gui/flash/FlagsLib.swf"))))
        about.setLogo(about.AboutLogoList().at(0));

    Tinfo& base = about.records[0];
    base = freshRecord(paths, Packs[0], about);
    // Without its .info file the base mod is described by the window's own content, logo too.
    if (!ReadAddonInfoFile(paths.resMods(base.infoFileName), base))
        about.describeBaseByForm();

    for (const auto& [bank, combo] : CustomBanks) {
        if (QFileInfo::exists(paths.resMods(QLatin1String(bank))))
            continue;
        QComboBox* box = main.ui.get()->*combo;
        const bool customShown = box->currentIndex() == box->count() - 1;
        box->removeItem(box->count() - 1);
        // The element keeps its custom value: show no other choice in its place.
        if (customShown)
            box->setCurrentIndex(-1);
    }

    for (std::size_t index = 1; index < std::size(Packs); ++index) {
        const Pack& pack = Packs[index];
        Tinfo& record = about.records[index];
        record = freshRecord(paths, pack, about);
        if (ReadAddonInfoFile(paths.resMods(record.infoFileName), record)) {
            QPushButton* button = main.ui.get()->*pack.button;
            button->setEnabled(true);
            button->setToolTip(QLatin1String(pack.foundHint));
        }
    }
}

} // namespace veltram
