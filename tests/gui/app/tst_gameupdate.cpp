#include "app/gameupdate.h"
#include "app/startup.h"
#include "editor/tmain.h"
#include "support/boxanswerer.h"
#include "support/controls.h"
#include "support/startup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace veltram;

namespace {

const QString NewResModsDir = QStringLiteral("res_mods/1.14.0.0/");
const QString NewSettingsPath =
    NewResModsDir + QStringLiteral("scripts/client/gui/mods/VELTRAM/VELTRAM.xml");

// A game updated from 1.13.0.1, the test folder's own version, to 1.14.0.0: paths.xml names the
// new folder, which holds the mod again with its sound banks and a settings file.
struct UpdatedGame {
    GameFolder game;

    // The new folder's settings file is the fixture with newEdits; the earlier one the fixture
    // with earlierEdits. Each edit is "path=text".
    UpdatedGame(const QStringList& newEdits, const QStringList& earlierEdits) {
        game.write("paths.xml", "<root><Paths><Path>./res_mods/1.14.0.0</Path></Paths></root>");
        for (const char* bank : {"veltram_music", "veltram_historical", "veltram_ambient"})
            game.write(NewResModsDir + QStringLiteral("audioww/%1.bnk").arg(QLatin1String(bank)),
                       "bank");
        for (const QString& change : newEdits)
            game.setSetting(change.section('=', 0, 0), change.section('=', 1));
        game.write(NewSettingsPath, game.read(GameFolder::settingsPath()));
        game.write(GameFolder::settingsPath(), GameFolder::settingsFixture());
        for (const QString& change : earlierEdits)
            game.setSetting(change.section('=', 0, 0), change.section('=', 1));
    }
    QByteArray newFile() const { return game.read(NewSettingsPath); }
    QByteArray earlierFile() const { return game.read(GameFolder::settingsPath()); }
};

// The new file: the GUI button sounds, the hangar music and the loading music off.
const QStringList NewChoices{"GuiSounds/GUI_BUTTON_SOUND=False", "GuiSounds/RED_BUTTON_SOUND=False",
                             "HangarManager/veltram_music_hangar=False",
                             "BattleSounds/veltram_loadingmusic_combat=False"};
// The player's choices in the earlier file. The GUI sounds and the music are on there (as in the
// fixture); the decal remover is on while the clan-logo remover is off, as only a hand-edited
// file has it; the sixth sense is off with its custom sound on; and one text is no entry of its
// vocabulary. The loading music is off there too, with another choice in its list.
const QStringList EarlierChoices{"HangarManager/TankCamo=winter",
                                 "HangarManager/DecalRemover=True",
                                 "HangarManager/music/wwlobby=veltram_Tron",
                                 "GuiSounds/gun_reloaded=gun_reloaded_by_hand",
                                 "SixthSense/enable=False",
                                 "SixthSense/AudioPath=OFF",
                                 "SixthSense/CustomMP3=True",
                                 "BattleSounds/veltram_loadingmusic_combat=False",
                                 "BattleSounds/wwloadingMusic=veltram_Tron"};

} // namespace

class TestGameUpdate : public QObject {
    Q_OBJECT

    QTemporaryDir config_;
    StartupFixture startup_;

    static void waitUntilEditing(Program& app) {
        app.show();
        QTRY_VERIFY_WITH_TIMEOUT(app.mainWindow().isEnabled(), 10000);
    }

    // Starts the program on the game, once through the registry, once with --game-dir.
    StartupOptions optionsFor(const GameFolder& game, bool named) {
        StartupOptions options = startup_.optionsFor(game);
        if (named)
            options.gameDir = QDir(game.gameDir()).absolutePath();
        return options;
    }

    // The number of questions a start asks, its main window cancelled at once.
    int questionsOnStart(const GameFolder& game, bool named) {
        BoxAnswerer answerer("Keep these");
        Program app(optionsFor(game, named));
        waitUntilEditing(app);
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_cancel"), Qt::LeftButton);
        return int(answerer.boxes.size());
    }

private slots:
    void initTestCase() {
        // Never the player's own settings.
        QVERIFY(config_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config_.path());
    }

    void question_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("named");
        QTest::newRow("bring") << "Bring my choices" << false;
        QTest::newRow("bring, folder named on the command line") << "Bring my choices" << true;
        QTest::newRow("keep") << "Keep these" << false;
        QTest::newRow("Escape keeps") << "Escape" << false;
    }
    void question() {
        QFETCH(QString, answer);
        QFETCH(bool, named);
        const bool bring = answer == "Bring my choices";
        UpdatedGame updated(NewChoices, EarlierChoices);
        const QByteArray newBefore = updated.newFile();
        const QByteArray earlierBefore = updated.earlierFile();

        // The first start, in a scope of its own: its answerer then answers no later box.
        {
            BoxAnswerer answerer(answer);
            Program app(optionsFor(updated.game, named));
            QSignalSpy finished(&app, &Program::finished);
            waitUntilEditing(app);
            QCOMPARE(answerer.boxes.size(), 1);
            const SeenBox& box = answerer.boxes[0];
            QCOMPARE(box.title, QStringLiteral("Veltram"));
            QCOMPARE(box.text,
                     QStringLiteral("The game was updated from version 1.13.0.1 to version "
                                    "1.14.0.0, and the settings for 1.14.0.0 differ from "
                                    "your choices in 1.13.0.1.\n\nBring your choices from "
                                    "1.13.0.1 into 1.14.0.0?"));
            QCOMPARE(box.buttons, (QStringList{"Bring my choices", "Keep these"}));
            QCOMPARE(box.defaultButton, QStringLiteral("Bring my choices"));
            // Nothing is written before "Save and Close".
            QCOMPARE(updated.newFile(), newBefore);

            Tmain& main = app.mainWindow();
            const SettingsDocument& doc = app.session().document;
            const auto shows = [&](const char* name) { return control<QCheckBox>(main, name); };
            if (bring) {
                // Winter is the camouflage list's third item, Tron the music list's tenth.
                QCOMPARE(control<QComboBox>(main, "dd_tankcamo")->currentIndex(), 2);
                QCOMPARE(doc.value(Setting::HangarManager_TankCamo), "winter");
                // The music's switch came on and freed its choice.
                QVERIFY(shows("cg_hangar_music_enabled")->isChecked());
                QVERIFY(control<QComboBox>(main, "dd_hangarMusic")->isEnabled());
                QCOMPARE(control<QComboBox>(main, "dd_hangarMusic")->currentIndex(), 9);
                QCOMPARE(doc.value(Setting::HangarManager_music_wwlobby), "veltram_Tron");
                // A switch that stays off only greys its choice, which is still brought.
                QVERIFY(!control<QComboBox>(main, "dd_preload_Music")->isEnabled());
                QCOMPARE(control<QComboBox>(main, "dd_preload_Music")->currentIndex(), 9);
                QCOMPARE(doc.value(Setting::BattleSounds_wwloadingMusic), "veltram_Tron");
                // The red button's sound, held off while the GUI sounds were off, came on after
                // them.
                QVERIFY(shows("cg_gui_button")->isChecked());
                QVERIFY(shows("cg_red_button")->isEnabled());
                QVERIFY(shows("cg_red_button")->isChecked());
                QCOMPARE(doc.value(Setting::GuiSounds_RED_BUTTON_SOUND), "True");
                // Removing the decals removes the clan logos too.
                QVERIFY(shows("cg_DecalRemover_item")->isChecked());
                QVERIFY(shows("cg_ClanLogoRemover_item")->isChecked());
                QVERIFY(!control<QGroupBox>(main, "cg_ClanLogoRemover")->isEnabled());
                QCOMPARE(doc.value(Setting::HangarManager_ClanLogoRemover), "True");
                // The sixth sense off leaves its custom sound off.
                QCOMPARE(control<QComboBox>(main, "dd_sixthsense")->currentIndex(), 0);
                QVERIFY(!shows("cg_CustomSixthSense_item")->isChecked());
                QCOMPARE(doc.value(Setting::SixthSense_CustomMP3), "False");
                QCOMPARE(doc.value(Setting::SixthSense_AudioPath), "OFF");
            } else {
                QCOMPARE(control<QComboBox>(main, "dd_tankcamo")->currentIndex(), 0);
                QVERIFY(!shows("cg_gui_button")->isChecked());
                QVERIFY(!shows("cg_DecalRemover_item")->isChecked());
                QCOMPARE(doc.value(Setting::SixthSense_AudioPath), "sixth_sense_phase");
            }
            // A text that is no entry of its vocabulary is never brought.
            QCOMPARE(doc.value(Setting::GuiSounds_gun_reloaded), "gun_reloaded_sfx");

            QTest::mouseClick(control<QPushButton>(main, bring ? "btn_save" : "btn_cancel"),
                              Qt::LeftButton);
            QCOMPARE(finished.size(), 1);
            QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
            QCOMPARE(updated.earlierFile(), earlierBefore);
            if (bring) {
                SettingsDocument saved;
                QVERIFY(!saved.OpenSettingsDocument(updated.game.gameDir(), NewSettingsPath));
                QVERIFY(!saved.BindSettingNodes(NewSettingsPath));
                for (int i = 0; i < SettingCount; ++i)
                    QCOMPARE(saved.value(Setting(i)), doc.value(Setting(i)));
            } else {
                QCOMPARE(updated.newFile(), newBefore);
            }
        }

        // Asked once for this update of this game folder, however it is named.
        QCOMPARE(questionsOnStart(updated.game, !named), 0);
        QCOMPARE(questionsOnStart(updated.game, named), 0);
        // Another update is another question.
        updated.game.write("res_mods/1.15.0.0/scripts/client/gui/mods/VELTRAM/VELTRAM.xml",
                           QByteArray(newBefore).replace("<TankCamo>default", "<TankCamo>desert"));
        updated.game.write("paths.xml",
                           "<root><Paths><Path>./res_mods/1.15.0.0</Path></Paths></root>");
        QCOMPARE(questionsOnStart(updated.game, named), 1);
    }

    // No question: nothing would change, or there is nothing that can be read.
    void noQuestion_data() {
        QTest::addColumn<QString>("earlier");
        QTest::newRow("the same choices") << "same";
        QTest::newRow("only texts outside the vocabularies") << "outside";
        QTest::newRow("not well-formed") << "malformed";
        QTest::newRow("no earlier version folder") << "none";
        QTest::newRow("a newer version folder only") << "newer";
    }
    void noQuestion() {
        QFETCH(QString, earlier);
        UpdatedGame updated({}, earlier == "outside" ? QStringList{"HangarManager/TankCamo=Winter"}
                                                     : QStringList{});
        GameFolder& game = updated.game;
        if (earlier == "malformed")
            game.write(GameFolder::settingsPath(), "<VELTRAM.xml><HangarManager>");
        if (earlier == "none" || earlier == "newer")
            QVERIFY(QDir(game.gameDir() + GameFolder::resModsDir()).removeRecursively());
        if (earlier == "newer")
            game.write("res_mods/1.15.0.0/scripts/client/gui/mods/VELTRAM/VELTRAM.xml",
                       updated.newFile().replace("default", "winter"));
        QCOMPARE(questionsOnStart(game, false), 0);
    }

    // The mod is not installed again after the update: the error says where the settings are.
    void missingSettingsFileNamesTheEarlierVersion() {
        UpdatedGame updated({}, EarlierChoices);
        GameFolder& game = updated.game;
        game.remove(NewSettingsPath);
        const QByteArray earlierBefore = updated.earlierFile();
        BoxAnswerer answerer("OK");
        Program app(optionsFor(game, false));
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(answerer.boxes[0].text,
                 "Couldn't load: " + NewSettingsPath +
                     "\nExecution stopped!\nYour settings were found in the folder of "
                     "version 1.13.0.1. Install Veltram for the new version 1.14.0.0 first.");
        QCOMPARE(updated.earlierFile(), earlierBefore);
        QVERIFY(!QFileInfo::exists(game.gameDir() + NewSettingsPath));
        // No answer to remember.
        const GamePaths paths{game.gameDir(), NewResModsDir, NewSettingsPath};
        const QString key = updateAnswerKey(paths, *GameVersion::parse(u"1.13.0.1"),
                                            *GameVersion::parse(u"1.14.0.0"));
        QVERIFY(
            !QSettings(QSettings::IniFormat, QSettings::UserScope, "Veltram", "veltram-settings")
                 .contains(key));
    }

    // Any other failure to load keeps the design's text alone.
    void otherLoadErrorsAddNothing() {
        UpdatedGame updated({}, EarlierChoices);
        updated.game.write(NewSettingsPath, "<VELTRAM.xml><HangarManager>");
        BoxAnswerer answerer("OK");
        Program app(optionsFor(updated.game, false));
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        QVERIFY(finished.wait(10000));
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].text,
                 "Couldn't load: " + NewSettingsPath + "\nExecution stopped!");
    }
};

QTEST_MAIN(TestGameUpdate)
#include "tst_gameupdate.moc"
