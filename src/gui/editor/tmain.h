#pragma once

#include "addons/addonscan.h"
#include "session/session.h"
#include "settings/earlierchoices.h"
#include "settings/rules.h"
#include "settings/settingseditor.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class Tmain;
}
class QComboBox;
class QCheckBox;

// The main window: every option of the settings file in one fixed-size window.
class Tmain : public QWidget {
    Q_OBJECT

public:
    explicit Tmain(veltram::Session& session, QWidget* parent = nullptr);
    ~Tmain() override;

    // The banner for the installation: the first of the add-on logo files that decodes, or
    // else the picture of its edition.
    void setBanner(veltram::Banner banner, const QStringList& logoFiles);

    // Makes every control show the settings document; the music and ambient choices whose
    // sound banks are missing are then switched off and forced to the game's own sounds. A box
    // whose own sound's bank is missing loses that last choice: its element keeps its value,
    // and a box that showed it shows none.
    void SetButtons(const veltram::SoundBanks& banks);

    // Enables the add-on pack's information button, with a hint that says it is installed.
    void setPackAvailable(veltram::Pack pack);
    // The custom icon's hint names the res_mods folder where its picture must go.
    void setCustomIconFolder(const QString& resModsDir);

    // Chooses the brought texts in their controls as the player would. A control that the
    // player cannot use now, and a text that its control does not offer, are left out; a switch
    // brought on frees its dependents first.
    void bringChoices(const std::vector<veltram::BroughtSetting>& brought);

    // The hint of a control; a choice box keeps it without ever displaying it.
    static QString hint(const QWidget* control);
    // The setting that a control of the window shows, if it shows one.
    std::optional<veltram::Setting> settingShownBy(const QWidget* control) const;

signals:
    void closed();
    void aboutRequested(veltram::Pack pack);
    // The custom sixth-sense icon was chosen while XVM is installed, whose own icon it
    // conflicts with: the XVM notice should show. It is information only: the icon is stored.
    void xvmWarningRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding;
    static const std::vector<Binding>& bindings();

    void btn_applyClick();

    static const Binding& rowShowing(veltram::Setting setting);
    // The player changed a setting control: the editor stores it and follows the rules.
    void edited(const Binding& row);
    // Makes the controls show the editor's view: positions silently, and the states that
    // changed since the last view.
    void apply(const veltram::EditorView& view);
    void applyState(const Binding& row, const veltram::ControlState& state);

    void applyFonts();
    // The hint of the controls that a missing sound bank switches off.
    static QString noSoundBank();

    std::unique_ptr<Ui::Tmain> ui_;
    veltram::Session& session_;
    veltram::SettingsEditor editor_;
    // The states that the controls show; as made, every control is on and shown.
    std::array<veltram::ControlState, veltram::SettingCount> states_{};
};
