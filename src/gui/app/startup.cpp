#include "app/startup.h"

#include "app/detectaddons.h"
#include "app/gameupdate.h"
#include "dialogs/clientquestion.h"
#include "dialogs/messagebox.h"
#include "dialogs/tabout.h"
#include "dialogs/tfcopy.h"
#include "dialogs/tfwarning.h"
#include "editor/tmain.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <cstdlib>

namespace veltram {

namespace {

// The question over the clients found; the folder dialog when none was found or the player
// asks for another folder. Qt's own dialog (not the Windows one) lists every client found
// beside the usual places, and confirming at once chooses the first.
QString askForFolder(QWidget* parent, const QString& title,
                     const std::vector<Installation>& found) {
    if (!found.empty()) {
        ClientQuestion question(title, found, parent);
        switch (question.ask()) {
        case ClientQuestion::Answer::Client:
            return question.chosenFolder();
        case ClientQuestion::Answer::Cancelled:
            return {};
        case ClientQuestion::Answer::OtherFolder:
            break;
        }
    }
    QFileDialog dialog(parent, title, found.empty() ? QString() : found.front().folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!found.empty()) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const Installation& client : found)
            places << QUrl::fromLocalFile(client.folder);
        dialog.setSidebarUrls(places);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

Program::Program(StartupOptions options) : options_(std::move(options)) {
    if (!options_.registry)
        options_.registry = &systemRegistry();
    if (!options_.chooseFolder)
        options_.chooseFolder = askForFolder;
    options_.installationPlaces.registry = options_.registry;

    main_ = std::make_unique<Tmain>(session_);

    connect(main_.get(), &Tmain::closed, this, [this] {
        // Closed through the window manager during a copy, the copy is cancelled and waited
        // for; the one that cannot be is abandoned.
        if (!StopResModsCopy())
            abandonStuckCopy();
        for (QWidget* window :
             std::initializer_list<QWidget*>{about_.get(), copy_.get(), warning_.get()}) {
            if (window)
                window->hide();
        }
        emit finished(exitCode_);
    });
    connect(main_.get(), &Tmain::aboutRequested, this, [this](Pack pack) {
        Tabout& about = aboutWindow();
        about.ShowAddonInfo(pack);
        // Centred on the main window when it opens; a click while it is open refills it in place.
        if (!about.isVisible())
            centreOnMainWindow(about);
        about.show();
        about.raise();
        about.activateWindow();
    });
    connect(main_.get(), &Tmain::xvmWarningRequested, this,
            [this] { warningWindow().showForCustomIcon(); });
}

Tabout& Program::aboutWindow() {
    if (!about_) {
        about_ = std::make_unique<Tabout>();
        if (installation_)
            fillAbout(*installation_, *about_);
        if (!clientVersion_.isEmpty())
            about_->setClientVersion(clientVersion_);
    }
    return *about_;
}

TFcopy& Program::copyWindow() {
    if (!copy_)
        copy_ = std::make_unique<TFcopy>();
    return *copy_;
}

TFwarning& Program::warningWindow() {
    if (!warning_)
        warning_ = std::make_unique<TFwarning>();
    return *warning_;
}

Program::~Program() = default;

void Program::show() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = main_->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        main_->move(frame.topLeft());
    }
    main_->show();
    if (startupQueued_)
        return;
    startupQueued_ = true;
    // Queued: the show is handled first, and the first paint asked for, so that start-up
    // dialogs never open inside it; a window that is not exposed (minimised, on another
    // desktop) still starts.
    QMetaObject::invokeMethod(this, &Program::runStartupSequence, Qt::QueuedConnection);
}

void Program::runStartupSequence() {
    emit startupBegan();
    Session& s = session_;
    // The launchers' records are read only when the dialog is about to be shown: a start in
    // the game folder costs nothing more.
    const bool found = options_.gameDir
                           ? useGameDir(s.paths, *options_.gameDir)
                           : FindGameDir(s.paths, *options_.registry, [this] {
                                 return options_.chooseFolder(
                                     main_.get(), tr("Select your World of Tanks directory!"),
                                     detectInstallations(options_.installationPlaces));
                             });
    if (!found) {
        //: What could not be loaded, shown after "Couldn't load:".
        ShowLoadError(tr("World of Tanks directory"));
        return fail();
    }
    if (!ReadResModsDir(s.paths)) {
        //: What could not be loaded; res_mods and paths.xml are the game's own names.
        ShowLoadError(tr("res_mods path in paths.xml"));
        return fail();
    }
    // The installation is looked at once; its findings reach the windows step by step.
    const InstallationScan installation = scanInstallation(s.paths);
    main_->setBanner(installation.banner(), installation.bannerLogoFiles);
    if (!LoadSettings())
        return fail();
    // Filled in one paint with the end of the copy, which with nothing to copy comes at once,
    // rather than painted once disabled and once more enabled (that second paint was measured
    // at about an eighth of start-up's processor time). A long copy shows them sooner.
    main_->setUpdatesEnabled(false);
    QTimer::singleShot(options_.fillShownWithin, this, &Program::showFilled);
    main_->SetButtons(installation.banks);
    DetectAddons(installation, s, *main_);
    installation_ = installation;
    clientVersion_ = ReadClientVersion(s.paths);
    // An About window made before this point takes what start-up found now.
    if (about_) {
        fillAbout(installation, *about_);
        if (!clientVersion_.isEmpty())
            about_->setClientVersion(clientVersion_);
    }
    main_->setCustomIconFolder(s.paths.ResModsDir);
    // Asked over the filled window, which takes no input until the copy has ended.
    offerEarlierChoices(s.paths, s.document, *main_);

    StartResModsCopy();
}

void Program::showFilled() {
    if (main_->updatesEnabled())
        return;
    main_->setUpdatesEnabled(true);
    // The window's first exposure may have come while updates were off, before any paint;
    // Qt then waits for another, so paint now (nothing happens while it is not exposed).
    main_->repaint();
}

bool Program::LoadSettings() {
    std::optional<QString> error =
        session_.document.OpenSettingsDocument(session_.paths.GameDir, session_.paths.SettingsPath);
    if (!error)
        error = session_.document.BindSettingNodes(session_.paths.SettingsPath);
    if (!error)
        return true;
    ShowLoadError(*error, missingSettingsNote(session_.paths));
    return false;
}

void Program::ShowLoadError(const QString& what, const QString& note) {
    //: %1 is a folder, a file or an element of the settings file.
    QString text = tr("Couldn't load: %1\nExecution stopped!").arg(what);
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    showMessage(main_.get(), QMessageBox::Critical, tr("Error"), text);
}

void Program::fail() {
    exitCode_ = 1;
    main_->close();
}

void Program::StartResModsCopy() {
    auto job =
        std::make_unique<ResModsCopyJob>(session_.paths, options_.copyHooks, options_.copyFolders);
    // The job lives on its own thread: its reports arrive here queued, in order.
    connect(job.get(), &ResModsCopyJob::progressed, this, &Program::showCopyProgress);
    connect(job.get(), &ResModsCopyJob::finished, this, &Program::copyFinished);
    copyThread_.start(std::move(job));
}

bool Program::StopResModsCopy() {
    copyStopped_ = true;
    // Long enough for the job to finish its current chunk and remove its partial file.
    return copyThread_.stop(std::chrono::seconds(2));
}

void Program::showCopyProgress(const QString& caption, int copied, int total) {
    if (copyStopped_)
        return;
    TFcopy& copy = copyWindow();
    if (!copy.isVisible())
        centreOnMainWindow(copy);
    copy.showProgress(caption, copied, total);
}

void Program::copyFinished() {
    if (copyStopped_)
        return;
    // Only the end of the copy lets the player in.
    main_->setEnabled(true);
    showFilled();
    emit copyDone();
    if (copy_)
        copy_->finish();
}

void Program::abandonStuckCopy() {
    std::_Exit(EXIT_FAILURE);
}

void Program::centreOnMainWindow(QWidget& window) const {
    QRect frame = window.frameGeometry();
    frame.moveCenter(main_->frameGeometry().center());
    window.move(frame.topLeft());
}

} // namespace veltram
