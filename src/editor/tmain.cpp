/*
 * Runs the main window: it builds and styles the form, fills the controls from the settings
 * document and puts the player's edits back into it. The rows of bindings() tie each control to
 * its settings, and the store helpers find a control's row through bindingOf. Edits stay in
 * session_.document until the save button writes the file, while cancelling just closes the
 * window. Once the window has been painted three times it asks for the start-up work by a signal,
 * and setters such as setBanner and setPackAvailable show what that work found.
 */
#include "editor/tmain.h"

#include "editor/bindings.h"
#include "editor/colours.h"
#include "windows/designlayout.h"
#include "windows/links.h"
#include "windows/logofile.h"
#include "windows/look.h"
#include "windows/messagebox.h"
#include "windows/tfwarning.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <variant>

using veltram::CheckField;
using veltram::ComboField;
using veltram::CustomBank;
using veltram::Mapping;
using veltram::Pack;
using veltram::Setting;
using veltram::Tint;

namespace {

QColor tintColour(Tint tint) {
    return tint == Tint::Hangar ? veltram::HangarColour : veltram::BattleColour;
}

// The form's fonts are Arial, or Arial Black, in pixel sizes.
QFont pixelFont(int pixelSize, bool bold, const QString& family = QStringLiteral("Arial")) {
    // A size in pixels keeps the text at the design's size, where a size in points would follow
    // the screen's logical DPI.
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The banner is a picture, not a control: it keeps its colours while the window waits for the
// copy, and no grey copy of it is made at each paint.
class BannerStyle : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override {
        return mode == QIcon::Disabled ? pixmap
                                       : QProxyStyle::generatedIconPixmap(mode, pixmap, option);
    }
};

// Tmain::hint reads the text back from the same place, so the two must treat choice boxes alike.
void setHint(QWidget* control, const QString& text) {
    // Choice boxes never display a hint: their group box's hint shows instead.
    if (qobject_cast<QComboBox*>(control))
        control->setProperty("hint", text);
    else
        control->setToolTip(text);
}

// Keeps font and style changes from choice boxes while it lives. A choice box answers either by
// building its drop-down list at once; left alone it builds the list when first opened, in its
// own font and style.
class ComboChangeHold : public QObject {
public:
    // The boxes in the list must outlive this object, because its destructor touches each of them
    // again.
    explicit ComboChangeHold(const QList<QComboBox*>& combos) : combos_(combos) {
        for (QComboBox* combo : combos_)
            combo->installEventFilter(this);
    }
    ~ComboChangeHold() override {
        for (QComboBox* combo : combos_)
            combo->removeEventFilter(this);
    }
    ComboChangeHold(const ComboChangeHold&) = delete;
    ComboChangeHold& operator=(const ComboChangeHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning true keeps the event from the box. The new font or style is already set by
        // then, so only the box's reaction to it is held back.
        return event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
    }

private:
    QList<QComboBox*> combos_;
};

} // namespace

Tmain::Tmain(veltram::Session& session, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tmain>()), session_(session) {
    // Before the form: its controls take the design's light palette from the window.
    setPalette(veltram::DesignPalette());
    ui->setupUi(this);
    // Only a title and a minimize button are asked for; the form's own ways out are its save and
    // cancel buttons and Escape.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    // Lives until the constructor ends, so it covers both the fonts set in applyFonts and the
    // setStyle calls in the loop below.
    const ComboChangeHold hold(findChildren<QComboBox*>());
    applyFonts();
    placeControls();

    // A child of the window made after the controls, so deleted after them.
    auto* choiceStyle = new veltram::ChoiceStyle;
    choiceStyle->setParent(this);
    auto* bannerStyle = new BannerStyle;
    bannerStyle->setParent(this);
    // A widget does not take ownership of its style; both styles are freed through their parent,
    // this window.
    ui->Logo->setStyle(bannerStyle);
    for (const Binding& b : bindings()) {
        if (const ComboField* field = std::get_if<ComboField>(&b.control)) {
            QComboBox* combo = ui.get()->**field;
            combo->setStyle(choiceStyle);
            // Nothing is selected until the document is shown.
            combo->setCurrentIndex(-1);
            // This is the colour of a box that is on. Once SetButtons runs, switchDependents
            // repaints the boxes whose switch turns them off.
            veltram::setComboColours(combo, tintColour(b.tint));
            // activated fires for the player's pick but not for setCurrentIndex, so filling the
            // window from the document stores no choice back into it.
            connect(combo, &QComboBox::activated, this, b.handler);
        } else {
            QCheckBox* box = ui.get()->*std::get<CheckField>(b.control);
            if (b.mapping == Mapping::Item0) {
                // A check group's item runs its handler only for the user, never for the program.
                connect(box, &QCheckBox::clicked, this, b.handler);
            } else {
                // toggled also fires when the program changes the check, but only if the state
                // really changes. The switch-off methods rely on this to get a cleared check
                // stored.
                connect(box, &QCheckBox::toggled, this, b.handler);
                // Such a box runs its handler twice for one click, first from toggled and then
                // from clicked.
                if (b.twice)
                    connect(box, &QCheckBox::clicked, this, b.handler);
            }
        }
    }
    // Replaces the tint that the loop has just given this box.
    veltram::setComboColours(ui->dd_tankcamo, veltram::SilverColour);
    // Clicks on the frames of these two groups, outside their items, are picked up in eventFilter.
    ui->cg_BattleCamoRemover->installEventFilter(this);
    ui->cg_BattlePaintRemover->installEventFilter(this);

    connect(ui->btn_save, &QPushButton::clicked, this, &Tmain::btn_applyClick);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &Tmain::btn_cancelClick);
    connect(ui->HelpButton, &QPushButton::clicked, this, &Tmain::HelpButtonClick);
    connect(ui->engine_info_button, &QPushButton::clicked, this, &Tmain::engine_info_buttonClick);
    connect(ui->gun_info_button, &QPushButton::clicked, this, &Tmain::gun_info_buttonClick);
    connect(ui->hitsounds_info_button, &QPushButton::clicked, this,
            &Tmain::hitsounds_info_buttonClick);
    connect(ui->voices_info_button, &QPushButton::clicked, this, &Tmain::voices_info_buttonClick);
    connect(ui->PayPal_button, &QPushButton::clicked, this, &Tmain::bb_DonateClick);
    connect(ui->VELTRAM_button, &QPushButton::clicked, this, &Tmain::bb_VELTRAMHomeClick);
    connect(ui->Custom_button, &QPushButton::clicked, this, &Tmain::bb_CustomButtonClick);

    // Escape is the cancel button's key, as in a dialog; an open drop-down list takes it first.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // click() does nothing on a disabled button, so Escape is ignored for as long as cancel is
    // switched off.
    connect(escape, &QShortcut::activated, ui->btn_cancel, &QAbstractButton::click);
}

// Defined here, where Ui::Tmain is a complete type, as the unique_ptr needs it to be in order to
// delete the form.
Tmain::~Tmain() = default;

// Counterpart of setHint: a choice box keeps its text in the "hint" property, any other control in
// its tooltip.
QString Tmain::hint(const QWidget* control) {
    if (qobject_cast<const QComboBox*>(control))
        return control->property("hint").toString();
    return control->toolTip();
}

// Gives each group box a font chosen by its object name, with bold 12 pixels for names not listed,
// then sets the choice boxes and check boxes. The group boxes must come first, because a group's
// item copies the font its group has by then. The constructor calls this under a ComboChangeHold,
// so the choice boxes do not build their lists here.
void Tmain::applyFonts() {
    const QList<QComboBox*> combos = findChildren<QComboBox*>();
    const QStringList large{
        QStringLiteral("lbl_foundmods"),    QStringLiteral("MusicBox"),
        QStringLiteral("CombatRecordBox"),  QStringLiteral("AmbienteBox"),
        QStringLiteral("combat_music_box"), QStringLiteral("preload_music_box")};
    const QStringList plain{QStringLiteral("cg_expertaudio"), QStringLiteral("cg_debugmode")};
    for (QGroupBox* box : findChildren<QGroupBox*>()) {
        const QString name = box->objectName();
        QFont font = pixelFont(12, true);
        if (large.contains(name))
            font = pixelFont(16, true);
        else if (name == QLatin1String("tankcamo_box"))
            font = pixelFont(14, true);
        else if (name == QLatin1String("DangerBox")) {
            font = pixelFont(12, false, QStringLiteral("Arial Black"));
            // Where Arial Black is missing, its stand-in still looks heavy.
            font.setWeight(QFont::Black);
        } else if (plain.contains(name))
            font = pixelFont(12, false);
        box->setFont(font);
    }
    for (QComboBox* combo : combos)
        combo->setFont(pixelFont(12, true));
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        // An item is known by its name: cg_debugmode_item inside cg_debugmode takes that group's
        // plain 12 pixel font, while a check box such as cg_hangar_music_enabled, whose name does
        // not follow its parent's, gets bold 12.
        if (const auto* group = qobject_cast<QGroupBox*>(box->parentWidget());
            group && box->objectName() == group->objectName() + QLatin1String("_item"))
            box->setFont(group->font());
        else
            box->setFont(pixelFont(12, true));
    }
    // These two must follow the loop, which has just given them 12 pixels.
    ui->cg_combat_ambient_enabled->setFont(pixelFont(13, true));
    ui->cg_lower_sound_in_snipermode_enabled->setFont(pixelFont(13, true));
}

// Describes the whole form as nested rows of controls and hands it to layOutAsDesigned in one
// call. A control that is added to the form or moved to another group has to be moved in these
// tables too.
void Tmain::placeControls() {
    using veltram::Place;
    using Rows = Place::Rows;
    Ui::Tmain& f = *ui;
    // choice puts a single control into a group box; music puts the switch in the first row and
    // its list in the second.
    const auto choice = [](QGroupBox* box, QWidget* control) { return Place(box, {{control}}); };
    const auto music = [](QGroupBox* box, QCheckBox* on, QComboBox* list) {
        return Place(box, {{on}, {list}});
    };
    const Rows left{
        {music(f.MusicBox, f.cg_hangar_music_enabled, f.dd_hangarMusic)},
        {music(f.CombatRecordBox, f.cg_hangar_battleresult_enabled, f.dd_combat_report_music)},
        {music(f.AmbienteBox, f.cg_hangar_ambient_enabled, f.dd_hangarAmbient)},
        {Place(f.tankcamo_box, {{f.dd_tankcamo}, {f.cg_tankcamooverride}})},
        {Place(Rows{{f.cg_BattleCamoRemover, f.cg_BattlePaintRemover},
                    {f.cg_ClanLogoRemover, f.cg_DecalRemover},
                    {f.cg_gui_button, f.cg_CustomizationHangar},
                    {f.cg_red_button}})},
        {Place(Rows{{f.Custom_button, f.VELTRAM_button, f.PayPal_button}})},
        {Place(f.DangerBox, {{f.cg_expertaudio, f.cg_debugmode}})},
    };
    const Rows right{
        {music(f.combat_music_box, f.cg_combat_music_enabled, f.dd_combat_music)},
        {music(f.preload_music_box, f.cg_combat_loading_enabled, f.dd_preload_Music)},
        {f.cg_combat_ambient_enabled},
        {f.cg_lower_sound_in_snipermode_enabled},
        {Place(Rows{
            {choice(f.gun_reload_box, f.dd_gun_reloaded),
             choice(f.enemy_sighted_box, f.dd_enemy_sighted_for_team)},
            {f.cg_Basecapture_Mod, Place(Rows{{f.cg_CustomSixthSense, f.cg_CustomIcon}})},
            {choice(f.AllyBaseCaptureSirenBox, f.dd_ally_base_capture_siren),
             choice(f.sixth_sense_box, f.dd_sixthsense)},
            {choice(f.EnemyBaseCaptureSirenBox, f.dd_enemy_base_capture_siren),
             choice(f.sixth_sense_duration, f.dd_sixthsense_duration)},
            {choice(f.IBC_VoiceBox, f.dd_ibc_voice), choice(f.battletimer_box, f.dd_battletimer)},
            {choice(f.IBC_FxBox, f.dd_ibc_fx), choice(f.FireAlertBox, f.dd_fire_alert)},
            {f.cg_ribbon_sound, f.cg_critical_hit_bell},
            {f.cg_ally_killed, f.cg_critical_ammo_bay},
            {f.cg_sight_convergence, f.cg_battle_equip},
        })},
    };
    veltram::layOutAsDesigned(
        this,
        {
            {Place::filling(f.logo_background_box)},
            {Place(Rows{{f.btn_cancel, f.HelpButton, f.btn_save}})},
            {Place::filling(f.lbl_foundmods, {{f.engine_info_button, f.gun_info_button,
                                               f.hitsounds_info_button, f.voices_info_button}})},
            {Place(Rows{{Place(left), Place(right)}})},
        });
    // The banner's box lays out nothing: its picture is placed relative to the client area.
    const QPoint offset = f.logo_background_box->contentsRect().topLeft();
    f.Logo->move(f.Logo->pos() + offset);
}

// Finds the row of a control by comparing addresses, going through the rows in order. The control
// must be bound: a miss ends the program through qFatal, so a caller never has to test the result.
const Tmain::Binding& Tmain::bindingOf(const QObject* control) const {
    for (const Binding& b : bindings()) {
        // Both branches are cast to QObject because pointers to a choice box and to a check box
        // share no type the conditional could pick by itself.
        const QObject* bound =
            std::holds_alternative<ComboField>(b.control)
                ? static_cast<const QObject*>(ui.get()->*std::get<ComboField>(b.control))
                : static_cast<const QObject*>(ui.get()->*std::get<CheckField>(b.control));
        if (bound == control)
            return b;
    }
    qFatal("%s is bound to no setting", qPrintable(control->objectName()));
}

// --- filling the window from the document ---------------------------------------------------

void Tmain::SetButtons(const veltram::SoundBanks& banks) {
    // First shows each row's stored value, then settles the cases where one setting governs
    // another, and last switches off what has no sound bank. The order matters: the loop enables
    // dependents, so running it after the later steps would undo them.
    const veltram::SettingsDocument& doc = session_.document;
    for (const Binding& b : bindings()) {
        // Position 0 is off for a check, as in storeCheck, and any other position shows it as on.
        const int position = doc.ValueIndex(b.shown);
        if (const ComboField* field = std::get_if<ComboField>(&b.control)) {
            // This choice is left out because one element does not tell its item; it is worked out
            // below from two.
            if (*field != &Ui::Tmain::dd_sixthsense)
                (ui.get()->**field)->setCurrentIndex(position);
        } else {
            // A check box runs its handler when this changes it; a check group's item does not.
            (ui.get()->*std::get<CheckField>(b.control))->setChecked(position != 0);
        }
        // Called directly because the handler cannot be relied on here: setChecked emits nothing
        // when the state stays the same, and a group's item ignores changes by the program.
        if (!b.dependents.empty())
            switchDependents(b);
    }

    // The display timers repeat the speech texts and differ only by their timer range.
    int sixthSense = 14;
    // Neighbouring items share values and the first match wins, so a range of 10 reads as position
    // 12 whichever of the last three items wrote it. The sound then decides: sixth_sense_de gives
    // 13, sixth_sense_ru gives 14, and any other text 12. With range position 0 the sound alone
    // gives the item, and any other range leaves 14.
    const int range = doc.ValueIndex(Setting::SixthSense_TimerRange);
    if (range == 0) {
        sixthSense = doc.ValueIndex(Setting::SixthSense_AudioPath);
    } else if (range == 12) {
        const std::string_view audio = doc.text(Setting::SixthSense_AudioPath);
        sixthSense = audio == "sixth_sense_de" ? 13 : audio == "sixth_sense_ru" ? 14 : 12;
    }
    ui->dd_sixthsense->setCurrentIndex(sixthSense);
    // setCurrentIndex does not run the choice's handler, so its companions have to be switched
    // here.
    switchSixthSenseCompanions(sixthSense != 0);

    // The item's handler does not run for setChecked, so its effect on the clan logo group is
    // repeated here, without writing to the document.
    if (ui->cg_DecalRemover_item->isChecked())
        ui->cg_ClanLogoRemover->setEnabled(false);
    // Likewise for this item: the same three lists are hidden as in cg_expertaudioClick.
    if (ui->cg_expertaudio_item->isChecked()) {
        ui->dd_hangarMusic->hide();
        ui->dd_hangarAmbient->hide();
        ui->dd_combat_report_music->hide();
    }
    // Clearing a red-button check that was on runs its handler, which stores it as off.
    if (!ui->cg_gui_button->isChecked()) {
        ui->cg_red_button->setChecked(false);
        ui->cg_red_button->setEnabled(false);
    }

    // Comes last so that a missing bank overrides whatever the settings file asked for.
    if (!banks.bigMusic())
        switchOffMusic();
    if (!banks.ambient)
        switchOffAmbient();
}

// Switches the controls that make sense only with a sixth sense: custom sound, custom icon and
// duration. Clearing the two items runs no handler and so stores nothing;
// dd_sixthsenseSelectionChanged writes their off values itself.
void Tmain::switchSixthSenseCompanions(bool on) {
    if (!on) {
        ui->cg_CustomSixthSense_item->setChecked(false);
        ui->cg_CustomIcon_item->setChecked(false);
    }
    ui->cg_CustomSixthSense->setEnabled(on);
    ui->cg_CustomIcon->setEnabled(on);
    ui->dd_sixthsense_duration->setEnabled(on);
    veltram::setComboColours(ui->dd_sixthsense_duration,
                             on ? veltram::BattleColour : veltram::FormColour());
}

QString Tmain::noSoundBank() {
    return tr("No SOUNDBANK for Music found. Function disabled");
}

// For each of the four music families, disables the group, clears its switch, moves the list to a
// fixed position and stores that position, so the document no longer asks for music that has no
// bank. Each control gets the same hint giving the reason.
void Tmain::switchOffMusic() {
    struct Family {
        QGroupBox* Ui::Tmain::*box;
        QCheckBox* Ui::Tmain::*check;
        QComboBox* Ui::Tmain::*combo;
        // Position in the family's list, and so in the vocabulary of each element the list writes.
        int vanilla;
    };
    static constexpr Family families[]{
        {&Ui::Tmain::MusicBox, &Ui::Tmain::cg_hangar_music_enabled, &Ui::Tmain::dd_hangarMusic, 11},
        {&Ui::Tmain::CombatRecordBox, &Ui::Tmain::cg_hangar_battleresult_enabled,
         &Ui::Tmain::dd_combat_report_music, 3},
        {&Ui::Tmain::combat_music_box, &Ui::Tmain::cg_combat_music_enabled,
         &Ui::Tmain::dd_combat_music, 11},
        {&Ui::Tmain::preload_music_box, &Ui::Tmain::cg_combat_loading_enabled,
         &Ui::Tmain::dd_preload_Music, 11},
    };
    for (const Family& family : families) {
        QGroupBox* box = ui.get()->*family.box;
        QCheckBox* check = ui.get()->*family.check;
        QComboBox* combo = ui.get()->*family.combo;
        box->setEnabled(false);
        setHint(box, noSoundBank());
        // A switch that was on runs its handler here, which stores the off value and may recolour
        // the list.
        check->setChecked(false);
        setHint(check, noSoundBank());
        // Must follow the clearing of the switch, whose handler could otherwise paint over the
        // grey.
        veltram::setComboColours(combo, veltram::FormColour(), veltram::GrayColour);
        combo->setCurrentIndex(family.vanilla);
        setHint(combo, noSoundBank());
        // Needed because setCurrentIndex emits no activated signal: without this call the list
        // would show one value and the document keep another.
        storeChoiceAt(bindingOf(combo), family.vanilla);
    }
    // A check that was on is stored as off by its own handler.
    ui->cg_lower_sound_in_snipermode_enabled->setChecked(false);
    ui->cg_lower_sound_in_snipermode_enabled->setEnabled(false);
    setHint(ui->cg_lower_sound_in_snipermode_enabled, noSoundBank());
}

// The ambient counterpart of switchOffMusic, for one family and the combat ambience check. The
// steps keep the same order for the same reasons: clear the switch, then colour the list, then
// store position 1.
void Tmain::switchOffAmbient() {
    ui->AmbienteBox->setEnabled(false);
    setHint(ui->AmbienteBox, noSoundBank());
    ui->cg_hangar_ambient_enabled->setChecked(false);
    setHint(ui->cg_hangar_ambient_enabled, noSoundBank());
    veltram::setComboColours(ui->dd_hangarAmbient, veltram::FormColour(), veltram::GrayColour);
    ui->dd_hangarAmbient->setCurrentIndex(1);
    setHint(ui->dd_hangarAmbient, noSoundBank());
    storeChoiceAt(bindingOf(ui->dd_hangarAmbient), 1);
    ui->cg_combat_ambient_enabled->setChecked(false);
    ui->cg_combat_ambient_enabled->setEnabled(false);
    setHint(ui->cg_combat_ambient_enabled, noSoundBank());
}

// --- what start-up found -------------------------------------------------------------------

void Tmain::setBanner(veltram::Banner banner, const QStringList& logoFiles) {
    // A logo that can be loaded wins over the banner asked for. If there is none and the banner is
    // neither Flags nor Light, the picture already in the form stays.
    if (const std::optional<QPixmap> logo = veltram::loadLogo(logoFiles))
        ui->Logo->setPixmap(*logo);
    else if (banner == veltram::Banner::Flags)
        ui->Logo->setPixmap(QPixmap(QStringLiteral(":/pictures/banner-flags.png")));
    else if (banner == veltram::Banner::Light)
        ui->Logo->setPixmap(QPixmap(QStringLiteral(":/pictures/banner-light.png")));
}

// Takes the custom entry out of a bank's list, relying on it being the last one. Call it at most
// once for a bank, since a second call would remove an ordinary entry.
void Tmain::dropCustomChoice(CustomBank bank) {
    // Indexed by CustomBank.
    static constexpr ComboField boxes[]{&Ui::Tmain::dd_hangarMusic, &Ui::Tmain::dd_hangarAmbient,
                                        &Ui::Tmain::dd_combat_music, &Ui::Tmain::dd_fire_alert};
    QComboBox* box = ui.get()->*boxes[static_cast<std::size_t>(bank)];
    // Has to be read before the removal. With five entries the custom one is position 4; once it
    // is gone, Qt moves the selection to position 3, which would look like a choice the player
    // made.
    const bool customShown = box->currentIndex() == box->count() - 1;
    box->removeItem(box->count() - 1);
    // The element keeps its custom value: show no other choice in its place.
    if (customShown)
        box->setCurrentIndex(-1);
}

// Enables the info button of a pack that was found and gives it a hint. Pack::Base matches no row,
// so for it the call does nothing.
void Tmain::setPackAvailable(Pack pack) {
    struct PackButton {
        Pack pack;
        QPushButton* Ui::Tmain::*button;
        const char* hint;
    };
    // The base mod has no button of its own: help is always there.
    static constexpr PackButton buttons[]{
        {Pack::Engine, &Ui::Tmain::engine_info_button, QT_TR_NOOP("Engine Sounds Mod Available")},
        {Pack::Gun, &Ui::Tmain::gun_info_button, QT_TR_NOOP("Gun Sounds Mod Available")},
        {Pack::Hit, &Ui::Tmain::hitsounds_info_button, QT_TR_NOOP("Hit Sounds Mod Available")},
        {Pack::Voice, &Ui::Tmain::voices_info_button,
         QT_TR_NOOP("IngameVoice Sound Mod Available")},
    };
    for (const PackButton& row : buttons) {
        if (row.pack != pack)
            continue;
        QPushButton* button = ui.get()->*row.button;
        button->setEnabled(true);
        // The table holds texts that are only marked for translation; tr looks them up here, when
        // the hint is set.
        button->setToolTip(tr(row.hint));
    }
}

void Tmain::setCustomIconFolder(const QString& resModsDir) {
    //: %1 is the game's res_mods folder, ending in a slash.
    ui->cg_CustomIcon->setToolTip(tr("Enable or Disable Custom SixthSense Icon (must copy "
                                     "sixthsense.png to %1scripts/client/gui/mods/veltram)")
                                      .arg(resModsDir));
}

// --- the common handler patterns ------------------------------------------------------------

void Tmain::storeChoice(const QComboBox* combo) {
    // Stores the position now selected; when nothing is selected, storeChoiceAt leaves the
    // document as it is.
    storeChoiceAt(bindingOf(combo), combo->currentIndex());
}

// Writes one list position into every element of the row, taking each text from that element's own
// vocabulary. For the sixth sense, position 12 thus stores True, sixth_sense_en, 10 and the
// English timer text together. The index must lie within all of these vocabularies, because
// indexing a span is not checked.
void Tmain::storeChoiceAt(const Binding& binding, int index) {
    // -1 means an empty selection, as dropCustomChoice leaves it; the element then keeps the value
    // it has.
    if (index < 0)
        return;
    // A row without a written list writes the element it shows. The vector is a named variable so
    // that the loop can refer to it or to the row's list without copying either.
    const std::vector<Setting> own{binding.shown};
    for (const Setting setting : binding.written.empty() ? own : binding.written)
        session_.document.setValue(setting, veltram::vocabulary(setting)[index]);
}

// Position 0 of the setting's vocabulary is its off text and position 1 its on text, so the
// vocabulary needs both.
void Tmain::storeCheck(const QCheckBox* box) {
    const Setting setting = bindingOf(box).shown;
    session_.document.setValue(setting, veltram::vocabulary(setting)[box->isChecked() ? 1 : 0]);
}

// For switches that also govern lists: the value is stored first, then the lists follow the new
// state.
void Tmain::storeCheckWithDependents(const QCheckBox* box) {
    storeCheck(box);
    switchDependents(bindingOf(box));
}

// Enables or disables a switch's lists to match its check. With inverted set, a checked box turns
// them off. The row must belong to a check box, since std::get throws for a choice.
void Tmain::switchDependents(const Binding& binding) {
    const bool checked = (ui.get()->*std::get<CheckField>(binding.control))->isChecked();
    const bool on = binding.inverted ? !checked : checked;
    for (const ComboField field : binding.dependents) {
        QComboBox* combo = ui.get()->*field;
        combo->setEnabled(on);
        // Disabling alone would not change the look, because setComboColours writes the disabled
        // colours too. A list that is on takes the tint of its own row, so it must be bound as
        // well.
        veltram::setComboColours(combo,
                                 on ? tintColour(bindingOf(combo).tint) : veltram::FormColour());
    }
}

// --- choices --------------------------------------------------------------------------------

void Tmain::dd_hangarMusicSelectionChanged() {
    // This handler and those below run only when the player picks an entry. They differ just in
    // the list they pass on; which elements are written is decided by that list's row in
    // bindings().
    storeChoice(ui->dd_hangarMusic);
}
void Tmain::dd_ReportMusicSelectionChanged() {
    storeChoice(ui->dd_combat_report_music);
}
void Tmain::dd_hangarAmbientSelectionChanged() {
    storeChoice(ui->dd_hangarAmbient);
}
void Tmain::dd_switchcamoSelectionChanged() {
    storeChoice(ui->dd_tankcamo);
}
void Tmain::dd_combatMusicSelectionChanged() {
    storeChoice(ui->dd_combat_music);
}
void Tmain::dd_preloadMusicSelectionChanged() {
    storeChoice(ui->dd_preload_Music);
}
void Tmain::dd_gun_reloadedSelectionChanged() {
    storeChoice(ui->dd_gun_reloaded);
}
void Tmain::dd_enemy_sighted_for_teamSelectionChanged() {
    storeChoice(ui->dd_enemy_sighted_for_team);
}
void Tmain::dd_sixthsense_durationChanged() {
    storeChoice(ui->dd_sixthsense_duration);
}
void Tmain::dd_battletimerSelectionChanged() {
    storeChoice(ui->dd_battletimer);
}
void Tmain::dd_ally_base_capture_sirenChanged() {
    storeChoice(ui->dd_ally_base_capture_siren);
}
void Tmain::dd_enemy_base_capture_sirenChanged() {
    storeChoice(ui->dd_enemy_base_capture_siren);
}
void Tmain::dd_fire_alertChanged() {
    storeChoice(ui->dd_fire_alert);
}
void Tmain::dd_ibc_voiceChanged() {
    storeChoice(ui->dd_ibc_voice);
}
void Tmain::dd_ibc_fxChanged() {
    storeChoice(ui->dd_ibc_fx);
}

void Tmain::dd_sixthsenseSelectionChanged() {
    // One pick writes all four sixth-sense elements, so they cannot drift apart.
    storeChoice(ui->dd_sixthsense);
    const bool on = ui->dd_sixthsense->currentIndex() != 0;
    if (!on) {
        // Switching the sixth sense off switches its custom sound and icon off with it.
        session_.document.setValue(Setting::SixthSense_CustomMP3, veltram::vocab::Boolean[0]);
        session_.document.setValue(Setting::SixthSense_CustomIcon, veltram::vocab::Boolean[0]);
    }
    // Comes after the storing and also handles the way back: picking an item other than off
    // enables the companions, but leaves them unchecked.
    switchSixthSenseCompanions(on);
}

// --- switches -------------------------------------------------------------------------------

void Tmain::cg_CustomizationHangarClick() {
    // The plain switches from here on store their own check and affect no other control. A check
    // box also gets here when the program changes it, a group's item only on a click.
    storeCheck(ui->cg_CustomizationHangar);
}
void Tmain::cg_combat_ambient_enabledClick() {
    storeCheck(ui->cg_combat_ambient_enabled);
}
void Tmain::cg_lower_sound_in_snipermode_enabledClick() {
    storeCheck(ui->cg_lower_sound_in_snipermode_enabled);
}
void Tmain::cg_red_buttonClick() {
    storeCheck(ui->cg_red_button);
}
void Tmain::cg_ribbon_soundClick() {
    storeCheck(ui->cg_ribbon_sound);
}
void Tmain::cg_ally_killedClick() {
    storeCheck(ui->cg_ally_killed);
}
void Tmain::cg_battle_equipClick() {
    storeCheck(ui->cg_battle_equip);
}
void Tmain::cg_sight_convergenceItemClick() {
    storeCheck(ui->cg_sight_convergence);
}
void Tmain::cg_critical_hit_bellClick() {
    storeCheck(ui->cg_critical_hit_bell);
}
void Tmain::cg_critical_ammo_bayClick() {
    storeCheck(ui->cg_critical_ammo_bay);
}
void Tmain::cg_BattleCamoRemoverClick() {
    // Also called by eventFilter for a click on the group's frame, when the item has not changed.
    storeCheck(ui->cg_BattleCamoRemover_item);
}
void Tmain::cg_BattlePaintRemoverClick() {
    storeCheck(ui->cg_BattlePaintRemover_item);
}
void Tmain::cg_ClanLogoRemoverClick() {
    storeCheck(ui->cg_ClanLogoRemover_item);
}
void Tmain::cg_debugmodeClick() {
    storeCheck(ui->cg_debugmode_item);
}
void Tmain::cg_CustomSixthSenseClick() {
    storeCheck(ui->cg_CustomSixthSense_item);
}

void Tmain::cg_hangar_music_enabledClick() {
    // The switches from here to the tank camouflage override also enable or disable the lists
    // named in their rows. Adding a list to one of them means changing its row, not its handler.
    storeCheckWithDependents(ui->cg_hangar_music_enabled);
}
void Tmain::cg_hangar_battleresult_enabledClick() {
    storeCheckWithDependents(ui->cg_hangar_battleresult_enabled);
}
void Tmain::cg_hangar_ambient_enabledClick() {
    storeCheckWithDependents(ui->cg_hangar_ambient_enabled);
}
void Tmain::cg_combat_music_enabledClick() {
    storeCheckWithDependents(ui->cg_combat_music_enabled);
}
void Tmain::cg_combat_loading_enabledClick() {
    storeCheckWithDependents(ui->cg_combat_loading_enabled);
}
void Tmain::cg_Basecapture_ModClick() {
    storeCheckWithDependents(ui->cg_Basecapture_Mod_item);
}
void Tmain::cg_tankcamooverrideClick() {
    storeCheckWithDependents(ui->cg_tankcamooverride_item);
}

void Tmain::cg_DecalRemoverClick() {
    storeCheck(ui->cg_DecalRemover_item);
    // Removing every decal removes the clan logos too; unchecking leaves that option on.
    if (ui->cg_DecalRemover_item->isChecked()) {
        // Written directly because the setChecked call below does not run the item's handler.
        // Without this line the window would show the option as on while the document kept the old
        // value.
        session_.document.setValue(Setting::HangarManager_ClanLogoRemover,
                                   veltram::vocabulary(Setting::HangarManager_ClanLogoRemover)[1]);
        ui->cg_ClanLogoRemover->setEnabled(false);
        ui->cg_ClanLogoRemover_item->setChecked(true);
    } else {
        ui->cg_ClanLogoRemover->setEnabled(true);
    }
}

void Tmain::cg_gui_buttonClick() {
    storeCheck(ui->cg_gui_button);
    // The red-button sound exists only together with the GUI button sound.
    if (ui->cg_gui_button->isChecked()) {
        // Only makes the check available again; it stays off until the player sets it.
        ui->cg_red_button->setEnabled(true);
    } else {
        // This box listens to toggled, so clearing it also stores its off value and no separate
        // write is needed.
        ui->cg_red_button->setChecked(false);
        ui->cg_red_button->setEnabled(false);
    }
}

void Tmain::cg_expertaudioClick() {
    storeCheck(ui->cg_expertaudio_item);
    // Only the visibility of the three lists changes. Their values stay in the document and are
    // saved with the rest.
    const bool own = ui->cg_expertaudio_item->isChecked();
    ui->dd_hangarMusic->setVisible(!own);
    ui->dd_hangarAmbient->setVisible(!own);
    ui->dd_combat_report_music->setVisible(!own);
}

void Tmain::cg_CustomIconClick() {
    ShowXvmWarning();
    // Reads the check only after ShowXvmWarning has returned, so the state at that moment is the
    // one stored.
    storeCheck(ui->cg_CustomIcon_item);
}

void Tmain::ShowXvmWarning() {
    // The warning needs all three: XVM was detected, the icon is being switched on rather than
    // off, and a warning object is set.
    if (!session_.XvmDetected || !ui->cg_CustomIcon_item->isChecked() || !warning_)
        return;
    warning_->showForCustomIcon();
}

bool Tmain::eventFilter(QObject* watched, QEvent* event) {
    // A click on the frame of these two groups rewrites the state their item already has.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // A click on the item itself goes to the check box, so only clicks elsewhere in the group
        // arrive here.
        if (watched == ui->cg_BattleCamoRemover)
            cg_BattleCamoRemoverClick();
        else if (watched == ui->cg_BattlePaintRemover)
            cg_BattlePaintRemoverClick();
    }
    // The event is passed on in every case, so the group box still handles the click as usual.
    return QWidget::eventFilter(watched, event);
}

// --- buttons --------------------------------------------------------------------------------

void Tmain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    FormPaint();
}

void Tmain::FormPaint() {
    // Counting from zero, the first and second paints ask for another, and the third sets the
    // count to 4 and requests start-up. At 4 neither branch applies, so later paints do nothing
    // and the request is sent once.
    if (PaintCount < 3)
        ++PaintCount;
    if (PaintCount == 3) {
        PaintCount = 4;
        // Queued so that the signal is sent from the event loop, after this paint has finished,
        // and not from inside the paint event.
        QMetaObject::invokeMethod(
            this, [this] { emit startupRequested(); }, Qt::QueuedConnection);
    } else if (PaintCount < 3) {
        // A window that nothing covers may be painted only once; ask for the next paint. One
        // pixel of the window's own background is enough, and repaints none of the controls.
        QTimer::singleShot(0, this, [this] {
            // Runs after the paint has ended, since the timer waits for the event loop. If
            // children cover all four corners, the whole window is repainted instead.
            if (const std::optional<QPoint> pixel = ownPixel())
                update(QRect(*pixel, QSize(1, 1)));
            else
                update();
        });
    }
}

// Looks for a corner that no child covers, so that updating it repaints only the window itself.
// The corners of a QRect lie inside it: for a width of 100, the right one is at x 99.
std::optional<QPoint> Tmain::ownPixel() const {
    const QRect area = rect();
    for (const QPoint corner :
         {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
        if (!childAt(corner))
            return corner;
    }
    return std::nullopt;
}

// Reached by saving, cancelling and any other way of closing. It asks nothing about unsaved edits,
// and closed does not tell which way was taken.
void Tmain::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

namespace {

// Asked when another program changed the settings file after the window loaded it. True for
// "Overwrite"; "Cancel", the default and Escape's answer, writes nothing.
bool confirmOverwrite(QWidget* parent, const QString& path) {
    // The whole path on a line of its own: it is long, and the player may look for it.
    const std::unique_ptr<QMessageBox> box = veltram::makeMessageBox(
        parent, QMessageBox::Warning, QStringLiteral("Veltram"),
        Tmain::tr("Another program changed this file after this window opened:\n\n"
                  "%1\n\nOverwrite it with the settings shown here?")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
        QMessageBox::NoButton);
    // The box is created without standard buttons, so these two are its only answers.
    const QPushButton* overwrite = box->addButton(Tmain::tr("Overwrite"), QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->exec();
    // Compares with the button itself, so any way out other than pressing Overwrite counts as a
    // refusal.
    return box->clickedButton() == overwrite;
}

} // namespace

void Tmain::btn_applyClick() {
    // Another program's change is never lost without the player's word.
    if (session_.document.changedOnDisk(session_.paths.settingsFile()) &&
        !confirmOverwrite(this, session_.paths.GameDir + session_.paths.SettingsPath))
        return;
    // A returned text means the save failed; an empty optional means the file was written.
    if (const std::optional<QString> error =
            session_.document.SaveSettingsDocument(session_.paths.settingsFile())) {
        // Nothing is lost: the window stays open with every edit, to save again or cancel.
        veltram::showMessage(this, QMessageBox::Critical, QStringLiteral("Veltram"), *error);
        return;
    }
    // Reached only after a successful save; closeEvent then emits closed.
    close();
}

void Tmain::btn_cancelClick() {
    // The edits live only in the session's document, so closing without a save leaves the settings
    // file as it was.
    close();
}
void Tmain::HelpButtonClick() {
    // The info buttons only name the pack; showing its text is left to whoever receives the
    // signal.
    emit aboutRequested(Pack::Base);
}
void Tmain::engine_info_buttonClick() {
    emit aboutRequested(Pack::Engine);
}
void Tmain::gun_info_buttonClick() {
    emit aboutRequested(Pack::Gun);
}
void Tmain::hitsounds_info_buttonClick() {
    emit aboutRequested(Pack::Hit);
}
void Tmain::voices_info_buttonClick() {
    emit aboutRequested(Pack::Voice);
}
void Tmain::bb_DonateClick() {
    veltram::openLink(veltram::Link::Donate);
}
void Tmain::bb_VELTRAMHomeClick() {
    veltram::openLink(veltram::Link::Home);
}
void Tmain::bb_CustomButtonClick() {
    veltram::openLink(veltram::Link::CustomHangars);
}
