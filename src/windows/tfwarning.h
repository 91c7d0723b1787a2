#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TFwarning;
}

// The notice shown when XVM is installed and the custom sixth-sense icon is switched on.
class TFwarning : public QWidget {
    Q_OBJECT

public:
    explicit TFwarning(QWidget* parent = nullptr);
    ~TFwarning() override;

    std::unique_ptr<Ui::TFwarning> ui;

    // Lays the window out for the custom icon and brings it to the front, restored and visible.
    void showForCustomIcon();

private:
    void Button1Click();
};
