/*
 * Drives the application's start from outside: a test prepares a game folder and startup hooks,
 * shows the application and waits for one of two outcomes. Either the finished signal arrives with
 * an exit code, or the main window becomes enabled for editing. The hooks stand in for the
 * registry and the folder dialog, and BoxAnswerer clicks modal boxes away from a timer while the
 * program waits in them. The tests then compare the boxes seen, the paints counted, the files on
 * disk and the pictures shown.
 */
#include "addons/tabout.h"
#include "app/startup.h"
#include "editor/tmain.h"
#include "support/startup.h"
#include "ui_tabout.h"
#include "ui_tmain.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace veltram;

namespace {

// Holds copies of a box's properties, so a test can check them after the box is gone.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Answers every message box the way a player does, by clicking its button, and notes it.
class BoxAnswerer : public QObject {
public:
    QList<SeenBox> boxes;

    BoxAnswerer() {
        // A modal box runs its own event loop, in which this timer still fires, so the box is
        // answered even while the code that opened it is blocked.
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // The cast gives null for other modal widgets, which are left alone. A box that is not
            // visible yet is met again on a later tick.
            if (!box || !box->isVisible())
                return;
            // Noted before the click, because the click may close the box.
            boxes << SeenBox{box->windowTitle(), box->text(), box->icon()};
            QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};

// Gives the same names whatever key is asked for and counts the questions, so a test can prove
// that the registry was not consulted.
class CountingRegistry final : public Registry {
public:
    std::optional<QStringList> names;
    // Mutable because valueNames is const in the interface but must still count.
    mutable int reads = 0;
    std::optional<QStringList> valueNames(const QString&) const override {
        ++reads;
        return names;
    }
};

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, so watching does not change what is painted.
        return false;
    }
};

} // namespace

// QTest runs the private slots one after another on a single object. A slot whose name ends in
// _data fills the rows for its namesake, which then runs once per row.
class TestStartup : public QObject {
    Q_OBJECT

    StartupFixture startup_;
    // Refers into startup_ and so must be declared after it. What a test changes here outlasts
    // that test unless something sets it again.
    FakeRegistry& registry_ = startup_.registry;

    StartupHooks hooksFor(const GameFolder& game) { return startup_.hooksFor(game); }

    // Takes the enabled main window as the sign that the start has succeeded, and keeps the event
    // loop running for up to ten seconds until then.
    static void waitUntilEditing(VeltramApplication& app) {
        app.show();
        QTRY_VERIFY_WITH_TIMEOUT(app.mainWindow().isEnabled(), 10000);
    }

private slots:
    // The first column picks the damage done to the game folder or registry, the second is the
    // text the error box must name.
    void fatalPathShowsOneBoxAndEnds_data() {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("what");
        QTest::newRow("no game anywhere") << "game"
                                          << "World of Tanks directory";
        QTest::newRow("paths.xml unusable") << "paths"
                                            << "res_mods path in paths.xml";
        QTest::newRow("settings file missing") << "settings" << GameFolder::settingsPath();
        QTest::newRow("settings element missing")
            << "element"
            << "<TankCamo> (" + GameFolder::settingsPath() + ")";
    }
    // Whatever is broken, the program must show one critical box, end with code 1, leave the main
    // window hidden and disabled, and not touch the settings file.
    void fatalPathShowsOneBoxAndEnds() {
        QFETCH(QString, broken);
        QFETCH(QString, what);
        GameFolder game;
        StartupHooks hooks = hooksFor(game);
        if (broken == "game")
            registry_.names.reset();
        // Well-formed XML with an empty Paths element, so the parse succeeds and it is the missing
        // path that stops the start.
        if (broken == "paths")
            game.write("paths.xml", "<root><Paths/></root>");
        if (broken == "settings")
            game.remove(GameFolder::settingsPath());
        if (broken == "element") {
            // The replacement works only while the fixture's file holds this exact text; otherwise
            // the file stays whole and the start would not fail.
            QByteArray xml = game.read(GameFolder::settingsPath());
            xml.replace("<TankCamo>default</TankCamo>", "");
            game.write(GameFolder::settingsPath(), xml);
        }
        // Read after the damage, so the last comparison covers the settings as the program found
        // them.
        const QByteArray before = game.read(GameFolder::settingsPath());

        BoxAnswerer answerer;
        VeltramApplication app(hooks);
        QSignalSpy finished(&app, &VeltramApplication::finished);
        app.show();
        // wait() counts only signals that arrive during it, so the end has to come from the event
        // loop and not from within show().
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(answerer.boxes[0].text, "Couldn't load: " + what + "\r\nExecution stopped!");
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!app.mainWindow().isVisible());
        QVERIFY(!app.mainWindow().isEnabled());
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
    }

    // With no names in the registry and an empty answer from the dialog, the start must fail once:
    // one question, one box, however many paints arrive meanwhile.
    void sequenceRunsOnceWhateverPaintsCome() {
        GameFolder game;
        StartupHooks hooks = hooksFor(game);
        registry_.names.reset();
        int questions = 0;
        // The hook needs the application, which is constructed after the hook is set; the pointer
        // is filled in before show().
        VeltramApplication* running = nullptr;
        hooks.chooseFolder = [&](QWidget*, const QString& title) {
            ++questions;
            // QCOMPARE leaves its function with a plain return when it fails, which a lambda
            // returning QString cannot do, so it sits in a void lambda of its own.
            [&] { QCOMPARE(title, QStringLiteral("Select your World of Tanks directory!")); }();
            // Paints arrive while the dialog is open; none may start the sequence again.
            for (int i = 0; i < 5; ++i) {
                // repaint() paints at once and processEvents() delivers what was queued. A
                // sequence started again from here would raise questions above 1.
                running->mainWindow().repaint();
                QCoreApplication::processEvents();
            }
            return QString();
        };
        BoxAnswerer answerer;
        VeltramApplication app(hooks);
        running = &app;
        QSignalSpy finished(&app, &VeltramApplication::finished);
        app.show();
        QVERIFY(finished.wait(10000));
        // Time for a second question or box to turn up before they are counted.
        QTest::qWait(100);
        QCOMPARE(questions, 1);
        QCOMPARE(answerer.boxes.size(), 1);
        // The count stands at 4 in spite of the five repaints made during the dialog.
        QCOMPARE(int(app.mainWindow().PaintCount), 4);
    }

    // A folder named on the command line: the current folder, the registry and the dialog
    // all point at a game too, and none of them is asked.
    void namedGameFolderIsTheOnlyOneTried_data() {
        QTest::addColumn<bool>("holdsGame");
        QTest::newRow("it holds the game") << true;
        QTest::newRow("it does not") << false;
    }
    void namedGameFolderIsTheOnlyOneTried() {
        QFETCH(bool, holdsGame);
        GameFolder game;
        GameFolder named;
        // Without the executable the named folder no longer counts as a game, though the other
        // folder still does.
        if (!holdsGame)
            named.remove("worldoftanks.exe");
        CountingRegistry registry;
        registry.names = QStringList{game.gameDir() + "worldoftanks.exe"};
        StartupHooks hooks;
        hooks.registry = &registry;
        int questions = 0;
        // The comma counts the question first and then returns the folder.
        hooks.chooseFolder = [&](QWidget*, const QString&) { return ++questions, game.gameDir(); };
        hooks.gameDir = QDir(named.gameDir()).absolutePath();
        const QString previous = QDir::currentPath();
        // Runs even when a failing check returns early, and before the game folders declared above
        // it are destroyed.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QDir::setCurrent(game.gameDir());

        BoxAnswerer answerer;
        VeltramApplication app(hooks);
        QSignalSpy finished(&app, &VeltramApplication::finished);
        if (holdsGame) {
            waitUntilEditing(app);
            // The folder is given without a trailing slash and the session holds it with one.
            QCOMPARE(app.session().paths.GameDir, QDir(named.gameDir()).absolutePath() + "/");
            QVERIFY(answerer.boxes.isEmpty());
        } else {
            app.show();
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(
                answerer.boxes[0].text,
                QStringLiteral("Couldn't load: World of Tanks directory\r\nExecution stopped!"));
        }
        QCOMPARE(questions, 0);
        QCOMPARE(registry.reads, 0);
    }

    // The paints that lead to the sequence come from the window itself; the controls are
    // painted once, by the first, and never again before the sequence.
    void paintsBeforeTheSequenceLeaveTheControlsAlone() {
        GameFolder game;
        VeltramApplication app(hooksFor(game));
        Tmain& main = app.mainWindow();
        PaintCounter controlPaints;
        main.ui->btn_save->installEventFilter(&controlPaints);
        main.ui->Logo->installEventFilter(&controlPaints);
        // A value no count can take, so the final comparison also fails if the signal never comes.
        int paintsAtStart = -1;
        connect(&main, &Tmain::startupRequested, this, [&] {
            // Taken inside the signal, because the controls may be painted again once the window
            // is enabled.
            paintsAtStart = controlPaints.paints;
            QCOMPARE(int(main.PaintCount), 4);
            QVERIFY(!main.isEnabled());
        });
        waitUntilEditing(app);
        // One counter watches two controls, so one paint of each makes 2.
        QCOMPARE(paintsAtStart, 2);
    }

    // With no names in the registry, the folder the dialog returns becomes the session's game
    // folder.
    void dialogFolderIsUsed() {
        GameFolder game;
        StartupHooks hooks = hooksFor(game);
        registry_.names.reset();
        hooks.chooseFolder = [&](QWidget*, const QString&) {
            return QDir(game.gameDir()).absolutePath();
        };
        VeltramApplication app(hooks);
        waitUntilEditing(app);
        QCOMPARE(app.session().paths.GameDir, QDir(game.gameDir()).absolutePath() + "/");
        QCOMPARE(app.aboutWindow().ui->info_clientver->text(), QStringLiteral(" v.1.13.0.1 #1234"));
    }

    void cancelLeavesFileByteIdentical() {
        GameFolder game;
        const QByteArray before = game.read(GameFolder::settingsPath());
        // The time shows a rewrite that the bytes cannot: saving identical content would change
        // only this.
        const QDateTime modified = QFileInfo(game.settingsFile()).lastModified();
        VeltramApplication app(hooksFor(game));
        QSignalSpy finished(&app, &VeltramApplication::finished);
        waitUntilEditing(app);
        QTest::mouseClick(app.mainWindow().ui->btn_cancel, Qt::LeftButton);
        // No wait is needed: the click is handled before mouseClick returns, so finished must
        // already have been emitted.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QVERIFY(!app.mainWindow().isVisible());
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
        QCOMPARE(QFileInfo(game.settingsFile()).lastModified(), modified);
    }

    void saveRewritesWithDeclaration() {
        GameFolder game;
        // A layout the writer does not keep shows that the file really was rewritten.
        QByteArray xml = game.read(GameFolder::settingsPath());
        xml.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "");
        xml.replace("\t", "  ");
        game.write(GameFolder::settingsPath(), xml);
        VeltramApplication app(hooksFor(game));
        QSignalSpy finished(&app, &VeltramApplication::finished);
        waitUntilEditing(app);
        QTest::mouseClick(app.mainWindow().ui->btn_save, Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        const QByteArray saved = game.read(GameFolder::settingsPath());
        // The declaration was taken out above, so finding it here shows that the save wrote it.
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(saved != xml);
        QVERIFY(saved.contains("<!-- Veltram sound mod settings."));
    }

    void failedSaveKeepsWindowAndEdits() {
        GameFolder game;
        VeltramApplication app(hooksFor(game));
        QSignalSpy finished(&app, &VeltramApplication::finished);
        waitUntilEditing(app);
        // The edit is made in the document in memory; the file on disk does not have it until a
        // save succeeds.
        app.session().document.setValue(Setting::HangarManager_TankCamo, "winter");

        // The settings file's place is taken by a folder: the save cannot land.
        QVERIFY(QFile::rename(game.settingsFile(), game.settingsFile() + ".away"));
        QVERIFY(QDir().mkpath(game.settingsFile()));
        {
            // Lives only for the save that fails. The second save must raise no box, as nothing
            // would answer it.
            BoxAnswerer answerer;
            QTest::mouseClick(app.mainWindow().ui->btn_save, Qt::LeftButton);
            QTRY_COMPARE(answerer.boxes.size(), 1);
            QVERIFY(answerer.boxes[0].text.contains("VELTRAM.xml"));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        }
        QVERIFY(finished.isEmpty());
        QVERIFY(app.mainWindow().isVisible());

        // The player frees the place and saves again: the edit is still there.
        QVERIFY(QDir().rmdir(game.settingsFile()));
        QTest::mouseClick(app.mainWindow().ui->btn_save, Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        // The original file is still under its other name, so this one was written anew from the
        // document, edit included.
        QVERIFY(game.read(GameFolder::settingsPath()).contains("<TankCamo>winter</TankCamo>"));
    }

    // Both banks give the standard banner, and the flags file as well gives the flags one; with
    // either bank missing it is the light one. A logo file that can be decoded beats them all, the
    // gif before the png.
    void bannerChoice_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        const QStringList banks{"audioww/veltram_music.bnk", "audioww/veltram_historical.bnk"};
        QTest::newRow("standard") << banks << ":/pictures/banner.png";
        QTest::newRow("flags") << (banks + QStringList{"gui/flash/FlagsLib.swf"})
                               << ":/pictures/banner-flags.png";
        QTest::newRow("flags without music bank is light")
            << QStringList{"audioww/veltram_historical.bnk", "gui/flash/FlagsLib.swf"}
            << ":/pictures/banner-light.png";
        QTest::newRow("music bank without historical bank is light")
            << QStringList{"audioww/veltram_music.bnk"} << ":/pictures/banner-light.png";
        QTest::newRow("gif logo beats png and banners")
            << QStringList{"VELTRAM_Addon_Logo.gif", "VELTRAM_Addon_Logo.png"} << "gif";
        QTest::newRow("undecodable gif counts as missing")
            << (banks + QStringList{"broken:VELTRAM_Addon_Logo.gif", "VELTRAM_Addon_Logo.png"})
            << "png";
    }
    void bannerChoice() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        GameFolder game;
        // Both banks go first, so that a row has only those it lists.
        game.remove(GameFolder::resModsDir() + "audioww/veltram_music.bnk");
        game.remove(GameFolder::resModsDir() + "audioww/veltram_historical.bnk");
        // Copied, because the marker "broken:" is cut off to get the real file name.
        for (QString file : files) {
            const bool broken = file.startsWith("broken:");
            file.remove("broken:");
            // Banks and the flags file get a single byte, as only their presence matters here.
            QByteArray bytes = "x";
            if (file.endsWith(".gif"))
                bytes = broken ? QByteArray("GIF89a broken") : TinyGif;
            if (file.endsWith(".png"))
                bytes = pngBytes(3, 3);
            game.write(GameFolder::resModsDir() + file, bytes);
        }
        VeltramApplication app(hooksFor(game));
        waitUntilEditing(app);
        const QImage shown = app.mainWindow().ui->Logo->pixmap().toImage();
        // The logos are told apart by size: the gif is 1 by 1 pixel, the png 3 by 3.
        if (expected == "gif")
            QCOMPARE(shown.size(), QSize(1, 1));
        else if (expected == "png")
            QCOMPARE(shown.size(), QSize(3, 3));
        else {
            const QImage banner(expected);
            QVERIFY2(!banner.isNull(), "the pictures are built into the program");
            // Images in different pixel formats can compare as unequal, so the banner is first
            // brought to the format of the one shown.
            QCOMPARE(shown, banner.convertToFormat(shown.format()));
        }
    }
};

// Creates the application object that widgets need and runs the tests. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
