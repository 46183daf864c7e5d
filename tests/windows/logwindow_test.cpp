// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The window "Fangbuch" with the real main window and a catch log in the
// session's own data folder: opened from the menu without touching the log,
// the catches newest first and sorted by a click on a column, the filter
// row and the line that sums up, editing in the table, deleting after a
// question, export, import and backup through the program's own file
// dialogs, logs that cannot be read or may only be read, and the plot of
// the species chosen in the filter.

#include "logwindow.h"
#include "accelerator_letters.h"
#include "accessible_expectations.h"
#include "catchplot.h"
#include "catchwindow.h"
#include "decimalseparator.h"
#include "logbook.h"
#include "logwindow_session.h"
#include "mainwindow_session.h"
#include "messages.h"
#include "numtext.h"
#include "popup_keys.h"

#include <sqlite3.h>

#include <QAction>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace log_window_session;

namespace {

QByteArray Contents(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The columns from Datum to Notiz, those that every catch had before
// Anzahl and Verbleib; those two are compared by Column(), "Abweichung",
// computed from the fields, is tested apart.
constexpr int kFirstColumns = 7;

// The table as it shows, one row a line, the cells of its first columns
// joined by "|".
QStringList Rows(squamora::LogWindow& window) {
    const QAbstractItemModel& model = *Table(window).model();
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < kFirstColumns; ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList Choices(QComboBox& choice) {
    QStringList items;
    for (int i = 0; i < choice.count(); ++i)
        items << choice.itemText(i);
    return items;
}

void Choose(squamora::LogWindow& window, const char* filter, const QString& item) {
    auto& choice = Find<QComboBox>(window, filter);
    const int index = choice.findText(item);
    if (index < 0)
        qFatal("no such choice: %s", qPrintable(item));
    choice.setCurrentIndex(index);
}

QString Summary(squamora::LogWindow& window) {
    return Find<QLabel>(window, "Summary").text();
}

void ClickHeader(squamora::LogWindow& window, int section) {
    QHeaderView& header = *Table(window).horizontalHeader();
    const QPoint middle(header.sectionViewportPosition(section) + header.sectionSize(section) / 2,
                        header.height() / 2);
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, middle);
}

void ChooseRow(squamora::LogWindow& window, int row) {
    QTableView& table = Table(window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(row, 0));
}

// Answers the file dialog that the next action opens as the user would:
// types the path into its name field and presses Enter, or cancels it with
// Esc when the path is empty. Keeps what the dialog showed.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(QString path) : FPath(std::move(path)) {}

    bool answered = false;
    QString title;
    QString proposedName;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;

private:
    void Answer(QFileDialog& dialog) {
        answered = true;
        title = dialog.windowTitle();
        mode = dialog.acceptMode();
        filters = dialog.nameFilters();
        auto& name = *dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
        proposedName = name.text();
        if (FPath.isEmpty()) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        name.setText(FPath);
        QTest::keyClick(&name, Qt::Key_Return);
    }

    QString FPath;
    DialogAnswer<QFileDialog> FAnswer{[this](QFileDialog& dialog) { Answer(dialog); }};
};

// The log's version set as a newer program would set it.
void SetSchemaVersion(const QString& fileName, int version) {
    sqlite3* db = nullptr;
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    if (sqlite3_open(Local(fileName).c_str(), &db) != SQLITE_OK ||
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        qFatal("cannot change the log's version");
    sqlite3_close(db);
}

const Entry kSeason[] = {
    {"01.06.2025", "Hecht", "80", "3900", "Elbe"},
    {"15.08.2025", "Barsch", "30", "400"},
    {"03.05.2026", "Hecht", "98", "5200", "Mühlenteich", "Gummifisch"},
    {"04.05.2026", "Karpfen", "70", "6000", "Elbe", "Boilie; nachts"},
    {"10.07.2026", "Äsche", "40", "749", "Elbe"},
};

void FillSeason(const MainWindowSession& session) {
    Fill(session, kSeason);
}

QString Today() {
    return QDate::currentDate().toString(u"dd.MM.yyyy"_s);
}

}  // namespace

class LogWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { squamora::SetDecimalSeparator(','); }

    void opensFromTheMenuWithoutTouchingTheLog();
    void screenReadersSeeEveryControl();
    void savedCatchShowsInTheOpenWindow();
    void aSavedCatchCostsTheInsertAlone();
    void anEditMovesItsRowToItsPlace();
    void anEditThatLeavesTheFilter();
    void aStaleDeleteOrEditIsRefusedAndTheCatchShownAsItIs();
    void changesOfAnotherProgramShowWhenTheWindowIsActivated();
    void newestFirstAndSortedByAClickOnAColumn();
    void filterChoosesAndTheLineSumsUp_data();
    void filterChoosesAndTheLineSumsUp();
    void filterStaysWhenTheLogChanges();
    void aNarrowerFilterShowsWhatTheLogHoldsNow();
    void plotShowsTheCatchesOfTheChosenSpecies();
    void plotDotsTellTheirCatchAndChooseItsRow();
    void plotPictureIsSavedFromItsMenu();
    void editingInTheTable_data();
    void editingInTheTable();
    void anOpenEditIsSavedWhenTheProgramEnds();
    void escapeClosesOnlyWhatIsOpen_data();
    void escapeClosesOnlyWhatIsOpen();
    void deletingAsksFirst();
    void exportThroughTheFileDialog();
    void importAsksAndAddsNothingTwice();
    void importTellsWhatItSkipsAndWhatIsUnusual();
    void anEditThatMakesACatchUnusualAsksFirst();
    void backUpThroughTheFileDialog();
    void aLongImportShowsProgressAndStopsWithNothingChanged();
    void unreadableLogIsReportedAndLeftAlone();
    void logOfANewerVersionIsOnlyRead();
    void logOthersMayReadIsReportedWithTheCommandThatMakesItPrivate();
    void changesOfAnotherProgramShowWhenShownAgain();
    void tableAndPlotShareTheWidthThroughASplitter();
    void layoutComesBackInTheNextRun();
    void layoutIsNeitherReadNorWrittenAtStart();
    void aDamagedOrForeignLayoutIsIgnoredAndReplaced_data();
    void aDamagedOrForeignLayoutIsIgnoredAndReplaced();
};

// Neither the program's start nor the window's opening creates a log or a folder.
void LogWindowTest::opensFromTheMenuWithoutTouchingTheLog() {
    MainWindowSession session;
    QVERIFY(!session.form().findChild<squamora::LogWindow*>());  // made when first asked for
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"Fangbuch"_s);
    QVERIFY(!QFileInfo::exists(QFileInfo(session.LogFileName()).path()));

    QCOMPARE(Rows(*window), QStringList());
    QStringList titles;
    for (int column = 0; column < Table(*window).model()->columnCount(); ++column)
        titles << Table(*window).model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(titles, (QStringList{u"Datum"_s, u"Art"_s, u"Länge/cm"_s, u"Gewicht/g"_s, u"K-Faktor"_s,
                                  u"Gewässer"_s, u"Notiz"_s, u"Anzahl"_s, u"Verbleib"_s, u"Abweichung"_s}));
    // Shown with Anzahl after the weight, "Abweichung" after the K-factor and
    // Verbleib after the water, the note last.
    QStringList shown;
    const QHeaderView& header = *Table(*window).horizontalHeader();
    for (int place = 0; place < header.count(); ++place)
        shown << titles.at(header.logicalIndex(place));
    QCOMPARE(shown, (QStringList{u"Datum"_s, u"Art"_s, u"Länge/cm"_s, u"Gewicht/g"_s, u"Anzahl"_s,
                                 u"K-Faktor"_s, u"Abweichung"_s, u"Gewässer"_s, u"Verbleib"_s, u"Notiz"_s}));
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxVerbleib")),
             (QStringList{u"alle"_s, u"entnommen"_s, u"zurückgesetzt"_s}));
    QCOMPARE(Summary(*window), u"Keine Fänge"_s);
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxArt")), QStringList{u"Alle Arten"_s});
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxJahr")), QStringList{u"Alle Jahre"_s});
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxGewaesser")), QStringList{u"Alle Gewässer"_s});
    QVERIFY(!Find<QPushButton>(*window, "Loeschen").isEnabled());
    QVERIFY(Find<QPushButton>(*window, "Exportieren").isEnabled());
    QVERIFY(!Find<QLabel>(*window, "Notice").isVisible());

    // One window, belonging to the main window, resizable, with every
    // accelerator letter once.
    QCOMPARE(OpenFromMenu(session), window);
    QCOMPARE(session.form().findChildren<squamora::LogWindow*>().size(), 1);
    QCOMPARE(window->windowHandle()->transientParent(), session.form().windowHandle());
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(window->minimumSize() != window->maximumSize());
    QCOMPARE(AcceleratorLetters(*window), u"aehijlmorsvw"_s);
    QVERIFY(!QFileInfo::exists(QFileInfo(session.LogFileName()).path()));
    QVERIFY(session.boxes.isEmpty());
}

void LogWindowTest::screenReadersSeeEveryControl() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QTableView& table = Table(*window);
    CompareAccessible({
        {window, QAccessible::Window, u"Fangbuch"_s},
        {&table, QAccessible::Table, u"Fänge"_s},
        {&Find<QLabel>(*window, "Summary"), QAccessible::StaticText, Summary(*window)},
        {&Find<QPushButton>(*window, "Exportieren"), QAccessible::Button, u"Exportieren"_s},
        {&Find<QPushButton>(*window, "Importieren"), QAccessible::Button, u"Importieren"_s},
        {&Find<QPushButton>(*window, "Sichern"), QAccessible::Button, u"Sichern"_s},
        {&Find<QPushButton>(*window, "Loeschen"), QAccessible::Button, u"Löschen"_s},
    });
    if (QTest::currentTestFailed())
        return;
    // A choice of the filter is read by what it shows and labelled by its caption.
    const std::pair<const char*, QString> choices[] = {
        {"ComboBoxArt", u"Art"_s}, {"ComboBoxJahr", u"Jahr"_s}, {"ComboBoxGewaesser", u"Gewässer"_s}};
    for (const auto& [name, accessibleName] : choices) {
        auto& choice = Find<QComboBox>(*window, name);
        QCOMPARE(choice.accessibleName(), accessibleName);
        QVERIFY(!choice.accessibleDescription().isEmpty());
        QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(&choice);
        QCOMPARE(selector->role(), QAccessible::ComboBox);
        QCOMPARE(selector->text(QAccessible::Value), choice.currentText());
        const auto labels = selector->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        auto* caption = qobject_cast<QLabel*>(labels.front().first->object());
        QVERIFY(caption);
        QCOMPARE(caption->buddy(), &choice);
        QVERIFY(!caption->accessibleDescription().isEmpty());
    }
    // The table's columns and cells are named and described.
    QAccessibleInterface* cells = QAccessible::queryAccessibleInterface(&table);
    QAccessibleTableInterface* grid = cells->tableInterface();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 5);
    QCOMPARE(grid->columnCount(), 10);
    QAccessibleInterface* cell = grid->cellAt(0, 4);
    QCOMPARE(cell->text(QAccessible::Name), u"1,17"_s);  // the Äsche of 10.07.2026: 749 g at 40 cm
    QVERIFY(!cell->text(QAccessible::Description).isEmpty());
    QCOMPARE(grid->columnDescription(4), u"K-Faktor"_s);
}

// The catch saved in "Fang bewerten" appears in the log window that is open
// meanwhile, with the K-factor as assessed.
void LogWindowTest::savedCatchShowsInTheOpenWindow() {
    MainWindowSession session;
    squamora::LogWindow* log = OpenFromMenu(session);
    session.Select(u"Lachs"_s);
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    auto& assess = *session.form().findChild<squamora::CatchWindow*>();
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditLeng"), u"50"_s);
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditGewi"), u"1600"_s);
    QTest::keyClick(&Find<QLineEdit>(assess, "EditGewi"), Qt::Key_Return);
    QTest::mouseClick(&Find<QPushButton>(assess, "InsFangbuch"), Qt::LeftButton);

    QTRY_COMPARE(Rows(*log), QStringList{Today() + u"|Lachs|50|1600|1,28||"_s});
    QCOMPARE(Summary(*log), u"1 Fang: Lachs 50 cm, 1600 g"_s);
    QCOMPARE(Choices(Find<QComboBox>(*log, "ComboBoxArt")), (QStringList{u"Alle Arten"_s, u"Lachs"_s}));
    QVERIFY(session.boxes.isEmpty());
}

// The statements that connections opened from now on run, as SQLite has
// them; BEGIN and COMMIT left out.
QStringList gStatements;

int TraceStatement(unsigned, void*, void* statement, void*) {
    const QString sql = QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(statement)));
    if (!sql.startsWith(u"BEGIN"_s) && !sql.startsWith(u"COMMIT"_s))
        gStatements << sql.section(u' ', 0, 0);
    return 0;
}

int TraceConnection(sqlite3* db, char**, const sqlite3_api_routines*) {
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &TraceStatement, nullptr);
    return SQLITE_OK;
}

// With both windows open, neither reads the log again for a catch saved:
// each applies the change it was told of.
void LogWindowTest::aSavedCatchCostsTheInsertAlone() {
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&TraceConnection));
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* log = OpenFromMenu(session);
    session.Select(u"Hecht"_s);
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    auto& assess = *session.form().findChild<squamora::CatchWindow*>();
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditLeng"), u"90"_s);
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditGewi"), u"5000"_s);
    QTest::keyClick(&Find<QLineEdit>(assess, "EditGewi"), Qt::Key_Return);
    QTest::keyClicks(Find<QComboBox>(assess, "ComboBoxGewaesser").lineEdit(), u"Elbe"_s);
    gStatements.clear();
    QTest::mouseClick(&Find<QPushButton>(assess, "InsFangbuch"), Qt::LeftButton);
    const QStringList statements = gStatements;
    sqlite3_reset_auto_extension();

    QCOMPARE(statements, QStringList{u"INSERT"_s});
    QCOMPARE(Column(*log, 1),
             (QStringList{u"Hecht"_s, u"Äsche"_s, u"Karpfen"_s, u"Hecht"_s, u"Barsch"_s, u"Hecht"_s}));
    QCOMPARE(Summary(*log),
             u"6 Fänge, zusammen 21,2 kg; längster: Hecht 98 cm; schwerster: Karpfen 6000 g"_s);
    QVERIFY(session.boxes.isEmpty());
}

// The edited row goes where the order puts it, stays the current one, and
// what the log took is what it shows.
void LogWindowTest::anEditMovesItsRowToItsPlace() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    QCOMPARE(Column(*window, 1),
             (QStringList{u"Äsche"_s, u"Karpfen"_s, u"Hecht"_s, u"Barsch"_s, u"Hecht"_s}));

    EditCell(*window, 0, 0, u"1.1.2025"_s);
    QTRY_COMPARE(Column(*window, 1),
                 (QStringList{u"Karpfen"_s, u"Hecht"_s, u"Barsch"_s, u"Hecht"_s, u"Äsche"_s}));
    QCOMPARE(Table(*window).currentIndex().row(), 4);
    QCOMPARE(Table(*window).currentIndex().column(), 0);
    // Sorted by weight, a heavier weight moves it up.
    ClickHeader(*window, 3);
    QCOMPARE(Column(*window, 3), (QStringList{u"400"_s, u"749"_s, u"3900"_s, u"5200"_s, u"6000"_s}));
    // 7000 g makes the perch unusual: saved once the user says so.
    QuestionRecorder questions;
    questions.answers = {true};
    EditCell(*window, 0, 3, u"7000"_s);
    QTRY_COMPARE(Column(*window, 3), (QStringList{u"749"_s, u"3900"_s, u"5200"_s, u"6000"_s, u"7000"_s}));
    QCOMPARE(questions.asked.size(), 1);
    QCOMPARE(Table(*window).currentIndex().row(), 4);
    QCOMPARE(Rows(*window).last(), u"15.08.2025|Barsch|30|7000|25,93||"_s);
    std::vector<squamora::Catch> logged = LoggedCatches(session.LogFileName());
    squamora::SortCatches(logged, {squamora::CatchColumn::Weight, false});
    QCOMPARE(logged.back().weightText, std::string("7000"));
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxJahr")),
             (QStringList{u"Alle Jahre"_s, u"2026"_s, u"2025"_s}));
    QVERIFY(session.boxes.isEmpty());
}

// A catch edited out of the filter leaves the list; the choice that lost its
// last catch leaves the filter row, which then shows all catches.
void LogWindowTest::anEditThatLeavesTheFilter() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    QCOMPARE(Column(*window, 1), (QStringList{u"Hecht"_s, u"Hecht"_s}));

    EditCell(*window, 0, 1, u"Zander"_s);
    QTRY_COMPARE(Column(*window, 1), QStringList{u"Hecht"_s});
    QCOMPARE(Summary(*window), u"1 Fang: Hecht 80 cm, 3900 g"_s);
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxArt")),
             (QStringList{u"Alle Arten"_s, u"Äsche"_s, u"Barsch"_s, u"Hecht"_s, u"Karpfen"_s, u"Zander"_s}));

    EditCell(*window, 0, 1, u"Wels"_s);
    QTRY_COMPARE(Find<QComboBox>(*window, "ComboBoxArt").currentText(), u"Alle Arten"_s);
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxArt")),
             (QStringList{u"Alle Arten"_s, u"Äsche"_s, u"Barsch"_s, u"Karpfen"_s, u"Wels"_s, u"Zander"_s}));
    QCOMPARE(Column(*window, 1),
             (QStringList{u"Äsche"_s, u"Karpfen"_s, u"Zander"_s, u"Barsch"_s, u"Wels"_s}));
    QVERIFY(session.boxes.isEmpty());
}

// Another program deleted the pike shown and saved a zander; then it noted
// something on the carp shown. Neither "Löschen" nor the edit touches them.
void LogWindowTest::aStaleDeleteOrEditIsRefusedAndTheCatchShownAsItIs() {
    const QString stale = u"Dieser Fang wurde inzwischen in einem anderen Fenster geändert oder gelöscht."_s;
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    const std::vector<squamora::Catch> shown = LoggedCatches(session.LogFileName());
    {
        squamora::Logbook other(Local(session.LogFileName()));
        QVERIFY(other.Remove(shown[2]));
        QVERIFY(other.Add(CatchEntryOf({"03.05.2026", "Zander", "60", "2000"})));
    }
    QuestionRecorder questions;
    questions.answers = {true};
    ChooseRow(*window, 2);
    QTest::mouseClick(&Find<QPushButton>(*window, "Loeschen"), Qt::LeftButton);
    QCOMPARE(questions.asked,
             QStringList{u"Diesen Fang löschen? | 03.05.2026, Hecht, 98 cm, 5200 g, Mühlenteich"_s});
    QTRY_COMPARE(session.boxes.size(), 1);
    QVERIFY2(session.boxes.first().contains(stale), qPrintable(session.boxes.first()));
    QCOMPARE(Column(*window, 1),
             (QStringList{u"Äsche"_s, u"Karpfen"_s, u"Zander"_s, u"Barsch"_s, u"Hecht"_s}));
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(5));

    {
        squamora::Logbook other(Local(session.LogFileName()));
        squamora::CatchEntry noted = squamora::EntryOf(shown[1], ',');
        noted.note = "nachgewogen";
        QVERIFY(other.Update(shown[1], noted));
    }
    EditCell(*window, 1, 3, u"6100"_s);
    QTRY_COMPARE(session.boxes.size(), 2);
    QVERIFY2(session.boxes.last().contains(stale), qPrintable(session.boxes.last()));
    QCOMPARE(Rows(*window).at(1), u"04.05.2026|Karpfen|70|6000|1,75|Elbe|nachgewogen"_s);
    QCOMPARE(LoggedCatches(session.LogFileName()).at(1).weightText, std::string("6000"));
}

void LogWindowTest::changesOfAnotherProgramShowWhenTheWindowIsActivated() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    Fill(session, {{"04.05.2026", "Hecht", "70", "2200"}});
    QCOMPARE(Column(*window, 1), QStringList{u"Lachs"_s});

    QEvent activated(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activated);
    QCOMPARE(Column(*window, 1), (QStringList{u"Hecht"_s, u"Lachs"_s}));
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxArt")),
             (QStringList{u"Alle Arten"_s, u"Hecht"_s, u"Lachs"_s}));
}

// Of one day, the catch saved last comes first; numbers sort by value and
// names in German alphabetical order.
void LogWindowTest::newestFirstAndSortedByAClickOnAColumn() {
    MainWindowSession session;
    Fill(session, {
                      {"03.05.2026", "Zander", "62", "2100"},
                      {"01.05.2026", "Barsch", "31,5", "480"},
                      {"03.05.2026", "Äsche", "38", "520"},
                      {"12.04.2025", "aal", "70", "610"},
                  });
    squamora::LogWindow* window = OpenFromMenu(session);
    QCOMPARE(Column(*window, 0),
             (QStringList{u"03.05.2026"_s, u"03.05.2026"_s, u"01.05.2026"_s, u"12.04.2025"_s}));
    QCOMPARE(Column(*window, 1), (QStringList{u"Äsche"_s, u"Zander"_s, u"Barsch"_s, u"aal"_s}));

    ClickHeader(*window, 3);  // Gewicht/g
    QCOMPARE(Column(*window, 3), (QStringList{u"480"_s, u"520"_s, u"610"_s, u"2100"_s}));
    ClickHeader(*window, 3);
    QCOMPARE(Column(*window, 3), (QStringList{u"2100"_s, u"610"_s, u"520"_s, u"480"_s}));
    ClickHeader(*window, 2);  // Länge/cm
    QCOMPARE(Column(*window, 2), (QStringList{u"31,5"_s, u"38"_s, u"62"_s, u"70"_s}));
    ClickHeader(*window, 1);  // Art
    QCOMPARE(Column(*window, 1), (QStringList{u"aal"_s, u"Äsche"_s, u"Barsch"_s, u"Zander"_s}));

    // The chosen catch stays chosen when the order changes; the date
    // sorts newest first at its first click.
    ChooseRow(*window, 1);
    ClickHeader(*window, 0);
    QCOMPARE(Column(*window, 1), (QStringList{u"Äsche"_s, u"Zander"_s, u"Barsch"_s, u"aal"_s}));
    QCOMPARE(Table(*window).currentIndex().row(), 0);
    ClickHeader(*window, 0);
    QCOMPARE(Column(*window, 0),
             (QStringList{u"12.04.2025"_s, u"01.05.2026"_s, u"03.05.2026"_s, u"03.05.2026"_s}));
    QCOMPARE(Table(*window).currentIndex().siblingAtColumn(1).data().toString(), u"Äsche"_s);
}

void LogWindowTest::filterChoosesAndTheLineSumsUp_data() {
    QTest::addColumn<QString>("species");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("water");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("summary");

    QTest::newRow("all") << "Alle Arten"
                         << "Alle Jahre"
                         << "Alle Gewässer" << QStringList{"Äsche", "Karpfen", "Hecht", "Barsch", "Hecht"}
                         << "5 Fänge, zusammen 16,2 kg; längster: Hecht 98 cm; schwerster: Karpfen 6000 g";
    QTest::newRow("one species")
        << "Hecht"
        << "Alle Jahre"
        << "Alle Gewässer" << QStringList{"Hecht", "Hecht"}
        << "2 Fänge, zusammen 9100 g; längster: Hecht 98 cm; schwerster: Hecht 5200 g";
    QTest::newRow("one year") << "Alle Arten"
                              << "2025"
                              << "Alle Gewässer" << QStringList{"Barsch", "Hecht"}
                              << "2 Fänge, zusammen 4300 g; längster: Hecht 80 cm; schwerster: Hecht 3900 g";
    QTest::newRow("one water in one year")
        << "Alle Arten"
        << "2026"
        << "Elbe" << QStringList{"Äsche", "Karpfen"}
        << "2 Fänge, zusammen 6749 g; längster: Karpfen 70 cm; schwerster: Karpfen 6000 g";
    QTest::newRow("without a water") << "Alle Arten"
                                     << "Alle Jahre"
                                     << "ohne Gewässer" << QStringList{"Barsch"}
                                     << "1 Fang: Barsch 30 cm, 400 g";
    QTest::newRow("nothing") << "Karpfen"
                             << "2025"
                             << "Alle Gewässer" << QStringList{} << "Keine Fänge";
}

void LogWindowTest::filterChoosesAndTheLineSumsUp() {
    QFETCH(QString, species);
    QFETCH(QString, year);
    QFETCH(QString, water);
    QFETCH(QStringList, shown);
    QFETCH(QString, summary);

    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxArt")),
             (QStringList{u"Alle Arten"_s, u"Äsche"_s, u"Barsch"_s, u"Hecht"_s, u"Karpfen"_s}));
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxJahr")),
             (QStringList{u"Alle Jahre"_s, u"2026"_s, u"2025"_s}));
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxGewaesser")),
             (QStringList{u"Alle Gewässer"_s, u"Elbe"_s, u"Mühlenteich"_s, u"ohne Gewässer"_s}));

    Choose(*window, "ComboBoxArt", species);
    Choose(*window, "ComboBoxJahr", year);
    Choose(*window, "ComboBoxGewaesser", water);

    QCOMPARE(Column(*window, 1), shown);
    QCOMPARE(Summary(*window), summary);
    QVERIFY(session.boxes.isEmpty());
}

// A catch saved meanwhile shows where the filter admits it; the choices
// grow with it, and what was chosen stays.
void LogWindowTest::filterStaysWhenTheLogChanges() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    QCOMPARE(Column(*window, 1).size(), 2);

    session.Select(u"Hecht"_s);
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    auto& assess = *session.form().findChild<squamora::CatchWindow*>();
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditLeng"), u"71"_s);
    QTest::keyClicks(&Find<QLineEdit>(assess, "EditGewi"), u"2400"_s);
    QTest::keyClick(&Find<QLineEdit>(assess, "EditGewi"), Qt::Key_Return);
    QTest::keyClicks(Find<QComboBox>(assess, "ComboBoxGewaesser").lineEdit(), u"Alster"_s);
    QTest::mouseClick(&Find<QPushButton>(assess, "InsFangbuch"), Qt::LeftButton);

    QTRY_COMPARE(Column(*window, 1).size(), 3);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxArt").currentText(), u"Hecht"_s);
    QCOMPARE(Choices(Find<QComboBox>(*window, "ComboBoxGewaesser")),
             (QStringList{u"Alle Gewässer"_s, u"Alster"_s, u"Elbe"_s, u"Mühlenteich"_s, u"ohne Gewässer"_s}));
    QCOMPARE(Summary(*window),
             u"3 Fänge, zusammen 11,5 kg; längster: Hecht 98 cm; schwerster: Hecht 5200 g"_s);
}

// A filter chosen within the one shown keeps the rows it admits without
// reading the log: it shows what reading anew shows, in the order chosen,
// with what another program saved meanwhile; a wider one reads the log.
void LogWindowTest::aNarrowerFilterShowsWhatTheLogHoldsNow() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    ClickHeader(*window, 3);  // Gewicht/g
    {
        squamora::Logbook other(Local(session.LogFileName()));
        QVERIFY(other.Add(CatchEntryOf({"20.05.2026", "Hecht", "60", "1500", "Elbe"})));
    }
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    QCOMPARE(Column(*window, 3), (QStringList{u"1500"_s, u"3900"_s, u"5200"_s}));
    QCOMPARE(Column(*window, 0), (QStringList{u"20.05.2026"_s, u"01.06.2025"_s, u"03.05.2026"_s}));

    Choose(*window, "ComboBoxJahr", u"2026"_s);
    QCOMPARE(Column(*window, 3), (QStringList{u"1500"_s, u"5200"_s}));
    QCOMPARE(Summary(*window),
             u"2 Fänge, zusammen 6700 g; längster: Hecht 98 cm; schwerster: Hecht 5200 g"_s);
    const QStringList narrowed = Rows(*window);
    QVERIFY(window->close());
    QCOMPARE(OpenFromMenu(session), window);
    QCOMPARE(Rows(*window), narrowed);

    QVERIFY(BecomesActive(window));
    Choose(*window, "ComboBoxGewaesser", u"Mühlenteich"_s);
    QCOMPARE(Column(*window, 0), QStringList{u"03.05.2026"_s});
    // Wider again: the log is read, with what another program saved.
    Fill(session, {{"21.05.2026", "Hecht", "65", "2000", "Mühlenteich"}});
    Choose(*window, "ComboBoxArt", u"Alle Arten"_s);
    QCOMPARE(Column(*window, 3), (QStringList{u"2000"_s, u"5200"_s}));
    Choose(*window, "ComboBoxGewaesser", u"Alle Gewässer"_s);
    QCOMPARE(Column(*window, 3), (QStringList{u"749"_s, u"1500"_s, u"2000"_s, u"5200"_s, u"6000"_s}));
    QVERIFY(session.boxes.isEmpty());
}

// Under "Alle Arten" the plot asks for a species; for one it shows the
// rows the filter shows against the species' curve, and without a curve
// for a species the catalogue does not know.
void LogWindowTest::plotShowsTheCatchesOfTheChosenSpecies() {
    MainWindowSession session;
    FillSeason(session);
    Fill(session, {{"02.06.2026", "Stör", "120", "9000"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    QVERIFY(plot.isVisible());
    QVERIFY(plot.width() >= 280 && plot.height() >= 200);
    QCOMPARE(plot.accessibleDescription(), u"Keine Art gewählt."_s);

    auto ownDotAt = [&plot](double length, double weight) {
        QImage image(plot.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        plot.render(&image);
        const QPointF at = plot.PointAt(length, weight);
        const QColor there =
            image.pixelColor(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
        const QColor own = squamora::CatchPlot::kOwnColour;
        return std::abs(there.red() - own.red()) + std::abs(there.green() - own.green()) +
                   std::abs(there.blue() - own.blue()) <
               90;
    };
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 2 eigene Fänge."_s);
    QVERIFY(ownDotAt(80, 3900));
    Choose(*window, "ComboBoxJahr", u"2026"_s);
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 1 eigener Fang."_s);
    QVERIFY(!ownDotAt(80, 3900));

    Choose(*window, "ComboBoxArt", u"Stör"_s);
    QCOMPARE(plot.accessibleDescription(),
             u"Keine Kurve, da für diese Art kein K-Faktor hinterlegt ist; 1 eigener Fang."_s);
    Choose(*window, "ComboBoxArt", u"Alle Arten"_s);
    QCOMPARE(plot.accessibleDescription(), u"Keine Art gewählt."_s);
    QVERIFY(session.boxes.isEmpty());
}

// Hovering a dot shows its catch; a click on it chooses its row.
void LogWindowTest::plotDotsTellTheirCatchAndChooseItsRow() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    ChooseRow(*window, 0);
    QCOMPARE(Table(*window).currentIndex().row(), 0);
    const QPoint dot = plot.PointAt(80, 3900).toPoint();

    QHelpEvent hover(QEvent::ToolTip, dot, plot.mapToGlobal(dot));
    QApplication::sendEvent(&plot, &hover);
    QTRY_COMPARE(QToolTip::text(), u"01.06.2025, Hecht, 80 cm, 3900 g, Elbe"_s);

    QTest::mouseClick(&plot, Qt::LeftButton, {}, dot);
    QCOMPARE(Table(*window).currentIndex().row(), 1);
    QCOMPARE(Table(*window).model()->index(1, 0).data().toString(), u"01.06.2025"_s);
    QVERIFY(session.boxes.isEmpty());
}

// "Bild speichern…" in the plot's context menu writes the plot as a PNG.
void LogWindowTest::plotPictureIsSavedFromItsMenu() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    squamora::LogWindow* window = OpenFromMenu(session);
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    Choose(*window, "ComboBoxArt", u"Hecht"_s);
    QCOMPARE(plot.contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* save = plot.findChild<QAction*>(u"BildSpeichern"_s);
    QVERIFY(save);
    QCOMPARE(save->text(), u"Bild speichern…"_s);

    FileDialogAnswer answer(folder.filePath(u"hecht"_s));
    save->trigger();

    QTRY_VERIFY(answer.answered);
    QCOMPARE(answer.mode, QFileDialog::AcceptSave);
    const QImage written(folder.filePath(u"hecht.png"_s), "PNG");
    QVERIFY(!written.isNull());
    QCOMPARE(written.size(), plot.size() * plot.devicePixelRatio());
    QVERIFY(session.boxes.isEmpty());
}

void LogWindowTest::editingInTheTable_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("row");  // as the table shows it afterwards
    QTest::addColumn<QString>("box");  // empty: none

    const QString before = u"03.05.2026|Lachs|50|1600|1,28|Elbe|Blinker"_s;
    // The K-factor follows length and weight.
    QTest::newRow("weight") << 3 << "1500"
                            << "03.05.2026|Lachs|50|1500|1,20|Elbe|Blinker"
                            << "";
    QTest::newRow("length") << 2 << " 50,5 "
                            << "03.05.2026|Lachs|50,5|1600|1,24|Elbe|Blinker"
                            << "";
    QTest::newRow("date") << 0 << "1.6.2026"
                          << "01.06.2026|Lachs|50|1600|1,28|Elbe|Blinker"
                          << "";
    QTest::newRow("species") << 1 << "Zander"
                             << "03.05.2026|Zander|50|1600|1,28|Elbe|Blinker"
                             << "";
    QTest::newRow("no water") << 5 << ""
                              << "03.05.2026|Lachs|50|1600|1,28||Blinker"
                              << "";
    QTest::newRow("note like a formula") << 6 << "=1+1"
                                         << "03.05.2026|Lachs|50|1600|1,28|Elbe|=1+1"
                                         << "";
    // A value the log refuses changes nothing, and says why as "Fang
    // bewerten" would.
    QTest::newRow("length no number")
        << 2 << "4x" << before << "message: Die Länge '4x' ist keine gültige Zahl.";
    QTest::newRow("length with a point")
        << 2 << "50.5" << before << "message: Die Länge '50.5' ist keine gültige Zahl.";
    QTest::newRow("weight zero") << 3 << "0" << before << "message: Das Gewicht muss größer als 0 sein.";
    QTest::newRow("no weight") << 3 << "" << before << "message: Bitte das Gewicht in g eingeben.";
    QTest::newRow("no such day") << 0 << "31.02.2026" << before
                                 << "message: Das Datum ist kein gültiges Datum.";
    QTest::newRow("no date") << 0 << "gestern" << before << "message: Das Datum ist kein gültiges Datum.";
    QTest::newRow("tomorrow") << 0 << QDate::currentDate().addDays(1).toString(u"dd.MM.yyyy"_s) << before
                              << "message: Das Datum liegt in der Zukunft.";
}

void LogWindowTest::editingInTheTable() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, row);
    QFETCH(QString, box);

    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600", "Elbe", "Blinker"}});
    const std::vector<squamora::Catch> before = LoggedCatches(session.LogFileName());
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    EditCell(*window, 0, column, typed);

    if (box.isEmpty()) {
        QTRY_COMPARE(Rows(*window), QStringList{row});
        QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(1));
        QCOMPARE(LoggedCatches(session.LogFileName()).front().id, before.front().id);
        QVERIFY(LoggedCatches(session.LogFileName()) != before);
    } else {
        QTRY_COMPARE(session.boxes, QStringList{box});
        QCOMPARE(Rows(*window), QStringList{row});
        QVERIFY(LoggedCatches(session.LogFileName()) == before);
    }
    // The field as the user typed it: what editing shows next time.
    if (box.isEmpty() && column == 2)
        QCOMPARE(Table(*window).model()->index(0, 2).data(Qt::EditRole).toString(), u"50,5"_s);
}

// An edit after which the catch lies far off its species' curve is asked
// about once the cell's field has closed; "Nein" keeps the row as it was.
// A catch unusual already is not asked about again for its note.
void LogWindowTest::anEditThatMakesACatchUnusualAsksFirst() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600", "Elbe", "Blinker"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    const QString before = u"03.05.2026|Lachs|50|1600|1,28|Elbe|Blinker"_s;
    QuestionRecorder questions;

    questions.answers = {false};
    EditCell(*window, 0, 3, u"100000"_s);
    QTRY_COMPARE(questions.asked.size(), 1);
    QCOMPARE(questions.asked.first(), u"Dieser Fang ist ungewöhnlich. Trotzdem ins Fangbuch? | "_s);
    QCOMPARE(Rows(*window), QStringList{before});
    QCOMPARE(LoggedCatches(session.LogFileName()).front().weight, 1600.0);

    questions.answers = {true};
    EditCell(*window, 0, 3, u"100000"_s);
    QTRY_COMPARE(Rows(*window), QStringList{u"03.05.2026|Lachs|50|100000|80,00|Elbe|Blinker"_s});
    QCOMPARE(questions.asked.size(), 2);
    QCOMPARE(LoggedCatches(session.LogFileName()).front().weight, 100000.0);

    EditCell(*window, 0, 6, u"Waage kaputt"_s);
    QTRY_COMPARE(Column(*window, 6), QStringList{u"Waage kaputt"_s});
    QCOMPARE(questions.asked.size(), 2);
    QVERIFY(session.boxes.isEmpty());
}

// The program ends while a cell's field is still open: what was typed is
// saved while the window is whole, never by a window half destroyed (the
// closing during its destruction moves the focus, which ends the edit).
void LogWindowTest::anOpenEditIsSavedWhenTheProgramEnds() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600", "Elbe", "Blinker"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    QTableView& table = Table(*window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, 6));
    QTest::keyClick(&table, Qt::Key_F2);
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, u"Spinner"_s);

    session.EndProgram();
    const std::vector<squamora::Catch> logged = LoggedCatches(session.LogFileName());
    QCOMPARE(logged.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(logged.front().note), u"Spinner"_s);
}

// Esc in an open filter list or in a cell being edited closes only that:
// the window and the focus stay, and the cell keeps what it held. In the
// open list of a Verbleib cell it closes the list, the cell's list stays
// until the next Esc. Esc with nothing open hides the window, as before.
void LogWindowTest::escapeClosesOnlyWhatIsOpen_data() {
    QTest::addColumn<QString>("control");  // empty: the table's cell
    QTest::newRow("Art") << u"ComboBoxArt"_s;
    QTest::newRow("Jahr") << u"ComboBoxJahr"_s;
    QTest::newRow("Gewässer") << u"ComboBoxGewaesser"_s;
    QTest::newRow("Verbleib") << u"ComboBoxVerbleib"_s;
    QTest::newRow("cell") << QString();
    QTest::newRow("Verbleib cell") << u"VerbleibAuswahl"_s;
}

void LogWindowTest::escapeClosesOnlyWhatIsOpen() {
    QFETCH(QString, control);
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    const QStringList rows = Rows(*window);
    QTableView& table = Table(*window);

    QWidget* focused = &table;
    if (control.isEmpty()) {
        table.setFocus();
        table.setCurrentIndex(table.model()->index(0, 6));
        QTest::keyClick(window->windowHandle(), Qt::Key_F2);
        auto* editor = table.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, u"Spinner"_s);
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!table.viewport()->findChild<QLineEdit*>() ||
                    !table.viewport()->findChild<QLineEdit*>()->isVisible());
    } else if (control == u"VerbleibAuswahl"_s) {
        table.setFocus();
        table.setCurrentIndex(table.model()->index(0, static_cast<int>(squamora::CatchColumn::Released)));
        QTest::keyClick(window->windowHandle(), Qt::Key_F2);
        auto* list = table.viewport()->findChild<QComboBox*>(control);
        QVERIFY(list);
        QVERIFY(OpenAndEscape(*window, *list));
        QVERIFY(window->isVisible());
        QVERIFY(list->isVisible());
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!table.viewport()->findChild<QComboBox*>(control) ||
                    !table.viewport()->findChild<QComboBox*>(control)->isVisible());
    } else {
        focused = &Find<QWidget>(*window, qPrintable(control));
        QVERIFY(OpenAndEscape(*window, *focused));
    }

    QVERIFY(window->isVisible());
    // The window's focus stays in the control (the offscreen platform hands
    // the activation back to no window once a calendar closes).
    QWidget* kept = window->focusWidget();
    QVERIFY(kept == focused || focused->isAncestorOf(kept));
    QCOMPARE(Rows(*window), rows);
    QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
    QVERIFY(window->isHidden());
    QCOMPARE(Rows(*window), rows);
    QVERIFY(session.boxes.isEmpty());
}

// "&Löschen" and the Delete key ask first; "Nein" keeps the catch.
void LogWindowTest::deletingAsksFirst() {
    MainWindowSession session;
    Fill(session, {{"01.05.2026", "Barsch", "31", "480"}, {"03.05.2026", "Zander", "62", "2100", "Elbe"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));  // where its keys work
    auto& remove = Find<QPushButton>(*window, "Loeschen");
    QVERIFY(!remove.isEnabled());  // no catch chosen yet
    QuestionRecorder questions;

    ChooseRow(*window, 0);
    QVERIFY(remove.isEnabled());
    questions.answers = {false};
    QTest::mouseClick(&remove, Qt::LeftButton);
    QCOMPARE(questions.asked,
             QStringList{u"Diesen Fang löschen? | 03.05.2026, Zander, 62 cm, 2100 g, Elbe"_s});
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(2));
    QCOMPARE(Rows(*window).size(), 2);

    // Entf in the table; the row is clicked as the user would.
    questions.answers = {true};
    QTableView& table = Table(*window);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, {},
                      table.visualRect(table.model()->index(0, 1)).center());
    QCOMPARE(QApplication::focusWidget(), &table);
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    QCOMPARE(questions.asked.size(), 2);
    QCOMPARE(questions.asked.last(), questions.asked.first());
    QTRY_COMPARE(Column(*window, 1), QStringList{u"Barsch"_s});
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(1));
    QCOMPARE(Summary(*window), u"1 Fang: Barsch 31 cm, 480 g"_s);
    // The catch now in that row is chosen, ready for the next one.
    QVERIFY(remove.isEnabled());
    QCOMPARE(Table(*window).currentIndex().row(), 0);
    QVERIFY(session.boxes.isEmpty());
}

// What the filter shows, in the table's order, as a table that a German
// spreadsheet opens; a cancelled dialog writes nothing.
void LogWindowTest::exportThroughTheFileDialog() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    squamora::LogWindow* window = OpenFromMenu(session);
    Choose(*window, "ComboBoxGewaesser", u"Elbe"_s);
    ClickHeader(*window, 3);  // Gewicht/g, lightest first

    {
        FileDialogAnswer cancel({});
        QTest::mouseClick(&Find<QPushButton>(*window, "Exportieren"), Qt::LeftButton);
        QVERIFY(cancel.answered);
        QCOMPARE(cancel.title, u"Fangbuch exportieren"_s);
        QCOMPARE(cancel.proposedName, u"fangbuch.xlsx"_s);
        QCOMPARE(cancel.mode, QFileDialog::AcceptSave);
        QCOMPARE(cancel.filters, (QStringList{u"Excel-Arbeitsmappe (*.xlsx)"_s, u"CSV-Tabelle (*.csv)"_s}));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());

    // A name without an ending is a workbook.
    {
        FileDialogAnswer answer(folder.filePath(u"verein"_s));
        QTest::mouseClick(&Find<QPushButton>(*window, "Exportieren"), Qt::LeftButton);
        QVERIFY(answer.answered);
    }
    QVERIFY(Contents(folder.filePath(u"verein.xlsx"_s)).startsWith("PK\x03\x04"));
    QCOMPARE(Find<QLabel>(*window, "Status").text(), u"3 Fänge exportiert: verein.xlsx"_s);

    FileDialogAnswer answer(folder.filePath(u"verein.csv"_s));
    QTest::mouseClick(&Find<QPushButton>(*window, "Exportieren"), Qt::LeftButton);

    QVERIFY(answer.answered);
    const QString written = folder.filePath(u"verein.csv"_s);
    QCOMPARE(Contents(written),
             QByteArray("\xef\xbb\xbf"
                        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;"
                        "Gewicht geschätzt\r\n"
                        "10.07.2026;Äsche;40;749;1,17;Elbe;;1;entnommen;\r\n"
                        "01.06.2025;Hecht;80;3900;0,76;Elbe;;1;entnommen;\r\n"
                        "04.05.2026;Karpfen;70;6000;1,75;Elbe;\"Boilie; nachts\";1;entnommen;\r\n"));
    QCOMPARE(Find<QLabel>(*window, "Status").text(), u"3 Fänge exportiert: verein.csv"_s);
    QVERIFY(session.boxes.isEmpty());
}

// The question lists the lines skipped; "Nein" adds nothing, and a file
// imported once adds nothing the second time.
void LogWindowTest::importAsksAndAddsNothingTwice() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    const QString table = folder.filePath(u"fangbuch.csv"_s);
    squamora::LogWindow* window = OpenFromMenu(session);
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Exportieren"), Qt::LeftButton);
    }
    QFile file(table);
    QVERIFY(file.open(QIODevice::Append));
    file.write(
        "01.09.2026;Zander;abc;2000;;;\r\n"
        "02.09.2026;Zander;65;2000;1,00;Alster;\r\n");
    file.close();
    QuestionRecorder questions;

    // Everything but the new Zander is there already.
    questions.answers = {false};
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
        QCOMPARE(answer.title, u"Fänge importieren"_s);
        QCOMPARE(answer.mode, QFileDialog::AcceptOpen);
    }
    QCOMPARE(questions.asked.size(), 1);
    const QStringList asked = questions.asked.first().split(u'\n');
    QCOMPARE(
        asked.first(),
        u"1 Fang hinzufügen? 6 Zeilen werden übersprungen: | Zeile 2: Dieser Fang steht schon im Fangbuch."_s);
    QCOMPARE(asked.size(), 6);
    QVERIFY2(asked.at(5).startsWith(u"Zeile 7: "_s) && asked.at(5).contains(u"'abc'"_s),
             qPrintable(asked.at(5)));
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(5));

    questions.answers = {true};
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    }
    QCOMPARE(questions.asked.size(), 2);
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(6));
    QCOMPARE(Find<QLabel>(*window, "Status").text(), u"1 Fang importiert: fangbuch.csv"_s);
    QTRY_COMPARE(Rows(*window).first(), u"02.09.2026|Zander|65|2000|0,73|Alster|"_s);

    // The same file again: nothing new, so nothing to ask.
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    }
    QCOMPARE(questions.asked.size(), 2);
    QCOMPARE(session.boxes.size(), 1);
    // The line that cannot be read is still listed.
    QVERIFY2(session.boxes.first().startsWith(
                 u"message: Alle 6 Fänge dieser Datei stehen schon im Fangbuch.\n\nZeile 2: "_s),
             qPrintable(session.boxes.first()));
    QVERIFY2(session.boxes.first().contains(u"'abc'"_s), qPrintable(session.boxes.first()));
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(6));
}

// A file whose catches are all in the log is one sentence; a day still to
// come is skipped with its reason; the question counts the unusual catches
// among those it would add.
void LogWindowTest::importTellsWhatItSkipsAndWhatIsUnusual() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    const QString table = folder.filePath(u"fangbuch.csv"_s);
    squamora::LogWindow* window = OpenFromMenu(session);
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Exportieren"), Qt::LeftButton);
    }
    QuestionRecorder questions;
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    }
    QCOMPARE(questions.asked, QStringList());
    QCOMPARE(session.boxes, QStringList{u"message: Alle 5 Fänge dieser Datei stehen schon im Fangbuch."_s});

    const QByteArray tomorrow = QDate::currentDate().addDays(1).toString(u"dd.MM.yyyy"_s).toUtf8();
    QFile file(table);
    QVERIFY(file.open(QIODevice::Append));
    file.write(tomorrow +
               ";Zander;65;2000;;;\r\n"
               "02.09.2026;Zander;50;4000;;Alster;\r\n"  // twice the expected and more
               "03.09.2026;Hecht;60;5000;;Alster;\r\n"   // thrice the expected
               "04.09.2026;Hecht;60;1500;;Alster;\r\n");
    file.close();
    questions.answers = {false};
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    }
    QCOMPARE(questions.asked.size(), 1);
    const QStringList asked = questions.asked.first().split(u'\n');
    QCOMPARE(asked.first(),
             u"3 Fänge hinzufügen? 2 davon sind ungewöhnlich. 6 Zeilen werden übersprungen: | "
             "Zeile 2: Dieser Fang steht schon im Fangbuch."_s);
    QCOMPARE(asked.last(), u"Zeile 7: Das Datum liegt in der Zukunft."_s);
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(5));
}

// Watches for the progress dialog with the label given: counts the ticks of
// the event loop while it shows, and once it has seen enough, presses
// "Abbrechen" as the user would.
class ProgressDialogWatch : public QObject {
public:
    ProgressDialogWatch(QWidget& window, QString label, int ticksBeforeCancel)
        : FWindow(window), FLabel(std::move(label)), FTicksBeforeCancel(ticksBeforeCancel) {
        connect(&FTick, &QTimer::timeout, this, [this] { Look(); });
        FTick.start(10);
    }

    int ticksWhileShown = 0;
    bool cancelled = false;
    QString title;

private:
    void Look() {
        auto* dialog = FWindow.findChild<QProgressDialog*>();
        if (cancelled || !dialog || !dialog->isVisible() || dialog->labelText() != FLabel)
            return;
        title = dialog->windowTitle();
        if (++ticksWhileShown < FTicksBeforeCancel)
            return;
        auto* cancel = dialog->findChild<QPushButton*>();
        QCOMPARE(cancel->text(), u"Abbrechen"_s);
        cancelled = true;
        QTest::mouseClick(cancel, Qt::LeftButton);
    }

    QWidget& FWindow;
    QString FLabel;
    int FTicksBeforeCancel;
    QTimer FTick;
};

// A file of 200,000 catches: reading and adding them show progress while
// the window's event loop goes on, and "Abbrechen" leaves the log as it was.
void LogWindowTest::aLongImportShowsProgressAndStopsWithNothingChanged() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    const QString table = folder.filePath(u"viele.csv"_s);
    {
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray bytes = "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n";
        for (int i = 0; i < 200000; ++i)
            bytes += QByteArray::number(10 + i % 18) + ".0" + QByteArray::number(1 + i % 9) + ".2025;Hecht;" +
                     QByteArray::number(40 + i % 60) + ";1000;;Alster;Fang " + QByteArray::number(i) + "\r\n";
        file.write(bytes);
    }
    squamora::LogWindow* window = OpenFromMenu(session);
    const std::vector<squamora::Catch> before = LoggedCatches(session.LogFileName());
    const QByteArray logBefore = Contents(session.LogFileName());
    QuestionRecorder questions;
    questions.answers = {true};

    ProgressDialogWatch watch(*window, u"Die Fänge werden importiert …"_s, 5);
    {
        FileDialogAnswer answer(table);
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    }
    QCOMPARE(questions.asked.size(), 1);
    QVERIFY2(questions.asked.first().startsWith(u"200000 Fänge hinzufügen?"_s),
             qPrintable(questions.asked.first()));
    QVERIFY(watch.cancelled);
    QCOMPARE(watch.title, u"Squamora"_s);
    QVERIFY(watch.ticksWhileShown >= 5);
    QVERIFY(window->findChild<QProgressDialog*>() == nullptr);
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), before.size());
    QCOMPARE(Contents(session.LogFileName()), logBefore);
    QVERIFY2(session.boxes.isEmpty(), qPrintable(session.boxes.join(u'\n')));
    QCOMPARE(Rows(*window).size(), int(before.size()));
}

// A complete copy of the log, itself a log that the program reads.
void LogWindowTest::backUpThroughTheFileDialog() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    squamora::LogWindow* window = OpenFromMenu(session);
    Choose(*window, "ComboBoxArt", u"Hecht"_s);  // the copy holds all the same

    FileDialogAnswer answer(folder.filePath(u"sicherung"_s));
    QTest::mouseClick(&Find<QPushButton>(*window, "Sichern"), Qt::LeftButton);

    QVERIFY(answer.answered);
    QCOMPARE(answer.title, u"Fangbuch sichern"_s);
    QCOMPARE(answer.proposedName, u"fangbuch-%1.sqlite"_s.arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(answer.mode, QFileDialog::AcceptSave);
    const QString copy = folder.filePath(u"sicherung.sqlite"_s);
    QVERIFY(LoggedCatches(copy) == LoggedCatches(session.LogFileName()));
    QCOMPARE(LoggedCatches(copy).size(), std::size_t(5));
    QCOMPARE(Find<QLabel>(*window, "Status").text(), u"Gesichert: sicherung.sqlite"_s);
    QCOMPARE(Find<QLabel>(*window, "Status").toolTip(), copy);
    QVERIFY(session.boxes.isEmpty());
}

// The message names the file; the window shows nothing and offers nothing,
// and the file stays exactly as it was.
void LogWindowTest::unreadableLogIsReportedAndLeftAlone() {
    MainWindowSession session;
    QDir().mkpath(QFileInfo(session.LogFileName()).path());
    QFile file(session.LogFileName());
    const QByteArray foreign = "Datum;Art\n16.12.2026;Hecht\n";
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(foreign);
    file.close();

    squamora::LogWindow* window = OpenFromMenu(session);

    QTRY_COMPARE(session.boxes.size(), 1);
    const QString& box = session.boxes.first();
    QVERIFY2(box.startsWith(u"message: "_s) && box.contains(session.LogFileName()), qPrintable(box));
    QVERIFY2(box.endsWith(u"Das Fangbuch kann nicht angezeigt werden."_s), qPrintable(box));
    auto& notice = Find<QLabel>(*window, "Notice");
    QVERIFY(notice.isVisible());
    QCOMPARE(u"message: "_s + notice.text(), box);
    QCOMPARE(Rows(*window), QStringList());
    for (const char* control : {"Exportieren", "Importieren", "Sichern", "Loeschen", "ComboBoxArt",
                                "ComboBoxJahr", "ComboBoxGewaesser"})
        QVERIFY2(!Find<QWidget>(*window, control).isEnabled(), control);
    QCOMPARE(Contents(session.LogFileName()), foreign);

    // Once the file is gone, the next showing finds an empty log.
    QVERIFY(window->close());
    QVERIFY(QFile::remove(session.LogFileName()));
    OpenFromMenu(session);
    QVERIFY(!notice.isVisible());
    QVERIFY(Find<QPushButton>(*window, "Importieren").isEnabled());
    QCOMPARE(Summary(*window), u"Keine Fänge"_s);
    QCOMPARE(session.boxes.size(), 1);
}

// Written by a newer Squamora: shown and exported, never changed.
void LogWindowTest::logOfANewerVersionIsOnlyRead() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600"}});
    SetSchemaVersion(session.LogFileName(), 99);
    const QByteArray before = Contents(session.LogFileName());

    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    ChooseRow(*window, 0);

    QCOMPARE(Rows(*window), QStringList{u"03.05.2026|Lachs|50|1600|1,28||"_s});
    auto& notice = Find<QLabel>(*window, "Notice");
    QVERIFY(notice.isVisible());
    squamora::Logbook reader(Local(session.LogFileName()));
    QVERIFY(reader.List());
    QCOMPARE(notice.text().toStdString(), reader.ReadOnlyNotice());
    QVERIFY(!Find<QPushButton>(*window, "Importieren").isEnabled());
    QVERIFY(!Find<QPushButton>(*window, "Loeschen").isEnabled());
    QVERIFY(Find<QPushButton>(*window, "Exportieren").isEnabled());
    QVERIFY(Find<QPushButton>(*window, "Sichern").isEnabled());
    QAbstractItemModel& model = *Table(*window).model();
    for (int column = 0; column < model.columnCount(); ++column)
        QVERIFY(!(model.flags(model.index(0, column)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 3), u"1500"_s));
    QuestionRecorder noQuestions;
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    QVERIFY(noQuestions.asked.isEmpty());
    QCOMPARE(Contents(session.LogFileName()), before);
    QVERIFY(session.boxes.isEmpty());
}

// The notice names the command; the log stays as the user set it, and usable.
void LogWindowTest::logOthersMayReadIsReportedWithTheCommandThatMakesItPrivate() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600"}});
    const QFileDevice::Permissions shared =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QVERIFY(QFile::setPermissions(session.LogFileName(), shared));

    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& notice = Find<QLabel>(*window, "Notice");
    QVERIFY(notice.isVisible());
    QVERIFY2(notice.text().contains(u"chmod 600 '"_s + session.LogFileName() + u"'"_s),
             qPrintable(notice.text()));
    QVERIFY(Find<QPushButton>(*window, "Importieren").isEnabled());
    QVERIFY(
        QFile::permissions(session.LogFileName()).testFlags(QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(session.boxes.isEmpty());
}

// Shown anew, the window reads the log again: another program may have
// saved meanwhile.
void LogWindowTest::changesOfAnotherProgramShowWhenShownAgain() {
    MainWindowSession session;
    Fill(session, {{"03.05.2026", "Lachs", "50", "1600"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QCOMPARE(Rows(*window).size(), 1);
    QVERIFY(window->close());

    Fill(session, {{"04.05.2026", "Hecht", "70", "2200"}});
    QCOMPARE(OpenFromMenu(session), window);

    QCOMPARE(Column(*window, 1), (QStringList{u"Hecht"_s, u"Lachs"_s}));
}

// Table and plot lie in a splitter; narrowed, the window takes from both,
// and the user can move the split.
void LogWindowTest::tableAndPlotShareTheWidthThroughASplitter() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    auto& split = Find<QSplitter>(*window, "TableAndPlot");
    auto& plot = Find<squamora::CatchPlot>(*window, "Plot");
    QCOMPARE(split.widget(0), &Table(*window));
    QCOMPARE(split.widget(1), &plot);
    QVERIFY(!split.childrenCollapsible());
    window->resize(1100, 500);
    QTRY_COMPARE(split.width(), 1100 - 16);
    const int tableWide = Table(*window).width();
    const int plotWide = plot.width();

    window->resize(800, 500);
    QTRY_COMPARE(split.width(), 800 - 16);
    QVERIFY2(plot.width() < plotWide, qPrintable(u"plot %1 → %2"_s.arg(plotWide).arg(plot.width())));
    QVERIFY(Table(*window).width() < tableWide);
    QVERIFY(plot.width() >= plot.minimumWidth());

    split.setSizes({480, 298});
    QCOMPARE(split.sizes(), (QList<int>{480, 298}));

    // Made taller, the window gives the height to the table and the plot;
    // the summary line stays right below them.
    const int splitHigh = split.height();
    window->resize(800, 900);
    QTRY_COMPARE(split.height(), splitHigh + 400);
    auto& summary = Find<QLabel>(*window, "Summary");
    QCOMPARE(summary.sizeHint().height(), summary.height());
}

// Size, split, column widths, order and the filter's species and water come
// back in the next run; the year does not, so that a new catch shows.
void LogWindowTest::layoutComesBackInTheNextRun() {
    QTemporaryDir state;
    const QString layoutFile = state.filePath(u"squamora/logwindow.ini"_s);
    QRect place;
    QList<int> split;
    int speciesWidth = 0;
    {
        MainWindowSession session;
        FillSeason(session);
        qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
        squamora::LogWindow* window = OpenFromMenu(session);
        window->setGeometry(30, 40, 700, 480);  // within the test's screen of 800 × 600
        Find<QSplitter>(*window, "TableAndPlot").setSizes({380, 304});
        Table(*window).horizontalHeader()->resizeSection(1, 161);
        ClickHeader(*window, 3);  // Gewicht/g, lightest first
        Choose(*window, "ComboBoxArt", u"Hecht"_s);
        Choose(*window, "ComboBoxGewaesser", u"Elbe"_s);
        Choose(*window, "ComboBoxJahr", u"2025"_s);
        QVERIFY(window->close());
        QVERIFY(QFile::exists(layoutFile));  // written on hiding
        QCOMPARE(OpenFromMenu(session), window);
        place = window->geometry();
        split = Find<QSplitter>(*window, "TableAndPlot").sizes();
        speciesWidth = Table(*window).horizontalHeader()->sectionSize(1);
        QVERIFY(QFile::remove(layoutFile));
        session.EndProgram();  // written at the end with the window shown
        QVERIFY(QFile::exists(layoutFile));
    }
    QCOMPARE(speciesWidth, 161);

    MainWindowSession session;
    FillSeason(session);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    squamora::LogWindow* window = OpenFromMenu(session);
    QCOMPARE(window->geometry(), place);
    QCOMPARE(Find<QSplitter>(*window, "TableAndPlot").sizes(), split);
    QCOMPARE(Table(*window).horizontalHeader()->sectionSize(1), 161);
    QCOMPARE(Table(*window).horizontalHeader()->sortIndicatorSection(), 3);
    QCOMPARE(Table(*window).horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxArt").currentText(), u"Hecht"_s);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxGewaesser").currentText(), u"Elbe"_s);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxJahr").currentText(), u"Alle Jahre"_s);
    QCOMPARE(Rows(*window), QStringList{u"01.06.2025|Hecht|80|3900|0,76|Elbe|"_s});
    QVERIFY(session.boxes.isEmpty());
}

// A run that never shows the log window neither reads nor writes its layout.
void LogWindowTest::layoutIsNeitherReadNorWrittenAtStart() {
    MainWindowSession session;
    QDir().mkpath(QFileInfo(session.LayoutFileName()).path());
    QFile unreadable(session.LayoutFileName());
    QVERIFY(unreadable.open(QIODevice::WriteOnly));
    unreadable.write("[Squamora Fangbuch-Fenster 1]\nArt=SGVjaHQ=\n");
    unreadable.close();
    const QDateTime written = QFileInfo(session.LayoutFileName()).lastModified();
    session.form().findChild<QAction*>(u"FangBewerten"_s)->trigger();
    session.EndProgram();
    QCOMPARE(Contents(session.LayoutFileName()), QByteArray("[Squamora Fangbuch-Fenster 1]\nArt=SGVjaHQ=\n"));
    QCOMPARE(QFileInfo(session.LayoutFileName()).lastModified(), written);
}

// What is no layout of this window is passed over: the window opens as
// designed, says nothing, and its next hiding writes a good file instead.
void LogWindowTest::aDamagedOrForeignLayoutIsIgnoredAndReplaced_data() {
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign") << QByteArray("[General]\nArt=Hecht\n");
    QTest::newRow("not Base64") << QByteArray("[Squamora Fangbuch-Fenster 1]\nArt=Hecht!\n");
    QTest::newRow("no name") << QByteArray("[Squamora Fangbuch-Fenster 1]\n=SGVjaHQ=\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[Squamora", 11);
    QTest::newRow("cut off") << QByteArray("[Squamora Fangbuch-Fenster 1]\nArt=SGVj\nFenster");
    QTest::newRow("too large") << "[Squamora Fangbuch-Fenster 1]\n" + QByteArray(100 * 1024, 'A');
    // Readable, but for other columns and with nonsense where numbers belong.
    QTest::newRow("other columns") << QByteArray(
        "[Squamora Fangbuch-Fenster 1]\nSpalten=" + QByteArray("Datum\tArt").toBase64() +
        "\nBreiten=" + QByteArray("400").toBase64() + "\nOrdnung=" + QByteArray("99,auf").toBase64() +
        "\nFenster=" + QByteArray("xyz").toBase64() + "\nTeilung=" + QByteArray("xyz").toBase64() + "\n");
}

void LogWindowTest::aDamagedOrForeignLayoutIsIgnoredAndReplaced() {
    QFETCH(QByteArray, contents);
    QSize designedColumns;
    QList<int> designedWidths;
    {
        MainWindowSession session;
        squamora::LogWindow* window = OpenFromMenu(session);
        for (int section = 0; section < 6; ++section)
            designedWidths << Table(*window).horizontalHeader()->sectionSize(section);
    }
    MainWindowSession session;
    FillSeason(session);
    QDir().mkpath(QFileInfo(session.LayoutFileName()).path());
    QFile damaged(session.LayoutFileName());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    damaged.write(contents);
    damaged.close();

    squamora::LogWindow* window = OpenFromMenu(session);

    QVERIFY(window->isVisible());
    QList<int> widths;
    for (int section = 0; section < 6; ++section)
        widths << Table(*window).horizontalHeader()->sectionSize(section);
    QCOMPARE(widths, designedWidths);
    QCOMPARE(Table(*window).horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(Find<QComboBox>(*window, "ComboBoxArt").currentText(), u"Alle Arten"_s);
    QCOMPARE(Rows(*window).size(), 5);
    QVERIFY(window->close());
    QVERIFY(Contents(session.LayoutFileName()).startsWith("[Squamora Fangbuch-Fenster 1]\n"));
    QVERIFY(Contents(session.LayoutFileName()).contains("\nFenster="));
    QVERIFY(session.boxes.isEmpty());
}

QTEST_MAIN(LogWindowTest)
#include "logwindow_test.moc"
