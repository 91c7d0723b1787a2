#pragma once

#include "game/gamepaths.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A small game installation in a temporary folder: the executable, paths.xml, version.xml,
// the settings file and the mod's sound banks.
class GameFolder {
public:
    GameFolder();

    bool isValid() const { return dir_.isValid(); }
    // The folder with a trailing "/", as GameDir holds it.
    QString gameDir() const { return dir_.path() + QLatin1Char('/'); }
    static QString resModsDir() { return QStringLiteral("res_mods/1.13.0.1/"); }
    static QString settingsPath() {
        return resModsDir() + QStringLiteral("scripts/client/gui/mods/VELTRAM/VELTRAM.xml");
    }
    QString settingsFile() const { return gameDir() + settingsPath(); }
    // A path below the res_mods version folder.
    QString resMods(const QString& relative) const { return gameDir() + resModsDir() + relative; }
    // The paths as start-up finds them for this folder, or for another game folder set up alike.
    veltram::GamePaths paths() const { return paths(gameDir()); }
    static veltram::GamePaths paths(const QString& gameDir) {
        return veltram::GamePaths{gameDir, resModsDir(), settingsPath()};
    }
    // The settings file that every game folder starts with.
    static QByteArray settingsFixture();

    // Writes a file below the game folder, creating its folders.
    void write(const QString& relative, const QByteArray& bytes) const;
    void remove(const QString& relative) const;
    QByteArray read(const QString& relative) const;

    // Replaces the text of the first element that the path names, e.g.
    // "GuiSounds/RED_BUTTON_SOUND".
    void setSetting(const QString& path, const QString& text) const;

private:
    QTemporaryDir dir_;
};
