// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The info and about windows together with the real main window: the main
// window goes on calculating while they are shown, both help buttons open
// the same document, and closing the main window ends the program.

#include "Info.h"
#include "Info2.h"
#include "decimalseparator.h"
#include "desktop_recorder.h"
#include "event_loop.h"
#include "fishing.h"
#include "messages.h"
#include "numtext.h"
#include "programwindows.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {}  // namespace

// Each test gets its own set of windows: init builds and shows them, cleanup takes them down. The
// tests act as a user would, through menu items, buttons and keys found by object name, and then
// read the fields, the windows' visibility and the message boxes collected in boxes.
class AlongsideMainTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowCalculatesWhileBothAreShown();
    void bothHelpButtonsOpenTheSameDocument();
    void f1OpensTheHelpDocumentInEveryWindow();
    void returnFromTheAboutWindowShowsTheSpeciesAgain();
    void closingTheMainWindowEndsTheProgram_data();
    void closingTheMainWindowEndsTheProgram();

private:
    void TriggerMenuItem(const char* name);
    QLineEdit& Field(const char* name);
    QPushButton& Button(const char* name);

    QTemporaryDir folder;
    QStringList boxes;
    // Declared before windows, so that it is destroyed after them if cleanup has not run.
    std::unique_ptr<squamora::ScopedBoxSink> sink;
    std::unique_ptr<squamora::ProgramWindows> windows;
    // These three point into windows, which owns the forms; they are valid from init until cleanup
    // resets it.
    TForm1* main = nullptr;
    TForm2* info = nullptr;
    TForm3* about = nullptr;
};

void AlongsideMainTest::init() {
    // As on a German desktop.
    squamora::SetDecimalSeparator(',');
    // Installed before the windows are built, so that a message raised during their construction
    // lands in boxes too.
    sink = std::make_unique<squamora::ScopedBoxSink>(
        [this](squamora::BoxKind, const std::string& text) { boxes << QString::fromStdString(text); });
    windows = std::make_unique<squamora::ProgramWindows>(folder.filePath(u"keine.ini"_s).toStdString(), "");
    main = &windows->Main();
    info = &windows->Info();
    about = &windows->kAbout();
    windows->ShowMain();
    // The tests type and press keys, which needs an active window, and activation is also what
    // shows the selected species.
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void AlongsideMainTest::cleanup() {
    // The reverse order of init: the windows go while the sink can still take their messages, and
    // boxes is emptied last because the sink's callback writes to it.
    windows.reset();
    sink.reset();
    boxes.clear();
}

void AlongsideMainTest::TriggerMenuItem(const char* name) {
    auto* item = main->findChild<QAction*>(QString::fromLatin1(name));
    // A failing QVERIFY returns from this helper only; the test is marked as failed, but its next
    // lines still run.
    QVERIFY(item);
    item->trigger();
}

// The name must be that of a line edit in the main window, since the result of findChild is
// dereferenced unchecked.
QLineEdit& AlongsideMainTest::Field(const char* name) {
    return *main->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton& AlongsideMainTest::Button(const char* name) {
    return *main->findChild<QPushButton*>(QString::fromLatin1(name));
}

void AlongsideMainTest::mainWindowCalculatesWhileBothAreShown() {
    TriggerMenuItem("InfoKFaktor");
    TriggerMenuItem("Autor1");
    // Asking again for a window already shown must leave it open, not toggle it.
    TriggerMenuItem("InfoKFaktor");
    TriggerMenuItem("Autor1");
    QVERIFY(info->isVisible());
    QVERIFY(about->isVisible());

    // "Aal", K-factor 0,22: 0,22 × 50³ / 100 = 275 and back.
    QCOMPARE(Field("EditKFactor").text(), u"0,22"_s);
    QTest::keyClicks(&Field("EditLeng"), u"50"_s);
    QTest::mouseClick(&Button("Gewicht"), Qt::LeftButton);
    QCOMPARE(Field("EditGewi").text(), u"275"_s);
    // The way back: 275 × 100 / 0,22 = 125000, whose cube root is 50.
    QTest::mouseClick(&Button("Laenge"), Qt::LeftButton);
    QCOMPARE(Field("EditLeng").text(), u"50"_s);

    QVERIFY(boxes.isEmpty());
    QVERIFY(info->isVisible());
    QVERIFY(about->isVisible());
}

void AlongsideMainTest::bothHelpButtonsOpenTheSameDocument() {
    const HelpDocumentAtHand help;

    TriggerMenuItem("Info1");
    TriggerMenuItem("InfoKFaktor");
    QTest::mouseClick(info->findChild<QPushButton*>(u"Button1"_s), Qt::LeftButton);

    // One request came from the main window's menu and one from the info window's button. As both
    // URLs are equal, checking the first against the document covers the second.
    QCOMPARE(help.Opened().size(), 2);
    QCOMPARE(help.Opened().at(0), help.Opened().at(1));
    QVERIFY(help.IsTheDocument(help.Opened().at(0)));
    QVERIFY(info->isVisible());
}

// F1 asks for help wherever the user is, and gets what "Hilfe/Hinweise" gives.
void AlongsideMainTest::f1OpensTheHelpDocumentInEveryWindow() {
    const HelpDocumentAtHand help;

    TriggerMenuItem("Info1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);  // "Beenden" after the start
    Field("EditLeng").setFocus();
    QTest::keyClick(&Field("EditLeng"), Qt::Key_F1);
    TriggerMenuItem("InfoKFaktor");
    // Qt matches a window's shortcuts against the active window, so the key waits for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(info));
    QTest::keyClick(info, Qt::Key_F1);
    TriggerMenuItem("Autor1");
    QVERIFY(QTest::qWaitForWindowActive(about));
    QTest::keyClick(about, Qt::Key_F1);

    // One from the menu item and four from F1: the focused button, the length field, the info
    // window and the about window.
    QCOMPARE(help.Opened().size(), 5);
    for (const QUrl& url : help.Opened())
        QVERIFY(help.IsTheDocument(url));
    QVERIFY(info->isVisible());
    QVERIFY(about->isVisible());
    QVERIFY(boxes.isEmpty());
}

// Coming back to the main window from the about window activates it: the
// picture and K-factor of the selected species are shown anew.
void AlongsideMainTest::returnFromTheAboutWindowShowsTheSpeciesAgain() {
    auto& names = *main->findChild<QComboBox*>(u"ComboBoxNames"_s);
    {
        // With the signals blocked the form does not learn of the new selection, so the K-factor
        // of "Aal" stays beside "Zander". A later change to 0,96 must then come from the
        // activation.
        const QSignalBlocker quiet(names);
        names.setCurrentIndex(names.findText(u"Zander"_s));
    }
    QCOMPARE(Field("EditKFactor").text(), u"0,22"_s);

    TriggerMenuItem("Autor1");
    QVERIFY(QTest::qWaitForWindowActive(about));
    // Opening the about window has not refreshed the field; it is still the old value.
    QCOMPARE(Field("EditKFactor").text(), u"0,22"_s);
    QTest::mouseClick(about->findChild<QLabel*>(u"Label4"_s), Qt::LeftButton);
    QVERIFY(about->isHidden());
    // Asked for explicitly, as hiding a window does not ensure that the main window becomes the
    // active one.
    main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(main));

    QCOMPARE(Field("EditKFactor").text(), u"0,96"_s);
    QVERIFY(boxes.isEmpty());
}

void AlongsideMainTest::closingTheMainWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("button Beenden") << false;
    QTest::newRow("menu item Beenden") << true;
}

void AlongsideMainTest::closingTheMainWindowEndsTheProgram() {
    QFETCH(bool, fromMenu);
    // Both side windows are open when the main window is closed, so the program has to end without
    // the user closing them first.
    TriggerMenuItem("InfoKFaktor");
    TriggerMenuItem("Autor1");

    // The closing action is handed over as a callback, with fromMenu choosing between the menu
    // item and the button; both ways must end the loop with exit code 0.
    const LoopEnd end = RunEventLoopUntilQuit(main, [this, fromMenu] {
        if (fromMenu)
            TriggerMenuItem("Beenden2");
        else
            Button("Beenden").click();
    });

    QVERIFY(!end.hung);
    QCOMPARE(end.exitCode, 0);
}

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(AlongsideMainTest)
#include "alongside_main_test.moc"
