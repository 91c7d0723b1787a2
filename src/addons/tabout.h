#pragma once

#include "addons/infofile.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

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

    // The window's controls, made on first use: most runs never open this window, and making
    // them is a good part of the start-up.
    Ui::Tabout* form();
    // One picture: the logo for installations with the flags marker, read on first use.
    const QList<QPixmap>& AboutLogoList();
    // Record 0 is the base mod, 1 to 4 the add-on packs; filled once at start-up.
    std::array<Tinfo, 5> records;

    // Fills the window from records[index]; the client version stays as it is.
    void ShowAddonInfo(int index);

    // The picture about_logo shows, at its own size.
    QPixmap logo();
    void setLogo(const QPixmap& picture);
    // The game client's version, shown whichever record is.
    void setClientVersion(const QString& version);
    // What the window shows now, as a record: its designed content until a record is shown.
    Tinfo shownContent();
    // Record 0 becomes the window's designed content, read once the controls are made.
    void describeBaseByForm() { baseByForm_ = true; }

    void setVisible(bool visible) override;

private:
    void showLogo();

    std::unique_ptr<Ui::Tabout> ui_;
    std::optional<QPixmap> logo_;
    std::optional<QString> clientVersion_;
    bool baseByForm_ = false;
    QList<QPixmap> logoList_;
};
