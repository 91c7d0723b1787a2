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

    // Lays the window out for the custom icon and brings it to the front, restored and visible.
    void showForCustomIcon();

    void setVisible(bool visible) override;

private:
    // The window's controls, made on first use: most players never see this window.
    Ui::TFwarning* form();
    void Button1Click();

    std::unique_ptr<Ui::TFwarning> ui_;
};
