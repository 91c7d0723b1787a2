/*
 * Starts the built program as a child process and checks its exit code, standard output and
 * standard error. The rows of arguments share one test that takes the display away from the child,
 * so that reaching for a window shows as Qt's abort message instead of an open window. A second
 * table builds a Wine prefix inside a temporary home folder and compares the whole listing of the
 * clients found there. The last test reads the help for the options and language codes it must
 * name. Each test waits for the child to end before it reads any output.
 */
#include "support/gamefolder.h"
#include "veltramconfig.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <sys/resource.h>

namespace {

// Only the first line of the help: outputs are compared by their start, so the text below it can
// change without touching the rows. The help prints it on standard output, an error prints it on
// standard error after its message and an empty line.
const QString Usage = QStringLiteral("Usage: veltram-settings [options]\n");

} // namespace

// The real program with the arguments of each row, started where no display exists: a row that
// needs a window fails to reach one, and Qt says so.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("out");
        QTest::addColumn<QString>("err");
        QTest::addColumn<bool>("window");
        // "GAME" stands for a game folder; out and err are the starts of the expected output,
        // and an empty one means no output at all.
        const QString version = QStringLiteral("Veltram Settings " VELTRAM_VERSION "\n");
        QTest::newRow("--help") << QStringList{"--help"} << 0 << Usage << "" << false;
        QTest::newRow("-h") << QStringList{"-h"} << 0 << Usage << "" << false;
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << "" << false;
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << "" << false;
        // The order on the command line does not decide: --version comes first here and the help
        // is still printed.
        QTest::newRow("help wins over version")
            << QStringList{"--version", "--help"} << 0 << Usage << "" << false;
        // Qt's option and its value must be taken out before the program's own check, or
        // "-platform" would end as an unknown option with code 2.
        QTest::newRow("Qt's own option beside --version")
            << QStringList{"-platform", "xcb", "--version"} << 0 << version << "" << false;
        // The message names the option without its dashes, whereas a missing value below is
        // reported with them.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << ""
            << "veltram-settings: Unknown option 'bogus'.\n\n" + Usage << false;
        // An error beats --help: code 2, nothing on standard output, and the usage goes to
        // standard error.
        QTest::newRow("unknown option beside --help")
            << QStringList{"--help", "-x"} << 2 << ""
            << "veltram-settings: Unknown option 'x'.\n\n" + Usage << false;
        QTest::newRow("--game-dir without its folder")
            << QStringList{"--game-dir"} << 2 << ""
            << "veltram-settings: Missing value after '--game-dir'.\n\n" + Usage << false;
        QTest::newRow("a folder without the option")
            << QStringList{"GAME"} << 2 << ""
            << "veltram-settings: Unexpected argument 'GAME'.\n\n" + Usage << false;
        // The game folder is valid here, so the language alone must stop the start, and before any
        // window is tried.
        QTest::newRow("unknown language")
            << QStringList{"--language", "xx", "--game-dir", "GAME"} << 2 << ""
            << "veltram-settings: Unknown language 'xx'.\n\n" + Usage << false;
        // The option wants the exact code. The system's language list is read more loosely: there
        // "uk_UA" gives "uk".
        QTest::newRow("a language's region is no code")
            << QStringList{"--language=de_DE"} << 2 << ""
            << "veltram-settings: Unknown language 'de_DE'.\n\n" + Usage << false;
        QTest::newRow("--language without its code")
            << QStringList{"--language"} << 2 << ""
            << "veltram-settings: Missing value after '--language'.\n\n" + Usage << false;
        // From here on the rows want a window. Their code 0 and empty texts only fill the columns,
        // as arguments() returns before it compares them.
        QTest::newRow("--language de")
            << QStringList{"--language", "de", "--game-dir", "GAME"} << 0 << ""
            << "" << true;
        QTest::newRow("no arguments") << QStringList{} << 0 << ""
                                      << "" << true;
        QTest::newRow("--game-dir") << QStringList{"--game-dir", "GAME"} << 0 << ""
                                    << "" << true;
        QTest::newRow("--game-dir=") << QStringList{"--game-dir=GAME"} << 0 << ""
                                     << "" << true;
        QTest::newRow("--game-dir with Qt's -style")
            << QStringList{"-style", "Fusion", "--game-dir", "GAME"} << 0 << ""
            << "" << true;
    }
    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, out);
        QFETCH(QString, err);
        QFETCH(bool, window);
        GameFolder game;
        // gameDir() ends with a slash; without it the path looks as a player would type it, and
        // the message for an unexpected argument must quote exactly that text.
        const QString gameDir = game.gameDir().chopped(1);
        // The replacement works inside an argument too, so "--game-dir=GAME" becomes the option
        // with the real path. It is case-sensitive and leaves "--game-dir" itself alone.
        for (QString& argument : arguments)
            argument.replace(QLatin1String("GAME"), gameDir);
        out.replace(QLatin1String("GAME"), gameDir);
        err.replace(QLatin1String("GAME"), gameDir);

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        // Forcing xcb matters as much as removing the display: with a platform such as offscreen
        // the window would open, and the program would run until the wait below times out.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        // A program that wanted a window aborts without a display: no core file for that.
        program.setChildProcessModifier([] {
            const rlimit none{0, 0};
            // This runs in the child between fork and exec, so the test's own limit is unchanged
            // and the program inherits the new one. Only async-signal-safe calls belong here.
            setrlimit(RLIMIT_CORE, &none);
        });
        program.setWorkingDirectory(game.gameDir());
        program.start(QStringLiteral(VELTRAM_EXE), arguments);
        // False after a minute, and also when the program could not be started at all.
        QVERIFY(program.waitForFinished(60000));
        const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());

        // Qt's last word before it aborts, whatever the logging rules hide.
        const bool wantedDisplay =
            stdErr.contains(QLatin1String("no Qt platform plugin could be initialized"));
        // Checked in both directions: a window row must fail for want of a display, and any other
        // row must finish without asking for one.
        QVERIFY2(wantedDisplay == window, qPrintable(stdErr));
        // Qt has aborted the program by now, so its exit code and output say nothing about the
        // arguments.
        if (window)
            return;
        // The exit code means something only after a normal exit, so this comes first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        // Every string starts with an empty one, so an empty expectation needs its own check for
        // no output.
        QVERIFY2(out.isEmpty() ? stdOut.isEmpty() : stdOut.startsWith(out), qPrintable(stdOut));
        QVERIFY2(err.isEmpty() ? stdErr.isEmpty() : stdErr.startsWith(err), qPrintable(stdErr));
    }

    // --list-installations, without a display: a line for each client in the player's Wine
    // prefixes, the launcher's choice first; with none, one line on standard error and code 1.
    void listInstallations_data() {
        QTest::addColumn<bool>("clients");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two clients, one per launcher")
            << true << "en"
            << QStringList{QString::fromUtf8("Мир танков · RU · 1.32.0.0 · Veltram installed"),
                           QString::fromUtf8("World of Tanks · EU · 1.24.1.0 · Veltram not "
                                             "installed")};
        QTest::newRow("in German")
            << true << "de"
            << QStringList{QString::fromUtf8("Мир танков · RU · 1.32.0.0 · Veltram installiert"),
                           QString::fromUtf8("World of Tanks · EU · 1.24.1.0 · Veltram nicht "
                                             "installiert")};
        QTest::newRow("none") << false << "en" << QStringList{};
    }
    void listInstallations() {
        QFETCH(bool, clients);
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        QTemporaryDir home;
        const QString prefix = home.path() + "/.local/share/PortWINE/PortProton/data/prefixes/LGC";
        QStringList folders;
        if (clients) {
            GameFolder tanki;
            GameFolder wot;
            const auto copy = [&](const GameFolder& game, const QString& to) {
                QVERIFY(QDir().mkpath(prefix + "/drive_c/Games"));
                // The folder is moved, not copied, so all edits to a game must be made before this
                // call; afterwards gameDir() names a place that is gone.
                QVERIFY(QDir().rename(game.gameDir(), prefix + "/drive_c/Games/" + to));
                folders << prefix + "/drive_c/Games/" + to;
            };
            tanki.remove("worldoftanks.exe");
            tanki.write("Tanki.exe", "MZ");
            tanki.write("version.xml", "<v><version> v.1.32.0.0 #55</version><meta><realm>RU"
                                       "</realm></meta></v>");
            wot.write("version.xml", "<v><version> v.1.24.1.0 #702</version><meta><realm>EU"
                                     "</realm></meta></v>");
            // Without its settings file this client has to be listed as "Veltram not installed";
            // the other one keeps the file.
            wot.remove(GameFolder::settingsPath());
            // The order of these calls fills folders, which is paired by index with the texts of
            // the row.
            copy(tanki, "Tanki");
            copy(wot, "World_of_Tanks_EU");
            const auto write = [&](const QString& relative, const QByteArray& bytes) {
                QDir().mkpath(QFileInfo(prefix + relative).path());
                QFile file(prefix + relative);
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(bytes);
            };
            // The launchers' files hold Windows paths, which Wine maps into the prefix:
            // C:\Games\World_of_Tanks_EU is drive_c/Games/World_of_Tanks_EU, where the client was
            // moved above.
            write("/drive_c/ProgramData/Wargaming.net/GameCenter/apps/wot/wot.eu",
                  "C:\\Games\\World_of_Tanks_EU");
            // The path named here is where lgc.exe is written next, with preferences.xml beside
            // it; the three have to stay in step.
            write("/drive_c/ProgramData/Lesta/GameCenter/data/lgc_path.dat",
                  "C:\\Program Files (x86)\\Lesta\\GameCenter\\lgc.exe\r\n");
            write("/drive_c/Program Files (x86)/Lesta/GameCenter/lgc.exe", "MZ");
            write("/drive_c/Program Files (x86)/Lesta/GameCenter/preferences.xml",
                  "<lgc><application><games_manager><selectedGames><WOT>C:\\Games\\Tanki</WOT>"
                  "</selectedGames></games_manager></application></lgc>");
        }

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        // The search starts from the home folder, so a temporary one keeps the clients of whoever
        // runs the test out of the listing. In the row without clients it is empty.
        environment.insert("HOME", home.path());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(VELTRAM_EXE),
                      {"--list-installations", "--language", language});
        QVERIFY(program.waitForFinished(60000));
        // Read as UTF-8 whatever the locale, because the expected lines hold Cyrillic letters and
        // middle dots.
        const QString stdOut = QString::fromUtf8(program.readAllStandardOutput());
        const QString stdErr = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        if (!clients) {
            QCOMPARE(program.exitCode(), 1);
            QCOMPARE(stdOut, QString());
            // Only the number of lines is checked, so the message can be reworded but must end
            // with its line break.
            QCOMPARE(stdErr.count('\n'), 1);
            return;
        }
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(stdErr, QString());
        QString expected;
        // Each line is the folder, a tab and the text. The canonical path is expected, so a
        // temporary folder reached through a symbolic link still matches. Comparing everything at
        // once also checks the order and that no further client is listed.
        for (int i = 0; i < texts.size(); ++i)
            expected += QFileInfo(folders[i]).canonicalFilePath() + "\t" + texts[i] + "\n";
        QCOMPARE(stdOut, expected);
    }

    // The help names every option a player can give, and every language code.
    void helpListsTheOptions() {
        QProcess program;
        program.start(QStringLiteral(VELTRAM_EXE), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(60000));
        const QString help = QString::fromLocal8Bit(program.readAllStandardOutput());
        for (const char* option : {"-h, --help", "-v, --version", "--game-dir <DIR>",
                                   "--language <CODE>", "--list-installations"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
        // The language codes, however the help wraps its lines.
        QVERIFY2(help.simplified().contains(QLatin1String("en, de, fr, pl, cs, es, ru, uk or tr")),
                 qPrintable(help));
        // Qt's own options are accepted, as the rows with -platform and -style show, but the help
        // must not mention them.
        QVERIFY(!help.contains(QLatin1String("platform")));
    }
};

// The test itself opens no window, so it needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
