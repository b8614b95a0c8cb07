// The help window: the fixed help text and a button that closes it. The main
// window makes a fresh one for each showing.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TFPomoc;
}

class TFPomoc : public QDialog {
    Q_OBJECT

public:
    explicit TFPomoc(QWidget* parent = nullptr);
    ~TFPomoc() override;

    void bitZamknijClick();

protected:
    // Escape leaves the window open: only the button and the close box close it.
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    std::unique_ptr<Ui::TFPomoc> ui_;
};
