/*
 * Hands the findings of an installation scan to the session, the main window and the About window.
 */
#include "app/detectaddons.h"

#include "dialogs/tabout.h"
#include "editor/tmain.h"

namespace veltram {

void DetectAddons(const InstallationScan& found, Session& session, Tmain& main) {
    // Only ever set here: a scan without XVM leaves the flag as it was.
    if (found.xvm)
        session.XvmDetected = true;
    for (const Pack pack : AddonPacks) {
        if (found.pack(pack).installed)
            main.setPackAvailable(pack);
    }
}

void fillAbout(const InstallationScan& found, Tabout& about) {
    if (found.flagsMarker)
        about.setLogo(about.AboutLogoList().at(0));
    // Records are passed on whether or not the pack is installed.
    about.setRecord(Pack::Base, found.pack(Pack::Base));
    for (const Pack pack : AddonPacks)
        about.setRecord(pack, found.pack(pack));
}

} // namespace veltram
