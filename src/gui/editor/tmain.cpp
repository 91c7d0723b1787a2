#include "editor/tmain.h"

#include "dialogs/messagebox.h"
#include "editor/bindings.h"
#include "look/colours.h"
#include "look/links.h"
#include "look/logofile.h"
#include "look/look.h"
#include "look/pictures.h"
#include "look/styles.h"
#include "veltramconfig.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMouseEvent>
#include <QShortcut>
#include <algorithm>
#include <functional>
#include <span>
#include <variant>

using veltram::CheckField;
using veltram::ComboField;
using veltram::ControlState;
using veltram::Pack;
using veltram::Setting;
using veltram::Tint;

namespace {

QColor tintColour(Tint tint) {
    return tint == Tint::Hangar ? veltram::HangarColour : veltram::BattleColour;
}

void setHint(QWidget* control, const QString& text) {
    // Choice boxes never display a hint: their group box's hint shows instead.
    if (qobject_cast<QComboBox*>(control))
        control->setProperty("hint", text);
    else
        control->setToolTip(text);
}

// A check group's item: the check box that the group of the same name holds.
bool isGroupItem(const QCheckBox* box) {
    const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
    return group && box->objectName() == group->objectName() + QLatin1String("_item");
}

// Runs its action when a left click on its parent widget ends; lives as long as the parent.
class FrameClick : public QObject {
public:
    FrameClick(QWidget* frame, std::function<void()> action)
        : QObject(frame), action_(std::move(action)) {
        frame->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

// The add-on packs' information buttons; the help button opens the base mod's.
struct InfoButton {
    Pack pack;
    QPushButton* Ui::Tmain::*button;
    const char* hint;
};
constexpr InfoButton InfoButtons[]{
    {Pack::Engine, &Ui::Tmain::engine_info_button,
     QT_TRANSLATE_NOOP("Tmain", "Engine Sounds Mod Available")},
    {Pack::Gun, &Ui::Tmain::gun_info_button,
     QT_TRANSLATE_NOOP("Tmain", "Gun Sounds Mod Available")},
    {Pack::Hit, &Ui::Tmain::hitsounds_info_button,
     QT_TRANSLATE_NOOP("Tmain", "Hit Sounds Mod Available")},
    {Pack::Voice, &Ui::Tmain::voices_info_button,
     QT_TRANSLATE_NOOP("Tmain", "IngameVoice Sound Mod Available")},
};

// The buttons that open a web page.
struct LinkButton {
    QPushButton* Ui::Tmain::*button;
    veltram::Link link;
};
constexpr LinkButton LinkButtons[]{
    {&Ui::Tmain::PayPal_button, veltram::Link::Donate},
    {&Ui::Tmain::VELTRAM_button, veltram::Link::Home},
    {&Ui::Tmain::Custom_button, veltram::Link::CustomHangars},
};

// The standard banner and the seven buttons' plates, with their words in the player's language.
void drawPictures(Ui::Tmain& f, qreal ratio) {
    f.Logo->setPixmap(veltram::bannerPicture(veltram::Banner::Standard, ratio));
    for (const InfoButton& row : InfoButtons)
        (f.*row.button)->setIcon(veltram::infoPicture(row.pack, ratio));
    for (const LinkButton& row : LinkButtons)
        (f.*row.button)->setIcon(veltram::linkPicture(row.link, ratio));
}

} // namespace

Tmain::Tmain(veltram::Session& session, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Tmain>()), session_(session),
      editor_(session.document) {
    // Before the form: its controls take the design's light palette from the window.
    setPalette(veltram::designPalette());
    ui_->setupUi(this);
    // The form's title holds a place for the version, which the build gives.
    setWindowTitle(windowTitle().arg(QStringLiteral(VELTRAM_VERSION)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    applyFonts();
    // A child of the window made after the controls, so deleted after them.
    auto* designStyle = new veltram::DesignStyle;
    designStyle->setParent(this);
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setStyle(designStyle);
    auto* bannerStyle = new veltram::BannerStyle;
    bannerStyle->setParent(this);
    ui_->Logo->setStyle(bannerStyle);
    // A click on the frame of these two groups rewrites the state their item already has.
    const QList<QWidget*> rewrittenByFrame{ui_->cg_BattleCamoRemover, ui_->cg_BattlePaintRemover};
    for (const Binding& row : bindings()) {
        const auto edit = [this, &row] { edited(row); };
        if (const ComboField* field = std::get_if<ComboField>(&row.control)) {
            QComboBox* combo = ui_.get()->**field;
            combo->setStyle(designStyle);
            veltram::showWholeChoiceWhenShortened(combo);
            // Nothing is selected until the document is shown.
            combo->setCurrentIndex(-1);
            veltram::setComboColours(combo, tintColour(row.tint));
            connect(combo, &QComboBox::activated, this, edit);
        } else {
            QCheckBox* box = ui_.get()->*std::get<CheckField>(row.control);
            if (isGroupItem(box)) {
                // A check group's item answers only the player, never the program.
                connect(box, &QCheckBox::clicked, this, edit);
                if (rewrittenByFrame.contains(box->parentWidget()))
                    new FrameClick(box->parentWidget(), edit);
            } else {
                connect(box, &QCheckBox::toggled, this, edit);
            }
        }
    }
    veltram::setComboColours(ui_->dd_tankcamo, veltram::SilverColour);

    drawPictures(*ui_, devicePixelRatio());
    connect(ui_->btn_save, &QPushButton::clicked, this, &Tmain::btn_applyClick);
    connect(ui_->btn_cancel, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->HelpButton, &QPushButton::clicked, this,
            [this] { emit aboutRequested(Pack::Base); });
    for (const InfoButton& row : InfoButtons) {
        connect(ui_.get()->*row.button, &QPushButton::clicked, this,
                [this, pack = row.pack] { emit aboutRequested(pack); });
    }
    for (const LinkButton& row : LinkButtons) {
        connect(ui_.get()->*row.button, &QPushButton::clicked, this,
                [link = row.link] { veltram::openLink(link); });
    }

    // Escape is the cancel button's key, as in a dialog; an open drop-down list takes it first.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, ui_->btn_cancel, &QAbstractButton::click);

    // Its size now, from the form's layout in its fonts and styles: it opens centred at it.
    layout()->activate();
}

Tmain::~Tmain() = default;

QString Tmain::hint(const QWidget* control) {
    if (qobject_cast<const QComboBox*>(control))
        return control->property("hint").toString();
    return control->toolTip();
}

namespace {

// The group boxes whose caption is not bold 12 px Arial, the check groups' included.
struct BoxFont {
    QGroupBox* Ui::Tmain::*box;
    int pixelSize;
    QFont::Weight weight = QFont::Bold;
    const char* family = "Arial";
};
constexpr BoxFont BoxFonts[]{
    {&Ui::Tmain::lbl_foundmods, 16},
    {&Ui::Tmain::MusicBox, 16},
    {&Ui::Tmain::CombatRecordBox, 16},
    {&Ui::Tmain::AmbienteBox, 16},
    {&Ui::Tmain::combat_music_box, 16},
    {&Ui::Tmain::preload_music_box, 16},
    {&Ui::Tmain::tankcamo_box, 14},
    // Where Arial Black is missing, its stand-in still looks heavy.
    {&Ui::Tmain::DangerBox, 12, QFont::Black, "Arial Black"},
    {&Ui::Tmain::cg_expertaudio, 12, QFont::Normal},
    {&Ui::Tmain::cg_debugmode, 12, QFont::Normal},
};

} // namespace

void Tmain::applyFonts() {
    const auto boxFont = [this](const QGroupBox* box) {
        const auto own = std::ranges::find_if(
            BoxFonts, [&](const BoxFont& row) { return ui_.get()->*row.box == box; });
        if (own == std::end(BoxFonts))
            return veltram::designFont(12, true);
        QFont font = veltram::designFont(own->pixelSize, false, QLatin1String(own->family));
        font.setWeight(own->weight);
        return font;
    };
    // The controls before their boxes: a box's font then reaches no control that takes another
    // one afterwards, and each control works out its size once.
    const QList<QCheckBox*> larger{ui_->cg_combat_ambient_enabled,
                                   ui_->cg_lower_sound_in_snipermode_enabled};
    for (QComboBox* combo : findChildren<QComboBox*>())
        combo->setFont(veltram::designFont(12, true));
    for (QCheckBox* box : findChildren<QCheckBox*>()) {
        if (isGroupItem(box))
            box->setFont(boxFont(static_cast<QGroupBox*>(box->parentWidget())));
        else
            box->setFont(veltram::designFont(larger.contains(box) ? 13 : 12, true));
    }
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setFont(boxFont(box));
}

// --- filling the window from the document ---------------------------------------------------

void Tmain::SetButtons(const veltram::SoundBanks& banks) {
    const veltram::EditorView view = editor_.fill(banks.present());
    // The player's own sound is offered only with its bank.
    for (const Binding& row : bindings()) {
        if (const ComboField* field = std::get_if<ComboField>(&row.control)) {
            QComboBox* combo = ui_.get()->**field;
            while (combo->count() > editor_.choiceCount(row.shown))
                combo->removeItem(combo->count() - 1);
        }
    }
    // Filled, every control that a rule governs takes its state, the camouflage choice its tint
    // in place of the design's silver; later only the changes.
    for (const Setting setting : veltram::ruledSettings()) {
        states_[veltram::settingIndex(setting)] = view.control(setting).state;
        applyState(rowShowing(setting), view.control(setting).state);
    }
    apply(view);
}

const Tmain::Binding& Tmain::rowShowing(Setting setting) {
    return *std::ranges::find(bindings(), setting, &Binding::shown);
}

std::optional<Setting> Tmain::settingShownBy(const QWidget* control) const {
    for (const Binding& row : bindings()) {
        const QWidget* widget = std::visit(
            [this](auto field) -> const QWidget* { return ui_.get()->*field; }, row.control);
        if (widget == control)
            return row.shown;
    }
    return std::nullopt;
}

void Tmain::apply(const veltram::EditorView& view) {
    for (const Binding& row : bindings()) {
        const veltram::ControlView& shown = view.control(row.shown);
        if (const ComboField* field = std::get_if<ComboField>(&row.control)) {
            QComboBox* combo = ui_.get()->**field;
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(shown.position);
        } else {
            QCheckBox* box = ui_.get()->*std::get<CheckField>(row.control);
            const QSignalBlocker block(box);
            box->setChecked(shown.position != 0);
        }
        ControlState& state = states_[veltram::settingIndex(row.shown)];
        if (shown.state != state) {
            applyState(row, shown.state);
            state = shown.state;
        }
    }
    // The notice is information only: the icon is stored whatever it shows.
    const auto customIcon = [](const veltram::Chosen& chosen) {
        return chosen.setting == Setting::SixthSense_CustomIcon && chosen.position == 1;
    };
    if (session_.XvmDetected && std::ranges::any_of(view.chosen, customIcon))
        emit xvmWarningRequested();
}

void Tmain::applyState(const Binding& row, const veltram::ControlState& state) {
    if (const ComboField* field = std::get_if<ComboField>(&row.control)) {
        QComboBox* combo = ui_.get()->**field;
        combo->setEnabled(state.enabled);
        if (combo->isHidden() == state.visible)
            combo->setVisible(state.visible);
        if (state.noSoundBank) {
            veltram::setComboColours(combo, veltram::formColour(), veltram::GrayColour);
            setHint(combo, noSoundBank());
        } else {
            veltram::setComboColours(combo,
                                     state.enabled ? tintColour(row.tint) : veltram::formColour());
        }
        return;
    }
    QCheckBox* box = ui_.get()->*std::get<CheckField>(row.control);
    // A check group is switched on and off as a whole.
    (isGroupItem(box) ? box->parentWidget() : box)->setEnabled(state.enabled);
    if (!state.noSoundBank)
        return;
    setHint(box, noSoundBank());
    // The switch's box, with its choice, goes off with it.
    if (auto* group = qobject_cast<QGroupBox*>(box->parentWidget()); group && !isGroupItem(box)) {
        group->setEnabled(false);
        setHint(group, noSoundBank());
    }
}

QString Tmain::noSoundBank() {
    return tr("No SOUNDBANK for Music found. Function disabled");
}

// --- what start-up found -------------------------------------------------------------------

void Tmain::setBanner(veltram::Banner banner, const QStringList& logoFiles) {
    if (const std::optional<QPixmap> logo = veltram::loadLogo(logoFiles))
        ui_->Logo->setPixmap(*logo);
    else if (banner != veltram::Banner::Standard) // the window was made with the standard one
        ui_->Logo->setPixmap(veltram::bannerPicture(banner, devicePixelRatio()));
}

void Tmain::setPackAvailable(Pack pack) {
    for (const InfoButton& row : InfoButtons) {
        if (row.pack != pack)
            continue;
        QPushButton* button = ui_.get()->*row.button;
        button->setEnabled(true);
        button->setToolTip(tr(row.hint));
    }
}

void Tmain::setCustomIconFolder(const QString& resModsDir) {
    //: %1 is the game's res_mods folder, ending in a slash.
    ui_->cg_CustomIcon->setToolTip(tr("Enable or Disable Custom SixthSense Icon (must copy "
                                      "sixthsense.png to %1scripts/client/gui/mods/veltram)")
                                       .arg(resModsDir));
}

// --- edits ----------------------------------------------------------------------------------

void Tmain::edited(const Binding& row) {
    int position = 0;
    if (const ComboField* field = std::get_if<ComboField>(&row.control))
        position = (ui_.get()->**field)->currentIndex();
    else
        position = (ui_.get()->*std::get<CheckField>(row.control))->isChecked() ? 1 : 0;
    apply(editor_.choose(row.shown, position));
}

// --- choices brought from another settings file -----------------------------------------------

void Tmain::bringChoices(const std::vector<veltram::BroughtSetting>& brought) {
    apply(editor_.bring(brought));
}

// --- the window ------------------------------------------------------------------------------

void Tmain::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

namespace {

// Asked when another program changed the settings file after the window loaded it. True for
// "Overwrite"; "Cancel", the default and Escape's answer, writes nothing.
bool confirmOverwrite(QWidget* parent, const QString& path) {
    // The whole path on a line of its own: it is long, and the player may look for it.
    const std::unique_ptr<veltram::MessageDialog> box = veltram::makeMessageBox(
        parent, QMessageBox::Warning, QStringLiteral("Veltram"),
        Tmain::tr("Another program changed this file after this window opened:\n\n"
                  "%1\n\nOverwrite it with the settings shown here?")
            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())),
        QMessageBox::NoButton);
    const QPushButton* overwrite = box->addButton(Tmain::tr("Overwrite"), QMessageBox::AcceptRole);
    QPushButton* cancel = box->addButton(QMessageBox::Cancel);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    box->exec();
    return box->clickedButton() == overwrite;
}

} // namespace

void Tmain::btn_applyClick() {
    const QString path = session_.paths.settingsFile();
    // Another program's change is never lost without the player's word.
    if (session_.document.changedOnDisk(path) && !confirmOverwrite(this, path))
        return;
    if (const std::optional<QString> error = session_.document.SaveSettingsDocument(path)) {
        // Nothing is lost: the window stays open with every edit, to save again or cancel.
        veltram::showMessage(this, QMessageBox::Critical, QStringLiteral("Veltram"), *error);
        return;
    }
    close();
}
