#include "dialogs/clientquestion.h"

#include "look/look.h"
#include "ui_clientquestion.h"

#include <QDir>
#include <QPushButton>

using veltram::ClientFacts;
using veltram::Publisher;
using veltram::TestServer;

ClientQuestion::ClientQuestion(const QString& title,
                               const std::vector<veltram::Installation>& clients, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ClientQuestion>()), clients_(clients) {
    setPalette(veltram::designPalette());
    ui_->setupUi(this);
    setFont(veltram::designFont(13));
    veltram::keepReadableSelection(ui_->lst_clients);
    setWindowTitle(title);
    for (const veltram::Installation& client : clients_) {
        const QString folder = QDir::toNativeSeparators(client.folder);
        const QString line = summary(client.facts);
        auto* item = new QListWidgetItem(line + QLatin1Char('\n') + folder, ui_->lst_clients);
        item->setToolTip(folder);
        //: How a screen reader reads one client: what it is, then its folder.
        item->setData(Qt::AccessibleTextRole, tr("%1, in %2").arg(line, folder));
    }
    // As wide as the longest entry needs, up to Qt's share of the screen.
    adjustSize();
    ui_->lst_clients->setCurrentRow(0);
    ui_->lst_clients->setFocus();

    connect(ui_->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui_->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(ui_->btn_otherFolder, &QPushButton::clicked, this, [this] {
        otherFolder_ = true;
        reject();
    });
    connect(ui_->lst_clients, &QListWidget::doubleClicked, this, &QDialog::accept);
}

ClientQuestion::~ClientQuestion() = default;

ClientQuestion::Answer ClientQuestion::ask() {
    otherFolder_ = false;
    if (exec() == QDialog::Accepted && ui_->lst_clients->currentRow() >= 0)
        return Answer::Client;
    return otherFolder_ ? Answer::OtherFolder : Answer::Cancelled;
}

QString ClientQuestion::chosenFolder() const {
    const int row = ui_->lst_clients->currentRow();
    return row >= 0 && std::size_t(row) < clients_.size() ? clients_[std::size_t(row)].folder
                                                          : QString();
}

QString ClientQuestion::summary(const ClientFacts& facts) {
    QStringList parts;
    switch (facts.publisher) {
    case Publisher::Wargaming:
        //: The game's name at Wargaming.
        parts << tr("World of Tanks");
        break;
    case Publisher::Lesta:
        //: The game's name at Lesta, as its players know it; translate only where the language
        //: has a name of its own for it.
        parts << tr("Мир танков");
        break;
    case Publisher::Unknown:
        break;
    }
    if (!facts.region.isEmpty())
        parts << facts.region;
    switch (facts.testServer) {
    case TestServer::CommonTest:
        //: Wargaming's public test server of the game.
        parts << tr("Common Test");
        break;
    case TestServer::PublicTest:
        //: Lesta's public test server of the game.
        parts << tr("Public Test");
        break;
    case TestServer::Supertest:
        //: The closed test server of the game.
        parts << tr("Supertest");
        break;
    case TestServer::Sandbox:
        //: The sandbox test server of the game.
        parts << tr("Sandbox");
        break;
    case TestServer::None:
        break;
    }
    if (!facts.version.isEmpty())
        parts << facts.version;
    parts << (facts.modInstalled ? tr("Veltram installed") : tr("Veltram not installed"));
    return parts.join(QStringLiteral(" · "));
}
