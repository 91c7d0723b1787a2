#include "dialogs/tabout.h"

#include "look/colours.h"
#include "look/logofile.h"
#include "look/look.h"
#include "ui_tabout.h"
#include "veltramconfig.h"

namespace {

QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

// The fonts, the information's red caption, and the memos on the form's colour. Each row of
// the version box: a bold caption, then its value.
void applyLook(Ui::Tabout& f) {
    for (QLabel* caption : {f.lbl_authors, f.lbl_modname, f.lbl_modver, f.lbl_wotver,
                            f.lbl_clientver, f.lbl_lastchange}) {
        caption->setFont(veltram::designFont(12, true));
        // A caption that a language makes longer than its column still leaves a gap before
        // its value.
        caption->setContentsMargins(0, 0, 4, 0);
    }
    for (QLabel* value : {f.info_authors, f.info_modname, f.info_modver, f.info_wotver,
                          f.info_clientver, f.info_lastchange})
        value->setFont(veltram::designFont(12));
    for (QGroupBox* box : {f.gb_information, f.gb_changelog})
        box->setFont(veltram::designFont(13, true));
    // Fusion paints a box's caption in its window text, which its memo, with a palette of its
    // own, doesn't take.
    veltram::setTextColours(f.gb_information, veltram::WarningRed);
    // The memos lie on the form's colour.
    QPalette memoPalette = veltram::designPalette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Window));
    for (QPlainTextEdit* memo : {f.info_information, f.info_changelog}) {
        memo->setFont(veltram::designFont(11));
        memo->setPalette(memoPalette);
    }
}

} // namespace

Tabout::Tabout(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Like the main window it opens from, and with the logos drawn for a light form.
    setPalette(veltram::designPalette());
}

Tabout::~Tabout() = default;

Ui::Tabout* Tabout::form() {
    if (!ui_) {
        ui_ = std::make_unique<Ui::Tabout>();
        ui_->setupUi(this);
        // The designed content carries the version the build was configured with.
        ui_->info_modver->setText(ui_->info_modver->text().arg(QStringLiteral(VELTRAM_VERSION)));
        applyLook(*ui_);
        if (baseByForm_) {
            Tinfo& base = recordOf(veltram::Pack::Base);
            const QString infoFileName = base.infoFileName;
            base = shownContent();
            base.infoFileName = infoFileName;
            baseByForm_ = false;
        }
        if (logo_)
            showLogo();
        if (clientVersion_)
            ui_->info_clientver->setText(*clientVersion_);
    }
    return ui_.get();
}

void Tabout::setVisible(bool visible) {
    if (visible)
        form();
    QWidget::setVisible(visible);
}

const QList<QPixmap>& Tabout::AboutLogoList() {
    if (logoList_.isEmpty())
        logoList_.append(QPixmap(QStringLiteral(":/pictures/about-logo-flags.png")));
    return logoList_;
}

QPixmap Tabout::logo() {
    // The designed picture, the same one the form shows.
    if (!logo_)
        logo_ = QPixmap(QStringLiteral(":/pictures/about-logo.png"));
    return *logo_;
}

void Tabout::setLogo(const QPixmap& picture) {
    logo_ = picture;
    if (ui_)
        showLogo();
}

void Tabout::showLogo() {
    const QSize box = ui_->about_logo->size();
    // Centred, and never larger than its place.
    ui_->about_logo->setPixmap(
        logo_->width() > box.width() || logo_->height() > box.height()
            ? logo_->scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : *logo_);
}

void Tabout::setClientVersion(const QString& version) {
    clientVersion_ = version;
    if (ui_)
        ui_->info_clientver->setText(version);
}

Tinfo Tabout::shownContent() {
    const Ui::Tabout* ui = form();
    Tinfo shown;
    shown.authors = ui->info_authors->text();
    shown.modName = ui->info_modname->text();
    shown.modVersion = ui->info_modver->text();
    shown.wotVersion = ui->info_wotver->text();
    shown.date = ui->info_lastchange->text();
    shown.information = memoLines(ui->info_information);
    shown.changelog = memoLines(ui->info_changelog);
    shown.logo = logo();
    return shown;
}

Tinfo& Tabout::recordOf(veltram::Pack pack) {
    return records_[static_cast<std::size_t>(pack)];
}

const Tinfo& Tabout::record(veltram::Pack pack) const {
    return records_[static_cast<std::size_t>(pack)];
}

void Tabout::setRecord(veltram::Pack pack, const veltram::PackFound& found) {
    const std::optional<QPixmap> picture = veltram::loadLogo(found.logoFiles);
    recordOf(pack) = Tinfo{found.info, veltram::infoFileName(pack), picture ? *picture : logo()};
    if (pack == veltram::Pack::Base && !found.installed)
        baseByForm_ = true;
}

void Tabout::ShowAddonInfo(veltram::Pack pack) {
    const Tinfo& record = recordOf(pack);
    Ui::Tabout* ui = form();
    ui->info_authors->setText(record.authors);
    ui->info_modname->setText(record.modName);
    ui->info_modver->setText(record.modVersion);
    ui->info_wotver->setText(record.wotVersion);
    ui->info_lastchange->setText(record.date);
    ui->info_information->setPlainText(record.information.join(QLatin1Char('\n')));
    ui->info_changelog->setPlainText(record.changelog.join(QLatin1Char('\n')));
    setLogo(record.logo);
}
