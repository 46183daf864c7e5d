// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The main window as its user meets it: the start, the entry state after each
// event, the order of field changes in a calculation, the boxes with their
// texts, activation, the settings file and the keyboard.

#include "accelerator_letters.h"
#include "decimalseparator.h"
#include "loaded_libraries.h"
#include "mainwindow_session.h"

#include "Info.h"
#include "Info2.h"
#include "numtext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <cstdlib>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A point of the client area that no control covers.
constexpr QPoint kBareSurface(112, 40);

// Stops at the first pixel of another colour. The comparison includes the alpha byte, so the
// picture has to be opaque, as ShownPicture delivers it. A picture without pixels counts as white.
bool IsAllWhite(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// The pixels of the outer two rings of a control's picture, where frames are drawn.
QList<QRgb> Edge(const QImage& picture) {
    // Pixels are collected row by row, so the lists of two pictures of equal size can be compared
    // directly. A field of 73 x 19 gives 73 * 19 - 69 * 15 = 352 entries.
    QList<QRgb> edge;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (x < 2 || y < 2 || x >= picture.width() - 2 || y >= picture.height() - 2)
                edge << picture.pixel(x, y);
    return edge;
}

// Where the field draws its text cursor, scrolled as the field shows its text.
int CursorPlace(const QLineEdit& field) {
    return field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// The conversion to RGB32 drops transparency, which lets IsAllWhite compare with an opaque white.
QImage ShownPicture(MainWindowSession& session) {
    return session.label("ImageMain").pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Counts the paint events a control receives.
struct PaintCounter : QObject {
    // The counter has to be created before the paints it is to count. Qt drops the filter by
    // itself when the counter is destroyed.
    explicit PaintCounter(QWidget& control) { control.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        // The base class returns false, so the event goes on to the control and the control still
        // paints.
        return QObject::eventFilter(watched, event);
    }
    int count = 0;
};

// Restores the comma after a test that changes the separator.
struct CommaAfterwards {
    // A destructor does this because a failing QCOMPARE returns from the test early and would skip
    // a plain call at its end.
    ~CommaAfterwards() { squamora::SetDecimalSeparator(','); }
};

// Steps: "type FIELD TEXT", "erase FIELD", "press BUTTON", "key FIELD Return|Enter",
// "select SPECIES" (the selector has the focus, as the user's choice gives it),
// "surface", "click CONTROL", "separator CHAR". Fails the test at an unknown step.
void RunSteps(MainWindowSession& session, const QStringList& steps) {
    for (const QString& step : steps) {
        // Words are separated by single spaces, so neither a text nor a species name in a step can
        // contain one.
        const QStringList words = step.split(u' ');
        const QString& verb = words[0];
        // value(1) gives an empty string for a step of one word, such as "surface", where words[1]
        // would be out of range.
        const QByteArray target = words.value(1).toLatin1();
        if (verb == "type"_L1) {
            QTest::keyClicks(&session.field(target), words[2]);
        } else if (verb == "erase"_L1) {
            // Selecting everything first makes the deletion one single change of the text instead
            // of one per character.
            QLineEdit& field = session.field(target);
            field.selectAll();
            QTest::keyClick(&field, Qt::Key_Backspace);
        } else if (verb == "press"_L1) {
            QTest::mouseClick(&session.button(target), Qt::LeftButton);
        } else if (verb == "key"_L1) {
            // Qt tells the two keys apart: Enter on the keypad arrives as Key_Enter with the
            // keypad modifier, the main key as Key_Return without one.
            QTest::keyClick(&session.field(target), words[2] == "Enter"_L1 ? Qt::Key_Enter : Qt::Key_Return,
                            words[2] == "Enter"_L1 ? Qt::KeypadModifier : Qt::NoModifier);
        } else if (verb == "select"_L1) {
            // setCurrentIndex alone moves no focus. Giving it to the selector first lets a test
            // check afterwards that a calculation or a box did not take it away.
            session.names().setFocus(Qt::MouseFocusReason);
            session.Select(words[1]);
        } else if (verb == "surface"_L1) {
            QTest::mouseClick(&session.clientArea(), Qt::LeftButton, {}, kBareSurface);
        } else if (verb == "click"_L1) {
            QTest::mouseClick(session.form().findChild<QWidget*>(words[1]), Qt::LeftButton);
        } else if (verb == "separator"_L1) {
            // Changes the separator for the program but leaves the texts in the fields alone. A
            // K-factor shown as "1,2" is then no number any more, which the rows with "separator
            // ." rely on.
            squamora::SetDecimalSeparator(words[1].at(0).toLatin1());
        } else {
            // QFAIL returns from this function only, so a caller has to ask
            // QTest::currentTestFailed() before it goes on.
            QFAIL(qPrintable(u"unknown step "_s + step));
        }
    }
}

// "message" or "error" for each box shown.
QStringList BoxKinds(const MainWindowSession& session) {
    // Recorder puts the kind before the first colon, so the part up to there is enough: "message:
    // Ungültige ..." becomes "message".
    QStringList kinds;
    for (const QString& box : session.boxes)
        kinds << box.section(u':', 0, 0);
    return kinds;
}

// The sum of the differences in red, green and blue, from 0 for equal colours to 3 * 255 = 765
// between black and white.
int ColourDistance(const QColor& one, const QColor& other) {
    return std::abs(one.red() - other.red()) + std::abs(one.green() - other.green()) +
           std::abs(one.blue() - other.blue());
}

// Whether a field draws its text in colour: of the pixels inside its frame,
// the one farthest from its background is that colour, up to the blending of
// a glyph's edge that covers most of its pixel.
bool DrawsTextIn(QLineEdit& field, const QColor& colour) {
    const QImage drawn = field.grab().toImage();
    const QColor background = drawn.pixelColor(field.width() - 4, field.height() / 2);  // right of the text
    // Starting from the background means that a field without visible text ends with the
    // background itself as its farthest colour.
    QColor farthest = background;
    // The outer two pixels are left out on each side, or the frame could be taken for text.
    for (int y = 2; y < drawn.height() - 2; ++y)
        for (int x = 2; x < drawn.width() - 2; ++x)
            if (ColourDistance(drawn.pixelColor(x, y), background) > ColourDistance(farthest, background))
                farthest = drawn.pixelColor(x, y);
    // 24 is the sum over three channels, for example 8 in each. staleResult makes sure that the
    // two colours it tells apart differ by more than 100, so one drawing cannot pass for both.
    const bool near = ColourDistance(farthest, colour) <= 24;
    // QVERIFY would report just a false value, so the colour found is logged here.
    if (!near)
        qWarning("the text is drawn in %s, not %s", qPrintable(farthest.name()), qPrintable(colour.name()));
    return near;
}

}  // namespace

// QTest calls the private slots in the order of their declaration, a test once for each row of its
// _data function. Each test creates windows of its own, but the decimal separator, the
// environment, the clipboard and the loaded libraries belong to the process and outlast a test.
// startState checks that certain libraries are not loaded yet, so it has to stay ahead of tests
// that may load them.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test and each data row. The separator is shared by the whole process, and
    // the expected texts such as "0,22" need the comma.
    void init() { squamora::SetDecimalSeparator(','); }

    void startState();
    void enterOrSpaceOnStartCloses_data();
    void enterOrSpaceOnStartCloses();
    void windowLayout();
    void designDrawnWithoutStyleSheet();
    void buttonsLieOverTheSpeciesPicture_data();
    void buttonsLieOverTheSpeciesPicture();
    void dropDownRowsAre13PixelsHigh();
    void longNumbersStayWhole_data();
    void longNumbersStayWhole();
    void entryState_data();
    void entryState();
    void fieldChangesDuringCalculation_data();
    void fieldChangesDuringCalculation();
    void speciesChangeAfterACalculation_data();
    void speciesChangeAfterACalculation();
    void arrowKeysStepThroughSpeciesWithTheResult();
    void activationComputesNothing();
    void staleResult_data();
    void staleResult();
    void messageTexts_data();
    void messageTexts();
    void activation();
    void menuShowsInfoWindow();
    void secondaryWindowsMadeWhenFirstShown_data();
    void secondaryWindowsMadeWhenFirstShown();
    void settingsFileWithExtraSpecies();
    void usersOwnSettingsFile();
    void systemWideSettingsFiles();
    void failingLookupEmptiesKFactor();
    void unreadableSettingsFile();
    void acceleratorsAndTabOrder();
    void acceleratorsNeverChangeTheSpecies_data();
    void acceleratorsNeverChangeTheSpecies();
    void focusIsVisible_data();
    void focusIsVisible();
    void longResultShowsItsBeginning();
    void listIsAsWideAsTheLongestName();
    void keypadDecimalKey();
    void localeChangeRereadsSeparator();
    void pictureAtScreenPixelRatio();
    void firstPaintShowsThePicture();
};

void MainWindowTest::startState() {
    MainWindowSession session;
    // The settings tests build on this number: the built-in species take the indexes 0 to 20, so
    // an added one starts at 21.
    QCOMPARE(session.names().count(), 21);
    QCOMPARE(session.names().currentText(), u"Aal"_s);
    QCOMPARE(session.field("EditKFactor").text(), u"0,22"_s);
    QVERIFY(session.field("EditKFactor").isReadOnly());
    // Both fields are empty and open, and with nothing to calculate from both calculation buttons
    // are off.
    QCOMPARE(session.EntryState(), u"|rw||rw|off|off"_s);
    // enterOrSpaceOnStartCloses depends on this, as it sends its key to whichever control has the
    // focus.
    QCOMPARE(QApplication::focusWidget(), &session.button("Beenden"));
    QCOMPARE(session.label("ImageMain").geometry(), QRect(16, 152, 200, 100));
    QVERIFY(!IsAllWhite(ShownPicture(session)));  // the eel
    QVERIFY(session.boxes.isEmpty());
    // The catch log's database library waits for the log's first use, the
    // workbook writer for the first workbook, Qt's printing for the first print.
    QVERIFY(!IsMapped("libsqlite3.so"));
    QVERIFY(!IsMapped("libxlsxwriter.so"));
    QVERIFY(!IsMapped("libQt6PrintSupport.so"));
    QVERIFY(!IsMapped("libsquamora_print.so"));
}

void MainWindowTest::enterOrSpaceOnStartCloses_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void MainWindowTest::enterOrSpaceOnStartCloses() {
    QFETCH(int, key);
    MainWindowSession session;
    // The key goes to the focused control and not to a button by name, so the test fails as well
    // when the focus starts elsewhere.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QVERIFY(!session.form().isVisible());
}

void MainWindowTest::windowLayout() {
    MainWindowSession session;
    TForm1& form = session.form();
    QCOMPARE(form.windowTitle(), u"Squamora"_s);
    QCOMPARE(session.clientArea().size(), QSize(227, 252));
    QCOMPARE(form.minimumSize(), form.maximumSize());  // not resizable
    QVERIFY(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(session.field("EditLeng").geometry(), QRect(144, 72, 73, 19));
    QCOMPARE(session.button("Beenden").geometry(), QRect(144, 128, 75, 25));
    QCOMPARE(session.field("EditGewi").font().pixelSize(), 11);
    QCOMPARE(session.button("Reset").toolTip(), u"Felder Zurück setzen"_s);

    // As drawn: a white surface, the fields in the pale colour of tooltips.
    const QImage drawn = form.grab().toImage();
    // grab() draws the whole form, so a point of the client area has to be shifted by that area's
    // place in the form.
    const QPoint clientOrigin = session.clientArea().mapTo(&form, QPoint(0, 0));
    QCOMPARE(QColor(drawn.pixel(clientOrigin + kBareSurface)), QColor(Qt::white));
    // The expected colour is read from the palette instead of being written down, since it depends
    // on the desktop's theme.
    const QColor pale = QApplication::palette().color(QPalette::ToolTipBase);
    // Right of any text, inside the length, weight and K-factor fields and the selector.
    for (const QPoint inside : {QPoint(200, 82), QPoint(64, 82), QPoint(212, 36), QPoint(56, 36)})
        QCOMPARE(QColor(drawn.pixel(clientOrigin + inside)), pale);
}

// A style sheet would make every control pay for its rules at start; the
// window's look comes from its style and palettes, tooltips in its font too.
void MainWindowTest::designDrawnWithoutStyleSheet() {
    MainWindowSession session;
    const QList<QWidget*> controls = session.clientArea().findChildren<QWidget*>();
    // Without this lower limit the loop below would pass on an empty list.
    QVERIFY(controls.size() >= 13);
    // Qt wraps a widget's style in its QStyleSheetStyle as soon as a style sheet applies to it,
    // its own or an inherited one, so the class of the style gives it away.
    for (const QWidget* control : controls)
        QVERIFY2(!control->style()->inherits("QStyleSheetStyle"), qPrintable(control->objectName()));

    // Dark border, highlighted once focused; the selector's list pale as its field.
    QLineEdit& length = session.field("EditLeng");
    const QColor dark = session.clientArea().palette().color(QPalette::Dark);
    // Column 0 in row 5 lies on the left border, away from the corners. The same pixel is read
    // again once the field has the focus.
    QCOMPARE(length.grab().toImage().pixel(0, 5), dark.rgb());
    length.setFocus();
    QCOMPARE(length.grab().toImage().pixel(0, 5), length.palette().color(QPalette::Highlight).rgb());
    session.names().showPopup();
    const QColor pale = QApplication::palette().color(QPalette::ToolTipBase);
    QCOMPARE(session.names().view()->palette().color(QPalette::Base), pale);
    session.names().hidePopup();

    QWidget& reset = session.button("Reset");
    // Remembered for the last comparison: a tooltip font set for the whole application would reach
    // the tooltips of other windows too.
    const QFont tipFontBefore = QApplication::font("QTipLabel");
    // Sending the help event directly shows the tooltip without the delay of a resting mouse.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), reset.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&reset, &help);
    QWidget* tip = nullptr;
    // Qt shows a tooltip in a top-level label of the private class QTipLabel, which can be found
    // only by that name. A hidden one may linger from earlier, hence the check for visibility.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    QVERIFY(tip != nullptr);
    QCOMPARE(qobject_cast<QLabel*>(tip)->text(), u"Felder Zurück setzen"_s);
    QCOMPARE(tip->font().pixelSize(), 11);
    QToolTip::hideText();
    // Tooltips elsewhere keep the application's font for them.
    QCOMPARE(QApplication::font("QTipLabel"), tipFontBefore);
}

// The species picture starts on the bottom row of "&Reset" and "&Beenden":
// that row is drawn as the buttons' border and a click there presses them.
void MainWindowTest::buttonsLieOverTheSpeciesPicture_data() {
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("state");  // as in entryState; "closed" when the window closed
    // The test types a 5 into the length field before it clicks, so this state shows that the
    // click really emptied the field.
    QTest::newRow("Reset") << QByteArray("Reset") << "|rw||rw|off|off";
    QTest::newRow("Beenden") << QByteArray("Beenden") << "closed";
}

void MainWindowTest::buttonsLieOverTheSpeciesPicture() {
    QFETCH(QByteArray, button);
    QFETCH(QString, state);
    MainWindowSession session;
    QPushButton& pressed = session.button(button);
    // QRect::bottom() is top + height - 1. For &Beenden that is 128 + 25 - 1 = 152, the row at
    // which the picture starts, so the two share exactly one row.
    QCOMPARE(pressed.geometry().bottom(), session.label("ImageMain").geometry().top());
    // In the button's own coordinates, hence height - 1 for its last row.
    const QPoint bottomRow(pressed.width() / 2, pressed.height() - 1);

    // Drawn by itself the button has nothing above it. If the picture covered it in the window,
    // the pixel in the shared row would differ between the two drawings.
    const QImage alone = pressed.grab().toImage();
    const QImage inWindow = session.form().grab().toImage();
    const QPoint inForm = pressed.mapTo(&session.form(), bottomRow);
    QCOMPARE(QColor(inWindow.pixel(inForm)), QColor(alone.pixel(bottomRow)));
    // The border must not be white, or a white pixel of the picture could pass the comparison
    // above.
    QVERIFY(QColor(inWindow.pixel(inForm)) != QColor(Qt::white));

    // Delivered by the window as the window system would: to the control on top.
    QTest::keyClicks(&session.field("EditLeng"), u"5"_s);
    QTest::mouseClick(session.form().windowHandle(), Qt::LeftButton, {}, inForm);
    // A closed window is reported as "closed" instead of its entry state, so one column can hold
    // both outcomes.
    QCOMPARE(session.form().isVisible() ? session.EntryState() : u"closed"_s, state);
}

void MainWindowTest::dropDownRowsAre13PixelsHigh() {
    MainWindowSession session;
    QComboBox& names = session.names();
    names.showPopup();
    QAbstractItemView& list = *names.view();
    // The list is laid out by the time its window is exposed, and the row rectangles are read
    // after that.
    QVERIFY(QTest::qWaitForWindowExposed(list.window()));
    for (int row = 0; row < names.count(); ++row)
        QCOMPARE(list.visualRect(list.model()->index(row, 0)).height(), 13);
    // One row under the other, with nothing in between.
    QCOMPARE(
        list.visualRect(list.model()->index(1, 0)).top() - list.visualRect(list.model()->index(0, 0)).top(),
        13);
    names.hidePopup();
}

// Pasted text is kept whole, however long: the calculation reads every digit
// of it, and a cut number would be another number.
void MainWindowTest::longNumbersStayWhole_data() {
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("press");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("expected");
    // 40,000 digits exceed the 32,767 characters that a QLineEdit accepts by default, so a field
    // that kept this default would cut the number.
    const QString zeros(40000, u'0');
    // The leading zeros do not change the value: 1,2 * 50³ / 100 = 1500. If the text were cut
    // after 32,767 characters, nothing but zeros would remain.
    QTest::newRow("length after 40,000 zeros") << QByteArray("EditLeng") << QByteArray("Gewicht")
                                               << zeros + u"50"_s << QByteArray("EditGewi") << "1500";
    QTest::newRow("weight after 40,000 zeros") << QByteArray("EditGewi") << QByteArray("Laenge")
                                               << zeros + u"1500"_s << QByteArray("EditLeng") << "50";
}

void MainWindowTest::longNumbersStayWhole() {
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, press);
    QFETCH(QString, digits);
    QFETCH(QByteArray, result);
    QFETCH(QString, expected);
    MainWindowSession session;
    session.Select(u"Lachs"_s);  // K-factor 1,2
    QLineEdit& field = session.field(input);
    // The number goes in through the clipboard and Ctrl+V, so it arrives in one piece, as the
    // limit on a field's length meets it.
    QApplication::clipboard()->setText(digits);
    field.setFocus();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    // Checked before the calculation, so a cut text is not mistaken for a calculation error.
    QCOMPARE(field.text().size(), digits.size());
    QTest::mouseClick(&session.button(press), Qt::LeftButton);
    QCOMPARE(session.field(result).text(), expected);
    QVERIFY(session.boxes.isEmpty());
}

// Steps as RunSteps takes them.
void MainWindowTest::entryState_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("state");  // length|lock|weight|lock|Gewicht|Laenge
    QTest::addColumn<QStringList>("boxes");
    const QStringList none;
    const QStringList anyMessage{u"message"_s};
    const QStringList anyError{u"error"_s};

    QTest::newRow("start") << QStringList{} << "|rw||rw|off|off" << none;
    // Typing into one field locks the other and enables the button that computes the other.
    QTest::newRow("length typed") << QStringList{"type EditLeng 5"} << "5|rw||ro|on|off" << none;
    // Deleting is a change like any other, so an emptied field keeps the state of a typed one: the
    // weight stays locked and Gewicht stays on.
    QTest::newRow("length typed and deleted")
        << QStringList{"type EditLeng 5", "erase EditLeng"} << "|rw||ro|on|off" << none;
    QTest::newRow("weight typed") << QStringList{"type EditGewi 7"} << "|ro|7|rw|off|on" << none;
    // A click on the bare surface turns both calculation buttons off but opens no lock.
    QTest::newRow("weight typed, surface clicked")
        << QStringList{"type EditGewi 7", "surface"} << "|ro|7|rw|off|off" << none;
    // The next change of the text turns Laenge on again. The 0 is added behind the 7, which gives
    // 70.
    QTest::newRow("surface clicked, weight typed again")
        << QStringList{"type EditGewi 7", "surface", "type EditGewi 0"} << "|ro|70|rw|off|on" << none;
    // The same state as after typing alone: a click on a label or a picture must not count as one
    // on the surface and turn the buttons off.
    QTest::newRow("labels and pictures take their clicks")
        << QStringList{"type EditLeng 5", "click Label1", "click Label3", "click Image1", "click ImageMain"}
        << "5|rw||ro|on|off" << none;
    QTest::newRow("reset") << QStringList{"type EditLeng 5", "press Reset"} << "|rw||rw|off|off" << none;
    QTest::newRow("species selected")
        << QStringList{"type EditLeng 5", "select Zander"} << "5|rw||ro|on|off" << none;
    // 1,2 * 50³ / 100 = 1500. Writing the result counts as a change of the weight, so the buttons
    // end as if the weight had been typed, but both fields are open.
    QTest::newRow("weight computed") << QStringList{"type EditLeng 50", "press Gewicht"}
                                     << "50|rw|1500|rw|off|on" << none;
    QTest::newRow("length computed") << QStringList{"type EditGewi 1500", "press Laenge"}
                                     << "50|rw|1500|rw|on|off" << none;
    // 1,2 * 49³ / 100 = 1411,8 gives 1412. Going back, the cube root of 1412 * 100 / 1,2 is about
    // 49,002, so rounding restores the 49.
    QTest::newRow("length computed over the typed length")
        << QStringList{"type EditLeng 49", "press Gewicht", "press Laenge"} << "49|rw|1412|rw|on|off" << none;
    QTest::newRow("reset after a result")
        << QStringList{"type EditLeng 50", "press Gewicht", "press Reset"} << "|rw||rw|off|off" << none;
    // The pike's factor is 0,76: 0,76 * 50³ / 100 = 950. The selection alone brings the new
    // weight, with no press in between.
    QTest::newRow("selection computes the result anew")
        << QStringList{"type EditLeng 50", "press Gewicht", "select Hecht"} << "50|rw|950|rw|off|on" << none;
    // Both fields are open after the message. The weight was empty already, so its text did not
    // change and the buttons stay as typing left them.
    QTest::newRow("unusable length, weight empty before")
        << QStringList{"type EditLeng abc", "press Gewicht"} << "abc|rw||rw|on|off" << anyMessage;
    // Here the old weight is emptied before the message. That is a change of the weight, which
    // switches the buttons to off and on, unlike in the row before.
    QTest::newRow("unusable length, weight held a result before")
        << QStringList{"type EditLeng 50", "press Gewicht", "erase EditLeng", "press Gewicht"}
        << "|rw||rw|off|on" << anyMessage;
    // A negative number is readable but unusable, and ends in the same message as text that is no
    // number.
    QTest::newRow("unusable weight, length empty before")
        << QStringList{"type EditGewi -5", "press Laenge"} << "|rw|-5|rw|off|on" << anyMessage;
    QTest::newRow("unusable weight, length held a result before")
        << QStringList{"type EditGewi 1500", "press Laenge", "erase EditGewi", "press Laenge"}
        << "|rw||rw|on|off" << anyMessage;
    // The cube of 1E104 is 1E312, above the largest double of about 1,8E308. This ends in an error
    // box, not in the message for unusable input.
    QTest::newRow("weight overflows")
        << QStringList{"type EditLeng 1E104", "press Gewicht"} << "1E104|rw||rw|on|off" << anyError;
    // The field still shows "1,2", which does not convert while the point is the separator. The
    // calculation ends before it touches a field, so the weight stays locked as typing left it.
    QTest::newRow("K-factor not a number, weight")
        << QStringList{"type EditLeng 50", "separator .", "press Gewicht"} << "50|rw||ro|on|off" << anyError;
    QTest::newRow("K-factor not a number, length")
        << QStringList{"type EditGewi 1500", "separator .", "press Laenge"} << "|ro|1500|rw|off|on"
        << anyError;
    QTest::newRow("Enter in the length field computes the weight")
        << QStringList{"type EditLeng 50", "key EditLeng Return"} << "50|rw|1500|rw|off|on" << none;
    // Uses the Enter key of the keypad, while the row before uses the main keyboard's Return; both
    // have to start the calculation.
    QTest::newRow("Enter in the weight field computes the length")
        << QStringList{"type EditGewi 1500", "key EditGewi Enter"} << "50|rw|1500|rw|on|off" << none;
    // The typed weight has turned Gewicht off, and Return must not get round that: nothing is
    // computed and no box appears.
    QTest::newRow("Enter in the length field while Gewicht is off")
        << QStringList{"type EditGewi 7", "key EditLeng Return"} << "|ro|7|rw|off|on" << none;
}

void MainWindowTest::entryState() {
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    QFETCH(QStringList, boxes);
    const CommaAfterwards comma;
    MainWindowSession session;
    session.Select(u"Lachs"_s);  // K-factor 1,2
    RunSteps(session, steps);
    // An unknown step has failed inside RunSteps, which could return only from itself.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session.EntryState(), state);
    QCOMPARE(BoxKinds(session), boxes);
}

// Each change of a field's text, with the entry state as its change handler
// left it, and the locks at each box.
void MainWindowTest::fieldChangesDuringCalculation_data() {
    QTest::addColumn<QStringList>("before");  // steps as in entryState, "type" and "press" only
    QTest::addColumn<QString>("press");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("locksAtBox");

    QTest::newRow("weight into an empty field")
        << QStringList{"EditLeng 50"} << "Gewicht"
        << QStringList{"EditGewi '1500' length ro, Gewicht off, Laenge on"} << QStringList{};
    // The field holds 1500 from the first calculation, so it is emptied first and then written,
    // which makes two changes. The 0 typed behind the 50 makes 500: 1,2 * 500³ / 100 = 1500000.
    QTest::newRow("weight over an earlier weight")
        << QStringList{"EditLeng 50", "press Gewicht", "EditLeng 0"} << "Gewicht"
        << QStringList{"EditGewi '' length ro, Gewicht off, Laenge on",
                       "EditGewi '1500000' length ro, Gewicht off, Laenge on"}
        << QStringList{};
    // One change only: emptying a field that is empty already changes no text and sends no signal.
    QTest::newRow("length into an empty field")
        << QStringList{"EditGewi 1500"} << "Laenge"
        << QStringList{"EditLeng '50' weight ro, Gewicht on, Laenge off"} << QStringList{};
    // The x makes the length "50x". While the message is on show both fields are still locked; the
    // locks go once it is closed.
    QTest::newRow("unusable length: message before the fields unlock")
        << QStringList{"EditLeng 50", "press Gewicht", "EditLeng x"} << "Gewicht"
        << QStringList{"EditGewi '' length ro, Gewicht off, Laenge on"}
        << QStringList{"length ro, weight ro"};
    // The weight was empty and stays so, which is why no change is seen. The error box comes up
    // after the locks are released, the opposite order to the message in the row before.
    QTest::newRow("overflow: error box after the fields unlock")
        << QStringList{"EditLeng 1E104"} << "Gewicht" << QStringList{} << QStringList{"length rw, weight rw"};
}

void MainWindowTest::fieldChangesDuringCalculation() {
    QFETCH(QStringList, before);
    QFETCH(QString, press);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, locksAtBox);
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    for (const QString& step : before) {
        // A step here is either "press BUTTON" or a field name followed by the text to type,
        // without the verb that RunSteps expects.
        const QStringList words = step.split(u' ');
        if (words[0] == "press"_L1)
            QTest::mouseClick(&session.button(words[1].toLatin1()), Qt::LeftButton);
        else
            QTest::keyClicks(&session.field(words[0].toLatin1()), words[1]);
    }
    // Only the boxes of the press under test are to be compared.
    session.fieldsAtBox.clear();
    QStringList seen;
    // Connected after the window's own handlers, so each entry shows what the handler did.
    for (const char* name : {"EditGewi", "EditLeng"}) {
        QLineEdit& field = session.field(name);
        QLineEdit& other = session.field(name == QByteArray("EditGewi") ? "EditLeng" : "EditGewi");
        const QString otherName = name == QByteArray("EditGewi") ? u"length"_s : u"weight"_s;
        // Qt calls slots in the order of their connection. name and otherName are captured by
        // value because they end with this pass of the loop, whereas the line edits, seen and
        // session live on.
        QObject::connect(
            &field, &QLineEdit::textChanged, &session.form(), [&, name, otherName](const QString& text) {
                seen << u"%1 '%2' %3 %4, Gewicht %5, Laenge %6"_s.arg(
                    QString::fromLatin1(name), text, otherName, other.isReadOnly() ? u"ro"_s : u"rw"_s,
                    session.button("Gewicht").isEnabled() ? u"on"_s : u"off"_s,
                    session.button("Laenge").isEnabled() ? u"on"_s : u"off"_s);
            });
    }
    QTest::mouseClick(&session.button(press.toLatin1()), Qt::LeftButton);
    QCOMPARE(seen, changes);
    QCOMPARE(session.fieldsAtBox, locksAtBox);
    // However the calculation ended, both fields must be open afterwards.
    QCOMPARE(session.FieldLocks(), u"length rw, weight rw"_s);
}

// A result on show belongs to the species beside it: a new species repeats
// the calculation that wrote it, as its button would, as long as the user has
// changed neither field since; the focus stays in the selector. Otherwise a
// species change changes no field, except that a result whose species'
// K-factor cannot be read goes.
void MainWindowTest::speciesChangeAfterACalculation_data() {
    QTest::addColumn<QStringList>("steps");  // as RunSteps takes them
    QTest::addColumn<QString>("state");      // as in entryState
    QTest::addColumn<QString>("kFactor");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("stale");  // as StaleFields gives them
    const QStringList none;
    const QStringList message{u"message"_s};
    const QStringList error{u"error"_s};
    // 0,76 * 80³ / 100 = 3891,2, rounded to 3891.
    const QStringList weight{"select Hecht", "type EditLeng 80", "press Gewicht"};   // 3891 g
    // The reverse of the steps above: the cube root of 3891 * 100 / 0,76 is just below 80 and
    // rounds to it.
    const QStringList length{"select Hecht", "type EditGewi 3891", "press Laenge"};  // 80 cm

    QTest::newRow("weight for a pike") << weight << "80|rw|3891|rw|off|on"
                                       << "0,76" << none << "";
    // 2,22 * 80³ / 100 = 11366,4. The buttons stay as after a press on Gewicht, because the
    // repeated calculation writes the weight again.
    QTest::newRow("weight, then a carp") << weight + QStringList{"select Karpfen"} << "80|rw|11366|rw|off|on"
                                         << "2,22" << none << "";
    // The repeated weight can itself be repeated: 0,22 * 80³ / 100 = 1126,4. It is computed from
    // the length, not from the carp's weight.
    QTest::newRow("weight, then a carp and an eel")
        << weight + QStringList{"select Karpfen", "select Aal"} << "80|rw|1126|rw|off|on"
        << "0,22" << none << "";
    QTest::newRow("length for a pike") << length << "80|rw|3891|rw|on|off"
                                       << "0,76" << none << "";
    // The weight is the input here and stays, while the length follows: the cube root of 3891 *
    // 100 / 2,22 is about 55,96, shown as 56.
    QTest::newRow("length, then a carp") << length + QStringList{"select Karpfen"} << "56|rw|3891|rw|on|off"
                                         << "2,22" << none << "";
    // The surface turns both buttons off but changes no field, so the result still belongs to its
    // input and is computed anew, which also turns Laenge on again.
    QTest::newRow("surface clicked after the weight: the buttons as after the calculation")
        << weight + QStringList{"surface", "select Karpfen"} << "80|rw|11366|rw|off|on"
        << "2,22" << none << "";
    // Typing makes the length 800 and ends the link to the first result; the second press makes a
    // new one. 2,22 * 800³ / 100 = 11366400.
    QTest::newRow("a calculation after typing counts again")
        << weight + QStringList{"type EditLeng 0", "press Gewicht", "select Karpfen"}
        << "800|rw|11366400|rw|off|on"
        << "2,22" << none << "";

    // The pike's weight stays on show beside the new length and the carp's factor, so StaleFields
    // has to name it.
    QTest::newRow("length typed after the weight: nothing computed")
        << weight + QStringList{"type EditLeng 0", "select Karpfen"} << "800|rw|3891|ro|on|off"
        << "2,22" << none << "weight";
    // What counts is that the user changed the field, not whether its text differs in the end: 80
    // is back, and still nothing is computed.
    QTest::newRow("length typed anew as it was: nothing computed")
        << weight + QStringList{"erase EditLeng", "type EditLeng 80", "select Karpfen"}
        << "80|rw|3891|ro|on|off"
        << "2,22" << none << "weight";
    QTest::newRow("weight typed after the length: nothing computed")
        << length + QStringList{"type EditGewi 0", "select Karpfen"} << "80|ro|38910|rw|off|on"
        << "2,22" << none << "length";
    // The cursor stands before a text that the program wrote, so the 0 lands in front and gives
    // 03891. The weight is now the user's input and the length was typed before, so neither field
    // is a stale result.
    QTest::newRow("the result typed over: nothing computed")
        << weight + QStringList{"type EditGewi 0", "select Karpfen"} << "80|ro|03891|rw|off|on"
        << "2,22" << none << "";
    QTest::newRow("no result yet") << QStringList{"select Hecht", "type EditLeng 80", "select Karpfen"}
                                   << "80|rw||ro|on|off"
                                   << "2,22" << none << "";
    QTest::newRow("reset after the result")
        << weight + QStringList{"press Reset", "select Karpfen"} << "|rw||rw|off|off"
        << "2,22" << none << "";
    // The calculation ended in the message and wrote nothing, so the species change has nothing to
    // repeat and shows no second box.
    QTest::newRow("unusable length wrote no result")
        << QStringList{"select Hecht", "type EditLeng abc", "press Gewicht", "select Karpfen"}
        << "abc|rw||rw|on|off"
        << "2,22" << message << "";

    // The eel's weight, 0,22 * 1E21 / 100 = 2,2E18, is still accepted. The carp's 2,22E19 is too
    // large, so the repetition empties the field and shows the message.
    QTest::newRow("the repeated weight beyond the limit")
        << QStringList{"select Aal", "type EditLeng 10000000", "press Gewicht", "select Karpfen"}
        << "10000000|rw||rw|off|on"
        << "2,22" << message << "";
    // The file gives this species the factor 0, which converts but leaves the length without a
    // finite result. The old length goes and the error box comes up.
    QTest::newRow("the repeated length fails on a factor of 0")
        << length + QStringList{"select Maräne"} << "|rw|3891|rw|on|off"
        << "0" << error << "";
    // The failure lies in the factor, before any calculation. The pike's weight goes, and the
    // length remains ready for Gewicht.
    QTest::newRow("K-factor not a number after the weight")
        << weight + QStringList{"select Zope"} << "80|rw||rw|on|off"
        << "" << error << "";
    QTest::newRow("K-factor not a number after the length")
        << length + QStringList{"select Zope"} << "|rw|3891|rw|off|on"
        << "" << error << "";
    // The unreadable factor removed the result, and with it what a later species could repeat. The
    // carp brings its factor and no weight.
    QTest::newRow("K-factor not a number, then a carp: nothing computed")
        << weight + QStringList{"select Zope", "select Karpfen"} << "80|rw||rw|on|off"
        << "2,22" << error << "";
    // The length was kept all along, so one press is enough to get the carp's weight.
    QTest::newRow("K-factor not a number, then a carp and its weight")
        << weight + QStringList{"select Zope", "select Karpfen", "press Gewicht"} << "80|rw|11366|rw|off|on"
        << "2,22" << error << "";
    // Nothing was computed before, so the typed length and the lock on the weight stay as they
    // were.
    QTest::newRow("K-factor not a number without a result")
        << QStringList{"select Hecht", "type EditLeng 80", "select Zope"} << "80|rw||ro|on|off"
        << "" << error << "";
}

void MainWindowTest::speciesChangeAfterACalculation() {
    QFETCH(QStringList, steps);
    QFETCH(QString, state);
    QFETCH(QString, kFactor);
    QFETCH(QStringList, boxes);
    QFETCH(QString, stale);
    // "1.05" does not convert while the comma is the separator, and 0 converts but cannot be
    // divided by. The two escaped bytes are the UTF-8 form of ä.
    MainWindowSession session(QByteArray("[K-Faktor]\nZope=1.05\nMar\xc3\xa4ne=0\n"));
    RunSteps(session, steps);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(session.EntryState(), state);
    QCOMPARE(session.field("EditKFactor").text(), kFactor);
    QCOMPARE(BoxKinds(session), boxes);
    QCOMPARE(session.StaleFields(), stale);
    // Only steps that end with a selection leave the focus in the selector; a press at the end
    // moves it to the button.
    if (steps.last().startsWith("select"_L1))  // neither a result nor a box takes the focus away
        QCOMPARE(QApplication::focusWidget(), &session.names());
}

// The arrow keys step through the species, each showing the weight of its own.
void MainWindowTest::arrowKeysStepThroughSpeciesWithTheResult() {
    MainWindowSession session;
    RunSteps(session, {"select Hecht", "type EditLeng 80", "press Gewicht"});
    QComboBox& names = session.names();
    names.setFocus(Qt::TabFocusReason);
    // The three species follow one another in the list. At 80 cm the carp weighs 11366, and coming
    // back up to Huchen must give 5530 again, computed from the length and not from the weight
    // before.
    const std::pair<Qt::Key, QString> steps[] = {
        {Qt::Key_Down, u"Huchen 5530"_s},
        {Qt::Key_Down, u"Karpfen 11366"_s},
        {Qt::Key_Up, u"Huchen 5530"_s},
    };
    for (const auto& [key, shown] : steps) {
        QTest::keyClick(&names, key);
        QCOMPARE(names.currentText() + u' ' + session.field("EditGewi").text(), shown);
        QCOMPARE(QApplication::focusWidget(), &names);
    }
    QCOMPARE(session.EntryState(), u"80|rw|5530|rw|off|on"_s);
    QVERIFY(session.boxes.isEmpty());
}

// Coming back to the window shows the selected species again but computes nothing.
void MainWindowTest::activationComputesNothing() {
    MainWindowSession session;
    RunSteps(session, {"select Hecht", "type EditLeng 80", "press Gewicht"});
    {
        // With its signals blocked the selector moves on without announcing it, so whatever
        // changes afterwards comes from the activation alone.
        const QSignalBlocker quiet(session.names());
        session.names().setCurrentIndex(session.names().findText(u"Karpfen"_s));
    }
    TForm2 infoWindow;
    infoWindow.Show();
    QVERIFY(QTest::qWaitForWindowActive(&infoWindow));
    session.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.form()));
    // The factor is now the carp's, while the weight below is still the pike's 3891; for a carp it
    // would be 11366.
    QCOMPARE(session.field("EditKFactor").text(), u"2,22"_s);
    QCOMPARE(session.EntryState(), u"80|rw|3891|rw|off|on"_s);
    QVERIFY(session.boxes.isEmpty());
}

// A result beside an input that the user changed since stays, read-only,
// but is drawn in the disabled text colour and described as "veraltet" to a
// screen reader, until a calculation writes the field again or "&Reset"
// empties it.
void MainWindowTest::staleResult_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("press");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("firstResult");
    QTest::addColumn<QString>("retyped");
    QTest::addColumn<QString>("secondResult");
    QTest::addColumn<QString>("stale");  // as StaleFields gives it
    // 0,22 * 45³ / 100 = 200,5 shows as 200, as the unrounded value is 200,475. For 50 cm it is
    // 275.
    QTest::newRow("weight of an eel")
        << u"Aal"_s << QByteArray("EditLeng") << u"45"_s << QByteArray("Gewicht") << QByteArray("EditGewi")
        << u"200"_s << u"50"_s << u"275"_s << u"weight"_s;
    // The cube root of 1500 * 100 / 1,2 is 50; for 1200 it is about 46,4, shown as 46.
    QTest::newRow("length of a salmon")
        << u"Lachs"_s << QByteArray("EditGewi") << u"1500"_s << QByteArray("Laenge") << QByteArray("EditLeng")
        << u"50"_s << u"1200"_s << u"46"_s << u"length"_s;
}

void MainWindowTest::staleResult() {
    QFETCH(QString, species);
    QFETCH(QByteArray, input);
    QFETCH(QString, typed);
    QFETCH(QByteArray, press);
    QFETCH(QByteArray, result);
    QFETCH(QString, firstResult);
    QFETCH(QString, retyped);
    QFETCH(QString, secondResult);
    QFETCH(QString, stale);
    MainWindowSession session;
    QLineEdit& inputField = session.field(input);
    QLineEdit& resultField = session.field(result);
    // Read before anything is computed, so the test can check that a fresh result gets this
    // description back and not just an empty one.
    const QString designedDescription = resultField.accessibleDescription();
    const QColor textColour = resultField.palette().color(QPalette::Active, QPalette::Text);
    const QColor greyColour = resultField.palette().color(QPalette::Disabled, QPalette::Text);
    // A precondition of the test: with two similar colours DrawsTextIn could not tell a current
    // result from a stale one.
    QVERIFY(ColourDistance(textColour, greyColour) > 100);
    // A failing check inside these lambdas returns from the lambda only. The failure is recorded
    // all the same and the test goes on.
    const auto shownCurrent = [&](const QString& text) {
        QCOMPARE(resultField.text(), text);
        QCOMPARE(session.StaleFields(), QString());
        QCOMPARE(resultField.accessibleDescription(), designedDescription);
        // Without text there is no glyph whose colour could be measured.
        if (!text.isEmpty())
            QVERIFY(DrawsTextIn(resultField, textColour));
    };
    const auto shownStale = [&](const QString& text) {
        QCOMPARE(resultField.text(), text);
        QVERIFY(resultField.isReadOnly());
        QCOMPARE(session.StaleFields(), stale);
        // Asked through the accessibility interface, the way a screen reader gets it, and not only
        // through the widget's property.
        QCOMPARE(QAccessible::queryAccessibleInterface(&resultField)->text(QAccessible::Description),
                 u"veraltet"_s);
        QVERIFY(DrawsTextIn(resultField, greyColour));
    };

    session.Select(species);
    QTest::keyClicks(&inputField, typed);
    QTest::mouseClick(&session.button(press), Qt::LeftButton);
    shownCurrent(firstResult);
    // Two changes of the input, an empty field and then the new number. The old result has to stay
    // on show through both.
    RunSteps(session, {u"erase "_s + QString::fromLatin1(input),
                       u"type %1 %2"_s.arg(QString::fromLatin1(input), retyped)});
    shownStale(firstResult);
    RunSteps(session, {"select Zander"});  // no calculation, so still stale
    shownStale(firstResult);
    // The species is set back first, so the second result again uses the factor of the row. The
    // press makes the field current even though it was stale before.
    RunSteps(session, {u"select "_s + species, u"press "_s + QString::fromLatin1(press)});
    shownCurrent(secondResult);

    // One more digit is enough to make the new result stale, so that Reset is tested on a stale
    // field.
    QTest::keyClicks(&inputField, u"0"_s);
    shownStale(secondResult);
    QTest::mouseClick(&session.button("Reset"), Qt::LeftButton);
    shownCurrent(QString());
    QVERIFY(session.boxes.isEmpty());
}

void MainWindowTest::messageTexts_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("box");

    // The expected text starts with the kind that Recorder puts in front, and the test adds the
    // input at its end exactly as it was typed.
    const QString length =
        u"message: Ungültige Eingabe, soviel geht nicht. MAXIMAL 7 Stellen \n"
        "Solche Langen Fische Gibt es nicht!  :-)\nEingegebene Zahl : "_s;
    const QString weight =
        u"message: Ungültige Eingabe, soviel geht nicht. MAXIMAL 54 Stellen \n"
        "Solche schweren Fische Gibt es nicht!  :-)\nEingegebene Zahl : "_s;
    QTest::newRow("letters") << "Lachs"
                             << "EditLeng"
                             << "abc" << length + "abc";
    // A percent sign followed by a letter would be replaced if the input were ever used as a
    // format string.
    QTest::newRow("percent sign shown as typed") << "Lachs"
                                                 << "EditLeng"
                                                 << "50%s" << length + "50%s";
    // With the comma as separator the point does not belong to a number, so 1.5 is refused and not
    // read as 15 or 1,5.
    QTest::newRow("decimal point") << "Lachs"
                                   << "EditLeng"
                                   << "1.5" << length + "1.5";
    // 1,2 * 9160156³ / 100 is about 9,223375E18, just above 2^63 at about 9,223372E18.
    // longResultShowsItsBeginning uses 9123457, which stays below at about 9,11E18 and gives a
    // result.
    QTest::newRow("beyond the rounding") << "Lachs"
                                         << "EditLeng"
                                         << "9160156" << length + "9160156";
    QTest::newRow("negative weight") << "Lachs"
                                     << "EditGewi"
                                     << "-1" << weight + "-1";
    // The cube root of 9,5E54 * 100 / 1,2 is about 9,25E18, which is above 2^63 as well.
    QTest::newRow("weight beyond the rounding") << "Lachs"
                                                << "EditGewi"
                                                << "9,5E54" << weight + "9,5E54";
    QTest::newRow("weight overflows") << "Lachs"
                                      << "EditLeng"
                                      << "1E104" << u"error: GewichtClick failed.\nGleitkommaüberlauf."_s;
    // 3E306 * 100 is 3E308 and exceeds the largest double of about 1,8E308, so this is an overflow
    // and not an unusable input.
    QTest::newRow("length overflows") << "Lachs"
                                      << "EditGewi"
                                      << "3E306" << u"error: LaengeClick failed.\nGleitkommaüberlauf."_s;
}

void MainWindowTest::messageTexts() {
    QFETCH(QString, species);
    QFETCH(QString, field);
    QFETCH(QString, input);
    QFETCH(QString, box);
    MainWindowSession session;
    session.Select(species);
    QLineEdit& entry = session.field(field.toLatin1());
    QTest::keyClicks(&entry, input);
    // A length is used by Gewicht and a weight by Laenge, so the button follows from the field
    // that was typed into.
    QTest::mouseClick(&session.button(field == "EditLeng"_L1 ? "Gewicht" : "Laenge"), Qt::LeftButton);
    QCOMPARE(session.boxes, QStringList{box});
    if (box.startsWith("message"_L1)) {  // the offending input, ready to be typed over
        QCOMPARE(QApplication::focusWidget(), &entry);
        QCOMPARE(entry.selectedText(), input);
    }
}

// Activation shows the selected species again when the user comes back from
// another window of the program, but not after a box (a dialog) closed.
void MainWindowTest::activation() {
    MainWindowSession session;
    {
        // Selector and K-factor field are made to disagree on purpose: the list says Zander while
        // the field keeps the eel's factor. Whether an activation refreshed the window can then be
        // read from the field.
        const QSignalBlocker quiet(session.names());
        session.names().setCurrentIndex(session.names().findText(u"Zander"_s));
    }
    QCOMPARE(session.field("EditKFactor").text(), u"0,22"_s);

    // Stands for a message box: a QDialog takes the activation and gives it back when closed. The
    // factor must still be the eel's afterwards.
    QDialog box;
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.close();
    session.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.form()));
    QCOMPARE(session.field("EditKFactor").text(), u"0,22"_s);

    // The way back from a window of the program, in contrast, has to bring Zander's 0,96.
    TForm2& infoWindow = session.windows().Info();
    infoWindow.Show();
    QVERIFY(QTest::qWaitForWindowActive(&infoWindow));
    session.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&session.form()));
    QCOMPARE(session.field("EditKFactor").text(), u"0,96"_s);
    QVERIFY(session.boxes.isEmpty());
}

void MainWindowTest::menuShowsInfoWindow() {
    MainWindowSession session;
    const TForm2& infoWindow = session.windows().Info();
    auto* showInfo = session.form().findChild<QAction*>(u"InfoKFaktor"_s);
    QCOMPARE(showInfo->text(), u"Info &K-Faktor"_s);
    // Triggered twice, since choosing the item again must leave the window open and not hide it.
    showInfo->trigger();
    showInfo->trigger();
    QVERIFY(infoWindow.isVisible());
    QStringList menu;
    const QMenu& file = *session.form().findChild<QMenu*>(u"KFaktoren1"_s);
    for (QAction* item : file.actions())
        menu << item->text();
    QCOMPARE(menu, (QStringList{"Info &K-Faktor", "&Fang bewerten…", "Fangbu&ch…", "Fang&meldung…",
                                "&Hilfe/Hinweise", "&Info", "&Beenden"}));
    // The seven letters follow the & signs of the seven items, sorted. A letter used twice would
    // show up twice here.
    QCOMPARE(AcceleratorLetters(file), u"bcfhikm"_s);  // each once
}

// A start that shows only the main window builds neither the info nor the
// about window; the menu makes each once and shows the one the program's
// windows hand out.
void MainWindowTest::secondaryWindowsMadeWhenFirstShown_data() {
    QTest::addColumn<QString>("menuItem");
    QTest::addColumn<QString>("windowClass");
    QTest::newRow("Info K-Faktor") << u"InfoKFaktor"_s << u"TForm2"_s;
    QTest::newRow("Info") << u"Autor1"_s << u"TForm3"_s;
}

void MainWindowTest::secondaryWindowsMadeWhenFirstShown() {
    QFETCH(QString, menuItem);
    QFETCH(QString, windowClass);
    // Looks through all top-level widgets, hidden ones included, so a window that was built but
    // not shown is found too.
    const auto windowsOfClass = [&windowClass] {
        QList<QWidget*> found;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->inherits(windowClass.toLatin1().constData()))
                found << window;
        return found;
    };
    MainWindowSession session;
    QVERIFY(windowsOfClass().isEmpty());
    // The global pointers have to be null as long as their windows do not exist.
    QVERIFY(Form2 == nullptr && Form3 == nullptr);
    auto* item = session.form().findChild<QAction*>(menuItem);
    // The second choice must reuse the window of the first, which is why the list is expected to
    // hold exactly one.
    item->trigger();
    item->trigger();
    const QList<QWidget*> made = windowsOfClass();
    QCOMPARE(made.size(), 1);
    QVERIFY(made.front()->isVisible());
    // Asked for only after the windows were counted, so that this call cannot be what created the
    // window.
    QWidget* handedOut = windowClass == u"TForm2"_s ? static_cast<QWidget*>(&session.windows().Info())
                                                    : &session.windows().kAbout();
    QCOMPARE(handedOut, made.front());
    QCOMPARE(windowClass == u"TForm2"_s ? static_cast<QWidget*>(Form2) : Form3, made.front());
    QVERIFY(session.boxes.isEmpty());
}

void MainWindowTest::settingsFileWithExtraSpecies() {
    MainWindowSession session(
        QByteArray("[Andere]\nKarpfen=9\n[K-Faktor]\nSt\xc3\xb6r=1,05\nSaibling=1,1\nHecht=0,9\n"));
    QComboBox& names = session.names();
    // 21 built-in species and three from the section [K-Faktor]. The Karpfen=9 stands under
    // another section and adds no entry.
    QCOMPARE(names.count(), 24);
    QCOMPARE(names.itemText(0), u"Aal"_s);
    QCOMPARE(names.itemText(20), u"Zander"_s);
    // The added species follow the built-in ones in the order of the file, unsorted, and a name
    // that exists already is listed a second time.
    QCOMPARE((QStringList{names.itemText(21), names.itemText(22), names.itemText(23)}),
             (QStringList{u"Stör"_s, u"Saibling"_s, u"Hecht"_s}));

    session.Select(u"Stör"_s);
    QCOMPARE(session.field("EditKFactor").text(), u"1,05"_s);
    QCOMPARE(session.label("ImageMain").size(), QSize(200, 100));
    QVERIFY(IsAllWhite(ShownPicture(session)));  // no picture of its own

    names.setCurrentIndex(23);  // the second Hecht takes the built-in factor
    QCOMPARE(session.field("EditKFactor").text(), u"0,76"_s);
    session.Select(u"Zander"_s);
    QVERIFY(!IsAllWhite(ShownPicture(session)));
    QVERIFY(session.boxes.isEmpty());
}

void MainWindowTest::usersOwnSettingsFile() {
    {
        // The block ends this session before the next one starts, as both redirect the XDG folders
        // of the whole process.
        MainWindowSession session(QByteArray("[K-Faktor]\nSt\xc3\xb6r=1,05\n"),
                                  QByteArray("[K-Faktor]\nSaibling=1,1\nSt\xc3\xb6r=2\n"));
        QComboBox& names = session.names();
        // 21 + 1 + 2 = 24: the entries of the file beside the program come before the user's, and
        // a species named in both is listed twice.
        QCOMPARE(names.count(), 24);
        QCOMPARE(names.itemText(20), u"Zander"_s);
        QCOMPARE((QStringList{names.itemText(21), names.itemText(22), names.itemText(23)}),
                 (QStringList{u"Stör"_s, u"Saibling"_s, u"Stör"_s}));
        session.Select(u"Saibling"_s);
        QCOMPARE(session.field("EditKFactor").text(), u"1,1"_s);
        QVERIFY(session.boxes.isEmpty());
    }
    MainWindowSession onlyTheUsers(std::nullopt, QByteArray("[K-Faktor]\nSaibling=1,1\n"));
    QCOMPARE(onlyTheUsers.names().count(), 22);
    QCOMPARE(onlyTheUsers.names().itemText(21), u"Saibling"_s);
}

// The system-wide files of XDG_CONFIG_DIRS come between the file beside the
// program and the user's own, in the variable's order; the first entry of a
// name gives its factor, so the first folder wins.
void MainWindowTest::systemWideSettingsFiles() {
    {
        // Each name that occurs twice has a different factor each time, so the factor shown tells
        // which file it was taken from.
        MainWindowSession session(QByteArray("[K-Faktor]\nSt\xc3\xb6r=1,05\n"),
                                  QByteArray("[K-Faktor]\nZope=1,3\nRenke=2\n"),
                                  {QByteArray("[K-Faktor]\nSaibling=1,1\nSt\xc3\xb6r=2\n"),
                                   QByteArray("[K-Faktor]\nRenke=1,5\nSaibling=9\n")});
        QComboBox& names = session.names();
        QStringList added;
        // The entries from index 21 on come from the files.
        for (int i = 21; i < names.count(); ++i)
            added << names.itemText(i);
        QCOMPARE(added, (QStringList{u"Stör"_s, u"Saibling"_s, u"Stör"_s, u"Renke"_s, u"Saibling"_s,
                                     u"Zope"_s, u"Renke"_s}));
        // Duplicates show the factor of the first entry: Stör at 23 shows 1,05 and not 2, Saibling
        // at 25 shows 1,1 and not 9, Renke at 27 shows 1,5 and not the user's 2.
        const std::pair<int, QString> factors[] = {{22, u"1,1"_s}, {23, u"1,05"_s}, {24, u"1,5"_s},
                                                   {25, u"1,1"_s}, {26, u"1,3"_s},  {27, u"1,5"_s}};
        for (const auto& [index, factor] : factors) {
            names.setCurrentIndex(index);
            QCOMPARE(session.field("EditKFactor").text(), factor);
        }
        QVERIFY(session.boxes.isEmpty());
    }
    MainWindowSession onlySystemWide(std::nullopt, std::nullopt, {QByteArray("[K-Faktor]\nRenke=1,5\n")});
    QCOMPARE(onlySystemWide.names().count(), 22);
    QCOMPARE(onlySystemWide.names().itemText(21), u"Renke"_s);
}

// A factor that does not convert leaves no factor of another species behind:
// the field is empty already when the box shows, and a calculation then ends
// in the failure of the empty text instead of a weight for the wrong fish.
void MainWindowTest::failingLookupEmptiesKFactor() {
    MainWindowSession session(QByteArray("[K-Faktor]\nZope=1.05\n"));
    // A readable factor has to be on show first, or the test could not see that the failing lookup
    // removes it.
    session.Select(u"Hecht"_s);
    QCOMPARE(session.field("EditKFactor").text(), u"0,76"_s);
    session.Select(u"Zope"_s);
    QCOMPARE(session.boxes, QStringList{u"error: '1.05' ist kein gültiger Gleitkommawert."_s});
    // Recorder read the field while the box was coming up, so this proves that it was emptied
    // before the box and not after it.
    QCOMPARE(session.kFactorAtBox, QStringList{QString()});
    QCOMPARE(session.field("EditKFactor").text(), QString());
    QVERIFY(IsAllWhite(ShownPicture(session)));  // the picture update ran before the lookup

    QTest::keyClicks(&session.field("EditLeng"), u"100"_s);
    QTest::mouseClick(&session.button("Gewicht"), Qt::LeftButton);
    // The quotes in the text enclose what could not be converted, here the empty K-factor field.
    QCOMPARE(session.boxes.last(), u"error: '' ist kein gültiger Gleitkommawert."_s);
    QCOMPARE(session.EntryState(), u"100|rw||ro|on|off"_s);

    session.Select(u"Zander"_s);  // a species that converts brings its factor back
    QCOMPARE(session.field("EditKFactor").text(), u"0,96"_s);
}

void MainWindowTest::unreadableSettingsFile() {
    QTemporaryDir folder;
    // A folder where the file should be: nothing can be read from it.
    const auto session = MainWindowSession::WithSettingsPath(folder.path());
    QVERIFY(session->boxes.isEmpty());
    // A file that cannot be read counts as none: the built-in species remain and no box is shown.
    QCOMPARE(session->names().count(), 21);
    QCOMPARE(session->field("EditKFactor").text(), u"0,22"_s);
}

void MainWindowTest::acceleratorsAndTabOrder() {
    MainWindowSession session;
    // The key is sent to the form, as an accelerator has to work wherever the focus is.
    QTest::keyClick(&session.form(), Qt::Key_N, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &session.names());
    QTest::keyClick(&session.form(), Qt::Key_K, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &session.field("EditKFactor"));

    const auto tabOrder = [&] {
        // Starting from a fixed control makes both lists comparable, since the checks before leave
        // the focus in different places.
        session.button("Beenden").setFocus();
        QStringList order;
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        return order;
    };
    // Five controls are reached, and the last two of the seven steps show that the order starts
    // again. The two disabled buttons are passed over, and the K-factor field is missing although
    // Alt+K reaches it.
    QCOMPARE(tabOrder(), (QStringList{"ComboBoxNames", "EditGewi", "EditLeng", "Reset", "Beenden",
                                      "ComboBoxNames", "EditGewi"}));
    QTest::keyClicks(&session.field("EditLeng"), u"5"_s);
    // The typed length has enabled Gewicht, which joins the order behind the length field. The
    // locked weight field keeps its place.
    QCOMPARE(tabOrder(), (QStringList{"ComboBoxNames", "EditGewi", "EditLeng", "Gewicht", "Reset", "Beenden",
                                      "ComboBoxNames"}));
}

// Alt with a letter does what its accelerator says and nothing else, whatever
// has the focus and whichever buttons are enabled: the accelerator of a
// disabled button, or a letter that is none, neither picks a species by its
// first letter nor types into a field.
void MainWindowTest::acceleratorsNeverChangeTheSpecies_data() {
    QTest::addColumn<QStringList>("before");  // "type FIELD TEXT" or "press BUTTON"
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("state");       // as EntryState, or "closed"
    QTest::addColumn<QString>("focusAfter");  // not checked when empty

    // The rows start from four situations that differ in which fields are locked and which
    // calculation button is on.
    const QStringList start;
    const QStringList lengthTyped{"type EditLeng 50"};
    const QStringList weightTyped{"type EditGewi 1500"};
    const QStringList result{"type EditLeng 50", "press Gewicht"};
    const QString startState = u"|rw||rw|off|off"_s;
    const QString lengthState = u"50|rw||ro|on|off"_s;
    const QString weightState = u"|ro|1500|rw|off|on"_s;
    const QString resultState = u"50|rw|1500|rw|off|on"_s;

    QTest::newRow("Alt+G in the selector at start")
        << start << "ComboBoxNames" << int(Qt::Key_G) << startState << "ComboBoxNames";
    QTest::newRow("Alt+L in the selector at start")
        << start << "ComboBoxNames" << int(Qt::Key_L) << startState << "ComboBoxNames";
    QTest::newRow("Alt+G in the selector, Gewicht off")
        << weightTyped << "ComboBoxNames" << int(Qt::Key_G) << weightState << "ComboBoxNames";
    QTest::newRow("Alt+L in the selector, Laenge off")
        << lengthTyped << "ComboBoxNames" << int(Qt::Key_L) << lengthState << "ComboBoxNames";
    QTest::newRow("Alt+G in the weight field, Gewicht off")
        << weightTyped << "EditGewi" << int(Qt::Key_G) << weightState << "EditGewi";
    QTest::newRow("Alt+L in the length field, Laenge off")
        << lengthTyped << "EditLeng" << int(Qt::Key_L) << lengthState << "EditLeng";
    // Z is the first letter of Zander, so a selector that ignored the Alt key would jump to that
    // species.
    QTest::newRow("Alt+Z, no accelerator, in the selector")
        << start << "ComboBoxNames" << int(Qt::Key_Z) << startState << "ComboBoxNames";
    QTest::newRow("Alt+Z, no accelerator, in the length field")
        << lengthTyped << "EditLeng" << int(Qt::Key_Z) << lengthState << "EditLeng";
    // The enabled button is clicked: 1,2 * 50³ / 100 = 1500. The last column is empty because the
    // focus afterwards is not part of this rule.
    QTest::newRow("Alt+G in the selector, Gewicht on")
        << lengthTyped << "ComboBoxNames" << int(Qt::Key_G) << resultState << "";
    QTest::newRow("Alt+L in the selector, Laenge on")
        << weightTyped << "ComboBoxNames" << int(Qt::Key_L) << u"50|rw|1500|rw|on|off"_s << "";

    const std::pair<const char*, std::pair<QStringList, QString>> states[] = {
        {"at start", {start, startState}},
        {"after a length was typed", {lengthTyped, lengthState}},
        {"after a weight was typed", {weightTyped, weightState}},
        {"after a result", {result, resultState}},
    };
    // Four letters in four situations make 16 rows. Alt+R ends in the start state from each of
    // them, while Alt+N and Alt+K move the focus and keep the entry state as it was.
    for (const auto& [name, stateBefore] : states) {
        const auto& [steps, entryState] = stateBefore;
        QTest::addRow("Alt+R in the selector %s", name)
            << steps << "ComboBoxNames" << int(Qt::Key_R) << startState << "";
        QTest::addRow("Alt+N in the selector %s", name)
            << steps << "ComboBoxNames" << int(Qt::Key_N) << entryState << "ComboBoxNames";
        QTest::addRow("Alt+K in the selector %s", name)
            << steps << "ComboBoxNames" << int(Qt::Key_K) << entryState << "EditKFactor";
        QTest::addRow("Alt+B in the selector %s", name)
            << steps << "ComboBoxNames" << int(Qt::Key_B) << "closed"
            << "";
    }
}

void MainWindowTest::acceleratorsNeverChangeTheSpecies() {
    QFETCH(QStringList, before);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(QString, state);
    QFETCH(QString, focusAfter);
    MainWindowSession session;
    session.Select(u"Lachs"_s);  // K-factor 1,2
    // The steps have the form that RunSteps takes, but only typing and pressing occur here.
    for (const QString& step : before) {
        const QStringList words = step.split(u' ');
        if (words[0] == "press"_L1)
            QTest::mouseClick(&session.button(words[1].toLatin1()), Qt::LeftButton);
        else
            QTest::keyClicks(&session.field(words[1].toLatin1()), words[2]);
    }
    QWidget* focused = session.form().findChild<QWidget*>(focus);
    focused->setFocus();
    // The key has to reach the control named in the row, so a control that refused the focus must
    // fail here already.
    QVERIFY(focused->hasFocus());

    QTest::keyClick(focused, Qt::Key(key), Qt::AltModifier);

    // Checked at once and again at the end, because a clicked button takes effect later than the
    // key.
    QCOMPARE(session.names().currentText(), u"Lachs"_s);
    QCOMPARE(session.field("EditKFactor").text(), u"1,2"_s);
    if (state == "closed"_L1) {
        // Closing may take a moment too, so the condition is polled and not checked once.
        QTRY_VERIFY(!session.form().isVisible());
    } else {
        QTRY_COMPARE(session.EntryState(), state);  // a button's accelerator clicks it a moment later
        if (!focusAfter.isEmpty())
            QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    }
    QCOMPARE(session.names().currentText(), u"Lachs"_s);
    QVERIFY(session.boxes.isEmpty());
}

// Each control that takes the focus looks different with it, so a keyboard
// user sees where the next key goes; the fields' flat border is no exception.
void MainWindowTest::focusIsVisible_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("reason");
    const char* const controls[] = {"Beenden", "ComboBoxNames", "EditGewi", "EditLeng",
                                    "Gewicht", "Reset",         "Laenge",   "EditKFactor"};
    const std::pair<QString, Qt::FocusReason> reasons[] = {
        {u"Tab"_s, Qt::TabFocusReason},
        {u"accelerator"_s, Qt::ShortcutFocusReason},
        {u"mouse"_s, Qt::MouseFocusReason},
        {u"program"_s, Qt::OtherFocusReason},
    };
    // Eight controls and four reasons give 32 rows. Qt's styles may draw the focus differently for
    // a mouse click than for the Tab key, hence the reasons.
    for (const char* control : controls)
        for (const auto& [name, reason] : reasons)
            QTest::newRow(qPrintable(u"%1 by %2"_s.arg(QString::fromLatin1(control), name)))
                << QString::fromLatin1(control) << int(reason);
}

void MainWindowTest::focusIsVisible() {
    QFETCH(QString, control);
    QFETCH(int, reason);
    MainWindowSession session;
    // The calculation buttons take the focus only while enabled.
    session.button("Gewicht").setEnabled(true);
    // Switched on directly, because typing would enable just one of the two and lock a field as
    // well.
    session.button("Laenge").setEnabled(true);
    QWidget& widget = *session.form().findChild<QWidget*>(control);
    // The focus has to be on another control for the first picture. That is Reset, except when
    // Reset itself is being tested.
    QWidget& elsewhere = control == "Reset"_L1 ? session.button("Beenden") : session.button("Reset");
    // The same reason is used for both moves, so the two pictures differ by the focus alone.
    elsewhere.setFocus(Qt::FocusReason(reason));
    const QImage without = widget.grab().toImage();
    widget.setFocus(Qt::FocusReason(reason));
    QVERIFY(widget.hasFocus());
    const QImage with = widget.grab().toImage();
    // The edge only: a field's text cursor is no frame.
    QVERIFY(Edge(with) != Edge(without));
}

// A result wider than its field shows its first digits, as any text that the
// program writes; the user can still move through it with the cursor keys.
void MainWindowTest::longResultShowsItsBeginning() {
    // The K-factor of this species has more digits than its field can show, for the second half of
    // the test.
    MainWindowSession session(QByteArray("[K-Faktor]\nLang=1,23456789012345\n"));
    session.Select(u"Lachs"_s);
    QLineEdit& weight = session.field("EditGewi");
    // 1,2 * 9123457³ / 100 is about 9,11E18, a weight of 19 digits that is still accepted.
    QTest::keyClicks(&session.field("EditLeng"), u"9123457"_s);
    QTest::mouseClick(&session.button("Gewicht"), Qt::LeftButton);
    QVERIFY(session.boxes.isEmpty());
    const auto showsBeginning = [](QLineEdit& field) {
        // If the text fitted into the field, the checks of the cursor below would prove nothing.
        QVERIFY2(field.fontMetrics().horizontalAdvance(field.text()) > field.contentsRect().width(),
                 qPrintable(field.text()));
        QCOMPARE(field.cursorPosition(), 0);
        // A cursor position of 0 does not tell what is visible, so the place where the cursor is
        // drawn is checked as well: it has to be at the left.
        QVERIFY(CursorPlace(field) < field.width() / 4);
    };
    showsBeginning(weight);
    weight.setFocus();
    // The End key shows that the hidden digits can be reached: the cursor moves behind the last
    // one and the text scrolls with it.
    QTest::keyClick(&weight, Qt::Key_End);
    QCOMPARE(weight.cursorPosition(), weight.text().size());
    QVERIFY(CursorPlace(weight) > weight.width() / 2);

    session.Select(u"Lang"_s);
    showsBeginning(session.field("EditKFactor"));
}

// The open list shows every name whole; the closed selector keeps its width.
void MainWindowTest::listIsAsWideAsTheLongestName() {
    MainWindowSession session(QByteArray("[K-Faktor]\nMeerforelle=1,1\n"));
    QComboBox& names = session.names();
    names.showPopup();
    QAbstractItemView& list = *names.view();
    QTRY_VERIFY(list.isVisible());
    // Both the view's own estimate and the plain width of the added name have to fit, so that
    // neither padding nor text is cut.
    QVERIFY(list.viewport()->width() >= list.sizeHintForColumn(0));
    QVERIFY(list.viewport()->width() >= list.fontMetrics().horizontalAdvance(u"Meerforelle"_s));
    names.hidePopup();
    // The selector itself must not grow with its list, since its place in the window is fixed.
    QCOMPARE(names.size(), QSize(73, 21));
}

void MainWindowTest::keypadDecimalKey() {
    MainWindowSession session;
    QLineEdit& length = session.field("EditLeng");
    QTest::keyClick(&length, Qt::Key_1);
    // The key is a point with the keypad modifier, and the field has to take it as the program's
    // separator.
    QTest::keyClick(&length, Qt::Key_Period, Qt::KeypadModifier);
    QTest::keyClick(&length, Qt::Key_5);
    QCOMPARE(length.text(), u"1,5"_s);
    QTest::keyClick(&length, Qt::Key_Period);  // the main keyboard's point stays a point
    QCOMPARE(length.text(), u"1,5."_s);
    // The length typed above has locked the weight field, and the translated key must respect that
    // lock.
    QTest::keyClick(&session.field("EditGewi"), Qt::Key_Comma, Qt::KeypadModifier);
    QCOMPARE(session.field("EditGewi").text(), QString());  // read-only now: nothing typed
}

void MainWindowTest::localeChangeRereadsSeparator() {
    const CommaAfterwards comma;
    MainWindowSession session;
    // Kept so that the test can put it back. The last comparison expects a comma, so the run's own
    // locale has to use one.
    const QByteArray locale = qgetenv("LC_ALL");
    // LC_ALL takes precedence over the other locale variables, and in the C locale the separator
    // is a point.
    qputenv("LC_ALL", "C");
    QEvent change(QEvent::LocaleChange);
    // Sent directly, so the handler has finished before the next line. sendEvent does not take
    // over the event, which is why the same object can serve twice.
    QCoreApplication::sendEvent(&session.form(), &change);
    QCOMPARE(squamora::DecimalSeparator(), '.');
    qputenv("LC_ALL", locale);
    QCoreApplication::sendEvent(&session.form(), &change);
    QCOMPARE(squamora::DecimalSeparator(), ',');
}

// Run once more with QT_SCALE_FACTOR=2: the picture keeps its 200 x 100 place
// and is drawn with the screen's pixels, not scaled up.
void MainWindowTest::pictureAtScreenPixelRatio() {
    MainWindowSession session(QByteArray("[K-Faktor]\nSt\xc3\xb6r=1,05\n"));
    const qreal ratio = session.form().devicePixelRatioF();
    const QPixmap shown = session.label("ImageMain").pixmap();
    // With a ratio of 2 the pixmap has 400 x 200 pixels and is still 200 x 100 in the layout. A
    // pixmap with ratio 1 would be scaled up and look blurred.
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), QSize(200, 100) * ratio);
    QCOMPARE(session.label("ImageMain").size(), QSize(200, 100));
    session.Select(u"Stör"_s);  // white, at the same pixels
    QCOMPARE(session.label("ImageMain").pixmap().size(), QSize(200, 100) * ratio);
    QVERIFY(IsAllWhite(ShownPicture(session)));
}

// The picture of the first species is in place when the window is first
// shown, so the first paint shows it and the first activation paints it no
// second time; a later activation puts it in place and paints it again.
void MainWindowTest::firstPaintShowsThePicture() {
    QTemporaryDir folder;
    // The form is created directly because a MainWindowSession returns only after the window has
    // been shown and activated, too late to watch the first paint. The settings file does not
    // exist.
    TForm1 form(folder.filePath(u"squamora.ini"_s).toStdString());
    QLabel& picture = *form.findChild<QLabel*>(u"ImageMain"_s);
    // Nothing is there before show(), so the picture found after it was put in place by the
    // showing itself.
    QVERIFY(picture.pixmap().isNull());
    PaintCounter paints(picture);

    form.show();
    QVERIFY(!IsAllWhite(picture.pixmap().toImage().convertToFormat(QImage::Format_RGB32)));  // the eel
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // Handles the paints still waiting, so that they count as part of the start.
    QCoreApplication::processEvents();
    const int paintedAtStart = paints.count;
    QVERIFY(paintedAtStart >= 1);
    QCOMPARE(QApplication::focusWidget(), form.findChild<QPushButton*>(u"Beenden"_s));  // activated
    // Leaves time for a late repaint. One caused by the activation would raise the count and fail
    // the comparison.
    QTest::qWait(50);
    QCOMPARE(paints.count, paintedAtStart);

    // A second window takes the activation away, so that the form can get it back.
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    // Reset only after the other window is active; paints caused by losing the activation are not
    // to be counted.
    paints.count = 0;
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(paints.count >= 1);
}

// QTEST_MAIN creates the application object that widgets need and then runs the slots. The class
// with Q_OBJECT is defined in this source, so the code that moc generates for it has to be
// included after it.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
