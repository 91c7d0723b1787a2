#pragma once

#include "addons/addonscan.h"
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

    // One picture: the logo for installations with the flags marker, read on first use.
    const QList<QPixmap>& AboutLogoList();

    // Fills the pack's record from what the scan found, once at start-up: its texts, and the
    // first of its logo files that decodes or else the picture the window shows now. Without
    // its .info file the base mod is described by the window's designed content, logo too.
    void setRecord(veltram::Pack pack, const veltram::PackFound& found);
    const Tinfo& record(veltram::Pack pack) const;

    // Fills the window from the pack's record; the client version stays as it is.
    void ShowAddonInfo(veltram::Pack pack);

    // The picture about_logo shows, at its own size.
    QPixmap logo();
    void setLogo(const QPixmap& picture);
    // The game client's version, shown whichever record is.
    void setClientVersion(const QString& version);
    // What the window shows now, as a record: its designed content until a record is shown.
    Tinfo shownContent();

    void setVisible(bool visible) override;

private:
    // The window's controls, made on first use: most runs never open this window, and making
    // them is a good part of the start-up.
    Ui::Tabout* form();
    void showLogo();
    Tinfo& recordOf(veltram::Pack pack);

    std::unique_ptr<Ui::Tabout> ui_;
    std::array<Tinfo, veltram::PackCount> records_;
    std::optional<QPixmap> logo_;
    std::optional<QString> clientVersion_;
    // The base mod's record becomes the window's designed content, read once the controls are
    // made.
    bool baseByForm_ = false;
    QList<QPixmap> logoList_;
};
