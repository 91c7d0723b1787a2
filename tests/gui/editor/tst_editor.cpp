#include "dialogs/tfwarning.h"
#include "editor/tmain.h"
#include "look/colours.h"
#include "support/controls.h"
#include "support/gamefolder.h"
#include "support/openeditor.h"
#include "support/settingpaths.h"
#include "veltramconfig.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleOption>
#include <QTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using veltram::Setting;

namespace {

const QString NoSoundBank = QStringLiteral("No SOUNDBANK for Music found. Function disabled");

// "path=text" pairs.
std::map<QString, QString> pairs(const QStringList& list) {
    std::map<QString, QString> result;
    for (const QString& entry : list) {
        const qsizetype eq = entry.indexOf(QLatin1Char('='));
        result[entry.left(eq)] = entry.mid(eq + 1);
    }
    return result;
}

// The main window on a game folder's settings, shown and enabled as start-up leaves it.
struct Editor {
    veltram::Session session;
    TFwarning warning;
    std::unique_ptr<Tmain> main;
    // Every setting's text as loaded, before the window was filled.
    std::map<QString, QString> loaded;

    explicit Editor(const GameFolder& game, bool xvm = false) {
        openSettings(session, game);
        for (int i = 0; i < veltram::SettingCount; ++i) {
            const auto setting = static_cast<Setting>(i);
            loaded[QString::fromStdString(veltram::settingPath(setting))] =
                session.document.value(setting);
        }
        session.XvmDetected = xvm;
        main = filledMainWindow(session);
        QObject::connect(main.get(), &Tmain::xvmWarningRequested, &warning,
                         &TFwarning::showForCustomIcon);
        main->show();
        if (!QTest::qWaitForWindowExposed(main.get()))
            qFatal("the main window is not exposed");
    }

    QString value(const QString& path) const { return session.document.value(settingAt(path)); }
    template <typename T> T* find(const QString& name) { return control<T>(*main, name); }

    // Every setting holds its loaded text except the changed ones.
    void verifyDocument(const std::map<QString, QString>& changed) const {
        for (const auto& [path, text] : loaded) {
            const auto it = changed.find(path);
            QCOMPARE(value(path), it == changed.end() ? text : it->second);
        }
    }
};

// Selects an item as the player does with the arrow keys on the focused list box.
void choose(QComboBox* combo, int index) {
    combo->setFocus();
    if (combo->currentIndex() == index) {
        // The same item chosen again still counts as a choice.
        QTest::keyClick(combo, index > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    while (combo->currentIndex() < index)
        QTest::keyClick(combo, Qt::Key_Down);
    while (combo->currentIndex() > index)
        QTest::keyClick(combo, Qt::Key_Up);
}

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(8, widget->height() / 2));
}

// A check box, or the single item of a check group.
QCheckBox* checkOf(Tmain& main, const QString& name) {
    if (auto* item = main.findChild<QCheckBox*>(name + QLatin1String("_item")))
        return item;
    return main.findChild<QCheckBox*>(name);
}

QColor named(const QString& colour) {
    if (colour == QLatin1String("battle"))
        return veltram::BattleColour;
    if (colour == QLatin1String("hangar"))
        return veltram::HangarColour;
    if (colour == QLatin1String("gray"))
        return veltram::GrayColour;
    return veltram::formColour();
}

// Checks one expectation on a control:
//   name=3 (item), name=on|off (checked), name:enabled|disabled|hidden,
//   name#battle|hangar|form (background), name@gray (text colour), name!nobank (hint).
void verifyControl(Tmain& main, const QString& expectation) {
    const qsizetype at = expectation.indexOf(QRegularExpression(QStringLiteral("[=:#@!]")));
    const QString name = expectation.left(at);
    const QChar op = expectation.at(at);
    const QString arg = expectation.mid(at + 1);
    auto* widget = main.findChild<QWidget*>(name);
    QVERIFY2(widget, qPrintable(name));
    auto* combo = qobject_cast<QComboBox*>(widget);
    if (op == QLatin1Char('=')) {
        if (arg == QLatin1String("on") || arg == QLatin1String("off"))
            QVERIFY2(checkOf(main, name)->isChecked() == (arg == QLatin1String("on")),
                     qPrintable(expectation));
        else
            QVERIFY2(combo && combo->currentIndex() == arg.toInt(), qPrintable(expectation));
    } else if (op == QLatin1Char(':')) {
        if (arg == QLatin1String("hidden"))
            QVERIFY2(!widget->isVisible(), qPrintable(expectation));
        else
            QVERIFY2(widget->isEnabled() == (arg == QLatin1String("enabled")),
                     qPrintable(expectation));
    } else if (op == QLatin1Char('#')) {
        QVERIFY2(veltram::comboBackground(combo) == named(arg), qPrintable(expectation));
    } else if (op == QLatin1Char('@')) {
        QVERIFY2(veltram::comboTextColour(combo) == named(arg), qPrintable(expectation));
    } else {
        QVERIFY2(Tmain::hint(widget) == NoSoundBank, qPrintable(expectation));
    }
}

// The order in which Tab visits the controls: the closing buttons and help, the add-on buttons,
// the left column, the link buttons, the expert settings, the right column; rows left to right.
const QStringList ReadingOrder{
    "btn_cancel", "HelpButton", "btn_save", "engine_info_button", "gun_info_button",
    "hitsounds_info_button", "voices_info_button",
    // left column
    "cg_hangar_music_enabled", "dd_hangarMusic", "cg_hangar_battleresult_enabled",
    "dd_combat_report_music", "cg_hangar_ambient_enabled", "dd_hangarAmbient", "dd_tankcamo",
    "cg_tankcamooverride_item", "cg_BattleCamoRemover_item", "cg_BattlePaintRemover_item",
    "cg_ClanLogoRemover_item", "cg_DecalRemover_item", "cg_gui_button", "cg_CustomizationHangar",
    "cg_red_button",
    // links and expert settings
    "Custom_button", "VELTRAM_button", "PayPal_button", "cg_expertaudio_item", "cg_debugmode_item",
    // right column
    "cg_combat_music_enabled", "dd_combat_music", "cg_combat_loading_enabled", "dd_preload_Music",
    "cg_combat_ambient_enabled", "cg_lower_sound_in_snipermode_enabled", "dd_gun_reloaded",
    "dd_enemy_sighted_for_team", "cg_Basecapture_Mod_item", "cg_CustomSixthSense_item",
    "cg_CustomIcon_item", "dd_ally_base_capture_siren", "dd_sixthsense",
    "dd_enemy_base_capture_siren", "dd_sixthsense_duration", "dd_ibc_voice", "dd_battletimer",
    "dd_ibc_fx", "dd_fire_alert", "cg_ribbon_sound", "cg_critical_hit_bell", "cg_ally_killed",
    "cg_critical_ammo_bay", "cg_sight_convergence", "cg_battle_equip"};

// Presses a key where the keyboard focus is; returns where the focus is afterwards.
QWidget* press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return nullptr;
    QTest::keyClick(focus, key);
    return QApplication::focusWidget();
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { opened.append(url); }

private slots:
    void window();
    void choiceListsTakeTheirBoxFont();
    void catalogue_data();
    void catalogue();
    void choiceBoxesOfferTheirVocabularies();
    void population_data();
    void population();
    void choices_data();
    void choices();
    void switches_data();
    void switches();
    void sixthSenseOffAndOn();
    void sixthSenseItemsReadBack();
    void frameClickRewritesTheItem_data();
    void frameClickRewritesTheItem();
    void switchRules_data();
    void switchRules();
    void filledAndEditedAgree_data();
    void filledAndEditedAgree();
    void saveStoresTheEdits();
    void cancelLeavesTheFile();
    void xvmWarning_data();
    void xvmWarning();
    void infoButtons();
    void links();
    void comboFaces_data();
    void comboFaces();
    void accessibleNames();
    void tabOrder();
    void escapeCancels();
    void keyboardOnly();

private:
    QList<QUrl> opened;
    veltram::Session catalogueSession_;
    std::unique_ptr<Tmain> catalogueWindow_;
};

void TestEditor::window() {
    veltram::Session session;
    Tmain main(session);
    // The title as designed, in the one test that names the version: every other test reads the
    // version the build was configured with.
    QCOMPARE(main.windowTitle(), QStringLiteral("Veltram Settings v6.27"));
    QCOMPARE(main.size(), QSize(835, 890));
    QCOMPARE(main.minimumSize(), main.maximumSize());
    QVERIFY(main.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!main.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!main.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!main.isEnabled());
}

// A choice box's drop-down list shows the box's own font.
void TestEditor::choiceListsTakeTheirBoxFont() {
    veltram::Session session;
    Tmain main(session);
    const QList<QComboBox*> combos = main.findChildren<QComboBox*>();
    QCOMPARE(combos.size(), 16);
    for (QComboBox* combo : combos) {
        QCOMPARE(combo->font().family(), QStringLiteral("Arial"));
        QCOMPARE(combo->font().pixelSize(), 12);
        QVERIFY(combo->font().bold());
        QCOMPARE(combo->view()->font(), combo->font());
        QCOMPARE(combo->view()->font().pixelSize(), 12);
    }
}

void TestEditor::catalogue_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");
    const auto addControl = [](const char* name, const char* kind, const char* parent, QRect rect,
                               const QStringList& texts, const QString& hint, bool enabled) {
        QTest::newRow(name) << QString::fromLatin1(kind) << QString::fromLatin1(parent) << rect
                            << texts << hint << enabled;
    };
    // The three music boxes differ only in their first item and their custom last one.
    const QStringList sharedMusic{QStringLiteral("[DEFAULT] VELTRAM Music from all Nations"),
                                  QStringLiteral("[Music] all [Music]"),
                                  QStringLiteral("[Music] ACDC"),
                                  QStringLiteral("[Music] Bonfire"),
                                  QStringLiteral("[Music] Fury Movie OST"),
                                  QStringLiteral("[Music] Inception Movie OST"),
                                  QStringLiteral("[Music] Korvanth"),
                                  QStringLiteral("[Music] Sabaton"),
                                  QStringLiteral("[Music] Tron Legacy Movie OST"),
                                  QStringLiteral("[Music] Two Steps From Hell"),
                                  QStringLiteral("[VANILLA] WoT Combat Music"),
                                  QStringLiteral("VELTRAM English Music + Speech"),
                                  QStringLiteral("VELTRAM English Music"),
                                  QStringLiteral("VELTRAM English Speech"),
                                  QStringLiteral("VELTRAM German Music + Speech"),
                                  QStringLiteral("VELTRAM German Music"),
                                  QStringLiteral("VELTRAM German Speech"),
                                  QStringLiteral("VELTRAM Russian Music"),
                                  QStringLiteral("VELTRAM Music from all Nations"),
                                  QStringLiteral("VELTRAM Speech from all Nations")};
    addControl("lbl_foundmods", "QGroupBox", "main", QRect(5, 180, 825, 89),
               QStringList{QStringLiteral("Available Mods:")}, QStringLiteral(""), true);
    addControl("MusicBox", "QGroupBox", "main", QRect(5, 275, 410, 75),
               QStringList{QStringLiteral("Hangar Music")},
               QStringLiteral("Select your Lobby Music. WoT Original Lobby Music differs between "
                              "Standard / Premium style."),
               true);
    addControl(
        "CombatRecordBox", "QGroupBox", "main", QRect(5, 355, 410, 75),
        QStringList{QStringLiteral("Hangar BattleResult Music")},
        QStringLiteral(
            "This is the Music that will be played after a match if you see the combat report."),
        true);
    addControl("AmbienteBox", "QGroupBox", "main", QRect(5, 435, 410, 85),
               QStringList{QStringLiteral("Hangar Ambient Sound")},
               QStringLiteral("Select your Lobby Ambiente. WoT Original Lobby Ambiente differs "
                              "between Standard / Premium style."),
               true);
    addControl("tankcamo_box", "QGroupBox", "main", QRect(5, 520, 410, 85),
               QStringList{QStringLiteral("Tank Camo in Hangar")},
               QStringLiteral("Show Camouflage on your Tank."), true);
    addControl("DangerBox", "QGroupBox", "main", QRect(5, 824, 410, 60),
               QStringList{QStringLiteral("Expert Settings")},
               QStringLiteral("This settings only for user, they know what they do. Show the hint "
                              "of the expert settings, for detailed Informations."),
               true);
    addControl("combat_music_box", "QGroupBox", "main", QRect(420, 270, 410, 75),
               QStringList{QStringLiteral("Battle Music")},
               QStringLiteral("What kind of combat music should be played."), true);
    addControl("preload_music_box", "QGroupBox", "main", QRect(420, 350, 410, 75),
               QStringList{QStringLiteral("Battle Loading Music")},
               QStringLiteral("What kind of music in preload phase should be played."), true);
    addControl("gun_reload_box", "QGroupBox", "main", QRect(420, 485, 205, 46),
               QStringList{QStringLiteral("Gun Reload Sound")},
               QStringLiteral("Sound played when reloading gun."), true);
    addControl("enemy_sighted_box", "QGroupBox", "main", QRect(625, 485, 205, 46),
               QStringList{QStringLiteral("Enemy Sighted Sound")},
               QStringLiteral("Sound played when enemy sighted."), true);
    addControl("AllyBaseCaptureSirenBox", "QGroupBox", "main", QRect(420, 590, 205, 46),
               QStringList{QStringLiteral("Ally Base Capture Siren")},
               QStringLiteral("Type of the siren if the enemy team captures the ally base."), true);
    addControl("sixth_sense_box", "QGroupBox", "main", QRect(625, 590, 205, 46),
               QStringList{QStringLiteral("Sixth Sense Sound")},
               QStringLiteral("Sound played when Sixth Sense activated."), true);
    addControl("EnemyBaseCaptureSirenBox", "QGroupBox", "main", QRect(420, 645, 205, 46),
               QStringList{QStringLiteral("Enemy Base Capture Siren")},
               QStringLiteral("Type of the siren if the ally team captures the enemy base."), true);
    addControl("sixth_sense_duration", "QGroupBox", "main", QRect(625, 645, 205, 46),
               QStringList{QStringLiteral("Sixth Sense Duration")},
               QStringLiteral("Duration of the SixthSense Indicator"), true);
    addControl("IBC_VoiceBox", "QGroupBox", "main", QRect(420, 700, 205, 46),
               QStringList{QStringLiteral("InBattleChat Voice Sound")},
               QStringLiteral("Options for the in battle communication 2.0 personal messages and "
                              "replies voices sound"),
               true);
    addControl("battletimer_box", "QGroupBox", "main", QRect(625, 700, 205, 46),
               QStringList{QStringLiteral("Battletimer")},
               QStringLiteral("Acoustic signal before combat ends. \nDiffers between: 5min, 3min, "
                              "1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you "
                              "will use Pellmors UT Anouncer set Battletimer to \"OFF\"."),
               true);
    addControl("IBC_FxBox", "QGroupBox", "main", QRect(420, 750, 205, 46),
               QStringList{QStringLiteral("In Battle Chat FX (Ping) Sound")},
               QStringLiteral("Options for the in battle communication 2.0 \"Ping\" sound"), true);
    addControl("FireAlertBox", "QGroupBox", "main", QRect(625, 760, 205, 46),
               QStringList{QStringLiteral("Fire Alert")},
               QStringLiteral("Plays a sound when tank is burning."), true);
    addControl("engine_info_button", "QPushButton", "lbl_foundmods", QRect(1, 5, 200, 56),
               QStringList{}, QStringLiteral("Engine Sounds Mod NOT Available"), false);
    addControl("gun_info_button", "QPushButton", "lbl_foundmods", QRect(208, 5, 200, 56),
               QStringList{}, QStringLiteral("Gun Sounds Mod NOT Available"), false);
    addControl("hitsounds_info_button", "QPushButton", "lbl_foundmods", QRect(416, 5, 200, 56),
               QStringList{}, QStringLiteral("Hit Sounds Mod NOT Available"), false);
    addControl("voices_info_button", "QPushButton", "lbl_foundmods", QRect(622, 5, 200, 56),
               QStringList{}, QStringLiteral("IngameVoices Sound Mod NOT Available"), false);
    addControl(
        "cg_hangar_music_enabled", "QCheckBox", "MusicBox", QRect(6, 2, 207, 19),
        QStringList{QStringLiteral("VELTRAM Hangar Music Enabled")},
        QStringLiteral("If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from "
                       "Hangar settings the \"arena_defs\" folder or \"hangar_defs\" folder."),
        true);
    addControl("dd_hangarMusic", "QComboBox", "MusicBox", QRect(1, 24, 405, 22),
               QStringList{QStringLiteral("Hangar Music Silence")} + sharedMusic +
                   QStringList{QStringLiteral("[CUSTOM] Custom Hangar Music")},
               QStringLiteral(""), true);
    addControl(
        "cg_hangar_battleresult_enabled", "QCheckBox", "CombatRecordBox", QRect(6, 2, 282, 19),
        QStringList{QStringLiteral("VELTRAM Hangar Battle Result Music Enabled")},
        QStringLiteral(
            "If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load "
            "from Hangar settings the \"arena_defs\" folder or \"hangar_defs\" folder."),
        true);
    addControl("dd_combat_report_music", "QComboBox", "CombatRecordBox", QRect(1, 24, 405, 22),
               QStringList{QStringLiteral("Hangar Battle Result Music Off"),
                           QStringLiteral("[DEFAULT] VELTRAM Battle Result Music"),
                           QStringLiteral("Panzerlieder German Battle Result Music"),
                           QStringLiteral("[VANILLA] Original WoT Battle Result Music")},
               QStringLiteral(""), true);
    addControl(
        "cg_hangar_ambient_enabled", "QCheckBox", "AmbienteBox", QRect(6, 2, 220, 19),
        QStringList{QStringLiteral("VELTRAM Hangar Ambient Enabled")},
        QStringLiteral("If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from "
                       "Hangar settings the \"arena_defs\" folder or \"hangar_defs\" folder."),
        true);
    addControl("dd_hangarAmbient", "QComboBox", "AmbienteBox", QRect(0, 24, 405, 22),
               QStringList{QStringLiteral("Ambiente Off"),
                           QStringLiteral("[VANILLA] Original WoT Ambiente (0.9.x)"),
                           QStringLiteral("[DEFAULT] VELTRAM Hangar Ambiente"),
                           QStringLiteral("Open Air Hangar Ambiente"),
                           QStringLiteral("VELTRAM Hangar Desert Ambiente "),
                           QStringLiteral("VELTRAM Hangar Forrest Ambiente "),
                           QStringLiteral("VELTRAM Hangar Winter Ambiente"),
                           QStringLiteral("[CUSTOM] Custom Hangar Ambient")},
               QStringLiteral(""), true);
    addControl("cg_tankcamooverride", "QGroupBox", "tankcamo_box", QRect(0, 30, 312, 33),
               QStringList{QStringLiteral(""),
                           QStringLiteral("Override Tank Camouflage from Hangar Settings")},
               QStringLiteral("If checked, Tank Camouflage read setting from Hangar settings."),
               true);
    addControl("dd_tankcamo", "QComboBox", "tankcamo_box", QRect(0, 8, 200, 22),
               QStringList{QStringLiteral("[Default] Last used"), QStringLiteral("Summer only"),
                           QStringLiteral("Winter only"), QStringLiteral("Desert only"),
                           QStringLiteral("Random"), QStringLiteral("None")},
               QStringLiteral(""), true);
    addControl(
        "cg_expertaudio", "QGroupBox", "DangerBox", QRect(1, 2, 201, 38),
        QStringList{QStringLiteral("Activate Expert Audio Settings"), QStringLiteral("Enabled")},
        QStringLiteral(
            "If check \"Enabled\" all audio settings (light green) will be ignored. You MUST use "
            "own audio settings in \".../scripts/client/gui/mods/VELTRAM/VELTRAM "
            "CustomMusic.xml\". Use this option only, if you know what you are doing."),
        false);
    addControl("cg_debugmode", "QGroupBox", "DangerBox", QRect(202, 2, 202, 38),
               QStringList{QStringLiteral("Activate Debug Mode"), QStringLiteral("Enabled")},
               QStringLiteral("If check \"Enabled\" many infos will be written in python.log file. "
                              "Use this option only for solving game crashes or testing purposed. "
                              "Otherwise it could spam your log files."),
               true);
    addControl(
        "cg_combat_music_enabled", "QCheckBox", "combat_music_box", QRect(6, 2, 199, 19),
        QStringList{QStringLiteral("VELTRAM Battle Music Enabled")},
        QStringLiteral(
            "If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings."),
        true);
    addControl("dd_combat_music", "QComboBox", "combat_music_box", QRect(3, 24, 405, 22),
               QStringList{QStringLiteral("Battle Music Silence")} + sharedMusic +
                   QStringList{QStringLiteral("[CUSTOM] Custom Battle Music")},
               QStringLiteral(""), true);
    addControl("cg_combat_loading_enabled", "QCheckBox", "preload_music_box", QRect(6, 2, 247, 19),
               QStringList{QStringLiteral("VELTRAM Battle Loading Music Enabled")},
               QStringLiteral("If unchecked, VELTRAM Battle Loading Music is disabled. Battle "
                              "Loading Music load from Map settings."),
               true);
    addControl("dd_preload_Music", "QComboBox", "preload_music_box", QRect(3, 24, 405, 22),
               QStringList{QStringLiteral("Battle Music Silence")} + sharedMusic,
               QStringLiteral(""), true);
    addControl("dd_gun_reloaded", "QComboBox", "gun_reload_box", QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] Reload SFX Sound"),
                           QStringLiteral("English Voice"), QStringLiteral("German Voice"),
                           QStringLiteral("Russian Voice "), QStringLiteral("Original WoT Sound")},
               QStringLiteral(""), true);
    addControl("dd_enemy_sighted_for_team", "QComboBox", "enemy_sighted_box", QRect(2, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] WoT Beep Sound"),
                           QStringLiteral("English Voice"), QStringLiteral("German  Voice"),
                           QStringLiteral("Russian Voice")},
               QStringLiteral(""), true);
    addControl("dd_ally_base_capture_siren", "QComboBox", "AllyBaseCaptureSirenBox",
               QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("Off"), QStringLiteral("[DEFAULT] VELTRAM Siren"),
                           QStringLiteral("Original WoT Siren"), QStringLiteral("Pulse Sound")},
               QStringLiteral(""), true);
    addControl(
        "dd_sixthsense", "QComboBox", "sixth_sense_box", QRect(3, 2, 195, 22),
        QStringList{
            QStringLiteral("Off [WG Settings]"), QStringLiteral("[DEFAULT] Timer [PHASE]"),
            QStringLiteral("English Speak"), QStringLiteral("German  Speak"),
            QStringLiteral("Russian Speak"), QStringLiteral("Timer   [CLOCK]"),
            QStringLiteral("English + Timer [PHASE]"), QStringLiteral("German  + Timer [PHASE]"),
            QStringLiteral("Russian + Timer [PHASE]"), QStringLiteral("English + Timer [CLOCK]"),
            QStringLiteral("German  + Timer [CLOCK]"), QStringLiteral("Russian + Timer [CLOCK]"),
            QStringLiteral("English + Display Timer"), QStringLiteral("German  + Display Timer"),
            QStringLiteral("Russian + Display Timer")},
        QStringLiteral(""), true);
    addControl("dd_enemy_base_capture_siren", "QComboBox", "EnemyBaseCaptureSirenBox",
               QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] Off"), QStringLiteral("VELTRAM Siren"),
                           QStringLiteral("Original WoT Siren"), QStringLiteral("Pulse Sound")},
               QStringLiteral(""), true);
    addControl("dd_sixthsense_duration", "QComboBox", "sixth_sense_duration", QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("1 sec"), QStringLiteral("2 sec [WG default]"),
                           QStringLiteral("3 sec"), QStringLiteral("4 sec"),
                           QStringLiteral("5 sec"), QStringLiteral("6 sec"),
                           QStringLiteral("7 sec"), QStringLiteral("8 sec"),
                           QStringLiteral("9 sec"), QStringLiteral("10 sec")},
               QStringLiteral(""), true);
    addControl("dd_ibc_voice", "QComboBox", "IBC_VoiceBox", QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] VELTRAM"),
                           QStringLiteral("[OFF] Disable voices"),
                           QStringLiteral("[VANILLA] WoT Voices")},
               QStringLiteral(""), true);
    addControl("dd_battletimer", "QComboBox", "battletimer_box", QRect(1, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] Off"), QStringLiteral("English"),
                           QStringLiteral("German"), QStringLiteral("Russian")},
               QStringLiteral(""), true);
    addControl("dd_ibc_fx", "QComboBox", "IBC_FxBox", QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] VELTRAM"),
                           QStringLiteral("[OFF] Disable all pings"),
                           QStringLiteral("[OLD WG] Old WoT befor 1.10"),
                           QStringLiteral("[VANILLA] WoT ping sound")},
               QStringLiteral(""), true);
    addControl("dd_fire_alert", "QComboBox", "FireAlertBox", QRect(3, 2, 195, 22),
               QStringList{QStringLiteral("[DEFAULT] Off"), QStringLiteral("Beep Sound"),
                           QStringLiteral("English"), QStringLiteral("German"),
                           QStringLiteral("Russian"),
                           QStringLiteral("[CUSTOM] (CDP Path in FMOD)")},
               QStringLiteral(""), true);
    addControl("cg_combat_ambient_enabled", "QCheckBox", "main", QRect(425, 430, 375, 20),
               QStringList{QStringLiteral("VELTRAM Battle Ambient  (Battlegroundsound) Enabled")},
               QStringLiteral("If checked, VELTRAM Battle Ambient is enabled."), true);
    addControl(
        "cg_lower_sound_in_snipermode_enabled", "QCheckBox", "main", QRect(425, 455, 304, 20),
        QStringList{QStringLiteral("Battle: Lower Sound in Snipermode Enabled")},
        QStringLiteral("If checked, in Battle Music and Battle Ambient Sound Set -6db"), true);
    addControl("cg_Basecapture_Mod", "QGroupBox", "main", QRect(420, 540, 195, 43),
               QStringList{QStringLiteral("Basecapture Siren Mod"), QStringLiteral("Enabled")},
               QStringLiteral("Enable or Disable BaseCapture Siren Modul"), true);
    addControl("cg_CustomSixthSense", "QGroupBox", "main", QRect(625, 540, 102, 43),
               QStringList{QStringLiteral("CustomMP3"), QStringLiteral("Enabled")},
               QStringLiteral("Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)"),
               true);
    addControl("cg_CustomIcon", "QGroupBox", "main", QRect(728, 540, 102, 43),
               QStringList{QStringLiteral("CustomIcon"), QStringLiteral("Enabled")},
               QStringLiteral("Enable or Disable Custom SixthSense Icon (must copy sixthsense.png "
                              "to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)"),
               true);
    addControl("cg_BattleCamoRemover", "QGroupBox", "main", QRect(5, 615, 205, 48),
               QStringList{QStringLiteral("Battle Camo Remover"),
                           QStringLiteral("Erase Camouflage in Battle")},
               QStringLiteral("If checked, Camouflage will be erased from all tank in battle."),
               true);
    addControl("cg_BattlePaintRemover", "QGroupBox", "main", QRect(210, 615, 205, 48),
               QStringList{QStringLiteral("Battle Paint Remover"),
                           QStringLiteral("Erase Paint in Battle")},
               QStringLiteral("If checked, Paints will be erased from all tank in battle."), true);
    addControl("cg_ClanLogoRemover", "QGroupBox", "main", QRect(5, 671, 205, 48),
               QStringList{QStringLiteral("Clan Logo Remover"),
                           QStringLiteral("Erase Clan Logos from Tank")},
               QStringLiteral(
                   "If check \"Enabled\" Clan Logos will be erased from tank in hangar / battle."),
               true);
    addControl(
        "cg_DecalRemover", "QGroupBox", "main", QRect(210, 671, 205, 48),
        QStringList{QStringLiteral("Decal Remover"), QStringLiteral("Erase Decals from Tank")},
        QStringLiteral("If check \"Enabled\" ALL Decals (Clan Logos / National Decal / Custom "
                       "Inscriptions) will be erased from tank in hangar / battle."),
        true);
    addControl("cg_gui_button", "QCheckBox", "main", QRect(13, 720, 118, 19),
               QStringList{QStringLiteral("GUI Button Sound")},
               QStringLiteral("Enable or Disable VELTRAM GUI Button/Carousell Sound"), true);
    addControl("cg_CustomizationHangar", "QCheckBox", "main", QRect(218, 720, 180, 19),
               QStringList{QStringLiteral("Show Customization Hangar")},
               QStringLiteral("Show Tarnwick Customization Hangar by default"), true);
    addControl("cg_red_button", "QCheckBox", "main", QRect(28, 742, 122, 19),
               QStringList{QStringLiteral("RED Button Sound")},
               QStringLiteral("Enable or Disable RED Button Sound for Login and Fightbutton"),
               true);
    addControl("Custom_button", "QPushButton", "main", QRect(5, 768, 130, 50), QStringList{},
               QStringLiteral("Homepage of Tarnwick Hangars."), true);
    addControl("VELTRAM_button", "QPushButton", "main", QRect(140, 768, 140, 50), QStringList{},
               QStringLiteral("VELTRAM Homepage. You can download here all updates and addons."),
               true);
    addControl("PayPal_button", "QPushButton", "main", QRect(285, 768, 130, 50), QStringList{},
               QStringLiteral("You can donate us, if you like this mod."), true);
    addControl("cg_ribbon_sound", "QCheckBox", "main", QRect(428, 815, 133, 19),
               QStringList{QStringLiteral("Ribbon Panel Sound")},
               QStringLiteral("Enable or Disable  Sound when Ribbon Panel Show/UnShow"), true);
    addControl("cg_critical_hit_bell", "QCheckBox", "main", QRect(633, 815, 150, 19),
               QStringList{QStringLiteral("Critical Hit Bell Enabled")},
               QStringLiteral("Plays a sound like a bell if you make a critical hit (Gun / Treads) "
                              "on an enemy tank."),
               true);
    addControl("cg_ally_killed", "QCheckBox", "main", QRect(428, 840, 169, 19),
               QStringList{QStringLiteral("Ally killed by Enemy Sound")},
               QStringLiteral("Enable or Disable Sound when Ally killed from Enemy"), true);
    addControl("cg_critical_ammo_bay", "QCheckBox", "main", QRect(633, 840, 124, 19),
               QStringList{QStringLiteral("Critical Ammo Bay")},
               QStringLiteral("Plays a sound when Ammo Bay is critical."), true);
    addControl("cg_sight_convergence", "QCheckBox", "main", QRect(428, 864, 166, 19),
               QStringList{QStringLiteral("Sight Convergence Sound")},
               QStringLiteral("Sound played when gun full focused."), true);
    addControl("cg_battle_equip", "QCheckBox", "main", QRect(633, 864, 155, 19),
               QStringList{QStringLiteral("Battle Equipment Sound")},
               QStringLiteral("Enable or Disable VELTRAM Sound for activate Equipment in Battle"),
               true);
}

// Each control's kind, place, texts, hint and state as the window is created.
void TestEditor::catalogue() {
    QFETCH(QString, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QStringList, texts);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);
    // One window for every row, shown as the player first sees it: the rows only read it. It is
    // hidden again after each, so that it takes no key meant for another test's window.
    if (!catalogueWindow_)
        catalogueWindow_ = std::make_unique<Tmain>(catalogueSession_);
    Tmain& main = *catalogueWindow_;
    main.show();
    const auto hide = qScopeGuard([&main] { main.hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    auto* widget = main.findChild<QWidget*>(name);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // Inside a group box a place is relative to the box's client area, below its caption.
    QRect expected = geometry;
    if (auto* box = qobject_cast<QGroupBox*>(widget->parentWidget()))
        expected.translate(box->contentsRect().topLeft());
    // Within a pixel of the design; a check box is as wide as designed or as its caption.
    const QRect placed = widget->geometry();
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    const bool grows = kind == QLatin1String("QCheckBox");
    QVERIFY2(near(placed.x(), expected.x()) && near(placed.y(), expected.y()) &&
                 near(placed.height(), expected.height()) &&
                 (grows
                      ? placed.width() >= std::min(expected.width() - 1, widget->sizeHint().width())
                      : near(placed.width(), expected.width())),
             qPrintable(QStringLiteral("at %1,%2 %3x%4, designed %5,%6 %7x%8")
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(expected.x())
                            .arg(expected.y())
                            .arg(expected.width())
                            .arg(expected.height())));
    QCOMPARE(widget->isEnabledTo(&main), enabled);
    QCOMPARE(Tmain::hint(widget), hint);

    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        QCOMPARE(items, texts);
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->toolTip().isEmpty());
    } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QCOMPARE(QStringList{box->text()}, texts);
        QVERIFY(!box->isChecked());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (auto* item = main.findChild<QCheckBox*>(name + QLatin1String("_item"))) {
            QCOMPARE((QStringList{group->title(), item->text()}), texts);
            QVERIFY(!item->isChecked());
            QVERIFY(item->isEnabledTo(group));
            group->layout()->activate();
            QVERIFY(group->contentsRect().contains(item->geometry().center()));
        } else {
            QCOMPARE(QStringList{group->title()}, texts);
        }
    } else {
        QVERIFY(!qobject_cast<QPushButton*>(widget)->icon().isNull());
    }
}

// Every choice box of the form shows a setting, and offers one item per entry of each element
// that it writes: an item added in the form alone would choose past the vocabulary's end.
void TestEditor::choiceBoxesOfferTheirVocabularies() {
    veltram::Session session;
    const Tmain main(session);
    const QList<QComboBox*> boxes = main.findChildren<QComboBox*>();
    QVERIFY(!boxes.isEmpty());
    for (const QComboBox* box : boxes) {
        const std::optional<Setting> shown = main.settingShownBy(box);
        QVERIFY2(shown, qPrintable(box->objectName()));
        const veltram::EditorControl* editor = veltram::controlShowing(*shown);
        QVERIFY(editor && editor->kind == veltram::ControlKind::Choice);
        for (const Setting element : editor->elements()) {
            QVERIFY2(std::size_t(box->count()) == veltram::vocabulary(element).size(),
                     qPrintable(QStringLiteral("%1 offers %2 items, %3 has %4 entries")
                                    .arg(box->objectName())
                                    .arg(box->count())
                                    .arg(QString::fromStdString(veltram::settingPath(element)))
                                    .arg(veltram::vocabulary(element).size())));
        }
    }
}

void TestEditor::population_data() {
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QStringList>("missingBanks");
    QTest::addColumn<QStringList>("controls");
    QTest::addColumn<QStringList>("changed");

    QStringList firstEntries;
    for (int i = 0; i < veltram::SettingCount; ++i) {
        const auto setting = static_cast<Setting>(i);
        firstEntries << QString::fromStdString(veltram::settingPath(setting)) + QLatin1Char('=') +
                            QString::fromUtf8(veltram::vocabulary(setting)[0]);
    }
    QStringList allOff;
    for (const char* name :
         {"dd_ally_base_capture_siren", "dd_enemy_base_capture_siren", "dd_sixthsense_duration",
          "dd_hangarMusic", "dd_hangarAmbient", "dd_combat_report_music", "dd_tankcamo",
          "dd_sixthsense", "dd_fire_alert", "dd_ibc_voice", "dd_ibc_fx", "dd_battletimer",
          "dd_gun_reloaded", "dd_enemy_sighted_for_team", "dd_combat_music", "dd_preload_Music"})
        allOff << QString::fromLatin1(name) + QLatin1String("=0");
    for (const char* name : {"cg_hangar_music_enabled",
                             "cg_hangar_battleresult_enabled",
                             "cg_hangar_ambient_enabled",
                             "cg_CustomizationHangar",
                             "cg_combat_music_enabled",
                             "cg_combat_loading_enabled",
                             "cg_combat_ambient_enabled",
                             "cg_lower_sound_in_snipermode_enabled",
                             "cg_gui_button",
                             "cg_red_button",
                             "cg_ribbon_sound",
                             "cg_ally_killed",
                             "cg_battle_equip",
                             "cg_sight_convergence",
                             "cg_critical_hit_bell",
                             "cg_critical_ammo_bay",
                             "cg_tankcamooverride",
                             "cg_BattleCamoRemover",
                             "cg_BattlePaintRemover",
                             "cg_ClanLogoRemover",
                             "cg_DecalRemover",
                             "cg_Basecapture_Mod",
                             "cg_CustomSixthSense",
                             "cg_CustomIcon",
                             "cg_expertaudio",
                             "cg_debugmode"})
        allOff << QString::fromLatin1(name) + QLatin1String("=off");
    for (const char* name : {"dd_hangarMusic", "dd_combat_report_music", "dd_hangarAmbient",
                             "dd_combat_music", "dd_preload_Music", "dd_ally_base_capture_siren",
                             "dd_enemy_base_capture_siren", "dd_sixthsense_duration"})
        allOff << QString::fromLatin1(name) + QLatin1String(":disabled")
               << QString::fromLatin1(name) + QLatin1String("#form");
    allOff << QStringLiteral("cg_CustomSixthSense:disabled")
           << QStringLiteral("cg_CustomIcon:disabled") << QStringLiteral("cg_red_button:disabled")
           << QStringLiteral("dd_tankcamo:enabled") << QStringLiteral("dd_tankcamo#hangar");
    QTest::newRow("every setting at its first entry")
        << firstEntries << QStringList{} << allOff << QStringList{};

    QTest::newRow("the sample settings") << QStringList{} << QStringList{}
                                         << QStringList{"dd_hangarMusic=1",
                                                        "dd_hangarMusic#hangar",
                                                        "dd_hangarAmbient=2",
                                                        "dd_combat_report_music=1",
                                                        "dd_fire_alert=0",
                                                        "dd_ally_base_capture_siren=1",
                                                        "dd_ally_base_capture_siren#battle",
                                                        "dd_sixthsense=1",
                                                        "dd_sixthsense_duration=1",
                                                        "dd_sixthsense_duration#battle",
                                                        "cg_CustomIcon:enabled",
                                                        "cg_red_button=on",
                                                        "cg_red_button:enabled",
                                                        "cg_sight_convergence=on",
                                                        "dd_preload_Music=1",
                                                        "dd_combat_music#battle",
                                                        "dd_tankcamo:enabled",
                                                        "dd_tankcamo#hangar",
                                                        "cg_ClanLogoRemover:enabled"}
                                         << QStringList{};

    QTest::newRow("texts outside the vocabularies")
        << QStringList{"HangarManager/music/wwlobby=my_music",
                       "BattleSounds/wwloadingMusic=x",
                       "CRITICAL_SOUND/fire_alert=fire_alert_custom",
                       "GuiSounds/RIBBON_PANEL_SOUND=true",
                       "HangarManager/DecalRemover=true",
                       "HangarManager/TankCamo=Default",
                       "GuiSounds/sight_convergence=ON"}
        << QStringList{} << QStringList{"dd_hangarMusic=21",       "dd_preload_Music=20",
                                        "dd_fire_alert=5",         "cg_ribbon_sound=on",
                                        "cg_DecalRemover=on",      "dd_tankcamo=5",
                                        "cg_sight_convergence=on", "cg_ClanLogoRemover:disabled",
                                        "cg_ClanLogoRemover=off"}
        << QStringList{"GuiSounds/RIBBON_PANEL_SOUND=True",
                       "GuiSounds/sight_convergence=veltram_sight_convergence"};

    QTest::newRow("sixth sense: speech without timer")
        << QStringList{"SixthSense/TimerRange=0", "SixthSense/AudioPath=sixth_sense_en"}
        << QStringList{} << QStringList{"dd_sixthsense=2"} << QStringList{};
    QTest::newRow("sixth sense: German display timer")
        << QStringList{"SixthSense/TimerRange=10", "SixthSense/AudioPath=sixth_sense_de"}
        << QStringList{} << QStringList{"dd_sixthsense=13"} << QStringList{};
    QTest::newRow("sixth sense: display timer with another sound")
        << QStringList{"SixthSense/TimerRange=10", "SixthSense/AudioPath=sixth_sense_phase"}
        << QStringList{} << QStringList{"dd_sixthsense=12"} << QStringList{};
    QTest::newRow("sixth sense: unknown timer range")
        << QStringList{"SixthSense/TimerRange=5", "SixthSense/AudioPath=OFF"} << QStringList{}
        << QStringList{"dd_sixthsense=14", "cg_CustomSixthSense:enabled"} << QStringList{};
    QTest::newRow("sixth sense: unknown sound")
        << QStringList{"SixthSense/TimerRange=0", "SixthSense/AudioPath=beep"} << QStringList{}
        << QStringList{"dd_sixthsense=14"} << QStringList{};
    QTest::newRow("sixth sense off keeps its companions' texts")
        << QStringList{"SixthSense/AudioPath=OFF", "SixthSense/CustomMP3=True",
                       "SixthSense/CustomIcon=True"}
        << QStringList{}
        << QStringList{"dd_sixthsense=0",
                       "cg_CustomSixthSense=off",
                       "cg_CustomSixthSense:disabled",
                       "cg_CustomIcon=off",
                       "cg_CustomIcon:disabled",
                       "dd_sixthsense_duration:disabled",
                       "dd_sixthsense_duration#form"}
        << QStringList{};
    QTest::newRow("sixth sense on keeps its companions' states")
        << QStringList{"SixthSense/CustomMP3=True"} << QStringList{}
        << QStringList{"cg_CustomSixthSense=on", "cg_CustomSixthSense:enabled", "cg_CustomIcon=off"}
        << QStringList{};

    QTest::newRow("red button without GUI button sound")
        << QStringList{"GuiSounds/GUI_BUTTON_SOUND=False"} << QStringList{}
        << QStringList{"cg_gui_button=off", "cg_red_button=off", "cg_red_button:disabled"}
        << QStringList{"GuiSounds/RED_BUTTON_SOUND=False"};
    QTest::newRow("decal remover locks the clan logo remover")
        << QStringList{"HangarManager/DecalRemover=True", "HangarManager/ClanLogoRemover=True"}
        << QStringList{}
        << QStringList{"cg_DecalRemover=on", "cg_ClanLogoRemover=on", "cg_ClanLogoRemover:disabled"}
        << QStringList{};
    QTest::newRow("expert audio hides the hangar choices")
        << QStringList{"ExpertSettings/useCustomAudio=True"} << QStringList{}
        << QStringList{"cg_expertaudio=on",
                       "cg_expertaudio:disabled",
                       "dd_hangarMusic:hidden",
                       "dd_hangarAmbient:hidden",
                       "dd_combat_report_music:hidden",
                       "cg_hangar_music_enabled=on",
                       "dd_combat_music=1"}
        << QStringList{};
    QTest::newRow("override locks the camouflage choice")
        << QStringList{"HangarManager/HangarTankCamoOverride=True"} << QStringList{}
        << QStringList{"cg_tankcamooverride=on", "dd_tankcamo:disabled", "dd_tankcamo#form"}
        << QStringList{};

    const QStringList musicOff{"MusicBox:disabled",
                               "MusicBox!",
                               "cg_hangar_music_enabled=off",
                               "cg_hangar_music_enabled!",
                               "dd_hangarMusic=11",
                               "dd_hangarMusic#form",
                               "dd_hangarMusic@gray",
                               "dd_hangarMusic!",
                               "dd_hangarMusic:disabled",
                               "CombatRecordBox:disabled",
                               "dd_combat_report_music=3",
                               "dd_combat_report_music@gray",
                               "combat_music_box:disabled",
                               "dd_combat_music=11",
                               "dd_combat_music#form",
                               "preload_music_box!",
                               "dd_preload_Music=11",
                               "dd_preload_Music@gray",
                               "cg_lower_sound_in_snipermode_enabled=off",
                               "cg_lower_sound_in_snipermode_enabled:disabled",
                               "cg_lower_sound_in_snipermode_enabled!",
                               "cg_hangar_ambient_enabled=on",
                               "dd_hangarAmbient=2",
                               "dd_hangarAmbient#hangar"};
    const QStringList musicForced{"HangarManager/veltram_music_hangar=False",
                                  "HangarManager/veltram_music_BattleResult=False",
                                  "BattleSounds/veltram_music_combat=False",
                                  "BattleSounds/veltram_loadingmusic_combat=False",
                                  "BattleSounds/lower_sound_in_snipermode=False",
                                  "HangarManager/music/wwlobby=hangar_premium_2018_music",
                                  "HangarManager/music/wwcombat_victory=music_victory",
                                  "HangarManager/music/wwcombat_lose=music_defeat",
                                  "HangarManager/music/wwcombat_draw=music_drawn_game",
                                  "BattleSounds/wwmusic=music_ruinberg_dron_intensive",
                                  "BattleSounds/wwloadingMusic=music_ruinberg_loading_screen"};
    QTest::newRow("music banks missing")
        << QStringList{} << QStringList{"veltram_music", "veltram_historical"} << musicOff
        << musicForced;
    QTest::newRow("only the music bank missing")
        << QStringList{} << QStringList{"veltram_music"} << musicOff << musicForced;
    QTest::newRow("only the historical bank missing")
        << QStringList{} << QStringList{"veltram_historical"} << musicOff << musicForced;
    QTest::newRow("music banks missing with expert audio")
        << QStringList{"ExpertSettings/useCustomAudio=True"}
        << QStringList{"veltram_music", "veltram_historical"}
        << QStringList{"dd_hangarMusic:hidden", "dd_hangarMusic=11", "dd_combat_report_music=3",
                       "dd_hangarMusic@gray"}
        << musicForced;
    QTest::newRow("ambient bank missing")
        << QStringList{} << QStringList{"veltram_ambient"}
        << QStringList{"AmbienteBox:disabled",
                       "AmbienteBox!",
                       "cg_hangar_ambient_enabled=off",
                       "cg_hangar_ambient_enabled!",
                       "dd_hangarAmbient=1",
                       "dd_hangarAmbient#form",
                       "dd_hangarAmbient@gray",
                       "dd_hangarAmbient!",
                       "cg_combat_ambient_enabled=off",
                       "cg_combat_ambient_enabled:disabled",
                       "cg_combat_ambient_enabled!",
                       "cg_hangar_music_enabled=on",
                       "dd_hangarMusic#hangar",
                       "cg_lower_sound_in_snipermode_enabled:enabled"}
        << QStringList{"HangarManager/veltram_ambient_hangar=False",
                       "BattleSounds/veltram_ambient_combat=False",
                       "HangarManager/ambient/wwlobby=hangar_premium_2018_wind_summer",
                       "HangarManager/ambient/wwshop=hangar_premium_2018_wind_summer",
                       "HangarManager/ambient/wwrating=hangar_premium_2018_wind_summer"};
}

// The window shows the document, and the document changes only where the rules say so.
void TestEditor::population() {
    QFETCH(QStringList, overrides);
    QFETCH(QStringList, missingBanks);
    QFETCH(QStringList, controls);
    QFETCH(QStringList, changed);
    GameFolder game;
    for (const auto& [path, text] : pairs(overrides))
        game.setSetting(path, text);
    for (const QString& bank : missingBanks)
        game.remove(GameFolder::resModsDir() + QStringLiteral("audioww/") + bank +
                    QStringLiteral(".bnk"));
    Editor editor(game);
    for (const QString& expectation : controls) {
        verifyControl(*editor.main, expectation);
        if (QTest::currentTestFailed())
            return;
    }
    editor.verifyDocument(pairs(changed));
}

void TestEditor::choices_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("item");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("hangar music") << "dd_hangarMusic" << 21
                                  << QStringList{"HangarManager/music/wwlobby=Custom_HangarMusic"};
    QTest::newRow("battle result")
        << "dd_combat_report_music" << 2
        << QStringList{"HangarManager/music/wwcombat_victory=panzerlieder_victory",
                       "HangarManager/music/wwcombat_lose=panzerlieder_defeat",
                       "HangarManager/music/wwcombat_draw=panzerlieder_draw"};
    QTest::newRow("hangar ambient") << "dd_hangarAmbient" << 5
                                    << QStringList{"HangarManager/ambient/wwlobby=veltram_forest",
                                                   "HangarManager/ambient/wwshop=veltram_forest",
                                                   "HangarManager/ambient/wwrating=veltram_forest"};
    QTest::newRow("camouflage") << "dd_tankcamo" << 2
                                << QStringList{"HangarManager/TankCamo=winter"};
    QTest::newRow("battle music") << "dd_combat_music" << 11
                                  << QStringList{
                                         "BattleSounds/wwmusic=music_ruinberg_dron_intensive"};
    QTest::newRow("loading music")
        << "dd_preload_Music" << 0
        << QStringList{"BattleSounds/wwloadingMusic=veltram_silence_battleloading"};
    QTest::newRow("gun reloaded") << "dd_gun_reloaded" << 4
                                  << QStringList{"GuiSounds/gun_reloaded=gun_reloaded"};
    QTest::newRow("enemy sighted")
        << "dd_enemy_sighted_for_team" << 3
        << QStringList{"GuiSounds/enemy_sighted_for_team=enemy_sighted_for_team_ru"};
    QTest::newRow("chat voice") << "dd_ibc_voice" << 2
                                << QStringList{"INBATTLE_CHAT_SOUND/VOICE_SOUND=wg"};
    QTest::newRow("chat ping") << "dd_ibc_fx" << 2
                               << QStringList{"INBATTLE_CHAT_SOUND/FX_SOUND=old_wg"};
    QTest::newRow("fire alert custom")
        << "dd_fire_alert" << 5 << QStringList{"CRITICAL_SOUND/fire_alert=OFF"};
    QTest::newRow("ally siren") << "dd_ally_base_capture_siren" << 2
                                << QStringList{"BaseCaptureSiren/Ally=base_capture_1"};
    QTest::newRow("enemy siren") << "dd_enemy_base_capture_siren" << 2
                                 << QStringList{"BaseCaptureSiren/Enemy=base_capture_2"};
    QTest::newRow("icon range") << "dd_sixthsense_duration" << 9
                                << QStringList{"SixthSense/IconRange=10.0"};
    QTest::newRow("battle timer German")
        << "dd_battletimer" << 2
        << QStringList{"Battletimer/enable=True",
                       "Battletimer/t5mins=battle_timer_de_5mins",
                       "Battletimer/t3mins=battle_timer_de_3mins",
                       "Battletimer/t1min=battle_timer_de_1mins",
                       "Battletimer/t30secs=battle_timer_de_30secs",
                       "Battletimer/t5secs=battle_timer_de_5secs"};
    QTest::newRow("battle timer off")
        << "dd_battletimer" << 0
        << QStringList{"Battletimer/enable=False", "Battletimer/t5mins=OFF",
                       "Battletimer/t3mins=OFF",   "Battletimer/t1min=OFF",
                       "Battletimer/t30secs=OFF",  "Battletimer/t5secs=OFF"};
    QTest::newRow("sixth sense Russian display timer")
        << "dd_sixthsense" << 14
        << QStringList{"SixthSense/enable=True", "SixthSense/AudioPath=sixth_sense_ru",
                       "SixthSense/TimerRange=10",
                       QStringLiteral("SixthSense/TimerText=засветился: %s секунд!")};
}

// Choosing an item writes whole vocabulary entries into exactly the bound elements.
void TestEditor::choices() {
    QFETCH(QString, control);
    QFETCH(int, item);
    QFETCH(QStringList, written);
    GameFolder game;
    // Start from a timer that is on, so that choosing "off" changes something.
    game.setSetting(QStringLiteral("Battletimer/t3mins"), QStringLiteral("battle_timer_en_3mins"));
    Editor editor(game);
    auto* combo = editor.find<QComboBox>(control);
    choose(combo, item);
    QCOMPARE(combo->currentIndex(), item);
    editor.verifyDocument(pairs(written));
}

void TestEditor::switches_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("on");
    const auto row = [](const char* control, const char* path, const char* off = "False",
                        const char* on = "True") {
        QTest::newRow(control) << QString::fromLatin1(control) << QString::fromLatin1(path)
                               << QString::fromLatin1(off) << QString::fromLatin1(on);
    };
    row("cg_hangar_music_enabled", "HangarManager/veltram_music_hangar");
    row("cg_hangar_battleresult_enabled", "HangarManager/veltram_music_BattleResult");
    row("cg_hangar_ambient_enabled", "HangarManager/veltram_ambient_hangar");
    row("cg_CustomizationHangar", "HangarManager/CustomizationHangar");
    row("cg_combat_music_enabled", "BattleSounds/veltram_music_combat");
    row("cg_combat_loading_enabled", "BattleSounds/veltram_loadingmusic_combat");
    row("cg_combat_ambient_enabled", "BattleSounds/veltram_ambient_combat");
    row("cg_lower_sound_in_snipermode_enabled", "BattleSounds/lower_sound_in_snipermode");
    row("cg_red_button", "GuiSounds/RED_BUTTON_SOUND");
    row("cg_ribbon_sound", "GuiSounds/RIBBON_PANEL_SOUND");
    row("cg_ally_killed", "GuiSounds/ALLY_KILLED_BY_ENEMY_SOUND");
    row("cg_battle_equip", "GuiSounds/BATTLE_EQUIPMENT_SOUND");
    row("cg_sight_convergence", "GuiSounds/sight_convergence", "OFF", "veltram_sight_convergence");
    row("cg_critical_hit_bell", "GuiSounds/criticalHitBell");
    row("cg_critical_ammo_bay", "CRITICAL_SOUND/critical_ammoBay");
    row("cg_BattleCamoRemover", "HangarManager/BattleCamoRemover");
    row("cg_BattlePaintRemover", "HangarManager/BattlePaintRemover");
    row("cg_ClanLogoRemover", "HangarManager/ClanLogoRemover");
    row("cg_Basecapture_Mod", "BaseCaptureSiren/enable");
    row("cg_CustomSixthSense", "SixthSense/CustomMP3");
    row("cg_CustomIcon", "SixthSense/CustomIcon");
    row("cg_debugmode", "ExpertSettings/debugInfo");
}

// A click writes the state the box now shows, never a toggle of the stored text.
void TestEditor::switches() {
    QFETCH(QString, control);
    QFETCH(QString, path);
    QFETCH(QString, off);
    QFETCH(QString, on);
    GameFolder game;
    Editor editor(game);
    QCheckBox* box = checkOf(*editor.main, control);
    for (int round = 0; round < 2; ++round) {
        const bool before = box->isChecked();
        click(box);
        QCOMPARE(box->isChecked(), !before);
        editor.verifyDocument({{path, box->isChecked() ? on : off}});
    }
}

void TestEditor::sixthSenseOffAndOn() {
    GameFolder game;
    game.setSetting(QStringLiteral("SixthSense/CustomMP3"), QStringLiteral("True"));
    game.setSetting(QStringLiteral("SixthSense/CustomIcon"), QStringLiteral("True"));
    Editor editor(game, /*xvm=*/true);
    QVERIFY(editor.find<QCheckBox>("cg_CustomIcon_item")->isChecked());

    choose(editor.find<QComboBox>("dd_sixthsense"), 0);
    const std::map<QString, QString> off{
        {"SixthSense/enable", "False"},    {"SixthSense/AudioPath", "OFF"},
        {"SixthSense/TimerRange", "0"},    {"SixthSense/TimerText", "None"},
        {"SixthSense/CustomMP3", "False"}, {"SixthSense/CustomIcon", "False"}};
    editor.verifyDocument(off);
    for (QCheckBox* item : {editor.find<QCheckBox>("cg_CustomSixthSense_item"),
                            editor.find<QCheckBox>("cg_CustomIcon_item")})
        QVERIFY(!item->isChecked() && !item->isEnabled());
    QVERIFY(!editor.find<QComboBox>("dd_sixthsense_duration")->isEnabled());
    QCOMPARE(veltram::comboBackground(editor.find<QComboBox>("dd_sixthsense_duration")),
             veltram::formColour());
    QVERIFY(!editor.warning.isVisible());

    choose(editor.find<QComboBox>("dd_sixthsense"), 3);
    std::map<QString, QString> german = off;
    german["SixthSense/enable"] = "True";
    german["SixthSense/AudioPath"] = "sixth_sense_de";
    editor.verifyDocument(german);
    for (QCheckBox* item : {editor.find<QCheckBox>("cg_CustomSixthSense_item"),
                            editor.find<QCheckBox>("cg_CustomIcon_item")})
        QVERIFY(!item->isChecked() && item->isEnabled());
    QVERIFY(editor.find<QComboBox>("dd_sixthsense_duration")->isEnabled());
    QCOMPARE(veltram::comboBackground(editor.find<QComboBox>("dd_sixthsense_duration")),
             veltram::BattleColour);
}

// Every sixth-sense item the player chooses is what a window opened on the result shows.
void TestEditor::sixthSenseItemsReadBack() {
    GameFolder game;
    Editor editor(game);
    auto* combo = editor.find<QComboBox>("dd_sixthsense");
    QCOMPARE(combo->count(), 15);
    for (int item = 0; item < combo->count(); ++item) {
        choose(combo, item);
        Tmain reopened(editor.session);
        reopened.SetButtons(veltram::scanInstallation(editor.session.paths).banks);
        QVERIFY2(control<QComboBox>(reopened, "dd_sixthsense")->currentIndex() == item,
                 qPrintable(combo->itemText(item)));
    }
}

// A click on the frame of these groups, beside their item, writes the state the item shows.
void TestEditor::frameClickRewritesTheItem_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("path");
    QTest::newRow("battle camo remover") << "cg_BattleCamoRemover"
                                         << "HangarManager/BattleCamoRemover";
    QTest::newRow("battle paint remover") << "cg_BattlePaintRemover"
                                          << "HangarManager/BattlePaintRemover";
}

void TestEditor::frameClickRewritesTheItem() {
    QFETCH(QString, group);
    QFETCH(QString, path);
    GameFolder game;
    // Matches no entry, so the item shows it checked.
    game.setSetting(path, QStringLiteral("yes"));
    Editor editor(game);
    QVERIFY(checkOf(*editor.main, group)->isChecked());
    auto* frame = editor.find<QGroupBox>(group);
    const QPoint beside(frame->width() - 3, frame->height() - 3);
    QCOMPARE(frame->childAt(beside), nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, {}, beside);
    QVERIFY(checkOf(*editor.main, group)->isChecked());
    editor.verifyDocument({{path, QStringLiteral("True")}});
}

void TestEditor::switchRules_data() {
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("firstWritten");
    QTest::addColumn<QStringList>("firstControls");
    QTest::addColumn<QStringList>("secondWritten");
    QTest::addColumn<QStringList>("secondControls");
    // Removing every decal removes the clan logos too; unchecking leaves that option on.
    QTest::newRow("decal remover")
        << QStringList{} << "cg_DecalRemover" << QStringList{}
        << QStringList{"HangarManager/DecalRemover=True", "HangarManager/ClanLogoRemover=True"}
        << QStringList{"cg_ClanLogoRemover=on", "cg_ClanLogoRemover:disabled"}
        << QStringList{"HangarManager/DecalRemover=False", "HangarManager/ClanLogoRemover=True"}
        << QStringList{"cg_ClanLogoRemover=on", "cg_ClanLogoRemover:enabled"};
    // The red-button sound exists only together with the GUI button sound.
    QTest::newRow("GUI button") << QStringList{} << "cg_gui_button"
                                << QStringList{"cg_red_button=on"}
                                << QStringList{"GuiSounds/GUI_BUTTON_SOUND=False",
                                               "GuiSounds/RED_BUTTON_SOUND=False"}
                                << QStringList{"cg_red_button=off", "cg_red_button:disabled"}
                                << QStringList{"GuiSounds/GUI_BUTTON_SOUND=True",
                                               "GuiSounds/RED_BUTTON_SOUND=False"}
                                << QStringList{"cg_red_button=off", "cg_red_button:enabled"};
    // The override takes the camouflage from the hangar: the choice is locked, and keeps its item.
    QTest::newRow("camouflage override")
        << QStringList{"HangarManager/TankCamo=desert"} << "cg_tankcamooverride" << QStringList{}
        << QStringList{"HangarManager/HangarTankCamoOverride=True"}
        << QStringList{"dd_tankcamo:disabled", "dd_tankcamo#form", "dd_tankcamo=3"} << QStringList{}
        << QStringList{"dd_tankcamo:enabled", "dd_tankcamo#hangar", "dd_tankcamo=3"};
}

// A switch that rules other controls, clicked on and off again: what each click writes, and
// what the ruled controls show.
void TestEditor::switchRules() {
    QFETCH(QStringList, overrides);
    QFETCH(QString, control);
    QFETCH(QStringList, before);
    QFETCH(QStringList, firstWritten);
    QFETCH(QStringList, firstControls);
    QFETCH(QStringList, secondWritten);
    QFETCH(QStringList, secondControls);
    GameFolder game;
    for (const auto& [path, text] : pairs(overrides))
        game.setSetting(path, text);
    Editor editor(game);
    const auto verifyControls = [&editor](const QStringList& expectations) {
        for (const QString& expectation : expectations)
            verifyControl(*editor.main, expectation);
    };
    QCheckBox* box = checkOf(*editor.main, control);
    verifyControls(before);
    click(box);
    editor.verifyDocument(pairs(firstWritten));
    verifyControls(firstControls);
    click(box);
    editor.verifyDocument(pairs(secondWritten));
    verifyControls(secondControls);
}

void TestEditor::filledAndEditedAgree_data() {
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QStringList>("missingBanks");
    QTest::newRow("switches off, sixth sense off, GUI button off")
        << QStringList{"HangarManager/veltram_music_hangar=False",
                       "HangarManager/music/wwlobby=hangar_premium_2018_music",
                       "BattleSounds/veltram_music_combat=False",
                       "BaseCaptureSiren/enable=False",
                       "HangarManager/HangarTankCamoOverride=True",
                       "HangarManager/TankCamo=desert",
                       "HangarManager/DecalRemover=True",
                       "HangarManager/ClanLogoRemover=True",
                       "SixthSense/enable=False",
                       "SixthSense/AudioPath=OFF",
                       "SixthSense/TimerRange=0",
                       "SixthSense/TimerText=None",
                       "GuiSounds/GUI_BUTTON_SOUND=False",
                       "GuiSounds/RED_BUTTON_SOUND=False"}
        << QStringList{};
    QTest::newRow("everything on, the sixth sense with its own icon")
        << QStringList{"HangarManager/veltram_music_hangar=True",
                       "HangarManager/veltram_music_BattleResult=True",
                       "HangarManager/veltram_ambient_hangar=True",
                       "BaseCaptureSiren/enable=True",
                       "SixthSense/enable=True",
                       "SixthSense/AudioPath=sixth_sense_ru",
                       "SixthSense/CustomIcon=True",
                       "SixthSense/CustomMP3=True",
                       "GuiSounds/GUI_BUTTON_SOUND=True",
                       "GuiSounds/RED_BUTTON_SOUND=True"}
        << QStringList{};
    QTest::newRow("no music and no ambient bank")
        << QStringList{"HangarManager/veltram_music_hangar=True",
                       "BattleSounds/lower_sound_in_snipermode=True"}
        << QStringList{"veltram_music", "veltram_ambient"};
}

// A window filled from a file and one that the player brings to the same choices control by
// control show the same: the rules give the same result both ways.
void TestEditor::filledAndEditedAgree() {
    QFETCH(QStringList, overrides);
    QFETCH(QStringList, missingBanks);
    GameFolder filledGame;
    GameFolder editedGame;
    for (const auto& [path, text] : pairs(overrides))
        filledGame.setSetting(path, text);
    for (const QString& bank : missingBanks) {
        for (const GameFolder* game : {&filledGame, &editedGame})
            game->remove(GameFolder::resModsDir() + QStringLiteral("audioww/") + bank +
                         QStringLiteral(".bnk"));
    }
    Editor filled(filledGame);
    Editor edited(editedGame);
    const QList<QCheckBox*> boxes = edited.main->findChildren<QCheckBox*>();
    const QList<QComboBox*> combos = edited.main->findChildren<QComboBox*>();
    const auto usable = [](const QWidget* control) {
        return control->isEnabled() && control->isVisible();
    };
    // Every switch on first, so that the choices it rules can be made (but the camouflage
    // override, which locks its choice); then the choices; then each switch as the file has
    // it, again while one click frees another.
    int rounds = 0;
    for (QCheckBox* box : boxes) {
        if (usable(box) && !box->isChecked() &&
            box->objectName() != QLatin1String("cg_tankcamooverride_item"))
            click(box);
    }
    for (QComboBox* combo : combos) {
        const auto* target = filled.find<QComboBox>(combo->objectName());
        if (usable(combo) && combo->currentIndex() != target->currentIndex())
            choose(combo, target->currentIndex());
    }
    for (bool clicked = true; clicked && rounds < 4; ++rounds) {
        clicked = false;
        for (QCheckBox* box : boxes) {
            if (usable(box) &&
                box->isChecked() != filled.find<QCheckBox>(box->objectName())->isChecked()) {
                click(box);
                clicked = true;
            }
        }
    }

    for (QCheckBox* box : boxes) {
        const auto* target = filled.find<QCheckBox>(box->objectName());
        QVERIFY2(box->isChecked() == target->isChecked(), qPrintable(box->objectName()));
        QVERIFY2(box->isEnabled() == target->isEnabled(), qPrintable(box->objectName()));
        QCOMPARE(Tmain::hint(box), Tmain::hint(target));
    }
    for (QComboBox* combo : combos) {
        const auto* target = filled.find<QComboBox>(combo->objectName());
        const QByteArray name = combo->objectName().toUtf8();
        QVERIFY2(combo->currentIndex() == target->currentIndex(), name);
        QVERIFY2(combo->isEnabled() == target->isEnabled(), name);
        QVERIFY2(combo->isVisible() == target->isVisible(), name);
        QVERIFY2(veltram::comboBackground(combo) == veltram::comboBackground(target), name);
        QVERIFY2(veltram::comboTextColour(combo) == veltram::comboTextColour(target), name);
        QCOMPARE(Tmain::hint(combo), Tmain::hint(target));
    }
}

void TestEditor::saveStoresTheEdits() {
    GameFolder game;
    {
        Editor editor(game);
        click(editor.find<QCheckBox>("cg_hangar_music_enabled"));
        QVERIFY(!editor.find<QComboBox>("dd_hangarMusic")->isEnabled());
        QCOMPARE(veltram::comboBackground(editor.find<QComboBox>("dd_hangarMusic")),
                 veltram::formColour());
        choose(editor.find<QComboBox>("dd_hangarAmbient"), 6);
        choose(editor.find<QComboBox>("dd_gun_reloaded"), 1);
        QTest::mouseClick(editor.find<QPushButton>("btn_save"), Qt::LeftButton);
        QVERIFY(!editor.main->isVisible());
    }
    GameFolder reread;
    reread.write(GameFolder::settingsPath(), game.read(GameFolder::settingsPath()));
    Editor saved(reread);
    saved.verifyDocument({});
    // Compared with the untouched fixture, only the edited elements differ.
    GameFolder fixture;
    Editor original(fixture);
    std::map<QString, QString> edits{{"HangarManager/veltram_music_hangar", "False"},
                                     {"HangarManager/ambient/wwlobby", "veltram_winter"},
                                     {"HangarManager/ambient/wwshop", "veltram_winter"},
                                     {"HangarManager/ambient/wwrating", "veltram_winter"},
                                     {"GuiSounds/gun_reloaded", "gun_reloaded_en"}};
    for (const auto& [path, text] : saved.loaded) {
        const auto it = edits.find(path);
        QCOMPARE(text, it == edits.end() ? original.loaded.at(path) : it->second);
    }
}

void TestEditor::cancelLeavesTheFile() {
    GameFolder game;
    game.setSetting(QStringLiteral("GuiSounds/RIBBON_PANEL_SOUND"), QStringLiteral("true"));
    game.remove(GameFolder::resModsDir() + QStringLiteral("audioww/veltram_ambient.bnk"));
    const QByteArray before = game.read(GameFolder::settingsPath());
    Editor editor(game);
    click(editor.find<QCheckBox>("cg_DecalRemover_item"));
    choose(editor.find<QComboBox>("dd_battletimer"), 3);
    QTest::mouseClick(editor.find<QPushButton>("btn_cancel"), Qt::LeftButton);
    QVERIFY(!editor.main->isVisible());
    QCOMPARE(game.read(GameFolder::settingsPath()), before);
}

void TestEditor::xvmWarning_data() {
    QTest::addColumn<bool>("xvm");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    QTest::newRow("XVM, checking") << true << "False" << true;
    QTest::newRow("XVM, unchecking") << true << "True" << false;
    QTest::newRow("no XVM, checking") << false << "False" << false;
}

// The warning follows a click that checks the custom icon while XVM is present; the value is
// stored either way.
void TestEditor::xvmWarning() {
    QFETCH(bool, xvm);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    GameFolder game;
    game.setSetting(QStringLiteral("SixthSense/CustomIcon"), stored);
    Editor editor(game, xvm);
    QVERIFY(!editor.warning.isVisible()); // filling the window shows nothing
    click(editor.find<QCheckBox>("cg_CustomIcon_item"));
    QCOMPARE(editor.warning.isVisible(), shown);
    const QString now = stored == QLatin1String("True") ? "False" : "True";
    editor.verifyDocument({{"SixthSense/CustomIcon", now}});
    if (!shown)
        return;

    const TFwarning& warning = editor.warning;
    const QLabel* info2 = control<QLabel>(warning, "lbl_info2");
    QPushButton* ok = control<QPushButton>(warning, "Button1");
    QVERIFY(!control<QLabel>(warning, "lbl_info1")->isVisible());
    QVERIFY(info2->isVisible());
    QCOMPARE(info2->geometry(), QRect(35, 65, 300, 80));
    QCOMPARE(warning.height(), 200);
    QCOMPARE(ok->y(), 168);
    QCOMPARE(control<QLabel>(warning, "lbl_info")->text(), QStringLiteral("!!! XVM Detected !!!"));
    QCOMPARE(info2->text(), QStringLiteral("Please deactivated:\n\"XVM SixthSenseIcon\" in "
                                           "your XVM config\nor\ndeactivated \"CustomIcon\""));
    QVERIFY(!control<QLabel>(warning, "Image1")->pixmap().isNull());

    QTest::mouseClick(ok, Qt::LeftButton);
    QVERIFY(!editor.warning.isVisible());
    click(editor.find<QCheckBox>("cg_CustomIcon_item"));
    QVERIFY(!editor.warning.isVisible());
    click(editor.find<QCheckBox>("cg_CustomIcon_item"));
    QVERIFY(editor.warning.isVisible());
}

void TestEditor::infoButtons() {
    GameFolder game;
    Editor editor(game);
    QSignalSpy about(editor.main.get(), &Tmain::aboutRequested);
    const QList<QPushButton*> buttons{editor.find<QPushButton>("HelpButton"),
                                      editor.find<QPushButton>("engine_info_button"),
                                      editor.find<QPushButton>("gun_info_button"),
                                      editor.find<QPushButton>("hitsounds_info_button"),
                                      editor.find<QPushButton>("voices_info_button")};
    // Add-on detection enables the information buttons; until then they stay silent.
    QTest::mouseClick(editor.find<QPushButton>("engine_info_button"), Qt::LeftButton);
    QCOMPARE(about.count(), 0);
    for (QPushButton* button : buttons) {
        button->setEnabled(true);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(about.count(), 5);
    for (int record = 0; record < 5; ++record)
        QCOMPARE(about.at(record).at(0).value<veltram::Pack>(), static_cast<veltram::Pack>(record));
}

void TestEditor::links() {
    GameFolder game;
    Editor editor(game);
    for (const char* scheme : {"http", "https"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    opened.clear();
    QTest::mouseClick(editor.find<QPushButton>("PayPal_button"), Qt::LeftButton);
    QTest::mouseClick(editor.find<QPushButton>("VELTRAM_button"), Qt::LeftButton);
    QTest::mouseClick(editor.find<QPushButton>("Custom_button"), Qt::LeftButton);
    for (const char* scheme : {"http", "https"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral(VELTRAM_DONATE_URL)),
                                  QUrl(QStringLiteral(VELTRAM_HOME_URL)),
                                  QUrl(QStringLiteral(VELTRAM_CUSTOM_URL))}));
    editor.verifyDocument({});
}

void TestEditor::comboFaces_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QStringList>("missingBanks");
    QTest::addColumn<QString>("face");
    QTest::addColumn<bool>("grayText");
    QTest::newRow("battle") << "dd_battletimer" << QStringList{} << QStringList{} << "battle"
                            << false;
    QTest::newRow("hangar") << "dd_hangarMusic" << QStringList{} << QStringList{} << "hangar"
                            << false;
    QTest::newRow("switched off") << "dd_hangarMusic"
                                  << QStringList{"HangarManager/veltram_music_hangar=False"}
                                  << QStringList{} << "form" << false;
    QTest::newRow("forced to the game's sound")
        << "dd_hangarMusic" << QStringList{} << QStringList{"veltram_music"} << "form" << true;
}

// The face of a closed choice box shows its colour as a plain fill, not Fusion's pale
// gradient; a forced box still tells itself apart from a switched-off one by its grey text.
void TestEditor::comboFaces() {
    QFETCH(QString, control);
    QFETCH(QStringList, overrides);
    QFETCH(QStringList, missingBanks);
    QFETCH(QString, face);
    QFETCH(bool, grayText);
    GameFolder game;
    for (const auto& [path, text] : pairs(overrides))
        game.setSetting(path, text);
    for (const QString& bank : missingBanks)
        game.remove(GameFolder::resModsDir() + QStringLiteral("audioww/") + bank +
                    QStringLiteral(".bnk"));
    Editor editor(game);
    auto* combo = editor.find<QComboBox>(control);
    QCOMPARE(combo->isEnabled(), face != QLatin1String("form"));
    const QImage image = combo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), combo->size());

    // The box less a frame of 2 pixels and less the arrow button at its right end.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxArrow, combo);
    QRect inner = image.rect().adjusted(2, 2, -2, -2);
    inner.setRight(std::min(inner.right(), arrow.left() - 1));
    QVERIFY(inner.width() > combo->width() / 2);
    const QRgb expected = named(face).rgb();
    const QRgb gray = veltram::GrayColour.rgb();
    int exact = 0;
    int grayPixels = 0;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            exact += pixel == expected;
            grayPixels += pixel == gray;
        }
    }
    const int total = inner.width() * inner.height();
    QVERIFY2(exact * 100 >= total * 60, qPrintable(QStringLiteral("%1 of %2 face pixels are %3")
                                                       .arg(exact)
                                                       .arg(total)
                                                       .arg(named(face).name())));
    QCOMPARE(grayPixels > 0, grayText);
}

// What a screen reader announces for every button, check box and group box, read from the
// accessibility tree as an assistive technology walks it. Hints are the descriptions.
void TestEditor::accessibleNames() {
    struct Expected {
        const char* control;
        QAccessible::Role role;
        const char* name;
        bool hinted;
    };
    using A = QAccessible;
    const Expected table[]{
        {"logo_background_box", A::Grouping, "Banner", false},
        {"Logo", A::Graphic, "VELTRAM logo", false},
        {"btn_cancel", A::PushButton, "Cancel and Close", true},
        {"HelpButton", A::PushButton, "Help and Information", true},
        {"btn_save", A::PushButton, "Save and Close", true},
        {"lbl_foundmods", A::Grouping, "Available Mods:", false},
        {"engine_info_button", A::PushButton, "Engine Sounds", true},
        {"gun_info_button", A::PushButton, "Gun Sounds", true},
        {"hitsounds_info_button", A::PushButton, "Hit Sounds", true},
        {"voices_info_button", A::PushButton, "Ingame Voices", true},
        {"MusicBox", A::Grouping, "Hangar Music", true},
        {"cg_hangar_music_enabled", A::CheckBox, "VELTRAM Hangar Music Enabled", true},
        {"CombatRecordBox", A::Grouping, "Hangar BattleResult Music", true},
        {"cg_hangar_battleresult_enabled", A::CheckBox,
         "VELTRAM Hangar Battle Result Music Enabled", true},
        {"AmbienteBox", A::Grouping, "Hangar Ambient Sound", true},
        {"cg_hangar_ambient_enabled", A::CheckBox, "VELTRAM Hangar Ambient Enabled", true},
        {"tankcamo_box", A::Grouping, "Tank Camo in Hangar", true},
        {"cg_tankcamooverride", A::Grouping, "Camouflage Override", true},
        {"cg_tankcamooverride_item", A::CheckBox, "Override Tank Camouflage from Hangar Settings",
         false},
        {"cg_BattleCamoRemover", A::Grouping, "Battle Camo Remover", true},
        {"cg_BattleCamoRemover_item", A::CheckBox, "Erase Camouflage in Battle", false},
        {"cg_BattlePaintRemover", A::Grouping, "Battle Paint Remover", true},
        {"cg_BattlePaintRemover_item", A::CheckBox, "Erase Paint in Battle", false},
        {"cg_ClanLogoRemover", A::Grouping, "Clan Logo Remover", true},
        {"cg_ClanLogoRemover_item", A::CheckBox, "Erase Clan Logos from Tank", false},
        {"cg_DecalRemover", A::Grouping, "Decal Remover", true},
        {"cg_DecalRemover_item", A::CheckBox, "Erase Decals from Tank", false},
        {"cg_gui_button", A::CheckBox, "GUI Button Sound", true},
        {"cg_CustomizationHangar", A::CheckBox, "Show Customization Hangar", true},
        {"cg_red_button", A::CheckBox, "RED Button Sound", true},
        {"Custom_button", A::PushButton, "Custom Hangars", true},
        {"VELTRAM_button", A::PushButton, "VELTRAM Homepage", true},
        {"PayPal_button", A::PushButton, "Donate", true},
        {"DangerBox", A::Grouping, "Expert Settings", true},
        {"cg_expertaudio", A::Grouping, "Activate Expert Audio Settings", true},
        {"cg_expertaudio_item", A::CheckBox, "Expert Audio Settings Enabled", false},
        {"cg_debugmode", A::Grouping, "Activate Debug Mode", true},
        {"cg_debugmode_item", A::CheckBox, "Debug Mode Enabled", false},
        {"combat_music_box", A::Grouping, "Battle Music", true},
        {"cg_combat_music_enabled", A::CheckBox, "VELTRAM Battle Music Enabled", true},
        {"preload_music_box", A::Grouping, "Battle Loading Music", true},
        {"cg_combat_loading_enabled", A::CheckBox, "VELTRAM Battle Loading Music Enabled", true},
        {"cg_combat_ambient_enabled", A::CheckBox,
         "VELTRAM Battle Ambient  (Battlegroundsound) Enabled", true},
        {"cg_lower_sound_in_snipermode_enabled", A::CheckBox,
         "Battle: Lower Sound in Snipermode Enabled", true},
        {"gun_reload_box", A::Grouping, "Gun Reload Sound", true},
        {"enemy_sighted_box", A::Grouping, "Enemy Sighted Sound", true},
        {"cg_Basecapture_Mod", A::Grouping, "Basecapture Siren Mod", true},
        {"cg_Basecapture_Mod_item", A::CheckBox, "Basecapture Siren Mod Enabled", false},
        {"cg_CustomSixthSense", A::Grouping, "CustomMP3", true},
        {"cg_CustomSixthSense_item", A::CheckBox, "CustomMP3 Enabled", false},
        {"cg_CustomIcon", A::Grouping, "CustomIcon", true},
        {"cg_CustomIcon_item", A::CheckBox, "CustomIcon Enabled", false},
        {"AllyBaseCaptureSirenBox", A::Grouping, "Ally Base Capture Siren", true},
        {"sixth_sense_box", A::Grouping, "Sixth Sense Sound", true},
        {"EnemyBaseCaptureSirenBox", A::Grouping, "Enemy Base Capture Siren", true},
        {"sixth_sense_duration", A::Grouping, "Sixth Sense Duration", true},
        {"IBC_VoiceBox", A::Grouping, "InBattleChat Voice Sound", true},
        {"battletimer_box", A::Grouping, "Battletimer", true},
        {"IBC_FxBox", A::Grouping, "In Battle Chat FX (Ping) Sound", true},
        {"FireAlertBox", A::Grouping, "Fire Alert", true},
        {"cg_ribbon_sound", A::CheckBox, "Ribbon Panel Sound", true},
        {"cg_critical_hit_bell", A::CheckBox, "Critical Hit Bell Enabled", true},
        {"cg_ally_killed", A::CheckBox, "Ally killed by Enemy Sound", true},
        {"cg_critical_ammo_bay", A::CheckBox, "Critical Ammo Bay", true},
        {"cg_sight_convergence", A::CheckBox, "Sight Convergence Sound", true},
        {"cg_battle_equip", A::CheckBox, "Battle Equipment Sound", true},
    };
    GameFolder game;
    Editor editor(game);

    // Everything below the window that the tree shows, by the name of its widget.
    std::map<QString, QAccessibleInterface*> shown;
    const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            // A choice box's list and its items are not widgets of the window.
            if (!child || !qobject_cast<QWidget*>(child->object()) ||
                child->object()->objectName().isEmpty())
                continue;
            shown[child->object()->objectName()] = child;
            walk(child);
        }
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(editor.main.get());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Veltram Settings v" VELTRAM_VERSION));
    walk(window);

    QStringList names;
    for (const Expected& row : table) {
        const QString control = QString::fromLatin1(row.control);
        const auto it = shown.find(control);
        QVERIFY2(it != shown.end(), row.control);
        QAccessibleInterface* node = it->second;
        QVERIFY2(node == QAccessible::queryAccessibleInterface(editor.find<QWidget>(control)),
                 row.control);
        QCOMPARE(node->role(), row.role);
        QCOMPARE(node->text(QAccessible::Name), QString::fromUtf8(row.name));
        const QString hint = editor.find<QWidget>(control)->toolTip();
        QCOMPARE(hint.isEmpty(), !row.hinted);
        QCOMPARE(node->text(QAccessible::Description), hint);
        names << node->text(QAccessible::Name);
    }
    // No two controls sound alike.
    names.removeDuplicates();
    QCOMPARE(names.size(), int(std::size(table)));
    // Every button and group box of the window is in the table.
    for (const QWidget* widget : editor.main->findChildren<QWidget*>()) {
        if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QGroupBox*>(widget))
            QVERIFY2(std::any_of(std::begin(table), std::end(table),
                                 [&](const Expected& row) {
                                     return widget->objectName() == QLatin1String(row.control);
                                 }),
                     qPrintable(widget->objectName()));
    }
}

void TestEditor::tabOrder() {
    GameFolder game;
    // A switched-off music choice and sixth sense: Tab passes over what cannot be used.
    game.setSetting(QStringLiteral("BattleSounds/veltram_music_combat"), QStringLiteral("False"));
    game.setSetting(QStringLiteral("SixthSense/TimerRange"), QStringLiteral("0"));
    game.setSetting(QStringLiteral("SixthSense/AudioPath"), QStringLiteral("OFF"));
    Editor editor(game);

    // The focus chain holds every control that takes the focus, in reading order.
    QStringList chain;
    QWidget* widget = editor.find<QPushButton>("btn_cancel");
    do {
        if (widget->focusPolicy() & Qt::TabFocus)
            chain << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != editor.find<QPushButton>("btn_cancel"));
    QCOMPARE(chain, ReadingOrder);

    // Tab walks it forward, skipping the disabled controls, and round to the start again.
    QStringList usable;
    for (const QString& name : ReadingOrder)
        if (editor.find<QWidget>(name)->isEnabled())
            usable << name;
    QVERIFY(!usable.contains(QLatin1String("engine_info_button")));
    QVERIFY(!usable.contains(QLatin1String("cg_expertaudio_item")));
    QVERIFY(!usable.contains(QLatin1String("dd_combat_music")));
    QVERIFY(!usable.contains(QLatin1String("cg_CustomIcon_item")));
    editor.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.main.get()));
    editor.find<QPushButton>("btn_cancel")->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    for (qsizetype i = 0; i < usable.size(); ++i) {
        QWidget* next = press(Qt::Key_Tab);
        QVERIFY(next);
        visited << next->objectName();
    }
    QCOMPARE(visited, usable + QStringList{QStringLiteral("btn_cancel")});
    // Shift+Tab goes back.
    QCOMPARE(press(Qt::Key_Backtab)->objectName(), usable.last());
}

void TestEditor::escapeCancels() {
    GameFolder game;
    const QByteArray before = game.read(GameFolder::settingsPath());
    Editor editor(game);
    QSignalSpy closed(editor.main.get(), &Tmain::closed);
    editor.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.main.get()));
    choose(editor.find<QComboBox>("dd_battletimer"), 3);

    // While its list is open, Escape closes only the list.
    QComboBox* combo = editor.find<QComboBox>("dd_gun_reloaded");
    combo->setFocus();
    combo->showPopup();
    QWidget* list = combo->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QTest::keyClick(list, Qt::Key_Escape);
    QTRY_VERIFY(!list->isVisible());
    QVERIFY(editor.main->isVisible());
    QCOMPARE(closed.count(), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_COMPARE(closed.count(), 1);
    QVERIFY(!editor.main->isVisible());
    QCOMPARE(game.read(GameFolder::settingsPath()), before);
}

// One choice and one switch changed with the keyboard alone, reached by Tab from the start.
void TestEditor::keyboardOnly() {
    GameFolder game;
    Editor editor(game);
    editor.main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(editor.main.get()));
    editor.find<QPushButton>("btn_cancel")->setFocus(Qt::TabFocusReason);
    const auto tabTo = [](QWidget* target) {
        for (int i = 0; i < 60 && QApplication::focusWidget() != target; ++i)
            press(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    };

    QComboBox* timer = editor.find<QComboBox>("dd_battletimer");
    QCOMPARE(timer->currentIndex(), 0);
    const QImage unfocused = timer->grab().toImage();
    QVERIFY(tabTo(timer));
    // The plain face leaves the focus mark visible.
    QVERIFY(timer->grab().toImage() != unfocused);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    QCOMPARE(timer->currentIndex(), 2);
    QCheckBox* bell = editor.find<QCheckBox>("cg_critical_hit_bell");
    const bool rang = bell->isChecked();
    QVERIFY(tabTo(bell));
    press(Qt::Key_Space);
    QCOMPARE(bell->isChecked(), !rang);
    editor.verifyDocument({{"Battletimer/enable", "True"},
                           {"Battletimer/t5mins", "battle_timer_de_5mins"},
                           {"Battletimer/t3mins", "battle_timer_de_3mins"},
                           {"Battletimer/t1min", "battle_timer_de_1mins"},
                           {"Battletimer/t30secs", "battle_timer_de_30secs"},
                           {"Battletimer/t5secs", "battle_timer_de_5secs"},
                           {"GuiSounds/criticalHitBell", rang ? "False" : "True"}});
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"
