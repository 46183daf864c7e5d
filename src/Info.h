#pragma once
// The K-factor info window: the chart and the button "Hilfe".

#include <QWidget>

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    // Shows the window non-modal and brings it to the front, at the place
    // where the user left it.
    void Show();
};

extern TForm2* Form2;
