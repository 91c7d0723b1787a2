#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class TFcopy;
}

// The progress window of the res_mods copy: it shows the reports it is given and nothing else.
// The program runs the copy and shows this window only when something is copied.
class TFcopy : public QWidget {
    Q_OBJECT

public:
    explicit TFcopy(QWidget* parent = nullptr);
    ~TFcopy() override;

    // Shows the file being copied and the count so far; the first report shows the window, once
    // however many folders follow.
    void showProgress(const QString& caption, int copied, int total);
    // The copy has ended: the window goes.
    void finish();

private:
    std::unique_ptr<Ui::TFcopy> ui_;
};
