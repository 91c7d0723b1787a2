#pragma once

#include "game/gamepaths.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <compare>
#include <optional>

namespace veltram {

// The name of a res_mods version folder read as numbers: "1.13.0.1" is 1, 13, 0, 1. Numbers
// compare as numbers of any length, and missing parts count as 0, so "1.13" and "1.13.0.0" are
// the same version under two names.
class GameVersion {
public:
    // Two or more decimal numbers (ASCII digits only) joined by dots, and the Common Test's
    // " Common Test" after them; nothing for any other name, such as "1.13.0.1_old" or
    // "backup".
    static std::optional<GameVersion> parse(QStringView name);

    // The folder's name as it is written.
    const QString& name() const { return name_; }

    friend std::weak_ordering operator<=>(const GameVersion& a, const GameVersion& b);
    friend bool operator==(const GameVersion& a, const GameVersion& b) { return (a <=> b) == 0; }

private:
    QString name_;
    // Each number without leading zeros, "0" as empty; no trailing zero parts.
    QStringList numbers_;
};

// The version that the res_mods folder of paths names; nothing when its name is no version.
std::optional<GameVersion> currentGameVersion(const GamePaths& paths);

// A settings file in another version folder below the same res_mods.
struct EarlierSettings {
    GameVersion version;
    // The paths of that version folder, with the game folder of the current ones.
    GamePaths paths;
};

// The newest version folder next to the current one, below the same res_mods, that is older
// than the current one and holds a settings file. Nothing when there is none, or when the
// current folder's name is no version. A FIFO or a folder in the file's place does not count;
// whether the file can be read is not looked at.
std::optional<EarlierSettings> findEarlierSettings(const GamePaths& current);

} // namespace veltram
