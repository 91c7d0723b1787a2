#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TFcopy;
}

// The progress window of the res_mods copy.
class TFcopy : public QWidget {
    Q_OBJECT

public:
    explicit TFcopy(QWidget* parent = nullptr);
    ~TFcopy() override;

    std::unique_ptr<Ui::TFcopy> ui;
};
