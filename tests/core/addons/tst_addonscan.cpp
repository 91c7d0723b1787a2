// The look at the installation that start-up takes once, without any window.
#include "addons/addonscan.h"
#include "support/gamefolder.h"

#include <QDir>
#include <QTest>

using namespace veltram;

namespace {

// What the scan found, one line per finding; paths below res_mods are given relative to it.
QStringList findings(const InstallationScan& found, const GameFolder& game) {
    // A path outside the version folder is left whole, so a file found in the wrong place shows up
    // as a mismatch.
    const auto relative = [&game](const QString& path) {
        const QString resMods = game.resMods(QString());
        return path.startsWith(resMods) ? path.mid(resMods.size()) : path;
    };
    QStringList lines;
    if (found.xvm)
        lines << "xvm";
    if (found.flagsMarker)
        lines << "flags marker";
    // The order of this table is the order of the output lines, and the expected lists in
    // scan_data() have to follow it.
    const std::pair<bool, const char*> banks[]{
        {found.banks.music, "music bank"},
        {found.banks.historical, "historical bank"},
        {found.banks.ambient, "ambient bank"},
        {found.banks.has(CustomBank::HangarMusic), "custom hangar music bank"},
        {found.banks.has(CustomBank::HangarAmbient), "custom hangar ambient bank"},
        {found.banks.has(CustomBank::CombatMusic), "custom combat music bank"},
        {found.banks.has(CustomBank::DamagePanel), "damage panel bank"},
    };
    for (const auto& [present, line] : banks) {
        if (present)
            lines << line;
    }
    // Indexed by the number of the banner's enum value, so the names must stay in the enum's
    // order. A banner line is written for each scan, whatever was found.
    const char* const banners[]{"standard", "flags", "light"};
    lines << QStringLiteral("banner ") + banners[static_cast<int>(found.banner())];
    for (const QString& file : found.bannerLogoFiles)
        lines << "banner logo " + relative(file);
    // Indexed by pack number: the order must match that of found.packs, and a new pack needs a
    // name here before PackCount grows past five.
    const char* const packs[]{"base", "engine", "gun", "hit", "voice"};
    for (std::size_t pack = 0; pack < PackCount; ++pack) {
        const PackFound& record = found.packs[pack];
        // Installation and logos are reported apart, since a logo can be found for a pack that is
        // not installed.
        if (record.installed)
            lines << QStringLiteral("%1 installed: %2").arg(packs[pack], record.info.modName);
        for (const QString& file : record.logoFiles)
            lines << QStringLiteral("%1 logo ").arg(packs[pack]) + relative(file);
    }
    return lines;
}

} // namespace

// Qt Test runs scan() once for each row of scan_data(). A row changes a fresh fixture through its
// files, and the scan of the result is turned into text by findings().
class TestAddonScan : public QObject {
    Q_OBJECT

private slots:
    // Files are named below res_mods, or below the game folder with "game:"; a leading "-"
    // removes one of the fixture's sound banks, "dir:" puts a folder in a file's place.
    void scan_data() {
        // Text after the first "=" becomes the content of a file below res_mods.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("expected");
        // What the untouched fixture yields: its three sound banks and, following from them, the
        // standard banner. Most rows add their own lines to this list.
        const QStringList banks{"music bank", "historical bank", "ambient bank"};
        const QStringList standard = banks + QStringList{"banner standard"};

        QTest::newRow("the fixture") << QStringList{} << standard;
        // The configs folder lies beside the version folder, not in it, so the path has to start
        // from the game folder.
        QTest::newRow("xvm.xc below the game folder")
            << QStringList{"game:res_mods/configs/xvm/xvm.xc"} << QStringList{"xvm"} + standard;
        QTest::newRow("xvm.xc below the version folder is not the place")
            << QStringList{"configs/xvm/xvm.xc"} << standard;
        QTest::newRow("mod_.pyc below res_mods")
            << QStringList{"scripts/client/gui/mods/mod_.pyc"} << QStringList{"xvm"} + standard;
        QTest::newRow("flags marker")
            << QStringList{"gui/flash/FlagsLib.swf"}
            << QStringList{"flags marker"} + banks + QStringList{"banner flags"};
        // The marker is still reported, but a missing music bank outweighs it: the banner is
        // light, not flags.
        QTest::newRow("flags without the music bank is light")
            << QStringList{"gui/flash/FlagsLib.swf", "-audioww/veltram_music.bnk"}
            << QStringList{"flags marker", "historical bank", "ambient bank", "banner light"};
        QTest::newRow("music bank without the historical bank is light")
            << QStringList{"-audioww/veltram_historical.bnk"}
            << QStringList{"music bank", "ambient bank", "banner light"};
        QTest::newRow("no sound banks")
            << QStringList{"-audioww/veltram_music.bnk", "-audioww/veltram_historical.bnk",
                           "-audioww/veltram_ambient.bnk"}
            << QStringList{"banner light"};
        // Custom banks are listed but leave the banner as it was.
        QTest::newRow("custom banks")
            << QStringList{"audioww/Custom_HangarMusic.bnk", "audioww/Custom_HangarAmbiente.bnk",
                           "audioww/Custom_CombatMusic.bnk", "audioww/Damage_Panel.bnk"}
            << banks + QStringList{"custom hangar music bank", "custom hangar ambient bank",
                                   "custom combat music bank", "damage panel bank",
                                   "banner standard"};
        QTest::newRow("one custom bank")
            << QStringList{"audioww/Damage_Panel.bnk"}
            << banks + QStringList{"damage panel bank", "banner standard"};
        // The files are named in another order than expected, so the order must come from the
        // scan: gif, bmp, jpg, png. The .jpeg file must not appear.
        QTest::newRow("every banner logo, in the order they are tried")
            << QStringList{"VELTRAM_Addon_Logo.png", "VELTRAM_Addon_Logo.jpg",
                           "VELTRAM_Addon_Logo.gif", "VELTRAM_Addon_Logo.bmp",
                           "VELTRAM_Addon_Logo.jpeg"}
            << standard + QStringList{"banner logo VELTRAM_Addon_Logo.gif",
                                      "banner logo VELTRAM_Addon_Logo.bmp",
                                      "banner logo VELTRAM_Addon_Logo.jpg",
                                      "banner logo VELTRAM_Addon_Logo.png"};
        // An empty .info file still installs its pack, under the name Unknown. The voice row's
        // capital marker must be recognised like the small one.
        QTest::newRow("packs with their .info files")
            << QStringList{"VELTRAM_Addon.info=[modname]\nVeltram Plus",
                           "VELTRAM_Engine_Mod.info=", "VELTRAM_VOICE_Mod.info=[MODNAME]\nVoices"}
            << standard + QStringList{"base installed: Veltram Plus", "engine installed: Unknown",
                                      "voice installed: Voices"};
        // Without an .info file the logos are listed, but no "installed" line may appear.
        QTest::newRow("a logo alone installs nothing")
            << QStringList{"VELTRAM_Gun_Mod.png", "VELTRAM_Addon.bmp"}
            << standard +
                   QStringList{"base logo VELTRAM_Addon.bmp", "gun logo VELTRAM_Gun_Mod.png"};
        QTest::newRow("every pack logo, in the order they are tried")
            << QStringList{"VELTRAM_Hit_Mod.info=", "VELTRAM_Hit_Mod.png", "VELTRAM_Hit_Mod.gif"}
            << standard + QStringList{"hit installed: Unknown", "hit logo VELTRAM_Hit_Mod.gif",
                                      "hit logo VELTRAM_Hit_Mod.png"};
        // The folder bears the right name but has no text to read, so the hit pack is left out.
        // The gun pack must still be found, so one unreadable file does not spoil the rest.
        QTest::newRow("an .info file that cannot be read counts as missing")
            << QStringList{"dir:VELTRAM_Hit_Mod.info", "VELTRAM_Gun_Mod.info=[modname]\nGuns"}
            << standard + QStringList{"gun installed: Guns"};
    }
    void scan() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, expected);
        GameFolder game;
        // A copy, because the name is cut down below.
        for (QString file : files) {
            // Taken before the name is cut, as both come from the same string.
            // "VELTRAM_Hit_Mod.info=" gives empty content, and so does an entry without "=".
            const QString content = file.section('=', 1);
            file = file.section('=', 0, 0);
            // The prefixes are stripped by length: 1 for "-", 4 for "dir:" and 5 for "game:".
            // Entries with "game:" get a fixed text, so content given after "=" is not used for
            // them.
            if (file.startsWith('-'))
                game.remove(GameFolder::resModsDir() + file.mid(1));
            else if (file.startsWith("dir:"))
                QVERIFY(QDir().mkpath(game.resMods(file.mid(4))));
            else if (file.startsWith("game:"))
                game.write(file.mid(5), "file");
            else
                game.write(GameFolder::resModsDir() + file, content.toUtf8());
        }
        // Compares the whole list, so an extra finding fails the row just as a missing one does.
        QCOMPARE(findings(scanInstallation(game.paths()), game), expected);
    }
};

// Starts without the GUI application object, so the scan has to work with QCoreApplication alone.
QTEST_GUILESS_MAIN(TestAddonScan)
#include "tst_addonscan.moc"
