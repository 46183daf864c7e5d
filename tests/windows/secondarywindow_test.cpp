// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// What a window gets by deriving from the secondary-window base, shown on a
// window that only the test knows: the program's own windows check the same
// through their own tests.

#include "secondarywindow.h"

#include <QAccessible>
#include <QList>
#include <QScreen>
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
    int firstShowings = 0;

protected:
    void BeforeShowing(bool wasHidden) override { showings << wasHidden; }
    void BeforeFirstShowing() override { ++firstShowings; }
};

}  // namespace

class SecondaryWindowTest : public QObject {
    Q_OBJECT
private slots:
    void announcedAsAWindowByItsType();
    void eachShowingKnowsWhetherTheWindowWasHidden();
    void aMinimizedWindowComesBack();
    void keepsThePlaceWhereTheUserLeftIt();
    void firstShowingFitsTheScreen_data();
    void firstShowingFitsTheScreen();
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
    QCOMPARE(notes.firstShowings, 1);  // where a window brings back its layout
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

// Places and sizes relative to the screen's free area: a window laid out for
// a larger screen must not open with its title bar or buttons out of reach.
void SecondaryWindowTest::firstShowingFitsTheScreen_data() {
    QTest::addColumn<QRect>("designed");  // relative to the free area's top left
    QTest::addColumn<bool>("keepsItsPlace");
    QTest::newRow("fits") << QRect(40, 30, 300, 200) << true;
    QTest::newRow("reaches past the right edge") << QRect(-1, 30, 300, 200) << false;
    QTest::newRow("reaches past the bottom") << QRect(40, -1, 300, 200) << false;
    QTest::newRow("wider than the screen") << QRect(120, 30, 5000, 200) << false;
    QTest::newRow("taller than the screen") << QRect(40, 30, 300, 5000) << false;
}

void SecondaryWindowTest::firstShowingFitsTheScreen() {
    QFETCH(QRect, designed);
    QFETCH(bool, keepsItsPlace);
    NotesWindow notes;
    notes.setMinimumSize(100, 80);
    const QRect free = notes.screen()->availableGeometry();
    // -1 stands for "just inside the far edge, so that the window reaches past it".
    const int x = designed.x() < 0 ? free.width() - designed.width() / 2 : designed.x();
    const int y = designed.y() < 0 ? free.height() - designed.height() / 2 : designed.y();
    const QRect place(free.topLeft() + QPoint(x, y), designed.size());
    notes.setGeometry(place);
    notes.Show();
    const QRect frame = notes.frameGeometry();
    QVERIFY2(
        free.contains(frame),
        qPrintable(u"%1,%2 %3×%4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
    if (keepsItsPlace)
        QCOMPARE(notes.geometry(), place);
    else
        QVERIFY(notes.geometry() != place);
}

QTEST_MAIN(SecondaryWindowTest)
#include "secondarywindow_test.moc"
