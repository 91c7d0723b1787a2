/*
 * Reads the names of res_mods version folders as version numbers and finds the newest older folder
 * that has a settings file. The path from the game paths is split into its parent and the version
 * name, and the name is parsed into numbers. The sibling folders are then parsed the same way,
 * filtered, sorted and probed in turn.
 */
#include "game/versionfolders.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace veltram {

namespace {

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// ResModsDir split into the res_mods folder (with its closing separator, or empty) and the
// version folder's name.
std::pair<QString, QString> splitResModsDir(const QString& resModsDir) {
    qsizetype end = resModsDir.size();
    while (end > 0 && isSeparator(resModsDir.at(end - 1)))
        --end;
    qsizetype start = end;
    while (start > 0 && !isSeparator(resModsDir.at(start - 1)))
        --start;
    return {resModsDir.left(start), resModsDir.mid(start, end - start)};
}

} // namespace

std::optional<GameVersion> GameVersion::parse(QStringView name) {
    GameVersion version;
    version.name_ = name.toString();
    // Wargaming's Common Test names its folders "2.4.1.0 Common Test".
    static const QString TestSuffix = QStringLiteral(" Common Test");
    const QStringView numbers = name.endsWith(TestSuffix) ? name.chopped(TestSuffix.size()) : name;
    for (const QStringView part : numbers.split(QLatin1Char('.'))) {
        if (part.isEmpty())
            return std::nullopt;
        qsizetype zeros = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        while (zeros < part.size() && part.at(zeros) == QLatin1Char('0'))
            ++zeros;
        version.numbers_ << part.mid(zeros).toString();
    }
    // Counted before the trailing zeros go: "1.0" has two parts and is accepted, though only "1"
    // stays stored.
    if (version.numbers_.size() < 2)
        return std::nullopt;
    while (!version.numbers_.isEmpty() && version.numbers_.constLast().isEmpty())
        version.numbers_.removeLast();
    return version;
}

std::weak_ordering operator<=>(const GameVersion& a, const GameVersion& b) {
    const qsizetype parts = std::max(a.numbers_.size(), b.numbers_.size());
    for (qsizetype i = 0; i < parts; ++i) {
        // Past the end of a list value() gives an empty text, which is also how a zero is stored.
        // So 1.13 against 1.13.1 compares empty with "1" in the third part and is the smaller.
        const QString left = a.numbers_.value(i);
        const QString right = b.numbers_.value(i);
        // Without leading zeros, the longer number is the larger; digits of one length compare
        // as text.
        if (left.size() != right.size())
            return left.size() <=> right.size();
        if (const int order = left.compare(right); order != 0)
            return order <=> 0;
    }
    return std::weak_ordering::equivalent;
}

std::optional<GameVersion> currentGameVersion(const GamePaths& paths) {
    return GameVersion::parse(splitResModsDir(paths.ResModsDir).second);
}

std::optional<EarlierSettings> findEarlierSettings(const GamePaths& current) {
    const std::optional<GameVersion> now = currentGameVersion(current);
    if (!now)
        return std::nullopt;
    const QString resMods = splitResModsDir(current.ResModsDir).first;
    const QString folder = current.GameDir + resMods;
    std::vector<GameVersion> older;
    for (const QString& name : QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::optional<GameVersion> version = GameVersion::parse(name);
        if (version && *version < *now)
            older.push_back(std::move(*version));
    }
    // Newest first; of two names for one version, the same one every time.
    std::ranges::sort(older, [](const GameVersion& a, const GameVersion& b) {
        const std::weak_ordering order = a <=> b;
        return order != 0 ? order > 0 : a.name() > b.name();
    });
    // The list runs from newest to oldest, so the first folder with a settings file is the answer.
    // The version is moved out only after its name has gone into the paths.
    for (GameVersion& version : older) {
        GamePaths paths{current.GameDir, resMods + version.name() + QLatin1Char('/'), {}};
        BuildSettingsPath(paths);
        if (QFileInfo(paths.settingsFile()).isFile())
            return EarlierSettings{std::move(version), std::move(paths)};
    }
    return std::nullopt;
}

} // namespace veltram
