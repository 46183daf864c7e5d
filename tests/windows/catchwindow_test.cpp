// SPDX-License-Identifier: MIT
// The window "Fang bewerten" with the real main window: opened from the menu
// with the main window's species, Enter assesses, a bad input is answered
// in the message box with the focus back on its field, the close box hides.

#include "catchwindow.h"
#include "accessible_expectations.h"
#include "event_loop.h"
#include "mainwindow_session.h"
#include "numtext.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

CatchWindow* OpenFromMenu(MainWindowSession& session) {
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    return session.form().findChild<CatchWindow*>();
}

int CatchWindows(MainWindowSession& session) {
    return session.form().findChildren<CatchWindow*>().size();
}

template <typename Control>
Control& Find(CatchWindow& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no such control in the window");
    return *control;
}

QStringList Results(CatchWindow& window) {
    return {Find<QLabel>(window, "ResultKFactor").text(), Find<QLabel>(window, "ResultExpected").text(),
            Find<QLabel>(window, "ResultComparison").text()};
}

void Select(CatchWindow& window, const QString& species) {
    auto& names = Find<QComboBox>(window, "ComboBoxNames");
    names.setCurrentIndex(names.findText(species));
}

// QTest::qWaitForWindowActive takes a window for active while its parent
// is: a secondary window shares the activation of the main window.
bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

const QStringList kNoResult{QString(), QString(), QString()};

}  // namespace

class CatchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { squamora::SetDecimalSeparator(','); }

    void menuOpensOneWindowPresetToTheMainSpecies();
    void windowIsSecondaryToTheMainWindow();
    void screenReadersSeeTheWindowFieldsAndResult();
    void fieldsLookLikeTheMainWindowsAndShowTheFocus();
    void enterInEitherFieldAssesses_data();
    void enterInEitherFieldAssesses();
    void badInputIsAnsweredAndNothingIsLost_data();
    void badInputIsAnsweredAndNothingIsLost();
    void settingsSpecies();
    void changingSpeciesOrTextClearsTheResult();
    void closeBoxHidesAndTheWindowComesBack();
    void closingTheMainWindowEndsTheProgramWithItShown();
    void endsWithTheProgramWhileTheFocusChanges();
};

void CatchWindowTest::menuOpensOneWindowPresetToTheMainSpecies() {
    MainWindowSession session;
    QCOMPARE(CatchWindows(session), 0);  // nothing made before it is asked for
    session.Select(u"Lachs"_s);
    CatchWindow* window = OpenFromMenu(session);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Fang bewerten"_s);
    auto& names = Find<QComboBox>(*window, "ComboBoxNames");
    QCOMPARE(names.count(), session.names().count());
    QCOMPARE(names.currentText(), u"Lachs"_s);

    // Chosen again while shown: the same window, set to the main window's species.
    Select(*window, u"Aal"_s);
    session.Select(u"Hecht"_s);
    QCOMPARE(OpenFromMenu(session), window);
    QCOMPARE(CatchWindows(session), 1);
    QCOMPARE(names.currentText(), u"Hecht"_s);

    // Shown anew after closing: again the main window's species.
    QVERIFY(window->close());
    session.Select(u"Zander"_s);
    QCOMPARE(OpenFromMenu(session), window);
    QVERIFY(window->isVisible());
    QCOMPARE(names.currentText(), u"Zander"_s);
    QVERIFY(session.boxes.isEmpty());
}

void CatchWindowTest::windowIsSecondaryToTheMainWindow() {
    MainWindowSession session;
    CatchWindow* window = OpenFromMenu(session);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!window->isModal());
    // Transient for the main window: no task-bar button of its own.
    QVERIFY(window->windowHandle());
    QCOMPARE(window->windowHandle()->transientParent(), session.form().windowHandle());
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    // The main window stays usable while it is shown.
    QTest::keyClicks(&session.field("EditLeng"), u"50"_s);
    QTest::mouseClick(&session.button("Gewicht"), Qt::LeftButton);
    QCOMPARE(session.field("EditGewi").text(), u"275"_s);
}

void CatchWindowTest::screenReadersSeeTheWindowFieldsAndResult() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    CatchWindow* window = OpenFromMenu(session);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditLeng"), u"50"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditGewi"), u"1600"_s);
    QTest::keyClick(&Find<QLineEdit>(*window, "EditGewi"), Qt::Key_Return);

    CompareAccessible({
        {window, QAccessible::Window, u"Fang bewerten"_s},
        {&Find<QLineEdit>(*window, "EditLeng"), QAccessible::EditableText, u"Länge/cm"_s},
        {&Find<QLineEdit>(*window, "EditGewi"), QAccessible::EditableText, u"Gewicht/g"_s},
        {&Find<QPushButton>(*window, "Bewerten"), QAccessible::Button, u"Bewerten"_s},
        // The result lines are read as they stand.
        {&Find<QLabel>(*window, "ResultKFactor"), QAccessible::StaticText,
         u"K-Faktor des Fangs: 1,28 (Art: 1,2)"_s},
        {&Find<QLabel>(*window, "ResultExpected"), QAccessible::StaticText, u"Erwartet bei 50 cm: 1500 g"_s},
        {&Find<QLabel>(*window, "ResultComparison"), QAccessible::StaticText,
         u"7 % schwerer als erwartet – normal"_s},
    });
    if (QTest::currentTestFailed())
        return;
    // The selector is read by its species and labelled by its caption.
    auto& names = Find<QComboBox>(*window, "ComboBoxNames");
    QCOMPARE(names.accessibleName(), u"Fischart"_s);
    QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(&names);
    QCOMPARE(selector->text(QAccessible::Value), u"Lachs"_s);
    const auto labels = selector->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object(), window->findChild<QLabel*>(u"LabelName"_s));
    // Every caption has a description too, and its accelerator's target.
    for (const char* caption : {"LabelName", "LabelLeng", "LabelGewi"}) {
        QVERIFY(!Find<QLabel>(*window, caption).accessibleDescription().isEmpty());
        QVERIFY(Find<QLabel>(*window, caption).buddy());
    }
}

void CatchWindowTest::fieldsLookLikeTheMainWindowsAndShowTheFocus() {
    MainWindowSession session;
    CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& length = Find<QLineEdit>(*window, "EditLeng");
    auto& weight = Find<QLineEdit>(*window, "EditGewi");
    auto& names = Find<QComboBox>(*window, "ComboBoxNames");
    auto& assess = Find<QPushButton>(*window, "Bewerten");

    // The main window's pale fields and their flat one-pixel border.
    const QRgb pale = session.field("EditGewi").grab().toImage().pixel(36, 9);
    QCOMPARE(QColor(pale), QApplication::palette().color(QPalette::ToolTipBase));
    weight.setFocus();
    const QImage field = length.grab().toImage();
    QCOMPARE(field.pixel(field.width() / 2, field.height() / 2), pale);
    QCOMPARE(field.pixel(0, field.height() / 2), length.palette().color(QPalette::Dark).rgb());
    QCOMPARE(field.pixel(1, field.height() / 2), pale);

    // Tab runs species, length, weight, "&Bewerten", and every control draws
    // its keyboard focus; "&Bewerten" is marked as the default button while
    // Enter in a field presses it.
    const QList<QWidget*> tabOrder{&names, &length, &weight, &assess};
    QHash<QWidget*, QImage> unfocused;
    names.setFocus();
    unfocused[&assess] = assess.grab().toImage();
    assess.setFocus();
    for (QWidget* control : tabOrder.first(3))
        unfocused[control] = control->grab().toImage();
    for (QWidget* control : tabOrder) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        QVERIFY2(control->grab().toImage() != unfocused[control], qPrintable(control->objectName()));
        QCOMPARE(assess.isDefault(), control == &length || control == &weight);
    }
}

void CatchWindowTest::enterInEitherFieldAssesses_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("enterIn");
    QTest::addColumn<QStringList>("results");

    QTest::newRow("Lachs, Enter in the weight")
        << "Lachs"
        << "50"
        << "1600"
        << "EditGewi"
        << QStringList{"K-Faktor des Fangs: 1,28 (Art: 1,2)", "Erwartet bei 50 cm: 1500 g",
                       "7 % schwerer als erwartet – normal"};
    QTest::newRow("Lachs, Enter in the length")
        << "Lachs"
        << "50"
        << "1320"
        << "EditLeng"
        << QStringList{"K-Faktor des Fangs: 1,06 (Art: 1,2)", "Erwartet bei 50 cm: 1500 g",
                       "12 % leichter als erwartet – schlank"};
    QTest::newRow("Äsche, the main window's 749 g")
        << "Äsche"
        << "40"
        << "749"
        << "EditGewi"
        << QStringList{"K-Faktor des Fangs: 1,17 (Art: 1,17)", "Erwartet bei 40 cm: 749 g",
                       "wie erwartet – normal"};
}

void CatchWindowTest::enterInEitherFieldAssesses() {
    QFETCH(QString, species);
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(QString, enterIn);
    QFETCH(QStringList, results);

    MainWindowSession session;
    session.Select(species);
    CatchWindow* window = OpenFromMenu(session);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditLeng"), length);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditGewi"), weight);
    QTest::keyClick(&Find<QLineEdit>(*window, enterIn.toLatin1().constData()), Qt::Key_Return);

    QCOMPARE(Results(*window), results);
    QVERIFY(session.boxes.isEmpty());
    // The same digits as the main window's weight calculation.
    QTest::keyClicks(&session.field("EditLeng"), length);
    QTest::mouseClick(&session.button("Gewicht"), Qt::LeftButton);
    QVERIFY(results.at(1).endsWith(u": "_s + session.field("EditGewi").text() + u" g"_s));
}

void CatchWindowTest::badInputIsAnsweredAndNothingIsLost_data() {
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("field");

    QTest::newRow("no length") << ""
                               << "1600"
                               << "message: Bitte die Länge in cm eingeben."
                               << "EditLeng";
    QTest::newRow("point") << "12.5"
                           << "1600"
                           << "message: Die Länge '12.5' ist keine gültige Zahl."
                           << "EditLeng";
    QTest::newRow("zero length") << "0"
                                 << "1600"
                                 << "message: Die Länge muss größer als 0 sein."
                                 << "EditLeng";
    QTest::newRow("no weight") << "50"
                               << ""
                               << "message: Bitte das Gewicht in g eingeben."
                               << "EditGewi";
    QTest::newRow("letters") << "50"
                             << "viel"
                             << "message: Das Gewicht 'viel' ist keine gültige Zahl."
                             << "EditGewi";
    QTest::newRow("negative weight") << "50"
                                     << "-3"
                                     << "message: Das Gewicht muss größer als 0 sein."
                                     << "EditGewi";
    QTest::newRow("tiny length") << "1E-2000"
                                 << "1600"
                                 << "message: Die Länge '1E-2000' liegt außerhalb des Rechenbereichs."
                                 << "EditLeng";
    QTest::newRow("huge weight") << "50"
                                 << "1E4000"
                                 << "message: Das Gewicht '1E4000' liegt außerhalb des Rechenbereichs."
                                 << "EditGewi";
}

void CatchWindowTest::badInputIsAnsweredAndNothingIsLost() {
    QFETCH(QString, length);
    QFETCH(QString, weight);
    QFETCH(QString, box);
    QFETCH(QString, field);

    MainWindowSession session;
    session.Select(u"Lachs"_s);
    CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& lengthField = Find<QLineEdit>(*window, "EditLeng");
    auto& weightField = Find<QLineEdit>(*window, "EditGewi");
    QTest::keyClicks(&lengthField, length);
    QTest::keyClicks(&weightField, weight);
    weightField.setFocus();
    QTest::keyClick(&weightField, Qt::Key_Return);

    QCOMPARE(session.boxes, QStringList{box});
    QCOMPARE(Results(*window), kNoResult);
    QCOMPARE(lengthField.text(), length);
    QCOMPARE(weightField.text(), weight);
    auto& faulty = Find<QLineEdit>(*window, field.toLatin1().constData());
    QCOMPARE(QApplication::focusWidget(), &faulty);
    QCOMPARE(faulty.selectedText(), faulty.text());
}

void CatchWindowTest::settingsSpecies() {
    MainWindowSession session(QByteArray("[K-Faktor]\nSt\xc3\xb6r=1.05\nMar\xc3\xa4ne=0\n"));
    CatchWindow* window = OpenFromMenu(session);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditLeng"), u"50"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditGewi"), u"1600"_s);
    auto& assess = Find<QPushButton>(*window, "Bewerten");

    // A factor that does not convert: the main window's conversion failure.
    Select(*window, u"Stör"_s);
    QTest::mouseClick(&assess, Qt::LeftButton);
    QCOMPARE(session.boxes, QStringList{u"error: '1.05' ist kein gültiger Gleitkommawert."_s});
    QCOMPARE(Results(*window), kNoResult);

    // A factor of 0: the catch's factor and a note instead of the comparison.
    Select(*window, u"Maräne"_s);
    QTest::mouseClick(&assess, Qt::LeftButton);
    QCOMPARE(Results(*window), (QStringList{u"K-Faktor des Fangs: 1,28 (Art: 0)"_s, QString(),
                                            u"Für diese Art ist kein K-Faktor hinterlegt."_s}));
    QCOMPARE(session.boxes.size(), 1);
}

void CatchWindowTest::changingSpeciesOrTextClearsTheResult() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    CatchWindow* window = OpenFromMenu(session);
    auto& length = Find<QLineEdit>(*window, "EditLeng");
    QTest::keyClicks(&length, u"50"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditGewi"), u"1600"_s);
    auto& assess = Find<QPushButton>(*window, "Bewerten");

    QTest::mouseClick(&assess, Qt::LeftButton);
    QVERIFY(Results(*window) != kNoResult);
    QTest::keyClick(&length, Qt::Key_Backspace);
    QCOMPARE(Results(*window), kNoResult);

    QTest::keyClicks(&length, u"0"_s);
    QTest::mouseClick(&assess, Qt::LeftButton);
    QVERIFY(Results(*window) != kNoResult);
    Select(*window, u"Hecht"_s);
    QCOMPARE(Results(*window), kNoResult);
    QCOMPARE(length.text(), u"50"_s);
}

void CatchWindowTest::closeBoxHidesAndTheWindowComesBack() {
    MainWindowSession session;
    QPointer<CatchWindow> window = OpenFromMenu(session);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditLeng"), u"50"_s);
    window->move(40, 300);
    QVERIFY(window->close());
    QVERIFY(window);
    QVERIFY(window->isHidden());
    QVERIFY(session.form().isVisible());

    QCOMPARE(OpenFromMenu(session), window.data());
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), QPoint(40, 300));
    QCOMPARE(Find<QLineEdit>(*window, "EditLeng").text(), u"50"_s);
}

void CatchWindowTest::closingTheMainWindowEndsTheProgramWithItShown() {
    MainWindowSession session;
    OpenFromMenu(session);

    const LoopEnd end = RunEventLoopUntilQuit(&session.form(), [&session] { session.form().close(); });

    QVERIFY(!end.hung);
    QCOMPARE(end.exitCode, 0);
}

// While the program ends, its controls are destroyed, and a focus change
// that this brings (the field with the focus gives it up) is announced to a
// window that is half gone by then; the sanitizer build sees any use of it.
void CatchWindowTest::endsWithTheProgramWhileTheFocusChanges() {
    auto session = std::make_unique<MainWindowSession>();
    const QPointer<CatchWindow> window = OpenFromMenu(*session);
    auto& length = Find<QLineEdit>(*window, "EditLeng");
    connect(&length, &QObject::destroyed, qApp, [&length] { emit qApp->focusChanged(&length, nullptr); });

    session.reset();

    QVERIFY(!window);
}

QTEST_MAIN(CatchWindowTest)
#include "catchwindow_test.moc"
