/*
 * Checks how the program finds add-on packs and other extras in a game folder, and how its
 * information window and main window show them. A typical test writes files into a temporary
 * GameFolder, calls start() to run a whole Program on it, then clicks real buttons and reads the
 * widgets back as text or pictures. Expected values often come from a second window that no
 * program has touched, so designed texts are not repeated here. The files must be in place before
 * start(), and cleanup() destroys the program before the next test or data row.
 */
#include "app/language.h"
#include "app/startup.h"
#include "dialogs/tabout.h"
#include "editor/tmain.h"
#include "support/controls.h"
#include "support/designed.h"
#include "support/fit.h"
#include "support/startup.h"
#include "veltramconfig.h"

#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>

using namespace veltram;

namespace {

// Comparing two QImages takes their pixel format into account, so both sides of a picture check
// are brought to ARGB32 first. Otherwise equal pictures could differ just because one passed
// through a QPixmap.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const char* path) {
    const QImage image(QString::fromLatin1(path));
    // QVERIFY cannot be used in a function that returns a value, so a missing resource ends the
    // whole run here instead of being compared as a null image.
    if (image.isNull())
        qFatal("no picture %s", path);
    return image.convertToFormat(QImage::Format_ARGB32);
}

QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    // Splitting an empty string would give one empty line. Returning an empty list lets a blank
    // memo add nothing to the expected lists.
    return text.isEmpty() ? QStringList() : text.split('\n');
}

// The About window's label of that name, as the player sees it: the window is shown first.
QString aboutText(Tabout& about, const char* name) {
    about.show();
    return control<QLabel>(about, name)->text();
}

QStringList aboutLines(Tabout& about, const char* name) {
    about.show();
    return memoLines(control<QPlainTextEdit>(about, name));
}

// The five value labels and two memos, in that order.
QStringList shownTexts(Tabout& about) {
    // The "info:" and "changelog:" marks keep the memos apart: a line that lands in the wrong memo
    // changes the list even though the same lines are shown. info_clientver is left out on purpose
    // of the comparison with an untouched window; the test of record zero checks it separately.
    QStringList texts;
    for (const char* label :
         {"info_authors", "info_modname", "info_modver", "info_wotver", "info_lastchange"})
        texts << aboutText(about, label);
    return texts + QStringList{"info:"} + aboutLines(about, "info_information") +
           QStringList{"changelog:"} + aboutLines(about, "info_changelog");
}

QPushButton* button(const Tmain& main, const char* name) {
    return control<QPushButton>(main, name);
}

// The four information buttons of the add-on packs.
const char* const PackButtons[]{"engine_info_button", "gun_info_button", "hitsounds_info_button",
                                "voices_info_button"};

} // namespace

class TestAddons : public QObject {
    Q_OBJECT

    StartupFixture startup_;
    // Owned by the fixture, so the references that start() hands out stay valid until cleanup().
    // Being declared after startup_, it would also be destroyed before it.
    std::unique_ptr<Program> app_;

    // Starts the program on game and waits until the main window takes input.
    Program& start(const GameFolder& game) {
        app_ = std::make_unique<Program>(startup_.optionsFor(game));
        app_->show();
        // Handles events for up to ten seconds, which start-up needs to get on. The function
        // returns a reference, so a timeout has to be fatal rather than a QVERIFY.
        if (!QTest::qWaitFor([&] { return app_->mainWindow().isEnabled(); }, 10000))
            qFatal("start-up did not finish");
        return *app_;
    }

    static void click(QPushButton* button) {
        // Without this check a click on a disabled button would simply do nothing. A failure
        // leaves just this helper: the calling test goes on, already marked as failed.
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

private slots:
    // Runs after every test and every data row. The test's own locals, its GameFolder among them,
    // are already destroyed by then.
    void cleanup() { app_.reset(); }

    // The rows cross the flags marker with a base logo file, once as PNG and once as GIF. The
    // expected picture depends on the marker alone; an empty baseLogoFile means that no such file
    // is written.
    void helpShowsBuiltInContentWithoutInfoFiles_data() {
        QTest::addColumn<bool>("flags");
        QTest::addColumn<QString>("baseLogoFile");
        QTest::newRow("designed logo") << false << QString();
        QTest::newRow("flags logo with the marker") << true << QString();
        QTest::newRow("base logo file without .info is not used") << false << "VELTRAM_Addon.png";
        QTest::newRow("flags beats the base logo file") << true << "VELTRAM_Addon.gif";
    }
    void helpShowsBuiltInContentWithoutInfoFiles() {
        QFETCH(bool, flags);
        QFETCH(QString, baseLogoFile);
        GameFolder game;
        if (flags)
            game.write(game.resModsDir() + "gui/flash/FlagsLib.swf", "marker");
        if (!baseLogoFile.isEmpty())
            game.write(game.resModsDir() + baseLogoFile,
                       baseLogoFile.endsWith(".gif") ? TinyGif : pngBytes(40, 20));
        // Never handed to a program, so it shows what the window holds by construction and serves
        // as the expected value below.
        Tabout designed;
        Program& app = start(game);
        const Tmain& main = app.mainWindow();

        // No pack is installed: every information button keeps its designed state.
        const Tmain fresh(app.session());
        // The window called fresh shares the session but has not been through the program's
        // start-up, so its tooltips are the ones to expect for packs that are not installed.
        for (const char* name : PackButtons) {
            QVERIFY(!button(main, name)->isEnabled());
            QCOMPARE(button(main, name)->toolTip(), button(fresh, name)->toolTip());
        }

        click(button(main, "HelpButton"));
        Tabout& about = app.aboutWindow();
        // This has to come before shownTexts(), which shows the window itself and would hide a
        // Help button that opens nothing.
        QTRY_VERIFY(about.isVisible());
        QCOMPARE(shownTexts(about), shownTexts(designed));
        QCOMPARE(aboutText(about, "info_modver"), QStringLiteral("v." VELTRAM_VERSION));
        // In the rows with a base logo file, that file's picture must not turn up here, since no
        // .info file goes with it.
        QCOMPARE(imageOf(about.logo()), flags ? resourceImage(":/pictures/about-logo-flags.png")
                                              : resourceImage(":/pictures/about-logo.png"));
        QCOMPARE(about.size(), QSize(358, 600));
        QVERIFY(about.windowFlags() & Qt::WindowStaysOnTopHint);
    }

    void aboutKeepsItsArrangement_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("Spanish, the widest") << "es";
        QTest::newRow("Russian") << "ru";
    }
    // In English at the design's font every control is where the design puts it. Wider
    // captions widen the window: its boxes still span it, the logo stays in the middle, and a
    // clear space parts each caption from its value.
    void aboutKeepsItsArrangement() {
        QFETCH(QString, language);
        QVERIFY(installTranslations(language));
        // Deleting a translator also removes it from the application, so the next row starts
        // untranslated, even after a failed check. The guard is declared before the window and
        // therefore runs after the window is gone.
        const auto untranslate =
            qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator*>()); });
        Tabout about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        if (language == QLatin1String("en")) {
            // A memo lies a pixel inside its box's frame, where the box's layout begins.
            const QStringList problems = misplaced(about, {358, 600},
                                                   {{"about_logo_box", {8, 0, 345, 104}},
                                                    {"about_logo", {5, 10, 335, 85}},
                                                    {"Version_box", {8, 104, 345, 110}},
                                                    {"lbl_authors", {3, 9, 130, 14}},
                                                    {"info_authors", {134, 9, 205, 14}},
                                                    {"lbl_modname", {3, 24, 130, 14}},
                                                    {"info_modname", {134, 24, 205, 14}},
                                                    {"lbl_modver", {3, 38, 130, 14}},
                                                    {"info_modver", {134, 38, 205, 14}},
                                                    {"lbl_wotver", {3, 53, 130, 14}},
                                                    {"info_wotver", {134, 53, 205, 14}},
                                                    {"lbl_clientver", {3, 68, 130, 14}},
                                                    {"info_clientver", {134, 68, 205, 14}},
                                                    {"lbl_lastchange", {3, 82, 130, 14}},
                                                    {"info_lastchange", {134, 82, 205, 14}},
                                                    {"gb_information", {8, 216, 345, 155}},
                                                    {"info_information", {2, 20, 340, 130}, 1},
                                                    {"gb_changelog", {8, 372, 345, 220}},
                                                    {"info_changelog", {2, 20, 340, 195}, 1}});
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        }
        for (const char* name :
             {"about_logo_box", "Version_box", "gb_information", "gb_changelog"}) {
            const QRect box = control<QGroupBox>(about, name)->geometry();
            // QRect::right() is left + width - 1. In the design a box at 8 with width 345 ends at
            // 352, which is 358 - 6; the same margins must hold when the window is wider.
            QVERIFY2(box.left() == 8 && box.right() == about.width() - 6, name);
        }
        const QRect logo = control<QLabel>(about, "about_logo")->geometry();
        // The left margin minus the right one. In the design the logo spans 5 to 339 in a box 345
        // wide: 5 + 339 + 1 - 345 = 0. A difference of one is accepted, as an odd remainder cannot
        // be split evenly.
        const int logoOffset =
            logo.left() + logo.right() + 1 - control<QGroupBox>(about, "about_logo_box")->width();
        QVERIFY2(std::abs(logoOffset) <= 1, qPrintable(QString::number(logoOffset)));
        for (const char* row :
             {"authors", "modname", "modver", "wotver", "clientver", "lastchange"}) {
            const QLabel* caption = control<QLabel>(about, QStringLiteral("lbl_") + row);
            const QLabel* value = control<QLabel>(about, QStringLiteral("info_") + row);
            // Measures to the end of the caption's text, not of its label, whose rectangle may be
            // wider. With the caption at 3, no inner margin and the value at 134, a text of 127
            // pixels just passes: 134 - 130 = 4.
            const int captionEnd = caption->x() + caption->contentsRect().left() +
                                   caption->fontMetrics().horizontalAdvance(caption->text());
            QVERIFY2(value->x() - captionEnd >= 4,
                     qPrintable(caption->text() + " meets " + value->text()));
        }
        const QStringList problems = fitProblems(&about);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Each pack stands for one case: CRLF line ends and padded text, an empty .info file, a logo
    // without .info, two logos with a repeated section, and a section name in capitals.
    void packsAreReadFromTheirFiles() {
        GameFolder game;
        const QString rm = game.resModsDir();
        game.write(rm + "VELTRAM_Addon.info",
                   "[modname]\r\n Veltram Plus \r\n[information]\r\n  base info\r\n");
        game.write(rm + "VELTRAM_Engine_Mod.info", "");
        game.write(rm + "VELTRAM_Gun_Mod.png", pngBytes(30, 10));
        game.write(rm + "VELTRAM_Hit_Mod.info",
                   "[authors]\nHit Team\n[changelog]\nv2\n\n[changelog]\nv1");
        // The two logos differ in size, 30 by 10 against 1 by 1, so the size alone tells which one
        // was taken.
        game.write(rm + "VELTRAM_Hit_Mod.png", pngBytes(30, 10));
        game.write(rm + "VELTRAM_Hit_Mod.gif", TinyGif);
        game.write(rm + "VELTRAM_VOICE_Mod.info", "[MODNAME]\nVoices");
        Program& app = start(game);
        const Tmain& main = app.mainWindow();
        Tabout& about = app.aboutWindow();
        const QString unknown = QStringLiteral("Unknown");

        // Base pack with its own file: its texts, "Unknown" for the rest, its lines as written.
        click(button(main, "HelpButton"));
        // The name loses the spaces around it while the information line keeps its indent. A
        // missing section gives "Unknown" in a label but leaves a memo empty.
        QCOMPARE(shownTexts(about), QStringList({unknown, "Veltram Plus", unknown, unknown, unknown,
                                                 "info:", "  base info", "changelog:"}));

        // An empty .info file still installs the pack.
        QVERIFY(button(main, "engine_info_button")->isEnabled());
        QCOMPARE(button(main, "engine_info_button")->toolTip(),
                 QStringLiteral("Engine Sounds Mod Available"));
        click(button(main, "engine_info_button"));
        QCOMPARE(shownTexts(about),
                 QStringList({unknown, unknown, unknown, unknown, unknown, "info:", "changelog:"}));
        // The engine pack has no logo file, so the built-in picture is shown.
        QCOMPARE(imageOf(about.logo()), resourceImage(":/pictures/about-logo.png"));

        // A logo alone installs nothing, but the record holds it.
        QVERIFY(!button(main, "gun_info_button")->isEnabled());
        // Read from the record, because the disabled button offers no way to bring this pack into
        // the window.
        QCOMPARE(about.record(Pack::Gun).logo.size(), QSize(30, 10));

        // GIF comes before PNG; both changelog sections are kept in file order.
        QCOMPARE(button(main, "hitsounds_info_button")->toolTip(),
                 QStringLiteral("Hit Sounds Mod Available"));
        click(button(main, "hitsounds_info_button"));
        QCOMPARE(about.logo().size(), QSize(1, 1));
        QCOMPARE(aboutText(about, "info_authors"), QStringLiteral("Hit Team"));
        // The blank line that ends the first section is kept, so "v2", "" and "v1" follow each
        // other and the second header itself disappears.
        QCOMPARE(aboutLines(about, "info_changelog"), QStringList({"v2", "", "v1"}));

        QCOMPARE(button(main, "voices_info_button")->toolTip(),
                 QStringLiteral("IngameVoice Sound Mod Available"));
        click(button(main, "voices_info_button"));
        // The file writes the header as [MODNAME], so section names are matched without regard to
        // case.
        QCOMPARE(aboutText(about, "info_modname"), QStringLiteral("Voices"));
    }

    // The pack brings four sections and a logo of its own, so anything of it that stays behind
    // after the second Help click differs from the untouched window.
    void helpAfterAPackBringsBackRecordZeroWhole() {
        GameFolder game;
        game.write(game.resModsDir() + "VELTRAM_Engine_Mod.info",
                   "[modname]\nEngines\n[information]\nloud\n[changelog]\nv1\n[date]\n2020");
        game.write(game.resModsDir() + "VELTRAM_Engine_Mod.png", pngBytes(50, 20));
        Tabout designed;
        Program& app = start(game);
        const Tmain& main = app.mainWindow();
        Tabout& about = app.aboutWindow();
        // Taken before any button is clicked. It belongs to the game and not to a pack, so it must
        // survive both changes of record; the leading space is part of the text.
        const QString clientVersion = aboutText(about, "info_clientver");
        QCOMPARE(clientVersion, QStringLiteral(" v.1.13.0.1 #1234"));

        click(button(main, "HelpButton"));
        const QPoint placed = about.pos();
        click(button(main, "engine_info_button"));
        QCOMPARE(aboutText(about, "info_modname"), QStringLiteral("Engines"));
        QCOMPARE(about.logo().size(), QSize(50, 20));
        QCOMPARE(aboutText(about, "info_clientver"), clientVersion);
        // Refilled in place: still one window where it was.
        QCOMPARE(about.pos(), placed);

        click(button(main, "HelpButton"));
        QCOMPARE(shownTexts(about), shownTexts(designed));
        QCOMPARE(imageOf(about.logo()), resourceImage(":/pictures/about-logo.png"));
        QCOMPARE(aboutText(about, "info_clientver"), clientVersion);
    }

    // Paths are relative to the game folder. Every file gets the same content, so the place and
    // name alone decide the result.
    void xvmIsFoundInEitherPlace_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("found");
        QTest::newRow("none") << QString() << false;
        QTest::newRow("xvm.xc below the game folder") << "res_mods/configs/xvm/xvm.xc" << true;
        QTest::newRow("xvm.xc below the version folder is not the place")
            << GameFolder::resModsDir() + "configs/xvm/xvm.xc" << false;
        QTest::newRow("mod_.pyc below res_mods")
            << GameFolder::resModsDir() + "scripts/client/gui/mods/mod_.pyc" << true;
    }
    void xvmIsFoundInEitherPlace() {
        QFETCH(QString, file);
        QFETCH(bool, found);
        GameFolder game;
        if (!file.isEmpty())
            game.write(file, "xvm");
        QCOMPARE(start(game).session().XvmDetected, found);
    }

    void missingCustomBanksRemoveTheirChoice_data() {
        QTest::addColumn<QStringList>("banks");
        QTest::newRow("all missing") << QStringList{};
        QTest::newRow("all present") << QStringList{"Custom_HangarMusic", "Custom_HangarAmbiente",
                                                    "Custom_CombatMusic", "Damage_Panel"};
        QTest::newRow("only the damage panel") << QStringList{"Damage_Panel"};
        QTest::newRow("only hangar music") << QStringList{"Custom_HangarMusic"};
    }
    // Compares the started main window with one built straight from the session, which still has
    // every choice. A missing bank must cost its combo box exactly the last entry.
    void missingCustomBanksRemoveTheirChoice() {
        QFETCH(QStringList, banks);
        GameFolder game;
        for (const QString& bank : banks)
            game.write(game.resModsDir() + "audioww/" + bank + ".bnk", "bank");
        // Set before the start, so that the rows without this bank meet a setting whose choice has
        // been removed.
        game.setSetting("HangarManager/music/wwlobby", "Custom_HangarMusic");
        Program& app = start(game);
        const Tmain designed(app.session());
        const std::pair<const char*, const char*> rows[] = {
            {"Custom_HangarMusic", "dd_hangarMusic"},
            {"Custom_HangarAmbiente", "dd_hangarAmbient"},
            {"Custom_CombatMusic", "dd_combat_music"},
            {"Damage_Panel", "dd_fire_alert"},
        };
        for (const auto& [bank, combo] : rows) {
            const QComboBox* full = control<QComboBox>(designed, combo);
            const QComboBox* shown = control<QComboBox>(app.mainWindow(), combo);
            // The count below relies on the custom entry being the last one; this check fails
            // first if the design changes that.
            QVERIFY(full->itemText(full->count() - 1).startsWith("[CUSTOM]"));
            // With 22 entries in the full list, 22 are expected when the bank file is there and 21
            // when it is not. Comparing the texts afterwards shows that the remaining entries kept
            // their order.
            const int expected = full->count() - (banks.contains(bank) ? 0 : 1);
            QCOMPARE(shown->count(), expected);
            for (int i = 0; i < expected; ++i)
                QCOMPARE(shown->itemText(i), full->itemText(i));
        }
        // The element keeps its custom value; its combo box shows no other choice for it.
        QCOMPARE(app.session().document.value(Setting::HangarManager_music_wwlobby),
                 QStringLiteral("Custom_HangarMusic"));
        // Indexes start at zero, so 21 is the 22nd entry. QComboBox reports -1 when nothing is
        // selected.
        QCOMPARE(control<QComboBox>(app.mainWindow(), "dd_hangarMusic")->currentIndex(),
                 banks.contains("Custom_HangarMusic") ? 21 : -1);
    }
};

// Creates the application object and runs the private slots, pairing each test with its _data
// function by name. The .moc file has to be included below because the Q_OBJECT class is defined
// in a .cpp file.
QTEST_MAIN(TestAddons)
#include "tst_addons.moc"
