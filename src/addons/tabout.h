#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class Tabout;
}

// The About window: the information of the base mod or of one add-on pack.
class Tabout : public QWidget {
    Q_OBJECT

public:
    explicit Tabout(QWidget* parent = nullptr);
    ~Tabout() override;

    std::unique_ptr<Ui::Tabout> ui;
};
