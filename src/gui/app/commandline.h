#pragma once

#include "game/installations.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veltram {

// What the command line asks for, decided before any window or display is needed.
struct CommandLine {
    // Set when the program ends at once with this code: 0 after --help or --version, 2 after a
    // usage error. No window opens then.
    std::optional<int> exitCode;
    // The text to print: to standard output for code 0, else to standard error.
    QString output;
    // --game-dir: the game folder to use instead of searching for one.
    std::optional<QString> gameDir;
    // --language: the code of the language to show instead of the system's.
    std::optional<QString> language;
    // --list-installations: print the clients that the launchers record, and end.
    bool listInstallations = false;
};

// "Veltram Settings" and the version the build was configured with.
QString versionText();

// Parses the program's arguments, the program's own path first. Qt's own window options
// (-platform, -style, ...) are accepted and left for the application object.
CommandLine parseCommandLine(const QStringList& arguments);

// The process's arguments as the system passed them, before an application object exists.
QStringList processArguments(int argc, char* argv[]);

// What --list-installations prints for these clients: a line each, the folder as a path of
// this system, a tab, and the text of its entry in the question.
QString installationList(const std::vector<Installation>& clients);

} // namespace veltram
