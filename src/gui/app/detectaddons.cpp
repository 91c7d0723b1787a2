#include "app/detectaddons.h"

#include "dialogs/tabout.h"
#include "editor/tmain.h"

namespace veltram {

void DetectAddons(const InstallationScan& found, Session& session, Tmain& main, Tabout& about) {
    if (found.xvm)
        session.XvmDetected = true;
    if (found.flagsMarker)
        about.setLogo(about.AboutLogoList().at(0));
    about.setRecord(Pack::Base, found.pack(Pack::Base));
    for (const CustomBank bank : CustomBanks) {
        if (!found.banks.has(bank))
            main.dropCustomChoice(bank);
    }
    for (const Pack pack : AddonPacks) {
        about.setRecord(pack, found.pack(pack));
        if (found.pack(pack).installed)
            main.setPackAvailable(pack);
    }
}

} // namespace veltram
