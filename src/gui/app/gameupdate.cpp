#include "app/gameupdate.h"

#include "dialogs/messagebox.h"
#include "editor/tmain.h"
#include "files/filenames.h"
#include "settings/earlierchoices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

namespace veltram {

namespace {

// The context of this file's texts.
class GameUpdate {
    Q_DECLARE_TR_FUNCTIONS(veltram::GameUpdate)
};

// The answers live in the program's own settings: an INI file on every system
// (~/.config/Veltram/veltram-settings.ini, %APPDATA%\Veltram\veltram-settings.ini), which
// QSettings::setPath can move.
class ProgramSettings : public QSettings {
public:
    ProgramSettings()
        : QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Veltram"),
                    QStringLiteral("veltram-settings")) {}
};

// True for "Bring my choices"; "Keep these" and Escape keep the window as it is.
bool askToBring(QWidget* parent, const QString& from, const QString& to) {
    const std::unique_ptr<MessageDialog> box = makeMessageBox(
        parent, QMessageBox::Question, QStringLiteral("Veltram"),
        //: %1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.
        GameUpdate::tr(
            "The game was updated from version %1 to version %2, and the settings for %2 differ "
            "from your choices in %1.\n\nBring your choices from %1 into %2?")
            .arg(from, to),
        QMessageBox::NoButton);
    //: A button: the earlier version's choices replace those that the window shows.
    const QString bringText = GameUpdate::tr("Bring my choices");
    //: A button: the window keeps the settings that it shows, those of the new version.
    const QString keepText = GameUpdate::tr("Keep these");
    QPushButton* bring = box->addButton(bringText, QMessageBox::AcceptRole);
    QPushButton* keep = box->addButton(keepText, QMessageBox::RejectRole);
    box->setDefaultButton(bring);
    box->setEscapeButton(keep);
    box->exec();
    return box->clickedButton() == bring;
}

} // namespace

QString updateAnswerKey(const GamePaths& paths, const GameVersion& from, const GameVersion& to) {
    // One game folder however it was named: relative or not, through a link or not.
    const QDir dir(paths.GameDir);
    QString folder = dir.canonicalPath();
    if (folder.isEmpty())
        folder = dir.absolutePath();
#ifdef Q_OS_WIN
    folder = asciiLower(folder);
#endif
    // A key's "/" and "\" would open groups.
    return QStringLiteral("gameUpdates/") + QString::fromLatin1(QUrl::toPercentEncoding(folder)) +
           QLatin1Char('/') + from.name() + QStringLiteral(" to ") + to.name();
}

void offerEarlierChoices(const GamePaths& paths, const SettingsDocument& current, Tmain& window) {
    const std::optional<EarlierSettings> earlier = findEarlierSettings(paths);
    if (!earlier)
        return;
    const GameVersion now = *currentGameVersion(paths);
    ProgramSettings settings;
    const QString key = updateAnswerKey(paths, earlier->version, now);
    if (settings.contains(key))
        return;
    const std::vector<BroughtSetting> brought =
        settingsToBring(earlier->paths.GameDir, earlier->paths.SettingsPath, current);
    if (brought.empty())
        return;
    const bool bring = askToBring(&window, earlier->version.name(), now.name());
    settings.setValue(key, bring ? QStringLiteral("brought") : QStringLiteral("kept"));
    if (bring)
        window.bringChoices(brought);
}

QString missingSettingsNote(const GamePaths& paths) {
    if (QFileInfo::exists(paths.settingsFile()))
        return {};
    const std::optional<EarlierSettings> earlier = findEarlierSettings(paths);
    if (!earlier)
        return {};
    //: %1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.
    return GameUpdate::tr(
               "Your settings were found in the folder of version %1. Install Veltram for the new "
               "version %2 first.")
        .arg(earlier->version.name(), currentGameVersion(paths)->name());
}

} // namespace veltram
