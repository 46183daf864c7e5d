// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The window "Fang bewerten" with the real main window: opened from the menu
// with the main window's species, Enter assesses, a bad input is answered
// in the message box with the focus back on its field, the close box hides.
// An assessed catch goes into the catch log, which lies in the session's
// own data folder. The plot below the result shows the catch among the
// angler's earlier catches of its species, and grows with the window.

#include "catchwindow.h"
#include "accelerator_letters.h"
#include "accessible_expectations.h"
#include "calculation.h"
#include "catchplot.h"
#include "decimalseparator.h"
#include "event_loop.h"
#include "logbook.h"
#include "mainwindow_session.h"
#include "messages.h"
#include "numtext.h"
#include "popup_keys.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <QAbstractItemView>
#include <QCompleter>

#include <chrono>
#include <cmath>
#include <deque>
#include <initializer_list>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

squamora::CatchWindow* OpenFromMenu(MainWindowSession& session) {
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    return session.form().findChild<squamora::CatchWindow*>();
}

int CatchWindows(MainWindowSession& session) {
    return session.form().findChildren<squamora::CatchWindow*>().size();
}

template <typename Control>
Control& Find(squamora::CatchWindow& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no such control in the window");
    return *control;
}

QStringList Results(squamora::CatchWindow& window) {
    return {Find<QLabel>(window, "ResultKFactor").text(), Find<QLabel>(window, "ResultExpected").text(),
            Find<QLabel>(window, "ResultComparison").text()};
}

void Select(squamora::CatchWindow& window, const QString& species) {
    auto& names = Find<QComboBox>(window, "ComboBoxNames");
    names.setCurrentIndex(names.findText(species));
}

// QTest::qWaitForWindowActive takes a window for active while its parent
// is: a secondary window shares the activation of the main window.
bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

const QStringList kNoResult{QString(), QString(), QString()};

// Assesses the species' catch as the user would: types length and weight
// and presses Enter.
void Assess(squamora::CatchWindow& window, const QString& length, const QString& weight) {
    auto& lengthField = Find<QLineEdit>(window, "EditLeng");
    auto& weightField = Find<QLineEdit>(window, "EditGewi");
    lengthField.clear();
    weightField.clear();
    QTest::keyClicks(&lengthField, length);
    QTest::keyClicks(&weightField, weight);
    QTest::keyClick(&weightField, Qt::Key_Return);
}

// The catches of the log, read as another program would read them.
std::vector<squamora::Catch> LoggedCatches(const MainWindowSession& session) {
    squamora::Logbook log(QFile::encodeName(session.LogFileName()).toStdString());
    squamora::Outcome<std::vector<squamora::Catch>> catches = log.List();
    if (!catches)
        qFatal("the log cannot be read: %s", catches.Problem().message.c_str());
    return catches.Value();
}

// Saves catches of a species as another program would: weights exactly on
// W = factor × L³ / 100, written with the decimal comma.
void LogCatches(const MainWindowSession& session, const char* species, double factor,
                std::initializer_list<double> lengths) {
    squamora::Logbook log(QFile::encodeName(session.LogFileName()).toStdString());
    for (const double length : lengths) {
        const QString weight = QString::number(factor * length * length * length / 100, 'f', 3);
        squamora::CatchEntry entry{std::chrono::year(2026) / 5 / 3,
                                   species,
                                   QString::number(length).toStdString(),
                                   QString(weight).replace(u'.', u',').toStdString(),
                                   "",
                                   "",
                                   ','};
        if (const auto saved = log.Add(entry); !saved)
            qFatal("cannot fill the log: %s", saved.Problem().message.c_str());
    }
}

// Whether a pixel near the point has about the colour.
bool ColourNear(const QImage& image, QPointF point, QColor colour, int reach) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at(static_cast<int>(std::floor(point.x())) + dx,
                            static_cast<int>(std::floor(point.y())) + dy);
            const QColor there = image.rect().contains(at) ? image.pixelColor(at) : QColor();
            if (there.isValid() && std::abs(there.red() - colour.red()) +
                                           std::abs(there.green() - colour.green()) +
                                           std::abs(there.blue() - colour.blue()) <
                                       90)
                return true;
        }
    }
    return false;
}

QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteFile(const QString& fileName, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(fileName).path());
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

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
    void savingPutsTheAssessedCatchIntoTheLog();
    void emptyWeightIsEstimatedFromTheLength_data();
    void emptyWeightIsEstimatedFromTheLength();
    void massCatchIsAssessedAsItsAverageFish();
    void verbleibStaysAndAnzahlStartsAgain();
    void saveButtonFollowsTheResult();
    void savedLineGoesWithAChangeOfAField_data();
    void savedLineGoesWithAChangeOfAField();
    void anUnusualCatchIsSavedOnlyWhenConfirmed();
    void aDateAfterTodayIsRefused();
    void plotShowsTheCatchAmongTheOwnCatches();
    void plotFollowsSpeciesFieldsAndSaving();
    void plotDotsTellTheirCatch();
    void plotGrowsWithTheWindow();
    void aRefusedSaveKeepsEverything();
    void watersOfEarlierCatchesAreOffered();
    void disabledSaveButtonsLetterChangesNothing_data();
    void disabledSaveButtonsLetterChangesNothing();
    void closeBoxHidesAndTheWindowComesBack();
    void escapeClosesOnlyWhatIsOpen_data();
    void escapeClosesOnlyWhatIsOpen();
    void closingTheMainWindowEndsTheProgramWithItShown();
    void endsWithTheProgramWhileTheFocusChanges();
};

void CatchWindowTest::menuOpensOneWindowPresetToTheMainSpecies() {
    MainWindowSession session;
    QCOMPARE(CatchWindows(session), 0);  // nothing made before it is asked for
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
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
    squamora::CatchWindow* window = OpenFromMenu(session);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(window->minimumSize() != window->maximumSize());  // it may grow, for the plot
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
    squamora::CatchWindow* window = OpenFromMenu(session);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditLeng"), u"50"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditGewi"), u"1600"_s);
    QTest::keyClick(&Find<QLineEdit>(*window, "EditGewi"), Qt::Key_Return);

    CompareAccessible({
        {window, QAccessible::Window, u"Fang bewerten"_s},
        {&Find<QLineEdit>(*window, "EditLeng"), QAccessible::EditableText, u"Länge/cm"_s},
        {&Find<QLineEdit>(*window, "EditGewi"), QAccessible::EditableText, u"Gewicht/g"_s},
        {&Find<QPushButton>(*window, "Bewerten"), QAccessible::Button, u"Bewerten"_s},
        {&Find<QDateEdit>(*window, "EditDatum"), QAccessible::SpinBox, u"Datum"_s},
        {&Find<QComboBox>(*window, "ComboBoxGewaesser"), QAccessible::ComboBox, u"Gewässer"_s},
        {Find<QComboBox>(*window, "ComboBoxGewaesser").lineEdit(), QAccessible::EditableText, u"Gewässer"_s},
        {&Find<QLineEdit>(*window, "EditNotiz"), QAccessible::EditableText, u"Notiz"_s},
        {&Find<QPushButton>(*window, "InsFangbuch"), QAccessible::Button, u"Ins Fangbuch"_s},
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
    // Each accelerator letter once in the window; every caption has a
    // description too, and its accelerator's target.
    QCOMPARE(AcceleratorLetters(*window), u"abdfglnovw"_s);
    for (const char* caption :
         {"LabelName", "LabelLeng", "LabelGewi", "LabelDatum", "LabelGewaesser", "LabelNotiz"}) {
        QVERIFY(!Find<QLabel>(*window, caption).accessibleDescription().isEmpty());
        QVERIFY(Find<QLabel>(*window, caption).buddy());
    }
}

void CatchWindowTest::fieldsLookLikeTheMainWindowsAndShowTheFocus() {
    MainWindowSession session;
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& length = Find<QLineEdit>(*window, "EditLeng");
    auto& weight = Find<QLineEdit>(*window, "EditGewi");
    auto& names = Find<QComboBox>(*window, "ComboBoxNames");
    auto& date = Find<QDateEdit>(*window, "EditDatum");
    auto& water = Find<QComboBox>(*window, "ComboBoxGewaesser");
    auto& note = Find<QLineEdit>(*window, "EditNotiz");
    auto& assess = Find<QPushButton>(*window, "Bewerten");
    auto& save = Find<QPushButton>(*window, "InsFangbuch");

    // The main window's pale fields and their flat one-pixel border.
    const QRgb pale = session.field("EditGewi").grab().toImage().pixel(36, 9);
    QCOMPARE(QColor(pale), QApplication::palette().color(QPalette::ToolTipBase));
    weight.setFocus();
    for (QWidget* control : std::initializer_list<QWidget*>{&length, &note, &water}) {
        const QImage field = control->grab().toImage();
        QCOMPARE(field.pixel(field.width() / 2, field.height() / 2), pale);
        QCOMPARE(field.pixel(0, field.height() / 2), length.palette().color(QPalette::Dark).rgb());
        QCOMPARE(field.pixel(1, field.height() / 2), pale);
    }

    // Tab runs through the fields from top to bottom (in the date through
    // day, month and year first), then "&Bewerten" ("Ins &Fangbuch" is
    // disabled), and every control draws its keyboard focus; "&Bewerten" is
    // marked as the default button while Enter in a number field presses it.
    auto& count = Find<QSpinBox>(*window, "EditAnzahl");
    auto& verbleib = Find<QComboBox>(*window, "ComboBoxVerbleib");
    const QList<QWidget*> tabOrder{&names, &length,   &weight, &date,  &water,
                                   &count, &verbleib, &note,   &assess};
    QHash<QWidget*, QImage> unfocused;
    names.setFocus();
    unfocused[&assess] = assess.grab().toImage();
    assess.setFocus();
    for (QWidget* control : tabOrder.first(tabOrder.size() - 1))
        unfocused[control] = control->grab().toImage();
    for (QWidget* control : tabOrder) {
        const int tabs = QApplication::focusWidget() == &date ? 3 : 1;
        for (int tab = 0; tab < tabs; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control);
        QVERIFY2(control->grab().toImage() != unfocused[control], qPrintable(control->objectName()));
        QCOMPARE(assess.isDefault(), control == &length || control == &weight);
    }
    // With a result on show, "Ins &Fangbuch" follows "&Bewerten".
    Assess(*window, u"50"_s, u"1600"_s);
    assess.setFocus();
    QTest::keyClick(&assess, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), &save);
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
    squamora::CatchWindow* window = OpenFromMenu(session);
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
    squamora::CatchWindow* window = OpenFromMenu(session);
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
    squamora::CatchWindow* window = OpenFromMenu(session);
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

    // Without a factor there is nothing to estimate an empty weight from.
    auto& weight = Find<QLineEdit>(*window, "EditGewi");
    weight.clear();
    QTest::mouseClick(&assess, Qt::LeftButton);
    QCOMPARE(session.boxes.last(), u"message: Bitte das Gewicht in g eingeben."_s);
    QCOMPARE(Results(*window), kNoResult);
    QCOMPARE(weight.selectedText(), weight.text());
}

void CatchWindowTest::changingSpeciesOrTextClearsTheResult() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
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

// Species, length and weight as assessed and typed, with the date, water
// and note; the window says so and keeps everything on show.
void CatchWindowTest::savingPutsTheAssessedCatchIntoTheLog() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& save = Find<QPushButton>(*window, "InsFangbuch");
    Assess(*window, u"50,0"_s, u"1600"_s);
    const QStringList assessed = Results(*window);
    QCOMPARE(assessed.first(), u"K-Faktor des Fangs: 1,28 (Art: 1,2)"_s);
    auto& date = Find<QDateEdit>(*window, "EditDatum");
    QCOMPARE(date.date(), QDate::currentDate());  // today unless chosen otherwise
    QCOMPARE(date.text(), QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    date.setDate(QDate(2026, 5, 3));
    QTest::keyClicks(Find<QComboBox>(*window, "ComboBoxGewaesser").lineEdit(), u"Elbe"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditNotiz"), u"Blinker; \"rot\""_s);

    QTest::mouseClick(&save, Qt::LeftButton);

    QVERIFY(session.boxes.isEmpty());
    const std::vector<squamora::Catch> logged = LoggedCatches(session);
    QCOMPARE(logged.size(), std::size_t(1));
    const squamora::Catch& saved = logged.front();
    QCOMPARE(squamora::ShownDate(saved.date), std::string("03.05.2026"));
    QCOMPARE(saved.species, std::string("Lachs"));
    QCOMPARE(saved.lengthText, std::string("50,0"));
    QCOMPARE(saved.length, 50.0);
    QCOMPARE(saved.weightText, std::string("1600"));
    QCOMPARE(saved.water, std::string("Elbe"));
    QCOMPARE(saved.note, std::string("Blinker; \"rot\""));
    QCOMPARE(squamora::ShownKFactor(saved, ','), std::string("1,28"));

    // The next fish of the outing: species, date and water stay, length,
    // weight and note start empty, and the length has the focus.
    QCOMPARE(Results(*window), kNoResult);
    QCOMPARE(Find<QLabel>(*window, "ResultSaved").text(), u"Im Fangbuch gespeichert."_s);
    QCOMPARE(Find<QLineEdit>(*window, "EditLeng").text(), QString());
    QCOMPARE(Find<QLineEdit>(*window, "EditGewi").text(), QString());
    QCOMPARE(Find<QLineEdit>(*window, "EditNotiz").text(), QString());
    QCOMPARE(window->focusWidget(), &Find<QLineEdit>(*window, "EditLeng"));
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxNames").currentText(), u"Lachs"_s);
    QCOMPARE(date.date(), QDate(2026, 5, 3));
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxGewaesser").currentText(), u"Elbe"_s);
    QVERIFY(!save.isEnabled());
}

// The line saying the catch was saved goes as soon as any field changes.
void CatchWindowTest::savedLineGoesWithAChangeOfAField_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("Länge") << u"EditLeng"_s;
    QTest::newRow("Gewicht") << u"EditGewi"_s;
    QTest::newRow("Notiz") << u"EditNotiz"_s;
    QTest::newRow("Gewässer") << u"ComboBoxGewaesser"_s;
    QTest::newRow("Datum") << u"EditDatum"_s;
    QTest::newRow("Name") << u"ComboBoxNames"_s;
}

void CatchWindowTest::savedLineGoesWithAChangeOfAField() {
    QFETCH(QString, field);
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    Assess(*window, u"50"_s, u"1600"_s);
    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);
    auto& saved = Find<QLabel>(*window, "ResultSaved");
    QCOMPARE(saved.text(), u"Im Fangbuch gespeichert."_s);

    auto& control = Find<QWidget>(*window, qPrintable(field));
    control.setFocus();
    // Up changes a date or a species; the other fields take a letter.
    if (qobject_cast<QDateEdit*>(&control) || (qobject_cast<QComboBox*>(&control) && !control.focusProxy() &&
                                               !qobject_cast<QComboBox*>(&control)->isEditable()))
        QTest::keyClick(window->windowHandle(), Qt::Key_Down);
    else
        QTest::keyClick(window->windowHandle(), Qt::Key_5);

    QCOMPARE(saved.text(), QString());
    QCOMPARE(LoggedCatches(session).size(), std::size_t(1));
}

// A catch far off its species' curve is a slip more likely than a fish: it
// is saved only once the user says so, "Nein" keeping it in the window.
void CatchWindowTest::anUnusualCatchIsSavedOnlyWhenConfirmed() {
    MainWindowSession session;
    session.Select(u"Zander"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    std::deque<bool> answers{false, true};
    QStringList asked;
    const squamora::ScopedQuestionSink sink([&](const std::string& question, const std::string&) {
        asked << QString::fromStdString(question);
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    });
    Assess(*window, u"50"_s, u"4000"_s);  // more than twice the expected 1200 g
    auto& save = Find<QPushButton>(*window, "InsFangbuch");

    QTest::mouseClick(&save, Qt::LeftButton);
    QCOMPARE(asked, QStringList{u"Dieser Fang ist ungewöhnlich. Trotzdem ins Fangbuch?"_s});
    QVERIFY(!QFile::exists(session.LogFileName()));
    QCOMPARE(Find<QLineEdit>(*window, "EditGewi").text(), u"4000"_s);
    QVERIFY(save.isEnabled());

    QTest::mouseClick(&save, Qt::LeftButton);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(LoggedCatches(session).size(), std::size_t(1));
    QCOMPARE(LoggedCatches(session).front().weight, 4000.0);

    // A usual catch asks nothing.
    Assess(*window, u"50"_s, u"1100"_s);
    QTest::mouseClick(&save, Qt::LeftButton);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(LoggedCatches(session).size(), std::size_t(2));
    QVERIFY(session.boxes.isEmpty());
}

// A day still to come is refused with its reason, the focus on the date,
// and nothing of the catch is lost.
void CatchWindowTest::aDateAfterTodayIsRefused() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& date = Find<QDateEdit>(*window, "EditDatum");
    date.setDate(QDate::currentDate().addDays(1));
    Assess(*window, u"50"_s, u"1600"_s);

    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);

    QCOMPARE(session.boxes, QStringList{u"message: Das Datum liegt in der Zukunft."_s});
    QVERIFY(!QFile::exists(session.LogFileName()));
    QCOMPARE(window->focusWidget(), date.focusProxy() ? date.focusProxy() : &date);
    QCOMPARE(Find<QLineEdit>(*window, "EditLeng").text(), u"50"_s);
    QCOMPARE(Find<QLineEdit>(*window, "EditGewi").text(), u"1600"_s);
    QVERIFY(Find<QPushButton>(*window, "InsFangbuch").isEnabled());

    date.setDate(QDate::currentDate());
    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);
    QCOMPARE(LoggedCatches(session).size(), std::size_t(1));
}

// The weight saved is the main window's weight calculation for one fish, to
// the digit, times Anzahl; the result shows the expected weight only.
void CatchWindowTest::emptyWeightIsEstimatedFromTheLength_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("factor");  // as the main window's field shows it
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expectedLine");

    QTest::newRow("one salmon") << u"Lachs"_s << u"1,2"_s << u"50"_s << 1 << u"Erwartet bei 50 cm: 1500 g"_s;
    QTest::newRow("twelve at a fraction")
        << u"Lachs"_s << u"1,2"_s << u"17,3"_s << 12 << u"Erwartet bei 17,3 cm: 62 g"_s;
    QTest::newRow("a large pike") << u"Hecht"_s << u"0,76"_s << u"120"_s << 1
                                  << u"Erwartet bei 120 cm: 13133 g (13,1 kg)"_s;
}

void CatchWindowTest::emptyWeightIsEstimatedFromTheLength() {
    QFETCH(QString, species);
    QFETCH(QString, factor);
    QFETCH(QString, length);
    QFETCH(int, count);
    QFETCH(QString, expectedLine);

    MainWindowSession session;
    session.Select(species);
    squamora::CatchWindow* window = OpenFromMenu(session);
    Find<QSpinBox>(*window, "EditAnzahl").setValue(count);
    Assess(*window, length, QString());

    QVERIFY(session.boxes.isEmpty());
    QCOMPARE(Results(*window), (QStringList{QString(), expectedLine, u"Gewicht geschätzt, nicht gewogen"_s}));
    QCOMPARE(Find<QLabel>(*window, "ResultOwn").text(), QString());
    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);

    QVERIFY(session.boxes.isEmpty());
    const squamora::CalcOutcome main =
        squamora::WeightFromLength(factor.toStdString(), length.toStdString(), ',');
    QCOMPARE(main.kind, squamora::CalcOutcome::Kind::Result);
    const std::vector<squamora::Catch> logged = LoggedCatches(session);
    QCOMPARE(logged.size(), std::size_t(1));
    QCOMPARE(logged.front().weight, std::stod(main.text) * count);
    QCOMPARE(logged.front().count, count);
    QVERIFY(logged.front().weightEstimated);
    QCOMPARE(squamora::ShownKFactor(logged.front(), ','), std::string());
}

// 3 salmon of 50 cm, 4800 g together: each 1600 g, K-factor 1,28.
void CatchWindowTest::massCatchIsAssessedAsItsAverageFish() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& count = Find<QSpinBox>(*window, "EditAnzahl");
    QCOMPARE(count.value(), 1);
    QCOMPARE(count.minimum(), 1);
    QCOMPARE(count.maximum(), 999);
    count.setValue(3);
    Assess(*window, u"50"_s, u"4800"_s);
    QCOMPARE(Results(*window).first(), u"K-Faktor des Fangs: 1,28 (Art: 1,2)"_s);
    QCOMPARE(Results(*window).at(1), u"Erwartet bei 50 cm: 1500 g"_s);

    // Anzahl belongs to the assessment: changing it clears the result.
    count.setValue(4);
    QCOMPARE(Results(*window), kNoResult);
    count.setValue(3);
    Assess(*window, u"50"_s, u"4800"_s);
    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);
    const std::vector<squamora::Catch> logged = LoggedCatches(session);
    QCOMPARE(logged.size(), std::size_t(1));
    QCOMPARE(logged.front().weightText, std::string("4800"));
    QCOMPARE(logged.front().count, 3);
    QVERIFY(!logged.front().weightEstimated);
}

// "entnommen" at first; the choice stays for the next catches, Anzahl goes
// back to 1 once a catch is saved. Both have their own letters.
void CatchWindowTest::verbleibStaysAndAnzahlStartsAgain() {
    MainWindowSession session;
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& verbleib = Find<QComboBox>(*window, "ComboBoxVerbleib");
    auto& count = Find<QSpinBox>(*window, "EditAnzahl");
    QCOMPARE(verbleib.currentText(), u"entnommen"_s);
    QTest::keyClick(window, Qt::Key_V, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), &verbleib);
    verbleib.setCurrentIndex(verbleib.findText(u"zurückgesetzt"_s));
    QTest::keyClick(window, Qt::Key_A, Qt::AltModifier);
    QVERIFY(QApplication::focusWidget() == &count || QApplication::focusWidget()->parent() == &count);
    count.setValue(2);

    for (const QString& length : {u"50"_s, u"60"_s}) {
        Assess(*window, length, u"3000"_s);
        QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);
        QCOMPARE(Find<QLabel>(*window, "ResultSaved").text(), u"Im Fangbuch gespeichert."_s);
        QCOMPARE(count.value(), 1);
        QCOMPARE(verbleib.currentText(), u"zurückgesetzt"_s);
    }
    const std::vector<squamora::Catch> logged = LoggedCatches(session);
    QCOMPARE(logged.size(), std::size_t(2));
    QCOMPARE(logged.back().count, 2);   // the first, saved with Anzahl 2
    QCOMPARE(logged.front().count, 1);  // newest first
    QVERIFY(logged.front().released && logged.back().released);
}

// Six earlier pike on a curve of their own, lighter than the species'; the
// zander in the log belongs to another plot. The fourth line compares the
// catch with the own curve.
void CatchWindowTest::plotShowsTheCatchAmongTheOwnCatches() {
    MainWindowSession session;
    LogCatches(session, "Hecht", 0.70, {55, 62, 70, 78, 86, 95});
    LogCatches(session, "Zander", 1.166, {70});  // 4000 g, far above the pike
    session.Select(u"Hecht"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");

    // 3942 g at 80 cm: 1 % above the species, 10 % above the own curve's 3584 g.
    Assess(*window, u"80"_s, u"3942"_s);

    QCOMPARE(Results(*window),
             (QStringList{u"K-Faktor des Fangs: 0,77 (Art: 0,76)"_s, u"Erwartet bei 80 cm: 3891 g"_s,
                          u"1 % schwerer als erwartet – normal"_s}));
    QCOMPARE(Find<QLabel>(*window, "ResultOwn").text(), u"Gegenüber den eigenen Fängen: 10 % schwerer"_s);
    QCOMPARE(plot.accessibleDescription(),
             u"Der Fang liegt 1 % über der Kurve der Art; 6 eigene Fänge mit eigener Kurve."_s);
    const QImage image = Render(plot);
    QVERIFY(ColourNear(image, plot.PointAt(80, 3942), squamora::CatchPlot::kCatchColour, 1));
    QVERIFY(!ColourNear(image, plot.PointAt(70, 4000), squamora::CatchPlot::kOwnColour, 3));
    QVERIFY(session.boxes.isEmpty());
}

// A change of species shows that species' own catches and no marker; a
// change of a field takes the marker away; a saved catch counts among the
// own catches at once.
void CatchWindowTest::plotFollowsSpeciesFieldsAndSaving() {
    MainWindowSession session;
    LogCatches(session, "Hecht", 0.70, {55, 62, 70, 78, 86});
    session.Select(u"Zander"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; keine eigenen Fänge."_s);

    Select(*window, u"Hecht"_s);
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 5 eigene Fänge mit eigener Kurve."_s);
    Assess(*window, u"80"_s, u"3891,2"_s);
    QCOMPARE(plot.accessibleDescription(),
             u"Der Fang liegt auf der Kurve der Art; 5 eigene Fänge mit eigener Kurve."_s);
    QTest::keyClick(&Find<QLineEdit>(*window, "EditGewi"), Qt::Key_Backspace);
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 5 eigene Fänge mit eigener Kurve."_s);
    QCOMPARE(Find<QLabel>(*window, "ResultOwn").text(), QString());

    // Saved, the catch is one of the own; the fields start the next fish.
    Assess(*window, u"80"_s, u"3891,2"_s);
    QTest::mouseClick(&Find<QPushButton>(*window, "InsFangbuch"), Qt::LeftButton);
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 6 eigene Fänge mit eigener Kurve."_s);
    QVERIFY(session.boxes.isEmpty());
}

// Hovering a dot shows its catch as the log window's plot does; a mass
// catch its number and weights.
void CatchWindowTest::plotDotsTellTheirCatch() {
    using namespace std::chrono_literals;
    MainWindowSession session;
    {
        squamora::Logbook log(QFile::encodeName(session.LogFileName()).toStdString());
        squamora::CatchEntry roach{2025y / 6 / 14, "Rotauge", "18,5", "540", "Altrhein", "", ','};
        roach.count = 12;
        for (const squamora::CatchEntry& entry : {
                 squamora::CatchEntry{2025y / 6 / 1, "Hecht", "80", "3900", "Elbe", "", ','},
                 squamora::CatchEntry{2025y / 6 / 2, "Hecht", "62,5", "1700", "", "Blinker", ','},
                 roach,
             })
            QVERIFY(log.Add(entry));
    }
    session.Select(u"Hecht"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    const auto tipAt = [&plot](double length, double weight) {
        const QPoint dot = plot.PointAt(length, weight).toPoint();
        QHelpEvent hover(QEvent::ToolTip, dot, plot.mapToGlobal(dot));
        QApplication::sendEvent(&plot, &hover);
        return QToolTip::text();
    };
    QTRY_COMPARE(tipAt(80, 3900), u"01.06.2025, Hecht, 80 cm, 3900 g, Elbe"_s);
    QTRY_COMPARE(tipAt(62.5, 1700), u"02.06.2025, Hecht, 62,5 cm, 1700 g"_s);
    // With a catch assessed, the dots still tell theirs.
    Assess(*window, u"70"_s, u"2400"_s);
    QTRY_COMPARE(tipAt(80, 3900), u"01.06.2025, Hecht, 80 cm, 3900 g, Elbe"_s);

    Select(*window, u"Rotauge"_s);
    QTRY_COMPARE(tipAt(18.5, 45), u"12 × 45 g (zusammen 540 g)"_s);
    QVERIFY(session.boxes.isEmpty());
}

// The entry fields keep their places; the plot takes what the window grows by.
void CatchWindowTest::plotGrowsWithTheWindow() {
    MainWindowSession session;
    squamora::CatchWindow* window = OpenFromMenu(session);
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    auto& notes = Find<QLineEdit>(*window, "EditNotiz");
    QVERIFY(plot.width() >= 280);
    QVERIFY(plot.height() >= 200);
    const QSize before = plot.size();
    const QPoint notesAt = notes.mapTo(window, QPoint());

    window->resize(window->size() + QSize(200, 150));
    QTRY_COMPARE(plot.size(), before + QSize(200, 150));
    QCOMPARE(notes.mapTo(window, QPoint()), notesAt);
    auto& lastLine = Find<QLabel>(*window, "ResultSaved");
    QVERIFY(plot.mapTo(window, QPoint()).y() >= lastLine.mapTo(window, QPoint(0, lastLine.height())).y());
}

// Enabled while a result is on show and not yet saved: one click saves one
// catch. Date, water and note may change without clearing the result.
void CatchWindowTest::saveButtonFollowsTheResult() {
    MainWindowSession session;
    session.Select(u"Hecht"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));  // where its accelerators work
    auto& save = Find<QPushButton>(*window, "InsFangbuch");
    auto& saved = Find<QLabel>(*window, "ResultSaved");
    QVERIFY(!save.isEnabled());

    Assess(*window, u"0"_s, u"1600"_s);  // a bad input shows no result
    QCOMPARE(session.boxes.size(), 1);
    QVERIFY(!save.isEnabled());

    Assess(*window, u"80"_s, u"3900"_s);
    QVERIFY(save.isEnabled());
    Find<QDateEdit>(*window, "EditDatum").setDate(QDate(2025, 10, 1));
    QTest::keyClicks(Find<QComboBox>(*window, "ComboBoxGewaesser").lineEdit(), u"Rhein"_s);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditNotiz"), u"Wobbler"_s);
    QVERIFY(Results(*window) != kNoResult);
    QVERIFY(save.isEnabled());

    QTest::mouseClick(&save, Qt::LeftButton);
    QVERIFY(!save.isEnabled());
    QTest::mouseClick(&save, Qt::LeftButton);  // a second click saves nothing
    QCOMPARE(LoggedCatches(session).size(), std::size_t(1));

    // A note typed after saving saves nothing.
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditNotiz"), u"Ufer"_s);
    QVERIFY(!save.isEnabled());

    // The next assessment may be saved again: a second catch.
    Assess(*window, u"80"_s, u"3900"_s);
    QVERIFY(saved.text().isEmpty());
    QVERIFY(save.isEnabled());
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(!save.isEnabled());  // the button is pressed a moment, then clicked
    const std::vector<squamora::Catch> logged = LoggedCatches(session);
    QCOMPARE(logged.size(), std::size_t(2));
    QCOMPARE(logged.front().note, std::string("Ufer"));
    QCOMPARE(logged.back().note, std::string("Wobbler"));

    // A change of the length clears the result, and with it the button.
    Assess(*window, u"80"_s, u"3900"_s);
    QVERIFY(save.isEnabled());
    QTest::keyClick(&Find<QLineEdit>(*window, "EditLeng"), Qt::Key_Backspace);
    QCOMPARE(Results(*window), kNoResult);
    QVERIFY(saved.text().isEmpty());
    QVERIFY(!save.isEnabled());
    QCOMPARE(session.boxes.size(), 1);
}

// A log that is no log of Squamora: the message names the file, which stays
// as it is, and the window keeps the result and every field for another try.
void CatchWindowTest::aRefusedSaveKeepsEverything() {
    MainWindowSession session;
    const QByteArray foreign = "Einkaufsliste: Haken, Schnur, Blei\n";
    WriteFile(session.LogFileName(), foreign);
    session.Select(u"Lachs"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    Assess(*window, u"50"_s, u"1600"_s);
    const QStringList assessed = Results(*window);
    QTest::keyClicks(&Find<QLineEdit>(*window, "EditNotiz"), u"Blinker"_s);
    auto& save = Find<QPushButton>(*window, "InsFangbuch");

    QTest::mouseClick(&save, Qt::LeftButton);

    QCOMPARE(session.boxes.size(), 1);
    QVERIFY2(session.boxes.front().startsWith(u"message: "_s), qPrintable(session.boxes.front()));
    QVERIFY2(session.boxes.front().contains(session.LogFileName()), qPrintable(session.boxes.front()));
    QVERIFY2(session.boxes.front().contains(u"Der Fang wurde nicht gespeichert."_s),
             qPrintable(session.boxes.front()));
    QCOMPARE(Contents(session.LogFileName()), foreign);
    QCOMPARE(Results(*window), assessed);
    QVERIFY(Find<QLabel>(*window, "ResultSaved").text().isEmpty());
    QCOMPARE(Find<QLineEdit>(*window, "EditLeng").text(), u"50"_s);
    QCOMPARE(Find<QLineEdit>(*window, "EditGewi").text(), u"1600"_s);
    QCOMPARE(Find<QLineEdit>(*window, "EditNotiz").text(), u"Blinker"_s);
    QVERIFY(save.isEnabled());

    // Once the file is out of the way, the same click saves the catch.
    QVERIFY(QFile::remove(session.LogFileName()));
    QTest::mouseClick(&save, Qt::LeftButton);
    QCOMPARE(session.boxes.size(), 1);
    QCOMPARE(LoggedCatches(session).size(), std::size_t(1));
    QCOMPARE(LoggedCatches(session).front().note, std::string("Blinker"));
}

// The field "Gewässer" offers the waters of the log's catches, those saved
// since the window opened too, and keeps what the user typed meanwhile.
void CatchWindowTest::watersOfEarlierCatchesAreOffered() {
    MainWindowSession session;
    {
        squamora::Logbook log(QFile::encodeName(session.LogFileName()).toStdString());
        for (const char* water : {"Mühlenteich", "Elbe", "", "Elbe"})
            QVERIFY(log.Add({std::chrono::year(2026) / 4 / 1, "Hecht", "60", "1500", water, ""}));
    }
    session.Select(u"Barsch"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& water = Find<QComboBox>(*window, "ComboBoxGewaesser");
    const auto offered = [&water] {
        QStringList items;
        for (int i = 0; i < water.count(); ++i)
            items << water.itemText(i);
        return items;
    };
    QCOMPARE(offered(), (QStringList{u"Elbe"_s, u"Mühlenteich"_s}));
    QVERIFY(water.currentText().isEmpty());

    QTest::keyClicks(water.lineEdit(), u"Alster"_s);
    Assess(*window, u"30"_s, u"400"_s);
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(Find<QLabel>(*window, "ResultSaved").text(), u"Im Fangbuch gespeichert."_s);
    QCOMPARE(offered(), (QStringList{u"Alster"_s, u"Elbe"_s, u"Mühlenteich"_s}));
    QCOMPARE(water.currentText(), u"Alster"_s);

    // A water typed in part is offered for choosing, never filled in unasked.
    water.clearEditText();
    QTest::keyClicks(water.lineEdit(), u"teich"_s);
    QCOMPARE(water.currentText(), u"teich"_s);
    QAbstractItemView* offeredNow = water.completer()->popup();
    QVERIFY(offeredNow->isVisible());
    QCOMPARE(offeredNow->model()->rowCount(), 1);
    QCOMPARE(offeredNow->model()->index(0, 0).data().toString(), u"Mühlenteich"_s);

    // Alt and a letter with the list open closes it and goes where it goes
    // with the list closed; the field keeps what was typed.
    QTest::keyClick(offeredNow->windowHandle(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(Find<QComboBox>(*window, "ComboBoxVerbleib").hasFocus());
    QVERIFY(!offeredNow->isVisible());
    QCOMPARE(water.currentText(), u"teich"_s);
}

// Alt with the letter of the disabled "Ins &Fangbuch" is no key for any
// control: it neither types into a field nor picks a species.
void CatchWindowTest::disabledSaveButtonsLetterChangesNothing_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("species") << "ComboBoxNames";
    QTest::newRow("length") << "EditLeng";
    QTest::newRow("water") << "ComboBoxGewaesser";
    QTest::newRow("note") << "EditNotiz";
    QTest::newRow("count") << "EditAnzahl";
    QTest::newRow("verbleib") << "ComboBoxVerbleib";
}

void CatchWindowTest::disabledSaveButtonsLetterChangesNothing() {
    QFETCH(QString, control);
    MainWindowSession session;
    session.Select(u"Aal"_s);
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto* target = window->findChild<QWidget*>(control);
    target->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxNames").currentText(), u"Aal"_s);
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        QVERIFY2(field->text().isEmpty() || field->parent() == &Find<QDateEdit>(*window, "EditDatum") ||
                     (field->parent() == &Find<QSpinBox>(*window, "EditAnzahl") && field->text() == u"1"_s),
                 qPrintable(field->objectName()));
    QVERIFY(!QFile::exists(session.LogFileName()));
}

void CatchWindowTest::closeBoxHidesAndTheWindowComesBack() {
    MainWindowSession session;
    QPointer<squamora::CatchWindow> window = OpenFromMenu(session);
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

// Esc in an open list or calendar closes only that: the window and the
// focus stay, so that the next Enter cannot reach the main window. Esc with
// nothing open hides the window, as before.
void CatchWindowTest::escapeClosesOnlyWhatIsOpen_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("Name") << u"ComboBoxNames"_s;
    QTest::newRow("Gewässer") << u"ComboBoxGewaesser"_s;
    QTest::newRow("Datum") << u"EditDatum"_s;
}

void CatchWindowTest::escapeClosesOnlyWhatIsOpen() {
    QFETCH(QString, control);
    MainWindowSession session;
    {
        squamora::Logbook log(QFile::encodeName(session.LogFileName()).toStdString());
        for (const char* water : {"Mühlenteich", "Elbe"})
            QVERIFY(log.Add({std::chrono::year(2026) / 4 / 1, "Hecht", "60", "1500", water, ""}));
    }
    squamora::CatchWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& field = Find<QWidget>(*window, qPrintable(control));

    QVERIFY(OpenAndEscape(*window, field));

    QVERIFY(window->isVisible());
    // The window's focus stays in the control (the offscreen platform hands
    // the activation back to no window once a calendar closes).
    QWidget* kept = window->focusWidget();
    QVERIFY(kept == &field || field.isAncestorOf(kept));
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(window->isHidden());
    QVERIFY(session.boxes.isEmpty());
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
    const QPointer<squamora::CatchWindow> window = OpenFromMenu(*session);
    auto& length = Find<QLineEdit>(*window, "EditLeng");
    connect(&length, &QObject::destroyed, qApp, [&length] { emit qApp->focusChanged(&length, nullptr); });

    session.reset();

    QVERIFY(!window);
}

QTEST_MAIN(CatchWindowTest)
#include "catchwindow_test.moc"
