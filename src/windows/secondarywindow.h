// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// What every secondary window of the program shares, that is every window
// but the main one. Such a window is created once and stays hidden until
// Show() brings it up, non-modal; its close box and Escape hide it again.
// It never keeps the program running once the main window is closed, F1 in
// it opens the help document, a screen reader announces it as a window with
// its title, and it has no task-bar button of its own. After the user moved
// it, it comes back at the place where the user left it.
//
// A window derives from it, passes its frame in the window flags, sets its
// first place in its own constructor and does what it needs before each
// showing in BeforeShowing().

#include <QByteArray>
#include <QWidget>

namespace squamora {

class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the window non-modal, also out of the minimized state, and brings
    // it to the front; the call returns at once.
    void Show();

protected:
    // parent: the window this one belongs to, or none. flags: its frame and
    // title-bar buttons; it is a top-level window in any case.
    SecondaryWindow(QWidget* parent, Qt::WindowFlags flags);

    // Called by Show() before the window appears; wasHidden tells whether it
    // was hidden rather than shown already (perhaps covered or minimized).
    // When it was hidden, it stands where the user left it by now.
    virtual void BeforeShowing(bool wasHidden);
    // Called once, by the first Show(), before the window is placed: where
    // a window brings back the layout it kept from an earlier run. A place
    // and size set here are fitted to the screen like the first ones.
    virtual void BeforeFirstShowing();

    void hideEvent(QHideEvent* event) override;

private:
    // Where the window stood when it was last hidden; empty before that.
    QByteArray FPlace;
    bool FShownBefore = false;
};

}  // namespace squamora
