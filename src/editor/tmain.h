#pragma once

#include "app/session.h"

#include <QWidget>
#include <cstdint>
#include <memory>

namespace Ui {
class Tmain;
}

// The main window: every option of the settings file in one fixed-size window.
class Tmain : public QWidget {
    Q_OBJECT

public:
    explicit Tmain(veltram::Session& session, QWidget* parent = nullptr);
    ~Tmain() override;

    std::unique_ptr<Ui::Tmain> ui;

    // Paints seen so far; the start-up sequence runs once, right after the third.
    std::uint8_t PaintCount = 0;

    // Makes every control show the settings document.
    void SetButtons();

signals:
    // Posted after the third paint returns, so that start-up dialogs never open inside a paint.
    void startupRequested();
    void closed();
    void aboutRequested(int record);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormPaint();
    void btn_applyClick();
    void btn_cancelClick();
    void HelpButtonClick();

    veltram::Session& session_;
};
