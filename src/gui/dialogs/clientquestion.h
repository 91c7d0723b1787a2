#pragma once

#include "game/installations.h"

#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class ClientQuestion;
}

// Asks which of the clients that the launchers record to open, each told apart by its name,
// region, test server, version, folder and whether the mod is installed there.
class ClientQuestion : public QDialog {
    Q_OBJECT

public:
    enum class Answer { Client, OtherFolder, Cancelled };

    ClientQuestion(const QString& title, const std::vector<veltram::Installation>& clients,
                   QWidget* parent = nullptr);
    ~ClientQuestion() override;

    // Shows the question and waits for the player.
    Answer ask();
    // The folder of the chosen client, after Answer::Client.
    QString chosenFolder() const;

    // One line on what a client is, as its entry shows it above its folder.
    static QString summary(const veltram::ClientFacts& facts);

private:
    std::unique_ptr<Ui::ClientQuestion> ui_;
    std::vector<veltram::Installation> clients_;
    bool otherFolder_ = false;
};
