#pragma once

#include "addons/infofile.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>

namespace Ui {
class Tabout;
}

// The information of the base mod or of one add-on pack, as the About window shows it.
struct Tinfo : veltram::InfoText {
    // The pack's .info file below res_mods.
    QString infoFileName;
    QPixmap logo;
};

// The About window: the information of the base mod or of one add-on pack.
class Tabout : public QWidget {
    Q_OBJECT

public:
    explicit Tabout(QWidget* parent = nullptr);
    ~Tabout() override;

    std::unique_ptr<Ui::Tabout> ui;
    // One picture: the logo for installations with the flags marker.
    QList<QPixmap> AboutLogoList;
    // Record 0 is the base mod, 1 to 4 the add-on packs; filled once at start-up.
    std::array<Tinfo, 5> records;

    // Fills the window from records[index]; the client version stays as it is.
    void ShowAddonInfo(int index);

    // The picture about_logo shows, at its own size.
    QPixmap logo() const { return logo_; }
    void setLogo(const QPixmap& picture);
    // What the window shows now, as a record: its designed content until a record is shown.
    Tinfo shownContent() const;

private:
    QPixmap logo_;
};
