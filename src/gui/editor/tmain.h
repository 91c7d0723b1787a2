#pragma once

#include "addons/addonscan.h"
#include "session/session.h"
#include "settings/earlierchoices.h"
#include "settings/rules.h"

#include <QWidget>
#include <memory>
#include <optional>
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

    // A setting control changed: its elements, then the rules between settings.
    void edited(const Binding& row);
    // The handlers of the settings that have a rule of their own: each follows the rules
    // after its setting's edit.
    void dd_sixthsenseSelectionChanged();
    void cg_DecalRemoverClick();
    void cg_gui_buttonClick();
    void cg_expertaudioClick();
    void cg_CustomIconClick();
    void ShowXvmWarning();

    // The row whose control shows this setting.
    static const Binding& rowShowing(veltram::Setting setting);
    // Shows a position in the row's control without running its edit.
    void showPosition(const Binding& row, int position);
    // Stores the position in the row's elements, as the player's choice would; no choice
    // stores nothing.
    void storePosition(const Binding& row, int position);
    // Applies what the rules make of the shown values: forced positions, then which controls
    // are on, shown, or off for a missing sound bank. edited is none when the window has just
    // been filled.
    void followRules(std::optional<veltram::Setting> edited);
    void applyState(const Binding& row, const veltram::ControlState& state);

    void applyFonts();
    // The hint of the controls that a missing sound bank switches off.
    static QString noSoundBank();

    std::unique_ptr<Ui::Tmain> ui_;
    veltram::Session& session_;
    TFwarning* warning_ = nullptr;
    // What the controls show, as the rules read it, and how the rules last left them.
    veltram::Shown shown_{};
    std::array<veltram::ControlState, veltram::SettingCount> states_{};
    veltram::BanksPresent banks_;
};
