/*
 * Checks the settings editor by running small table-driven steps against a sample settings
 * document. Each row edits the document, fills an editor from it with some sound banks missing,
 * and may then choose a position or bring in a list of settings. The resulting view and document
 * are flattened into lines of text, so that a row can state what must hold and what must not as
 * plain strings. A separate check walks the editor's controls and counts how many of them write
 * each setting.
 */
#include "settings/settingseditor.h"
#include "support/gamefolder.h"
#include "support/settingpaths.h"

#include <QStringList>
#include <QTest>

using veltram::Setting;

namespace {

QString pathOf(Setting setting) {
    return QString::fromStdString(veltram::settingPath(setting));
}

// "music", "ambient" and "custom:path" name missing banks.
veltram::BanksPresent banksWithout(const QStringList& missing) {
    // An empty list means that both banks are present; naming one turns its flag off.
    veltram::BanksPresent banks{!missing.contains("music"), !missing.contains("ambient")};
    for (const QString& bank : missing) {
        // The prefix is 7 characters long, so "custom:BattleSounds/wwmusic" leaves
        // "BattleSounds/wwmusic" as the path to look up.
        if (bank.startsWith(QLatin1String("custom:")))
            banks.customMissing.push_back(settingAt(bank.mid(7)));
    }
    return banks;
}

// Splits each pair at its first '=' only: "SixthSense/IconRange=5.0" gives the path and "5.0", and
// a further '=' would stay in the text. The order of the pairs is kept, since some rows bring a
// dependent setting before the one that frees it.
std::vector<veltram::BroughtSetting> brought(const QStringList& pairs) {
    std::vector<veltram::BroughtSetting> settings;
    for (const QString& pair : pairs)
        settings.push_back(
            {settingAt(pair.section('=', 0, 0)), pair.section('=', 1).toStdString()});
    return settings;
}

// One line per fact that the expectations may name: "path@position" for a control's position,
// "path:disabled", "path:hidden", "path:nobank" for its state, "path=text" for the document's
// text, "chosen path@position" for a choice the step stored.
QStringList facts(const veltram::EditorView& view, const veltram::SettingsDocument& doc) {
    // Takes the view and the document together, so that a row can tell what a control shows from
    // what is stored. The two may differ: a disabled control can show position 0 while its element
    // still reads True.
    QStringList lines;
    for (const veltram::EditorControl& control : veltram::editorControls()) {
        const veltram::ControlView& shown = view.control(control.shown);
        const QString path = pathOf(control.shown);
        lines << QStringLiteral("%1@%2").arg(path).arg(shown.position);
        // Only the exceptional states get a line. A row that needs a control enabled, visible or
        // with its bank must therefore list the opposite fact under absent.
        if (!shown.state.enabled)
            lines << path + QStringLiteral(":disabled");
        if (!shown.state.visible)
            lines << path + QStringLiteral(":hidden");
        if (shown.state.noSoundBank)
            lines << path + QStringLiteral(":nobank");
    }
    // Walks all settings, not just those that name a control, so that elements written as a side
    // effect of another control's choice can be expected too.
    for (int i = 0; i < veltram::SettingCount; ++i) {
        const auto setting = static_cast<Setting>(i);
        lines << pathOf(setting) + QLatin1Char('=') + doc.value(setting);
    }
    for (const veltram::Chosen& chosen : view.chosen)
        lines << QStringLiteral("chosen %1@%2").arg(pathOf(chosen.setting)).arg(chosen.position);
    return lines;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data supplies the rows
// for the slot of the same name without the suffix.
class TestSettingsEditor : public QObject {
    Q_OBJECT

private slots:
    void steps_data();
    void steps();
    void everyElementHasOneWriter();
};

void TestSettingsEditor::steps_data() {
    // The sample file's texts apart from edits ("path=text"), with the banks missing, then one
    // step: "fill", "choose path@position", or "bring path=text;path=text". Every fact in
    // expected holds after the step, every fact in absent does not.
    QTest::addColumn<QStringList>("edits");
    // Each row must stream its values in the order in which these columns are added, with matching
    // types.
    QTest::addColumn<QStringList>("missingBanks");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("absent");

    // The sixth sense is read in two steps: the timer range picks the group, the sound the item.
    QTest::newRow("sixth sense, a phase timer")
        << QStringList{} << QStringList{} << "fill"
        << QStringList{"SixthSense/AudioPath@1", "SixthSense/IconRange@1"} << QStringList{};
    QTest::newRow("sixth sense, a display timer")
        << QStringList{"SixthSense/AudioPath=sixth_sense_de", "SixthSense/TimerRange=10"}
        << QStringList{} << "fill" << QStringList{"SixthSense/AudioPath@13"} << QStringList{};
    // The fallback for an unknown sound depends on the timer range: with 10 it is position 12,
    // while in the next row, which leaves the sample's range alone, it is 14.
    QTest::newRow("sixth sense, an unknown sound with the display timer")
        << QStringList{"SixthSense/AudioPath=sixth_sense_xx", "SixthSense/TimerRange=10"}
        << QStringList{} << "fill" << QStringList{"SixthSense/AudioPath@12"} << QStringList{};
    QTest::newRow("sixth sense, an unknown sound without the timer")
        << QStringList{"SixthSense/AudioPath=sixth_sense_xx"} << QStringList{} << "fill"
        << QStringList{"SixthSense/AudioPath@14"} << QStringList{};
    // The sound is the sample's own here, yet a range that fits no group is enough to give
    // position 14.
    QTest::newRow("sixth sense, an unknown timer range")
        << QStringList{"SixthSense/TimerRange=7"} << QStringList{} << "fill"
        << QStringList{"SixthSense/AudioPath@14"} << QStringList{};
    // Filling shows the icon check as off and disabled but leaves its True in the document.
    // Choosing off, in a later row, does write False.
    QTest::newRow("sixth sense off, filled: the file keeps its texts")
        << QStringList{"SixthSense/AudioPath=OFF", "SixthSense/CustomIcon=True"} << QStringList{}
        << "fill"
        << QStringList{"SixthSense/AudioPath@0", "SixthSense/CustomIcon@0",
                       "SixthSense/CustomIcon:disabled", "SixthSense/IconRange:disabled",
                       "SixthSense/CustomIcon=True"}
        << QStringList{};

    // Filling normalises a check's text as a click would; a check group's item stores nothing.
    QTest::newRow("a check's unknown text")
        << QStringList{"GuiSounds/criticalHitBell=yes", "HangarManager/DecalRemover=yes"}
        << QStringList{} << "fill"
        << QStringList{"GuiSounds/criticalHitBell@1", "GuiSounds/criticalHitBell=True",
                       "HangarManager/DecalRemover@1", "HangarManager/DecalRemover=yes"}
        << QStringList{};

    // Without the bank, filling does change the document: the switch becomes False and the lobby
    // music moves to position 11 with that position's text. The absent fact makes sure that the
    // ambient switch is not marked along with it.
    QTest::newRow("no music bank")
        << QStringList{} << QStringList{"music"} << "fill"
        << QStringList{"HangarManager/veltram_music_hangar@0",
                       "HangarManager/veltram_music_hangar=False",
                       "HangarManager/veltram_music_hangar:nobank",
                       "HangarManager/music/wwlobby@11",
                       "HangarManager/music/wwlobby=hangar_premium_2018_music",
                       "HangarManager/music/wwlobby:disabled",
                       "BattleSounds/lower_sound_in_snipermode=False"}
        << QStringList{"HangarManager/veltram_ambient_hangar:nobank"};
    // A box whose own sound's bank is missing shows no choice for that sound; its text stays.
    QTest::newRow("the own sound not offered")
        << QStringList{"HangarManager/music/wwlobby=Custom_HangarMusic",
                       "BattleSounds/wwmusic=Custom_Battle_Music"}
        << QStringList{"custom:HangarManager/music/wwlobby"} << "fill"
        << QStringList{"HangarManager/music/wwlobby@-1",
                       "HangarManager/music/wwlobby=Custom_HangarMusic", "BattleSounds/wwmusic@21"}
        << QStringList{};

    // CustomIcon starts as True so that the expected False can only come from the choice itself.
    QTest::newRow("choosing the sixth sense off")
        << QStringList{"SixthSense/CustomIcon=True"} << QStringList{}
        << "choose SixthSense/AudioPath@0"
        << QStringList{"SixthSense/AudioPath=OFF",     "SixthSense/enable=False",
                       "SixthSense/CustomIcon@0",      "SixthSense/CustomIcon=False",
                       "SixthSense/CustomMP3=False",   "SixthSense/IconRange:disabled",
                       "chosen SixthSense/AudioPath@0"}
        << QStringList{};
    // Position 14 stores the sound and the range 10 together, because reading the sound back needs
    // the range to pick the group.
    QTest::newRow("choosing a display timer writes four elements")
        << QStringList{} << QStringList{} << "choose SixthSense/AudioPath@14"
        << QStringList{"SixthSense/AudioPath=sixth_sense_ru", "SixthSense/TimerRange=10",
                       "SixthSense/enable=True"}
        << QStringList{};
    // Checking one item also checks and locks another: the clan logo remover turns True and can no
    // longer be changed by itself.
    QTest::newRow("checking the decal remover")
        << QStringList{} << QStringList{} << "choose HangarManager/DecalRemover@1"
        << QStringList{"HangarManager/ClanLogoRemover@1", "HangarManager/ClanLogoRemover=True",
                       "HangarManager/ClanLogoRemover:disabled"}
        << QStringList{};
    // Hidden and disabled are separate states. This row rules out greying where hiding is
    // expected, and the next one rules out the reverse.
    QTest::newRow("the player's own audio hides the hangar choices")
        << QStringList{} << QStringList{} << "choose ExpertSettings/useCustomAudio@1"
        << QStringList{"HangarManager/music/wwlobby:hidden", "HangarManager/ambient/wwlobby:hidden",
                       "HangarManager/music/wwcombat_victory:hidden",
                       "ExpertSettings/useCustomAudio=True"}
        << QStringList{"HangarManager/music/wwlobby:disabled"};
    QTest::newRow("a switch off greys its choices")
        << QStringList{} << QStringList{} << "choose HangarManager/veltram_ambient_hangar@0"
        << QStringList{"HangarManager/ambient/wwlobby:disabled"}
        << QStringList{"HangarManager/ambient/wwlobby:hidden"};
    QTest::newRow("a choice writes every element at its position")
        << QStringList{} << QStringList{} << "choose HangarManager/ambient/wwlobby@0"
        << QStringList{"HangarManager/ambient/wwlobby=veltram_ambient_silence",
                       "HangarManager/ambient/wwshop=veltram_ambient_silence",
                       "HangarManager/ambient/wwrating=veltram_ambient_silence"}
        << QStringList{};
    // Position 21 is refused while the bank for the player's own sound is missing. The position
    // and the text stay as filled, and no choice may be reported as stored.
    QTest::newRow("a position not offered changes nothing")
        << QStringList{} << QStringList{"custom:HangarManager/music/wwlobby"}
        << "choose HangarManager/music/wwlobby@21"
        << QStringList{"HangarManager/music/wwlobby@1",
                       "HangarManager/music/wwlobby=veltram_historical_music_all"}
        << QStringList{"chosen HangarManager/music/wwlobby@21"};

    // Brought choices that a rule holds wait for the choice that frees them, whatever the order.
    QTest::newRow("bringing the sixth sense on frees its duration")
        << QStringList{"SixthSense/AudioPath=OFF", "SixthSense/enable=False"} << QStringList{}
        << "bring SixthSense/IconRange=5.0;SixthSense/AudioPath=sixth_sense_en"
        << QStringList{"SixthSense/IconRange@4",        "SixthSense/IconRange=5.0",
                       "SixthSense/AudioPath@2",        "SixthSense/enable=True",
                       "chosen SixthSense/AudioPath@2", "chosen SixthSense/IconRange@4"}
        << QStringList{"SixthSense/IconRange:disabled"};
    // The red button's sound is listed first although it depends on the button sound, so applying
    // the pairs once in the given order would not be enough.
    QTest::newRow("bringing the button sound frees the red button's")
        << QStringList{"GuiSounds/GUI_BUTTON_SOUND=False", "GuiSounds/RED_BUTTON_SOUND=False"}
        << QStringList{} << "bring GuiSounds/RED_BUTTON_SOUND=True;GuiSounds/GUI_BUTTON_SOUND=True"
        << QStringList{"GuiSounds/RED_BUTTON_SOUND=True", "GuiSounds/GUI_BUTTON_SOUND=True"}
        << QStringList{"GuiSounds/RED_BUTTON_SOUND:disabled"};
    // A switch that is off only greys its choice: the choice is still brought.
    QTest::newRow("bringing a choice behind a switch that is off")
        << QStringList{"HangarManager/veltram_music_hangar=False"} << QStringList{}
        << "bring HangarManager/music/wwlobby=veltram_ACDC"
        << QStringList{"HangarManager/music/wwlobby@3", "HangarManager/music/wwlobby=veltram_ACDC",
                       "HangarManager/music/wwlobby:disabled"}
        << QStringList{};
    // The two literals join into one step of three pairs. The music choice and its switch are
    // refused for want of the bank, but the unrelated bell setting after them must still be
    // stored.
    QTest::newRow("bringing into a box without its bank")
        << QStringList{} << QStringList{"music"}
        << "bring HangarManager/music/wwlobby=veltram_ACDC;"
           "HangarManager/veltram_music_hangar=True;GuiSounds/criticalHitBell=False"
        << QStringList{"HangarManager/music/wwlobby@11", "HangarManager/veltram_music_hangar=False",
                       "GuiSounds/criticalHitBell=False"}
        << QStringList{"chosen HangarManager/music/wwlobby@3"};
    // Bringing obeys the same limit as choosing: the own sound is dropped, the old text stays and
    // nothing is reported as chosen.
    QTest::newRow("bringing an own sound that is not offered")
        << QStringList{} << QStringList{"custom:BattleSounds/wwmusic"}
        << "bring BattleSounds/wwmusic=Custom_Battle_Music"
        << QStringList{"BattleSounds/wwmusic=veltram_historical_music_all"}
        << QStringList{"chosen BattleSounds/wwmusic@21"};
    QTest::newRow("bringing a check writes its elements")
        << QStringList{} << QStringList{} << "bring SixthSense/CustomIcon=True"
        << QStringList{"SixthSense/CustomIcon@1", "SixthSense/CustomIcon=True",
                       "chosen SixthSense/CustomIcon@1"}
        << QStringList{};
}

void TestSettingsEditor::steps() {
    QFETCH(QStringList, edits);
    QFETCH(QStringList, missingBanks);
    QFETCH(QString, step);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);
    veltram::SettingsDocument doc;
    QVERIFY(doc.loadSettingsBytes(GameFolder::settingsFixture()));
    // Binding returns an empty optional on success, hence the negation.
    QVERIFY(!doc.BindSettingNodes("VELTRAM.xml"));
    // The edits go straight into the document before the editor exists, so they stand for what the
    // file held and not for choices made in the editor.
    for (const QString& edit : edits)
        doc.setValue(settingAt(edit.section('=', 0, 0)), edit.section('=', 1).toStdString());

    veltram::SettingsEditor editor(doc);
    // Every row fills first, whatever its step. A step with neither prefix below, such as "fill",
    // is judged on this view.
    veltram::EditorView view = editor.fill(banksWithout(missingBanks));
    if (step.startsWith(QLatin1String("choose "))) {
        // Cuts off the 7 characters of "choose ", then splits at '@':
        // "HangarManager/music/wwlobby@21" gives the path and position 21.
        const QString choice = step.mid(7);
        view = editor.choose(settingAt(choice.section('@', 0, 0)), choice.section('@', 1).toInt());
    } else if (step.startsWith(QLatin1String("bring "))) {
        view = editor.bring(brought(step.mid(6).split(QLatin1Char(';'))));
    }
    // The controls in the view that a step returns must equal those the editor holds afterwards.
    // The stored choices are left out of this comparison and are read from the returned view
    // below.
    QCOMPARE(editor.view().controls, view.controls);
    const QStringList now = facts(view, doc);
    // The list is searched for whole lines, so "SixthSense/AudioPath@1" is not satisfied by
    // "SixthSense/AudioPath@13".
    for (const QString& fact : expected)
        QVERIFY2(now.contains(fact), qPrintable(fact + QStringLiteral(" does not hold")));
    for (const QString& fact : absent)
        QVERIFY2(!now.contains(fact), qPrintable(fact + QStringLiteral(" holds")));
}

// Each element is written by one control: two controls writing one element would overwrite
// each other's choice.
void TestSettingsEditor::everyElementHasOneWriter() {
    // The braces set all counters to zero before the counting starts.
    std::array<int, veltram::SettingCount> writers{};
    for (const veltram::EditorControl& control : veltram::editorControls()) {
        for (const Setting setting : control.elements())
            ++writers[veltram::settingIndex(setting)];
    }
    // Exactly one is required, so a setting that no control writes fails as well as one with two
    // writers. The message names the setting's path.
    for (int i = 0; i < veltram::SettingCount; ++i)
        QVERIFY2(writers[i] == 1, qPrintable(pathOf(static_cast<Setting>(i))));
}

// Runs without a GUI application, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsEditor)
#include "tst_settingseditor.moc"
