#pragma once
// The about window: portrait and six lines; any click hides it.

#include <QWidget>

class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    // Shows the window non-modal at its designed place and brings it to the front.
    void Show();
};

extern TForm3* Form3;
