// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The info window and the about window as the user meets them: shown once,
// hidden by their click targets, placed where they belong.

#include "Info.h"
#include "Info2.h"
#include "accessible_expectations.h"
#include "desktop_recorder.h"
#include "event_loop.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The visible top-level windows of one class.
template <typename Window>
int VisibleWindows() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += qobject_cast<Window*>(widget) && widget->isVisible();
    return count;
}

// A real click as the mouse makes it: delivered to whatever child lies at
// the point, as the window system would deliver it.
void ClickAt(QWidget* window, QPoint point) {
    QWidget* target = window->childAt(point);
    if (!target)
        target = window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
}

}  // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsStartHiddenWithTheirTitles();
    void layoutFollowsTheDesignData_data();
    void layoutFollowsTheDesignData();
    void infoWindowHasMinimizeButNoMaximize();
    void hintsOfTheInfoWindow();
    void screenReadersSeeWindowsAndPictures();
    void showingTwiceGivesOneWindow();
    void chartClickAndCloseBoxHideTheInfoWindow();
    void helpWithoutDocumentChangesNothing();
    void helpOpensTheDocumentOfTheWorkingDirectory();
    void helpTakesEnterWhenFocused_data();
    void helpTakesEnterWhenFocused();
    void fontsAreElevenPixelsHigh();
    void infoWindowKeepsThePlaceTheUserLeftItAt();
    void aboutWindowIsFramelessAndWhite();
    void everyClickOnTheAboutWindowHidesIt_data();
    void everyClickOnTheAboutWindowHidesIt();
    void otherButtonsDoNotHideTheAboutWindow();
    void aboutWindowComesBackAtItsPlace();
    void escapeHidesBothWindows();
    void helpButtonShowsItsFocus();
    void closingTheMainWindowEndsTheProgramWithThemShown();

private:
    std::unique_ptr<TForm2> info;
    std::unique_ptr<TForm3> about;
};

void InfoWindowsTest::init() {
    info = std::make_unique<TForm2>();
    about = std::make_unique<TForm3>();
}

void InfoWindowsTest::cleanup() {
    about.reset();
    info.reset();
}

void InfoWindowsTest::windowsStartHiddenWithTheirTitles() {
    QVERIFY(info->isHidden());
    QVERIFY(about->isHidden());
    QCOMPARE(info->windowTitle(), u"Info"_s);
    QCOMPARE(about->windowTitle(), u"Der Autor :-)"_s);
    QCOMPARE(info->size(), QSize(250, 250));
    QCOMPARE(about->size(), QSize(227, 104));
    QCOMPARE(info->pos(), QPoint(527, 299));
    QCOMPARE(about->pos(), QPoint(597, 161));
}

void InfoWindowsTest::layoutFollowsTheDesignData_data() {
    QTest::addColumn<bool>("inInfoWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text");

    QTest::newRow("Image1") << true << "Image1" << QPoint(0, 0) << "";
    QTest::newRow("Button1") << true << "Button1" << QPoint(104, 216) << "Hilfe";
    QTest::newRow("ImageAutor") << false << "ImageAutor" << QPoint(0, 0) << "";
    QTest::newRow("Label1") << false << "Label1" << QPoint(112, 8) << "";
    QTest::newRow("Label2") << false << "Label2" << QPoint(112, 24) << "";
    QTest::newRow("Label3") << false << "Label3" << QPoint(112, 40) << "";
    QTest::newRow("Label4") << false << "Label4" << QPoint(112, 56) << "Alles nur aus Spaß  :-)";
    QTest::newRow("Label5") << false << "Label5" << QPoint(112, 72) << "";
    QTest::newRow("Label6") << false << "Label6" << QPoint(112, 88) << "Build : 1.0.0.3";
}

void InfoWindowsTest::layoutFollowsTheDesignData() {
    QFETCH(bool, inInfoWindow);
    QFETCH(QString, control);
    QFETCH(QPoint, place);
    QFETCH(QString, text);

    QWidget* window = inInfoWindow ? static_cast<QWidget*>(info.get()) : about.get();
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(widget->pos(), place);
    if (!text.isEmpty()) {
        auto* label = qobject_cast<QLabel*>(widget);
        auto* button = qobject_cast<QPushButton*>(widget);
        QCOMPARE(label ? label->text() : button->text(), text);
    }
    // Every control has a German name and description for screen readers.
    QVERIFY(!widget->accessibleName().isEmpty());
    QVERIFY(!widget->accessibleDescription().isEmpty());
    // Nothing pokes out of the window.
    QVERIFY(window->rect().contains(widget->geometry()));
}

void InfoWindowsTest::infoWindowHasMinimizeButNoMaximize() {
    const Qt::WindowFlags flags = info->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // The client area fits the chart: the frame cannot make it larger or smaller.
    QCOMPARE(info->minimumSize(), QSize(250, 250));
    QCOMPARE(info->maximumSize(), QSize(250, 250));
}

void InfoWindowsTest::hintsOfTheInfoWindow() {
    auto* chart = info->findChild<QLabel*>(u"Image1"_s);
    auto* help = info->findChild<QPushButton*>(u"Button1"_s);
    QCOMPARE(chart->geometry(), QRect(0, 0, 250, 250));
    QCOMPARE(help->geometry(), QRect(104, 216, 57, 25));
    QCOMPARE(chart->toolTip(), u"Info's über K-Faktoren"_s);
    QCOMPARE(help->toolTip(), u"Erklärung des K-Faktors"_s);
    // The chart is decoded when the window is first shown, at its own size,
    // and stretched over the window.
    QVERIFY(chart->pixmap().isNull());
    info->Show();
    QCOMPARE(chart->pixmap().size(), QSize(300, 300));
    QVERIFY(chart->hasScaledContents());
    QVERIFY(help->font().bold());
    // The button lies over the chart and takes the clicks there.
    QCOMPARE(info->childAt(130, 228), help);
    QCOMPARE(info->childAt(130, 210), chart);
    // It is the window's only control that takes the focus.
    QCOMPARE(help->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(chart->focusPolicy(), Qt::NoFocus);
}

// What the accessibility bridge hands to a screen reader: the windows as
// windows with their titles, the pictures as pictures, the button by caption.
void InfoWindowsTest::screenReadersSeeWindowsAndPictures() {
    // A picture is announced as one once it shows its picture.
    info->Show();
    about->Show();
    CompareAccessible({
        {info.get(), QAccessible::Window, u"Info"_s},
        {about.get(), QAccessible::Window, u"Der Autor"_s},
        {info->findChild<QLabel*>(u"Image1"_s), QAccessible::Graphic, u"K-Faktor-Tabelle"_s},
        {info->findChild<QPushButton*>(u"Button1"_s), QAccessible::Button, u"Hilfe"_s},
        {about->findChild<QLabel*>(u"ImageAutor"_s), QAccessible::Graphic, u"Porträt eines Anglers"_s},
        {about->findChild<QLabel*>(u"Label4"_s), QAccessible::StaticText, u"Alles nur aus Spaß  :-)"_s},
    });
}

void InfoWindowsTest::showingTwiceGivesOneWindow() {
    info->Show();
    about->Show();
    info->Show();
    about->Show();
    QVERIFY(info->isVisible());
    QVERIFY(about->isVisible());
    QCOMPARE(VisibleWindows<TForm2>(), 1);
    QCOMPARE(VisibleWindows<TForm3>(), 1);
}

void InfoWindowsTest::chartClickAndCloseBoxHideTheInfoWindow() {
    QPointer<TForm2> window = info.get();

    info->Show();
    ClickAt(info.get(), QPoint(20, 20));
    QVERIFY(info->isHidden());

    // A click on the chart just beside the button is still the chart's.
    info->Show();
    ClickAt(info.get(), QPoint(100, 230));
    QVERIFY(info->isHidden());

    // The close box: hidden again, not destroyed, and shown anew on request.
    info->Show();
    QVERIFY(info->close());
    QVERIFY(window);
    QVERIFY(info->isHidden());
    info->Show();
    QVERIFY(info->isVisible());
}

void InfoWindowsTest::helpWithoutDocumentChangesNothing() {
    QTemporaryDir empty;
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));

    info->Show();
    const int windowsBefore = QApplication::topLevelWidgets().size();
    ClickAt(info.get(), QPoint(130, 228));
    QApplication::processEvents();

    QVERIFY(info->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(!QApplication::activeModalWidget());
    QDir::setCurrent(previous);
}

void InfoWindowsTest::helpOpensTheDocumentOfTheWorkingDirectory() {
    const HelpDocumentAtHand help;

    info->Show();
    ClickAt(info.get(), QPoint(130, 228));
    QApplication::processEvents();

    QCOMPARE(help.Opened().size(), 1);
    QVERIFY(help.IsTheDocument(help.Opened().front()));
    QVERIFY(info->isVisible());
}

void InfoWindowsTest::helpTakesEnterWhenFocused_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
}

void InfoWindowsTest::helpTakesEnterWhenFocused() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    const HelpDocumentAtHand document;

    info->Show();
    QVERIFY(QTest::qWaitForWindowActive(info.get()));
    auto* help = info->findChild<QPushButton*>(u"Button1"_s);
    QCOMPARE(QApplication::focusWidget(), help);  // the window's only control that takes the focus
    QTest::keyClick(help, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QApplication::processEvents();

    QCOMPARE(document.Opened().size(), 1);
    QVERIFY(document.IsTheDocument(document.Opened().front()));
    QVERIFY(info->isVisible());
}

// "Hilfe" bold and the about window's lines, 11 pixels high, in Arial or
// its metric twin.
void InfoWindowsTest::fontsAreElevenPixelsHigh() {
    const QFont help = info->findChild<QPushButton*>(u"Button1"_s)->font();
    QCOMPARE(help.pixelSize(), 11);
    QVERIFY(help.bold());
    for (const char* line : {"Label1", "Label4", "Label6"})
        QCOMPARE(about->findChild<QLabel*>(QString::fromLatin1(line))->font().pixelSize(), 11);

    const QStringList installed = QFontDatabase::families();
    const QString face = installed.contains(u"Arial"_s) ? u"Arial"_s : u"Liberation Sans"_s;
    if (!installed.contains(face))
        QSKIP("neither Arial nor Liberation Sans is installed");
    QCOMPARE(QFontInfo(help).family(), face);
    QCOMPARE(QFontInfo(about->findChild<QLabel*>(u"Label4"_s)->font()).family(), face);
}

void InfoWindowsTest::infoWindowKeepsThePlaceTheUserLeftItAt() {
    info->Show();
    info->move(140, 60);
    info->close();
    // Whatever happens to the hidden window in between, it comes back there.
    info->move(527, 299);
    info->Show();
    QCOMPARE(info->pos(), QPoint(140, 60));

    ClickAt(info.get(), QPoint(20, 20));
    info->Show();
    QCOMPARE(info->pos(), QPoint(140, 60));
}

void InfoWindowsTest::aboutWindowIsFramelessAndWhite() {
    QVERIFY(about->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(about->autoFillBackground());
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(about->minimumSize(), QSize(227, 104));
    QCOMPARE(about->maximumSize(), QSize(227, 104));
    auto* portrait = about->findChild<QLabel*>(u"ImageAutor"_s);
    QCOMPARE(portrait->size(), QSize(100, 100));
    QVERIFY(portrait->pixmap().isNull());  // decoded when first shown
    about->Show();
    QCOMPARE(portrait->pixmap().size(), QSize(100, 100));
}

void InfoWindowsTest::everyClickOnTheAboutWindowHidesIt_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("target");

    QTest::newRow("portrait") << QPoint(50, 50) << "ImageAutor";
    QTest::newRow("line 1") << QPoint(114, 14) << "Label1";
    QTest::newRow("line 2") << QPoint(114, 30) << "Label2";
    QTest::newRow("line 3") << QPoint(114, 46) << "Label3";
    QTest::newRow("line 4") << QPoint(114, 62) << "Label4";
    QTest::newRow("line 5") << QPoint(113, 78) << "Label5";
    QTest::newRow("line 6") << QPoint(114, 94) << "Label6";
    QTest::newRow("right of the build line") << QPoint(222, 94) << "Form3";
    QTest::newRow("between portrait and lines") << QPoint(106, 50) << "Form3";
    QTest::newRow("under the portrait") << QPoint(50, 102) << "Form3";
}

void InfoWindowsTest::everyClickOnTheAboutWindowHidesIt() {
    QFETCH(QPoint, point);
    QFETCH(QString, target);

    about->Show();
    QWidget* hit = about->childAt(point);
    QCOMPARE(hit ? hit->objectName() : about->objectName(), target);
    ClickAt(about.get(), point);
    QVERIFY(about->isHidden());
}

void InfoWindowsTest::otherButtonsDoNotHideTheAboutWindow() {
    about->Show();
    QTest::mouseClick(about.get(), Qt::RightButton, {}, QPoint(200, 96));
    QTest::mouseClick(about->findChild<QLabel*>(u"Label4"_s), Qt::RightButton);
    QVERIFY(about->isVisible());
}

void InfoWindowsTest::aboutWindowComesBackAtItsPlace() {
    about->Show();
    about->move(10, 10);
    ClickAt(about.get(), QPoint(50, 50));
    about->Show();
    QCOMPARE(about->pos(), QPoint(597, 161));
    QCOMPARE(about->findChild<QLabel*>(u"Label6"_s)->text(), u"Build : 1.0.0.3"_s);
}

// The about window has no close box: Escape is the keyboard's way out of
// it, and of the info window as well, wherever the focus is.
void InfoWindowsTest::escapeHidesBothWindows() {
    info->Show();
    QVERIFY(QTest::qWaitForWindowActive(info.get()));
    auto* help = info->findChild<QPushButton*>(u"Button1"_s);
    help->setFocus();
    QTest::keyClick(help, Qt::Key_Escape);
    QVERIFY(info->isHidden());

    about->Show();
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QTest::keyClick(about.get(), Qt::Key_Escape);
    QVERIFY(about->isHidden());

    // Hidden, not gone: both come back on request.
    info->Show();
    about->Show();
    QVERIFY(info->isVisible());
    QVERIFY(about->isVisible());
}

// The window's only control has the focus as soon as the window shows, and
// shows it, not only after a Tab.
void InfoWindowsTest::helpButtonShowsItsFocus() {
    auto* help = info->findChild<QPushButton*>(u"Button1"_s);
    info->Show();
    QVERIFY(QTest::qWaitForWindowActive(info.get()));
    QVERIFY(help->hasFocus());
    const QImage focused = help->grab().toImage();
    help->clearFocus();
    const QImage unfocused = help->grab().toImage();
    QVERIFY(focused != unfocused);
}

// The two windows are secondary: closing the main window ends the program
// even while they are shown.
void InfoWindowsTest::closingTheMainWindowEndsTheProgramWithThemShown() {
    QWidget mainWindow;
    mainWindow.show();
    info->Show();
    about->Show();

    const LoopEnd end = RunEventLoopUntilQuit(&mainWindow, [&mainWindow] { mainWindow.close(); });

    QVERIFY(!end.hung);
    QCOMPARE(end.exitCode, 0);
}

QTEST_MAIN(InfoWindowsTest)
#include "infowindows_test.moc"
