/*
 * Fills the About window from a record and reads its content back into one. ShowAddonInfo copies a
 * record's texts into the controls and passes its picture to setLogo, while shownContent gathers
 * the same fields again. logo_ keeps the picture at its own size, since the label may hold a
 * shrunken copy.
 */
#include "addons/tabout.h"

#include "ui_tabout.h"

namespace {

QStringList memoLines(const QPlainTextEdit* memo) {
    const QString text = memo->toPlainText();
    // Splitting an empty text would give a list of one empty line instead of an empty list.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

} // namespace

Tabout::Tabout(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Tabout>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
    // Kept here so that shownContent can return the designed logo before any setLogo call.
    logo_ = ui->about_logo->pixmap();
    AboutLogoList.append(QPixmap(QStringLiteral(":/pictures/about-logo-flags.png")));
}

Tabout::~Tabout() = default;

void Tabout::setLogo(const QPixmap& picture) {
    logo_ = picture;
    // Only an oversized picture is scaled: in a 100 by 50 box, 200 by 50 becomes 100 by 25.
    const QSize box = ui->about_logo->size();
    // Centred, and never larger than its place.
    ui->about_logo->setPixmap(
        picture.width() > box.width() || picture.height() > box.height()
            ? picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : picture);
}

Tinfo Tabout::shownContent() const {
    Tinfo shown;
    shown.authors = ui->info_authors->text();
    shown.modName = ui->info_modname->text();
    shown.modVersion = ui->info_modver->text();
    shown.wotVersion = ui->info_wotver->text();
    shown.date = ui->info_lastchange->text();
    shown.information = memoLines(ui->info_information);
    shown.changelog = memoLines(ui->info_changelog);
    shown.logo = logo_;
    return shown;
}

void Tabout::ShowAddonInfo(int index) {
    // at() throws for an index outside 0 to 4; a negative one turns into a huge value and throws
    // too.
    const Tinfo& record = records.at(static_cast<std::size_t>(index));
    ui->info_authors->setText(record.authors);
    ui->info_modname->setText(record.modName);
    ui->info_modver->setText(record.modVersion);
    ui->info_wotver->setText(record.wotVersion);
    ui->info_lastchange->setText(record.date);
    ui->info_information->setPlainText(record.information.join(QLatin1Char('\n')));
    ui->info_changelog->setPlainText(record.changelog.join(QLatin1Char('\n')));
    setLogo(record.logo);
}
