// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// What a window gets by deriving from the secondary-window base, shown on a
// window that only the test knows: the program's own windows check the same
// through their own tests.

#include "secondarywindow.h"

#include <QAccessible>
#include <QList>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A secondary window as a new one of the program would be written.
class NotesWindow : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    NotesWindow() : SecondaryWindow(nullptr, Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
        setWindowTitle(u"Notizen"_s);
    }
    // The argument of every BeforeShowing so far.
    QList<bool> showings;

protected:
    void BeforeShowing(bool wasHidden) override { showings << wasHidden; }
};

}  // namespace

class SecondaryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void announcedAsAWindowByItsType();
    void eachShowingKnowsWhetherTheWindowWasHidden();
    void aMinimizedWindowComesBack();
    void keepsThePlaceWhereTheUserLeftIt();
};

// The screen reader's factory knows no window by name: any window derived
// from the base is a window with its title, a plain one stays what Qt says.
void SecondaryWindowTest::announcedAsAWindowByItsType() {
    NotesWindow notes;
    QWidget plain(nullptr, Qt::Window);
    plain.setWindowTitle(u"Ohne Basis"_s);
    notes.Show();
    plain.show();

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&notes);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), u"Notizen"_s);
    QAccessibleInterface* plainAccessible = QAccessible::queryAccessibleInterface(&plain);
    QVERIFY(plainAccessible);
    QVERIFY(plainAccessible->role() != QAccessible::Window);
}

// A window prepares its first showing after each hiding (as the catch window
// puts the focus on its first field), not when it is only brought to the front.
void SecondaryWindowTest::eachShowingKnowsWhetherTheWindowWasHidden() {
    NotesWindow notes;
    notes.Show();
    QVERIFY(QTest::qWaitForWindowActive(&notes));
    notes.Show();
    QTest::keyClick(&notes, Qt::Key_Escape);
    QVERIFY(notes.isHidden());
    notes.Show();
    QCOMPARE(notes.showings, (QList<bool>{true, false, true}));
    QVERIFY(notes.isVisible());
}

void SecondaryWindowTest::aMinimizedWindowComesBack() {
    NotesWindow notes;
    notes.Show();
    notes.setWindowState(Qt::WindowMinimized);
    QVERIFY(notes.isMinimized());
    notes.Show();
    QVERIFY(!notes.isMinimized());
    QVERIFY(notes.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&notes));
}

void SecondaryWindowTest::keepsThePlaceWhereTheUserLeftIt() {
    NotesWindow notes;
    notes.move(300, 200);
    notes.Show();
    notes.move(140, 60);
    QVERIFY(notes.close());
    // Whatever happens to the hidden window in between, it comes back there.
    notes.move(300, 200);
    notes.Show();
    QCOMPARE(notes.pos(), QPoint(140, 60));
}

QTEST_MAIN(SecondaryWindowTest)
#include "secondarywindow_test.moc"
