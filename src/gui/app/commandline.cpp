/*
 * Turns the process's arguments into a CommandLine before any application object exists.
 * processArguments collects them as Unicode text, and parseCommandLine declares the options,
 * builds the usage text and then either sets an exit code with output or fills in the choices for
 * a normal start. The parser only records what it finds: printing and ending are left to the
 * caller. installationList formats the clients for the listing option.
 */
#include "app/commandline.h"

#include "app/language.h"
#include "dialogs/clientquestion.h"
#include "veltramconfig.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
// shellapi.h needs windows.h first.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

namespace veltram {

namespace {

// Options that QGuiApplication and QApplication take from the command line themselves.
const QStringList QtValueOptions{
    QStringLiteral("platform"),      QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"), QStringLiteral("plugin"),
    QStringLiteral("qmljsdebugger"), QStringLiteral("qwindowgeometry"),
    QStringLiteral("qwindowicon"),   QStringLiteral("qwindowtitle"),
    QStringLiteral("session"),       QStringLiteral("display"),
    QStringLiteral("geometry"),      QStringLiteral("style"),
    QStringLiteral("stylesheet")};
// These take no value, so they are kept apart: declared with one, they would swallow the argument
// that follows.
const QStringList QtFlagOptions{QStringLiteral("reverse"), QStringLiteral("widgetcount")};

} // namespace

// The two literals are joined at run time; VELTRAM_VERSION has to be a string literal for
// QStringLiteral to accept it.
QString versionText() {
    return QStringLiteral("Veltram Settings ") + QStringLiteral(VELTRAM_VERSION);
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own options are written with one dash ("-platform offscreen").
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("The settings editor of Veltram, a sound mod for World of Tanks."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption gameDir(
        QStringLiteral("game-dir"),
        QStringLiteral("Uses DIR as the World of Tanks folder instead of searching for it in "
                       "the current folder, the registry and a folder dialog. DIR must hold "
                       "worldoftanks.exe or tanki.exe."),
        QStringLiteral("DIR"));
    // The last code is split off so that the help reads "a, b or c". This shortens the local list,
    // which is why the check of the given code further down asks languageCodes() again. takeLast
    // needs at least one code.
    QStringList codes = languageCodes();
    const QString lastCode = codes.takeLast();
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Shows the windows in language CODE: %1 or %2. Without it, the first of "
                       "the system's languages that the editor speaks, else English.")
            .arg(codes.join(QStringLiteral(", ")), lastCode),
        QStringLiteral("CODE"));
    const QCommandLineOption listInstallations(
        QStringLiteral("list-installations"),
        QStringLiteral("Lists the World of Tanks and Mir Tankov clients that the launchers "
                       "record, one a line: the folder, a tab, what the client is. Ends with 1 "
                       "when there is none."));
    parser.addOptions({help, version, gameDir, language, listInstallations});
    // Qt's options must be declared here, or the parser would report them as unknown. They also
    // need a value name: without it, "offscreen" in "-platform offscreen" would count as a
    // positional argument and be refused.
    for (const QString& name : QtValueOptions) {
        QCommandLineOption option(name, QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : QtFlagOptions) {
        QCommandLineOption option(name, QString());
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    // Only the file name is shown, without its folder; an empty argument list falls back to a
    // fixed name.
    const QString program = arguments.isEmpty() ? QStringLiteral("veltram-settings")
                                                : QFileInfo(arguments.constFirst()).fileName();
    // Without an application object the parser cannot know the program's name.
    const QString usage = parser.helpText().replace(QStringLiteral("<executable_name>"), program);

    CommandLine result;
    QString error;
    // parse() is used rather than process(), which would print and end the program by itself. The
    // checks run in order and the first error is kept; the later ones read values that exist only
    // after a successful parse.
    if (!parser.parse(arguments))
        error = parser.errorText();
    else if (!parser.positionalArguments().isEmpty())
        error = QStringLiteral("Unexpected argument '%1'.")
                    .arg(parser.positionalArguments().constFirst());
    else if (parser.isSet(language) && !languageCodes().contains(parser.value(language)))
        error = QStringLiteral("Unknown language '%1'.").arg(parser.value(language));
    // Errors come before help and version, so "--help extra" ends with 2 and the usage text behind
    // the message. With both --help and --version given, help wins.
    if (!error.isEmpty()) {
        result.exitCode = 2;
        result.output = program + QStringLiteral(": ") + error + QStringLiteral("\n\n") + usage;
    } else if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = usage;
    } else if (parser.isSet(version)) {
        result.exitCode = 0;
        result.output = versionText() + QLatin1Char('\n');
    } else {
        // The optionals are set only for options that were given, so the caller can tell an absent
        // option from an empty value.
        if (parser.isSet(gameDir))
            result.gameDir = parser.value(gameDir);
        if (parser.isSet(language))
            result.language = parser.value(language);
        result.listInstallations = parser.isSet(listInstallations);
    }
    return result;
}

// The result includes the program's own path as its first entry, which parseCommandLine expects.
QStringList processArguments(int argc, char* argv[]) {
    QStringList arguments;
#ifdef _WIN32
    // argv holds the ANSI code page's version of the names; the wide command line holds all.
    (void)argc;
    (void)argv;
    int count = 0;
    // CommandLineToArgvW returns a single block for the array and its strings, so one LocalFree
    // releases everything, after the strings are copied. If it fails, the list stays empty.
    if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            arguments << QString::fromWCharArray(wide[i]);
        LocalFree(wide);
    }
#else
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
#endif
    return arguments;
}

// Every line ends with a newline, the last one too; no clients give an empty text.
QString installationList(const std::vector<Installation>& clients) {
    QString text;
    for (const Installation& client : clients) {
        text += QDir::toNativeSeparators(client.folder) + QLatin1Char('\t') +
                ClientQuestion::summary(client.facts) + QLatin1Char('\n');
    }
    return text;
}

} // namespace veltram
