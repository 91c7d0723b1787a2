/*
 * Checks which settings applyRules disables, hides, marks as lacking a sound bank or forces to a
 * position. A row changes some positions of a sample window, names the missing banks and may name
 * the setting just edited; without one, the window counts as being filled. The outcome becomes
 * sorted text lines and is compared with the row's list, so an effect too many fails as surely as
 * one too few. A last test compares the switch table with the lookups for dependent and ruled
 * settings.
 */
#include "settings/rules.h"
#include "support/settingpaths.h"

#include <QStringList>
#include <QTest>

using veltram::Setting;

namespace {

// What a window on the sample file shows: every switch on, the sixth sense on.
veltram::Shown sampleShown() {
    // The braces set all positions to 0 first, so settings not named below stand at 0.
    veltram::Shown shown{};
    // For an inverted switch, 0 is the position that leaves its choices open, so the sample must
    // not simply put 1 everywhere.
    for (const veltram::Switch& s : veltram::switches())
        shown[veltram::settingIndex(s.setting)] = s.inverted ? 0 : 1;
    // At 0 these two would set off the rules for the sixth sense and the GUI button in every row,
    // and "nothing ruled" could not expect an empty list.
    shown[veltram::settingIndex(Setting::SixthSense_AudioPath)] = 2;
    shown[veltram::settingIndex(Setting::GuiSounds_GUI_BUTTON_SOUND)] = 1;
    return shown;
}

// Lists only what departs from an enabled, visible control with a sound bank, and does so over all
// settings. A control that no rule touches gives no line, so the rows stay short and an unexpected
// effect still appears.
QString describe(const veltram::RuleOutcome& outcome) {
    QStringList lines;
    for (int i = 0; i < veltram::SettingCount; ++i) {
        const auto setting = static_cast<Setting>(i);
        const veltram::ControlState& state = outcome.state(setting);
        const QString path = QString::fromStdString(veltram::settingPath(setting));
        if (!state.enabled)
            lines << path + QStringLiteral(":disabled");
        if (!state.visible)
            lines << path + QStringLiteral(":hidden");
        if (state.noSoundBank)
            lines << path + QStringLiteral(":nobank");
    }
    // The suffix tells a position that also goes into the file from one that is merely shown:
    // "SixthSense/CustomMP3=0 written" against "SixthSense/CustomMP3=0".
    for (const veltram::Forced& forced : outcome.forced) {
        lines << QStringLiteral("%1=%2%3")
                     .arg(QString::fromStdString(veltram::settingPath(forced.setting)))
                     .arg(forced.position)
                     .arg(forced.written ? QStringLiteral(" written") : QString());
    }
    // Sorting takes the order of the forced list out of the comparison. A setting forced twice
    // would still give two lines and fail.
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestRules : public QObject {
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void dependentsAreTheSwitchesChoices();
};

void TestRules::rules_data() {
    // An entry of "shown" is "path=position" and replaces the sample's position. An empty "edited"
    // stands for filling the window, and "expected" uses the line forms of describe() in any
    // order.
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("missingBanks");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing ruled") << QStringList{} << QStringList{} << QString() << QStringList{};
    // These switches lock at 0 and force nothing, so the locked choices keep their positions. The
    // siren's one switch locks two choices.
    QTest::newRow("switches off lock their choices")
        << QStringList{"HangarManager/veltram_music_hangar=0", "BaseCaptureSiren/enable=0",
                       "BattleSounds/veltram_loadingmusic_combat=0"}
        << QStringList{} << QString()
        << QStringList{"HangarManager/music/wwlobby:disabled", "BaseCaptureSiren/Ally:disabled",
                       "BaseCaptureSiren/Enemy:disabled", "BattleSounds/wwloadingMusic:disabled"};
    // This one works the other way round from the row above: position 1 locks the choice.
    QTest::newRow("the camouflage override locks its choice while on")
        << QStringList{"HangarManager/HangarTankCamoOverride=1"} << QStringList{} << QString()
        << QStringList{"HangarManager/TankCamo:disabled"};
    // Filled from a file, the sixth sense's own sound and icon are shown off and stay in the
    // file; chosen off by the player, they are written off.
    QTest::newRow("sixth sense off, filled")
        << QStringList{"SixthSense/AudioPath=0"} << QStringList{} << QString()
        << QStringList{"SixthSense/CustomMP3:disabled", "SixthSense/CustomIcon:disabled",
                       "SixthSense/IconRange:disabled", "SixthSense/CustomMP3=0",
                       "SixthSense/CustomIcon=0"};
    // The same positions as in the row before; the edit alone adds "written". IconRange is
    // disabled in both rows but never forced.
    QTest::newRow("sixth sense off, chosen")
        << QStringList{"SixthSense/AudioPath=0"} << QStringList{} << "SixthSense/AudioPath"
        << QStringList{"SixthSense/CustomMP3:disabled", "SixthSense/CustomIcon:disabled",
                       "SixthSense/IconRange:disabled", "SixthSense/CustomMP3=0 written",
                       "SixthSense/CustomIcon=0 written"};
    // Of the three decal remover rows, only the one whose edit is DecalRemover itself forces
    // ClanLogoRemover. Filling the window or editing something else disables it and leaves its
    // position alone.
    QTest::newRow("decal remover, filled")
        << QStringList{"HangarManager/DecalRemover=1"} << QStringList{} << QString()
        << QStringList{"HangarManager/ClanLogoRemover:disabled"};
    QTest::newRow("decal remover, checked")
        << QStringList{"HangarManager/DecalRemover=1"} << QStringList{}
        << "HangarManager/DecalRemover"
        << QStringList{"HangarManager/ClanLogoRemover:disabled",
                       "HangarManager/ClanLogoRemover=1 written"};
    QTest::newRow("decal remover, another edit")
        << QStringList{"HangarManager/DecalRemover=1"} << QStringList{} << "GuiSounds/gun_reloaded"
        << QStringList{"HangarManager/ClanLogoRemover:disabled"};
    // Unlike the sixth sense, this rule writes its forced position even when the window is being
    // filled.
    QTest::newRow("GUI button off")
        << QStringList{"GuiSounds/GUI_BUTTON_SOUND=0"} << QStringList{} << QString()
        << QStringList{"GuiSounds/RED_BUTTON_SOUND:disabled",
                       "GuiSounds/RED_BUTTON_SOUND=0 written"};
    // These choices are hidden, not disabled, and nothing is forced.
    QTest::newRow("expert audio") << QStringList{"ExpertSettings/useCustomAudio=1"} << QStringList{}
                                  << QString()
                                  << QStringList{"HangarManager/music/wwlobby:hidden",
                                                 "HangarManager/ambient/wwlobby:hidden",
                                                 "HangarManager/music/wwcombat_victory:hidden"};
    // Nine settings with two lines each, shared by the two rows below. The switches themselves are
    // disabled here as well, which turning them off does not do.
    const QStringList musicOff{"HangarManager/veltram_music_hangar:disabled",
                               "HangarManager/veltram_music_hangar:nobank",
                               "HangarManager/music/wwlobby:disabled",
                               "HangarManager/music/wwlobby:nobank",
                               "HangarManager/veltram_music_BattleResult:disabled",
                               "HangarManager/veltram_music_BattleResult:nobank",
                               "HangarManager/music/wwcombat_victory:disabled",
                               "HangarManager/music/wwcombat_victory:nobank",
                               "BattleSounds/veltram_music_combat:disabled",
                               "BattleSounds/veltram_music_combat:nobank",
                               "BattleSounds/wwmusic:disabled",
                               "BattleSounds/wwmusic:nobank",
                               "BattleSounds/veltram_loadingmusic_combat:disabled",
                               "BattleSounds/veltram_loadingmusic_combat:nobank",
                               "BattleSounds/wwloadingMusic:disabled",
                               "BattleSounds/wwloadingMusic:nobank",
                               "BattleSounds/lower_sound_in_snipermode:disabled",
                               "BattleSounds/lower_sound_in_snipermode:nobank"};
    // The game's own music is forced and written once, when the window is filled.
    QTest::newRow("no music bank, filled")
        << QStringList{} << QStringList{"music"} << QString()
        << musicOff + QStringList{"HangarManager/veltram_music_hangar=0 written",
                                  "HangarManager/music/wwlobby=11 written",
                                  "HangarManager/veltram_music_BattleResult=0 written",
                                  "HangarManager/music/wwcombat_victory=3 written",
                                  "BattleSounds/veltram_music_combat=0 written",
                                  "BattleSounds/wwmusic=11 written",
                                  "BattleSounds/veltram_loadingmusic_combat=0 written",
                                  "BattleSounds/wwloadingMusic=11 written",
                                  "BattleSounds/lower_sound_in_snipermode=0 written"};
    // The four switches stand at 0, as the filling left them, while the music choices keep the
    // sample's 0 and not the forced 11 or 3. No forced line is expected, so a later edit does not
    // repeat the write.
    QTest::newRow("no music bank, a later edit")
        << QStringList{"HangarManager/veltram_music_hangar=0",
                       "HangarManager/veltram_music_BattleResult=0",
                       "BattleSounds/veltram_music_combat=0",
                       "BattleSounds/veltram_loadingmusic_combat=0"}
        << QStringList{"music"} << "GuiSounds/gun_reloaded" << musicOff;
    // The forced position belongs to each choice: 1 for the ambient wwlobby, where the music
    // wwlobby gets 11. The combat switch for ambient sound has no choice beside it in this list.
    QTest::newRow("no ambient bank, filled")
        << QStringList{} << QStringList{"ambient"} << QString()
        << QStringList{"HangarManager/veltram_ambient_hangar:disabled",
                       "HangarManager/veltram_ambient_hangar:nobank",
                       "HangarManager/ambient/wwlobby:disabled",
                       "HangarManager/ambient/wwlobby:nobank",
                       "BattleSounds/veltram_ambient_combat:disabled",
                       "BattleSounds/veltram_ambient_combat:nobank",
                       "HangarManager/veltram_ambient_hangar=0 written",
                       "HangarManager/ambient/wwlobby=1 written",
                       "BattleSounds/veltram_ambient_combat=0 written"};
}

void TestRules::rules() {
    QFETCH(QStringList, shown);
    QFETCH(QStringList, missingBanks);
    QFETCH(QString, edited);
    QFETCH(QStringList, expected);
    veltram::Shown values = sampleShown();
    // "HangarManager/DecalRemover=1" splits into the path and 1. An entry needs its "=", and since
    // toInt() gives 0 for text that is no number, a mistyped position reads as 0.
    for (const QString& entry : shown) {
        const QStringList parts = entry.split(QLatin1Char('='));
        values[veltram::settingIndex(settingAt(parts[0]))] = std::uint8_t(parts[1].toInt());
    }
    // The row names what is missing, the rules take what is present. Just these two names count;
    // any other spelling leaves both banks present.
    const veltram::BanksPresent banks{!missingBanks.contains("music"),
                                      !missingBanks.contains("ambient")};
    // Without a value, the rules treat the call as filling the window, which decides what they
    // force and write.
    const std::optional<Setting> edit =
        edited.isEmpty() ? std::nullopt : std::optional(settingAt(edited));
    // The expected lines need the same sort as in describe(). An empty list joins to an empty
    // string, which is also what an outcome without effects gives.
    QStringList sorted = expected;
    sorted.sort();
    QCOMPARE(describe(veltram::applyRules(values, banks, edit)), sorted.join(QLatin1Char('\n')));
}

// Every choice that a switch rules is a choice that a rule may change, and no switch rules
// itself.
void TestRules::dependentsAreTheSwitchesChoices() {
    // Kept in one variable so that find() and end() below work on the same range.
    const auto ruled = veltram::ruledSettings();
    for (const veltram::Switch& s : veltram::switches()) {
        // Together with the check on the dependents, this proves that no switch stands in the list
        // of another: a setting cannot be dependent and not dependent at once.
        QVERIFY(!veltram::isDependent(s.setting));
        for (const Setting dependent : s.dependents) {
            // Two separate lookups must agree with the switch table, so a choice added to a switch
            // has to be known to both.
            QVERIFY(veltram::isDependent(dependent));
            QVERIFY(std::ranges::find(ruled, dependent) != ruled.end());
        }
    }
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
