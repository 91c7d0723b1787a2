#include "app/startup.h"

#include "addons/detectaddons.h"
#include "addons/tabout.h"
#include "app/logofile.h"
#include "copy/tfcopy.h"
#include "editor/tmain.h"
#include "ui_tmain.h"
#include "windows/tfwarning.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

namespace veltram {

namespace {

const QString DialogTitle = QStringLiteral("Select your World of Tanks directory!");

// Confirming at once chooses the first detected installation; Qt's own dialog (not the
// Windows one) lists every one of them beside the usual places.
QString askForFolder(QWidget* parent, const QString& title, const QStringList& detected) {
    QFileDialog dialog(parent, title, detected.value(0));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!detected.isEmpty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const QString& folder : detected)
            places << QUrl::fromLocalFile(folder);
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

VeltramApplication::VeltramApplication(StartupHooks hooks) : hooks_(std::move(hooks)) {
    if (!hooks_.registry)
        hooks_.registry = &systemRegistry();
    if (!hooks_.chooseFolder)
        hooks_.chooseFolder = askForFolder;
    hooks_.installationPlaces.registry = hooks_.registry;

    main_ = std::make_unique<Tmain>(session_);
    about_ = std::make_unique<Tabout>();
    copy_ = std::make_unique<TFcopy>();
    warning_ = std::make_unique<TFwarning>();
    main_->setWarningWindow(warning_.get());

    connect(main_.get(), &Tmain::startupRequested, this, &VeltramApplication::runStartupSequence);
    connect(main_.get(), &Tmain::closed, this, [this] {
        // Closed through the window manager during a copy: a worker that cannot stop in time
        // must not meet the static destructors at exit, so the process ends here.
        if (!copy_->StopResModsCopy())
            std::_Exit(exitCode_);
        about_->hide();
        copy_->hide();
        warning_->hide();
        emit finished(exitCode_);
    });
    connect(main_.get(), &Tmain::aboutRequested, this, [this](int record) {
        about_->ShowAddonInfo(record);
        // Centred on the main window when it opens; a click while it is open refills it in place.
        if (!about_->isVisible()) {
            QRect frame = about_->frameGeometry();
            frame.moveCenter(main_->frameGeometry().center());
            about_->move(frame.topLeft());
        }
        about_->show();
        about_->raise();
        about_->activateWindow();
    });
}

VeltramApplication::~VeltramApplication() = default;

void VeltramApplication::show() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = main_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        main_->move(frame.topLeft());
    }
    main_->show();
}

void VeltramApplication::runStartupSequence() {
    Session& s = session_;
    // The launchers' records are read only when the dialog is about to be shown: a start in
    // the game folder costs nothing more.
    const bool found =
        hooks_.gameDir
            ? UseGameDir(s.paths, *hooks_.gameDir)
            : FindGameDir(s.paths, *hooks_.registry, [this] {
                  return hooks_.chooseFolder(main_.get(), DialogTitle,
                                             detectInstallations(hooks_.installationPlaces));
              });
    if (!found) {
        ShowLoadError(QStringLiteral("World of Tanks directory"));
        return fail();
    }
    if (!ReadResModsDir(s.paths)) {
        ShowLoadError(QStringLiteral("res_mods path in paths.xml"));
        return fail();
    }
    chooseBanner();
    if (!LoadSettings())
        return fail();
    // Filled in one paint with the end of the copy, which with nothing to copy comes at once,
    // rather than painted once disabled and once more enabled. A long copy shows them sooner.
    main_->setUpdatesEnabled(false);
    QTimer::singleShot(hooks_.fillShownWithin, main_.get(),
                       [this] { main_->setUpdatesEnabled(true); });
    main_->SetButtons();
    DetectAddons(s, *main_, *about_);

    const QString clientVersion = ReadClientVersion(s.paths);
    if (!clientVersion.isEmpty())
        about_->setClientVersion(clientVersion);
    main_->ui->cg_CustomIcon->setToolTip(
        QStringLiteral("Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to ") +
        s.paths.ResModsDir + QStringLiteral("scripts/client/gui/mods/veltram)"));

    // Only the end of the copy lets the player in.
    connect(copy_.get(), &TFcopy::copyDone, main_.get(), [this] {
        main_->setEnabled(true);
        main_->setUpdatesEnabled(true);
    });
    copy_->StartResModsCopy(s.paths, main_.get());
}

void VeltramApplication::chooseBanner() {
    const GamePaths& paths = session_.paths;
    QLabel* logo = main_->ui->Logo;
    if (QFileInfo::exists(paths.resMods(QStringLiteral("gui/flash/FlagsLib.swf"))))
        logo->setPixmap(QPixmap(QStringLiteral(":/pictures/banner-flags.png")));
    // Installations without the big sound banks run the light edition.
    if (!QFileInfo::exists(paths.resMods(QStringLiteral("audioww/veltram_music.bnk"))) ||
        !QFileInfo::exists(paths.resMods(QStringLiteral("audioww/veltram_historical.bnk"))))
        logo->setPixmap(QPixmap(QStringLiteral(":/pictures/banner-light.png")));
    if (const std::optional<QPixmap> custom =
            findLogoFile(paths.resMods(QStringLiteral("VELTRAM_Addon_Logo"))))
        logo->setPixmap(*custom);
}

bool VeltramApplication::LoadSettings() {
    QString error = session_.document.OpenSettingsDocument(session_.paths);
    if (error.isEmpty())
        error = session_.document.BindSettingNodes(session_.paths);
    if (error.isEmpty())
        return true;
    ShowLoadError(error);
    return false;
}

void VeltramApplication::ShowLoadError(const QString& what) {
    QMessageBox::critical(main_.get(), QStringLiteral("Error"),
                          QStringLiteral("Couldn't load: ") + what +
                              QStringLiteral("\r\nExecution stopped!"));
}

void VeltramApplication::fail() {
    exitCode_ = 1;
    main_->close();
}

} // namespace veltram
