#pragma once

#include "addons/addonscan.h"
#include "session/session.h"
#include "settings/earlierchoices.h"

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Ui {
class Tmain;
}
class QComboBox;
class QCheckBox;
class TFwarning;

// The main window: every option of the settings file in one fixed-size window.
class Tmain : public QWidget {
    Q_OBJECT

public:
    explicit Tmain(veltram::Session& session, QWidget* parent = nullptr);
    ~Tmain() override;

    // The XVM notice that checking the custom sixth-sense icon may show.
    void setWarningWindow(TFwarning* warning) { warning_ = warning; }

    // The banner for the installation: the first of the add-on logo files that decodes, or
    // else the picture of its edition.
    void setBanner(veltram::Banner banner, const QStringList& logoFiles);

    // Makes every control show the settings document; the music and ambient choices whose
    // sound banks are missing are then switched off and forced to the game's own sounds.
    void SetButtons(const veltram::SoundBanks& banks);

    // Removes the custom choice that the missing bank stands behind. The element keeps its
    // value; a box that showed the custom choice shows none.
    void dropCustomChoice(veltram::CustomBank bank);
    // Enables the add-on pack's information button, with a hint that says it is installed.
    void setPackAvailable(veltram::Pack pack);
    // The custom icon's hint names the res_mods folder where its picture must go.
    void setCustomIconFolder(const QString& resModsDir);

    // Chooses the brought texts in their controls as the player would: each control is set and
    // its edit runs, with its rule. A control that the player cannot use now, and a text that
    // its control does not offer, are left out; a switch brought on frees its dependents first.
    void bringChoices(const std::vector<veltram::BroughtSetting>& brought);

    // The hint of a control; a choice box keeps it without ever displaying it.
    static QString hint(const QWidget* control);

signals:
    void closed();
    void aboutRequested(veltram::Pack pack);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding;
    static const std::vector<Binding>& bindings();

    void btn_applyClick();

    // A setting control changed: its elements, its dependents, then its rule.
    void edited(const Binding& row);
    // The rules of the settings that have one.
    void dd_sixthsenseSelectionChanged();
    void cg_DecalRemoverClick();
    void cg_gui_buttonClick();
    void cg_expertaudioClick();
    void ShowXvmWarning();

    // Stores the choice at index in the row's elements; no choice stores nothing.
    void storeChoiceAt(const Binding& row, int index);
    // Enables the switch's dependent choices in their colour, or disables them in the form's.
    void switchDependents(const Binding& row);
    // Stores what these choices show, as the player's choice would.
    void storeShown(std::initializer_list<QComboBox * Ui::Tmain::*> choices);

    void applyFonts();
    // Enables or disables the sixth sense's custom sound, custom icon and duration; off also
    // unchecks the first two.
    void switchSixthSenseCompanions(bool on);
    // The hint of the controls that a missing sound bank switches off.
    static QString noSoundBank();
    // Without their sound banks: the music or ambient choices are disabled, forced to the
    // game's own sounds, and those written into the document.
    void switchOffMusic();
    void switchOffAmbient();

    std::unique_ptr<Ui::Tmain> ui;
    veltram::Session& session_;
    TFwarning* warning_ = nullptr;
};
