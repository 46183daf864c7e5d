// SPDX-License-Identifier: MIT

#pragma once
// The K-factor info window: the chart of K-factors and the button "Hilfe".
// Created once and hidden; Show() brings it up, a click on the chart or the
// close box hides it again. It keeps the place where the user left it.

#include <QByteArray>
#include <QWidget>

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;
    // Shows the window non-modal and brings it to the front, at the place
    // where the user left it.
    void Show();

public slots:
    void Image1Click();   // hides the window
    void Button1Click();  // opens the help document; the window stays

protected:
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::TForm2> FUi;
    // Where the window stood when it was last hidden; empty before that.
    QByteArray FPlace;
};

extern TForm2* Form2;
