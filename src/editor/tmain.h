#pragma once

#include "addons/addonscan.h"
#include "session/session.h"

#include <QWidget>
#include <cstdint>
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

    // Paints seen so far; the start-up sequence runs once, right after the third.
    std::uint8_t PaintCount = 0;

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

    // The hint of a control; a choice box keeps it without ever displaying it.
    static QString hint(const QWidget* control);

signals:
    // Posted after the third paint returns, so that start-up dialogs never open inside a paint.
    void startupRequested();
    void closed();
    void aboutRequested(veltram::Pack pack);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Binding;
    static const std::vector<Binding>& bindings();
    const Binding& bindingOf(const QObject* control) const;

    void FormPaint();
    // A corner of the window that no control covers, if there is one.
    std::optional<QPoint> ownPixel() const;
    void btn_applyClick();
    void btn_cancelClick();
    void HelpButtonClick();
    void engine_info_buttonClick();
    void gun_info_buttonClick();
    void hitsounds_info_buttonClick();
    void voices_info_buttonClick();
    void bb_DonateClick();
    void bb_VELTRAMHomeClick();
    void bb_CustomButtonClick();

    void dd_hangarMusicSelectionChanged();
    void dd_ReportMusicSelectionChanged();
    void dd_hangarAmbientSelectionChanged();
    void dd_switchcamoSelectionChanged();
    void dd_combatMusicSelectionChanged();
    void dd_preloadMusicSelectionChanged();
    void dd_gun_reloadedSelectionChanged();
    void dd_enemy_sighted_for_teamSelectionChanged();
    void dd_sixthsenseSelectionChanged();
    void dd_sixthsense_durationChanged();
    void dd_battletimerSelectionChanged();
    void dd_ally_base_capture_sirenChanged();
    void dd_enemy_base_capture_sirenChanged();
    void dd_fire_alertChanged();
    void dd_ibc_voiceChanged();
    void dd_ibc_fxChanged();

    void cg_hangar_music_enabledClick();
    void cg_hangar_battleresult_enabledClick();
    void cg_hangar_ambient_enabledClick();
    void cg_CustomizationHangarClick();
    void cg_combat_music_enabledClick();
    void cg_combat_loading_enabledClick();
    void cg_combat_ambient_enabledClick();
    void cg_lower_sound_in_snipermode_enabledClick();
    void cg_gui_buttonClick();
    void cg_red_buttonClick();
    void cg_ribbon_soundClick();
    void cg_ally_killedClick();
    void cg_battle_equipClick();
    void cg_sight_convergenceItemClick();
    void cg_critical_hit_bellClick();
    void cg_critical_ammo_bayClick();
    void cg_tankcamooverrideClick();
    void cg_BattleCamoRemoverClick();
    void cg_BattlePaintRemoverClick();
    void cg_ClanLogoRemoverClick();
    void cg_DecalRemoverClick();
    void cg_Basecapture_ModClick();
    void cg_CustomSixthSenseClick();
    void cg_CustomIconClick();
    void cg_expertaudioClick();
    void cg_debugmodeClick();

    void ShowXvmWarning();

    // The common handler patterns: each stores the control's state in its elements.
    void storeChoice(const QComboBox* combo);
    void storeChoiceAt(const Binding& binding, int index);
    void storeCheck(const QCheckBox* box);
    void storeCheckWithDependents(const QCheckBox* box);
    // Enables the switch's dependent choices in their colour, or disables them in the form's.
    void switchDependents(const Binding& binding);

    void applyFonts();
    void placeControls();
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
