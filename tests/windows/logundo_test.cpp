// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The window "Fangbuch" with several rows chosen and its changes undone:
// deleting several catches after one question, Strg+Z and Strg+Umschalt+Z
// against the log's file (a delete, an edit, an import, a water renamed
// from the table's context menu), an undo refused where another program
// changed the catch meanwhile, the steps forgotten where the log's file is
// another one, a day fished without a catch entered and taken back, and
// the chosen rows copied as text and as an HTML table.
// Species chosen from the catalogue: in a cell, and at an import, where
// catches of species it does not know are asked for apart.

#include "catalogue.h"
#include "catch_assessment.h"
#include "catchdeviation.h"
#include "decimalseparator.h"
#include "logbook.h"
#include "logwindow.h"
#include "logwindow_session.h"
#include "mainwindow_session.h"
#include "messages.h"

#include <sqlite3.h>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using namespace log_window_session;
using squamora::Catch;

namespace {

// Written oldest first, but the window and LoggedCatches list the newest first, so row 0 is the
// Karpfen, row 1 the Hecht of 98 cm, row 2 the Barsch and row 3 the Hecht of 80 cm. The tests
// address rows by these positions. The Barsch has no water on purpose: its cell must stay empty
// when a water is renamed.
const Entry kSeason[] = {
    {"01.06.2025", "Hecht", "80", "3900", "Baggersee Sd"},
    {"15.08.2025", "Barsch", "30,5", "400"},
    {"03.05.2026", "Hecht", "98", "5200", "Mühlenteich", "Gummifisch"},
    {"04.05.2026", "Karpfen", "70", "6000", "Baggersee Sd", "Boilie; nachts"},
};

// Called before the window is opened, so these catches are no steps of its undo, and the tests can
// begin with both buttons disabled.
void FillSeason(const MainWindowSession& session) {
    Fill(session, kSeason);
}

// The catches' fields and ids; the revisions count every change.
std::vector<Catch> Unrevised(std::vector<Catch> catches) {
    // The vector came by value, so the caller's catches keep their revisions. With the revision
    // equal on both sides, a comparison still covers the ids: a deleted catch brought back under a
    // new id would fail it.
    for (Catch& one : catches)
        one.revision = 0;
    return catches;
}

// Opens the log's file anew for each call, so the answer is what has been written and not what the
// window holds in memory. A log that cannot be read ends the whole test run through qFatal,
// because QVERIFY returns without a value and does not fit a function that has one.
std::vector<squamora::FishingDay> DaysOf(const QString& fileName, int year) {
    squamora::Logbook log(Local(fileName));
    squamora::Outcome<std::vector<squamora::FishingDay>> days = log.FishingDays(year);
    if (!days)
        qFatal("the log cannot be read: %s", days.Problem().message.c_str());
    return days.Value();
}

// The days fished at the water in the year, as the yearly return counts them.
int DaysCounted(const QString& fileName, int year, const std::string& water) {
    // With the water given, the return must hold exactly one water. None or several would make
    // front() the wrong thing to read, so that ends the run instead of yielding a number.
    squamora::Logbook log(Local(fileName));
    squamora::Outcome<squamora::CatchReturn> sums = log.Return(year, water);
    if (!sums || sums.Value().waters.size() != 1)
        qFatal("no return of the water");
    return sums.Value().waters.front().fishingDays;
}

// The dialog gone, the window takes the keys again.
void EnterDay(squamora::LogWindow& window, QDate date, const QString& water) {
    // The answer has to be in place before the click, since the click does not return until the
    // dialog has come and gone. That is why answered can be checked right after it, without
    // waiting.
    DayDialogAnswer answer(date, water);
    QTest::mouseClick(&Find<QPushButton>(window, "AngeltagOhneFang"), Qt::LeftButton);
    if (!answer.answered)
        qFatal("no dialog \"Angeltag ohne Fang\"");
    window.activateWindow();
}

// Asks SQLite itself whether the file is sound, which it answers with the single word "ok". The
// connection is read-only, so the check cannot alter what the test compares. The answer starts as
// "cannot open" and stays so when preparing or stepping the statement fails too, so each failure
// differs from "ok".
QString IntegrityCheck(const QString& fileName) {
    sqlite3* db = nullptr;
    QString answer = u"cannot open"_s;
    if (sqlite3_open_v2(Local(fileName).c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)));
        // The column's text belongs to the statement and has been copied into the QString by now.
        // Finalizing comes before closing, as an open statement would keep the connection from
        // closing; a null statement is harmless here.
        sqlite3_finalize(check);
    }
    // Also needed when opening failed, because SQLite usually hands out a connection object even
    // then.
    sqlite3_close(db);
    return answer;
}

QString Status(squamora::LogWindow& window) {
    return Find<QLabel>(window, "Status").text();
}

// Clicks on the row's species cell, with the keys held.
void ClickRow(squamora::LogWindow& window, int row, Qt::KeyboardModifiers keys = {}) {
    // The rectangle of a cell is in the coordinates of the viewport, so the click goes to the
    // viewport and not to the table around it. The row has to be scrolled into view for the click
    // to meet it.
    QTableView& table = Table(window);
    QTest::mouseClick(table.viewport(), Qt::LeftButton, keys,
                      table.visualRect(table.model()->index(row, 1)).center());
}

// The key goes to the native window, as from the window system, and finds its way to a shortcut or
// to the widget with the focus. So the window must have been shown, or windowHandle() is null, and
// must be active: the tests wait for BecomesActive before they press a key.
void Press(squamora::LogWindow& window, Qt::Key key, Qt::KeyboardModifiers keys = {}) {
    QTest::keyClick(window.windowHandle(), key, keys);
}

void Undo(squamora::LogWindow& window) {
    Press(window, Qt::Key_Z, Qt::ControlModifier);
}

void Redo(squamora::LogWindow& window) {
    Press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Opens the table's context menu on the cell and chooses the item; keeps
// the menu's items as "caption" or "caption (off)".
QStringList ChooseFromMenu(squamora::LogWindow& window, int row, int column, const QString& item) {
    QStringList items;
    // Queued before the menu is asked for, because sending the event below does not return while
    // the menu is open. The function runs inside the menu's own event loop, and may therefore use
    // the local items by reference.
    QTimer::singleShot(0, &window, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            qFatal("no context menu");
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            items << action->text() + (action->isEnabled() ? u""_s : u" (off)"_s);
            if (action->text() == item)
                chosen = action;
        }
        // The menu is closed before the item is triggered, so that what the item starts, such as
        // the dialog for renaming a water, does not run beneath an open popup. If no caption
        // matched the item, the menu is merely closed and the call serves to list its contents.
        menu->close();
        if (chosen)
            chosen->trigger();
    });
    QTableView& table = Table(window);
    const QPoint place = table.visualRect(table.model()->index(row, column)).center();
    // The event carries the same point twice, relative to the viewport that receives it and on the
    // screen, where a menu is placed. The mouse pointer itself is not moved.
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, table.viewport()->mapToGlobal(place));
    QApplication::sendEvent(table.viewport(), &event);
    return items;
}

}  // namespace

// Each test that needs a window builds its own MainWindowSession, fills the log and then opens the
// window from the menu. It acts through clicks and keys, and checks both sides: the cells, buttons
// and status line of the window, and the log's file read back separately. Undo is judged by the
// file's catches being equal to a copy taken before the change, with the revisions left out. Where
// nothing may be written, the revisions are compared as well.
class LogUndoTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function. The separator is shared by the whole process, and texts such
    // as "30,5" are read and expected with a comma.
    void init() { squamora::SetDecimalSeparator(','); }

    void severalDeletedAfterOneQuestionAndBroughtBack();
    void anEditUndoneAndRedone();
    void anUnusualEditConfirmedIsUndoneToo();
    void anImportUndoneAsOneStep();
    void anUndoAfterAnotherProgramChangedTheCatchIsRefused();
    void stepsAreForgottenWhenTheLogIsAnotherFile();
    void aWaterRenamedForAllItsCatchesFromTheContextMenu();
    void aFishingDayEnteredIsOneStep();
    void aFishingDayGoneOrBackMeanwhileIsRefused();
    void chosenRowsCopiedAsTextAndAsATable();
    void aSpeciesCellIsChosenFromTheCatalogue();
    void aVerbleibCellIsChosenFromItsTwoWordsAsOneStep();
    void anImportAsksApartForUnknownSpecies();
    void deviationAsTheAssessmentComputesIt();
    void deviationSortsWithCatchesWithoutOneLast();
};

// Deletes three of the four catches as one step, goes back, forward and back again, and then
// deletes a single one, for which question and status line have their own wording.
void LogUndoTest::severalDeletedAfterOneQuestionAndBroughtBack() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    const std::vector<Catch> before = LoggedCatches(session.LogFileName());
    auto& undo = Find<QPushButton>(*window, "Rueckgaengig");
    auto& redo = Find<QPushButton>(*window, "Wiederholen");
    QVERIFY(!undo.isEnabled() && !redo.isEnabled());

    // Chooses the Karpfen, the Barsch and the Hecht of 80 cm. Row 1 is left out, so the choice has
    // a gap, and the Hecht of 98 cm must be the one to remain.
    ClickRow(*window, 0);
    ClickRow(*window, 2, Qt::ControlModifier);
    ClickRow(*window, 3, Qt::ControlModifier);
    QuestionRecorder questions;
    // The answers are used up in order: "no" for the Delete key, "yes" for the button. The first
    // leaves all four catches in the file and the three rows chosen, so the button needs no new
    // choice.
    questions.answers = {false, true};
    Press(*window, Qt::Key_Delete);
    QCOMPARE(questions.asked, QStringList{u"3 Fänge löschen? | "_s});
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(4));
    QTest::mouseClick(&Find<QPushButton>(*window, "Loeschen"), Qt::LeftButton);
    QCOMPARE(Column(*window, 1), QStringList{u"Hecht"_s});
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(1));
    QCOMPARE(Status(*window), u"3 Fänge gelöscht – Strg+Z holt sie zurück."_s);
    QVERIFY(undo.isEnabled() && !redo.isEnabled());

    Undo(*window);
    // All three must be back at once, with their old ids, after a single undo. Equal fields alone
    // would not do, since the comparison includes the ids.
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(Column(*window, 1), (QStringList{u"Karpfen"_s, u"Hecht"_s, u"Barsch"_s, u"Hecht"_s}));
    QCOMPARE(Status(*window), QString());
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    QVERIFY(!undo.isEnabled() && redo.isEnabled());

    Redo(*window);
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(1));
    QCOMPARE(Column(*window, 1), QStringList{u"Hecht"_s});
    // Undoing a second time shows that the redo left a step that can still find its catches.
    Undo(*window);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);

    // One catch: the question and the line name it.
    ClickRow(*window, 1);
    // The two earlier answers are spent, so a new one is supplied. The recorder goes on collecting
    // in asked, hence the look at its last entry below.
    questions.answers = {true};
    QTest::mouseClick(&Find<QPushButton>(*window, "Loeschen"), Qt::LeftButton);
    QCOMPARE(questions.asked.last(),
             u"Diesen Fang löschen? | 03.05.2026, Hecht, 98 cm, 5200 g, Mühlenteich"_s);
    QCOMPARE(Status(*window), u"Fang gelöscht – Strg+Z holt ihn zurück."_s);
    QTest::mouseClick(&undo, Qt::LeftButton);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QVERIFY(session.boxes.isEmpty());
}

// Changes the weight of the Karpfen from 6000 to 6100 in the cell and follows it through undo and
// redo. The same keys mean two things here: inside the open field they belong to the field, after
// it has closed to the log.
void LogUndoTest::anEditUndoneAndRedone() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    const std::vector<Catch> before = LoggedCatches(session.LogFileName());
    QTableView& table = Table(*window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, 3));
    QTest::keyClick(&table, Qt::Key_F2);
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, u"6100"_s);
    // In the open field, Strg+Z takes back what was typed there, no step of the log.
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // One undo brings back the whole old text and not just the last digit, and the field is still
    // open. Nothing has reached the log yet.
    QCOMPARE(editor->text(), u"6000"_s);
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, u"6100"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    // The save may follow the key by some turns of the event loop, so the file is read repeatedly
    // until the value is there or the time runs out. The weight is compared as text because the
    // log keeps it as it was typed.
    QTRY_COMPARE(LoggedCatches(session.LogFileName()).front().weightText, std::string("6100"));

    Undo(*window);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(Column(*window, 3).front(), u"6000"_s);
    Redo(*window);
    QCOMPARE(LoggedCatches(session.LogFileName()).front().weightText, std::string("6100"));
    QCOMPARE(Column(*window, 3).front(), u"6100"_s);
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    QVERIFY(session.boxes.isEmpty());
}

// Asked about once the editor has closed, and saved only then: a step as well.
void LogUndoTest::anUnusualEditConfirmedIsUndoneToo() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    const std::vector<Catch> before = LoggedCatches(session.LogFileName());
    QuestionRecorder questions;
    questions.answers = {true};
    // Ten times the catch's weight: 70 cm and 6000 g give a K-factor of 100 · 6000 / 70³, about
    // 1.75, while 60000 g give about 17.5. That is unusual enough for a question, and the recorder
    // says "yes" to it.
    EditCell(*window, 0, 3, u"60000"_s);
    QTRY_COMPARE(LoggedCatches(session.LogFileName()).front().weightText, std::string("60000"));
    QCOMPARE(questions.asked.size(), 1);
    // The keys for the undo go to the window, so it has to be active again after the question.
    QVERIFY(BecomesActive(window));
    Undo(*window);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QVERIFY(session.boxes.isEmpty());
}

// Adds two catches from a file to the four in the log and takes both away with one undo. One
// answer is supplied, for the question whether to import; the import with unknown species, which
// asks twice, has a test of its own.
void LogUndoTest::anImportUndoneAsOneStep() {
    MainWindowSession session;
    FillSeason(session);
    QTemporaryDir folder;
    const QString csv = folder.filePath(u"verein.csv"_s);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n"
        "01.09.2026;Zander;65;2000;;Alster;\r\n"
        "02.09.2026;Aal;70;900;;Alster;\r\n");
    file.close();
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    const std::vector<Catch> before = LoggedCatches(session.LogFileName());

    QuestionRecorder questions;
    questions.answers = {true};
    // Must be queued before the click, which stays inside the file dialog until it is closed. The
    // field "fileNameEdit" belongs to Qt's own file dialog; a dialog of the desktop would not have
    // it, and the run would end with the message below.
    QTimer::singleShot(0, window, [csv] {
        auto* dialog = QApplication::activeModalWidget();
        auto* name = dialog ? dialog->findChild<QLineEdit*>(u"fileNameEdit"_s) : nullptr;
        if (!name)
            qFatal("no file dialog");
        name->setText(csv);
        QTest::keyClick(name, Qt::Key_Return);
    });
    QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
    // Four catches of the season and two from the file.
    QTRY_COMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(6));

    // The buttons this time.
    QTest::mouseClick(&Find<QPushButton>(*window, "Rueckgaengig"), Qt::LeftButton);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(Column(*window, 1).size(), 4);
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    QTest::mouseClick(&Find<QPushButton>(*window, "Wiederholen"), Qt::LeftButton);
    // The imported catches are newer than the season, so they stand on top, and the Aal of 2
    // September stands above the Zander of 1 September although the file names it second.
    QCOMPARE(Column(*window, 1).mid(0, 2), (QStringList{u"Aal"_s, u"Zander"_s}));
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(6));
    QVERIFY(session.boxes.isEmpty());
}

// Another program edits the catch that this window had deleted and brought
// back, or edited: the undo writes nothing and the step is gone.
void LogUndoTest::anUndoAfterAnotherProgramChangedTheCatchIsRefused() {
    const QString refused = u"Dieser Fang wurde inzwischen geändert; Rückgängig ist nicht möglich."_s;
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    // The step to be undone: a note on the Karpfen, in column 6. The other program will change the
    // weight instead, so the refusal does not depend on both having touched the same field.
    EditCell(*window, 0, 6, u"Boilie"_s);
    QTRY_COMPARE(LoggedCatches(session.LogFileName()).front().note, std::string("Boilie"));
    {
        // A second connection to the same file plays the other program. Its block ends before the
        // undo, so the connection is closed by then and cannot be what stops the undo.
        squamora::Logbook other(Local(session.LogFileName()));
        const Catch carp = LoggedCatches(session.LogFileName()).front();
        // Update takes the catch as it was last read along with the new entry. So the carp is read
        // afresh here, after the note was saved; the entry is made from it so that everything but
        // the weight stays.
        squamora::CatchEntry weighed = squamora::EntryOf(carp, ',');
        weighed.weightText = "6050";
        QVERIFY(other.Update(carp, weighed));
    }
    // Kept with the revisions and compared with them after the undo. A write that put back the
    // very same fields would still be noticed, which Unrevised would hide.
    const std::vector<Catch> changed = LoggedCatches(session.LogFileName());

    Undo(*window);
    QTRY_COMPARE(session.boxes.size(), 1);
    QCOMPARE(session.boxes.first(), u"message: "_s + refused);
    QCOMPARE(LoggedCatches(session.LogFileName()), changed);
    // Besides refusing, the window now shows the weight of the other program, 6050, next to its
    // own note.
    QCOMPARE(Column(*window, 3).front(), u"6050"_s);
    QCOMPARE(Column(*window, 6).front(), u"Boilie"_s);
    QVERIFY(!Find<QPushButton>(*window, "Rueckgaengig").isEnabled());
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
}

void LogUndoTest::stepsAreForgottenWhenTheLogIsAnotherFile() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    ClickRow(*window, 0);
    QuestionRecorder questions;
    questions.answers = {true};
    Press(*window, Qt::Key_Delete);
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(3));

    // The log restored from a copy: another file under the log's name.
    const QString copy = session.LogFileName() + u".copy"_s;
    // The new file has the same name and the same contents as the old one. The window can
    // therefore tell them apart by the file itself and not by what is in it, and its steps must
    // not be applied to a log they were not made in.
    QVERIFY(QFile::copy(session.LogFileName(), copy));
    QVERIFY(QFile::remove(session.LogFileName()));
    QVERIFY(QFile::rename(copy, session.LogFileName()));
    Undo(*window);
    // Still three: the deleted Karpfen was not written into the new file. Unlike the undo refused
    // for a changed catch, this one passes without a message.
    QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(3));
    QVERIFY(!Find<QPushButton>(*window, "Rueckgaengig").isEnabled());
    QVERIFY(session.boxes.isEmpty());
}

// Renames the water of rows 0 and 3 through one dialog, as one step. Rows 1 and 2, with another
// water and with none, are there to show that the change stops at the name chosen.
void LogUndoTest::aWaterRenamedForAllItsCatchesFromTheContextMenu() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    const std::vector<Catch> before = LoggedCatches(session.LogFileName());

    // On the note's cell there is nothing to rename.
    QCOMPARE(ChooseFromMenu(*window, 0, 6, {}),
             (QStringList{u"&Kopieren"_s, u"&Bearbeiten"_s, u"&Löschen"_s, u"&Rückgängig (off)"_s,
                          u"Wieder&holen (off)"_s}));
    QString asked;
    // Has to exist before the menu is opened, because triggering the item runs the dialog at once
    // and the call returns after it is closed. It notes title, label and the name already filled
    // in before it types over them.
    const DialogAnswer<QInputDialog> rename([&asked](QInputDialog& dialog) {
        asked = dialog.windowTitle() + u" | "_s + dialog.labelText() + u" | "_s + dialog.textValue();
        auto* name = dialog.findChild<QLineEdit*>();
        name->selectAll();
        name->insert(u"Baggersee Süd"_s);
        QTest::keyClick(name, Qt::Key_Return);
    });
    const QStringList items = ChooseFromMenu(*window, 0, 5, u"Gewässer &umbenennen…"_s);
    QVERIFY2(items.contains(u"Gewässer &umbenennen…"_s), qPrintable(items.join(u", "_s)));
    QCOMPARE(
        asked,
        u"Gewässer umbenennen | Neuer Name für „Baggersee Sd“ bei allen seinen Fängen: | Baggersee Sd"_s);

    QCOMPARE(Column(*window, 5),
             (QStringList{u"Baggersee Süd"_s, u"Mühlenteich"_s, u""_s, u"Baggersee Süd"_s}));
    // The last catch is the Hecht of 80 cm from 2025, though the menu was opened on the Karpfen of
    // 2026: the year does not limit the renaming.
    QCOMPARE(LoggedCatches(session.LogFileName()).back().water, std::string("Baggersee Süd"));
    QCOMPARE(Status(*window), u"„Baggersee Sd“ heißt jetzt „Baggersee Süd“ (2 Fänge)."_s);

    QTest::mouseClick(&Find<QPushButton>(*window, "Rueckgaengig"), Qt::LeftButton);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(Column(*window, 5),
             (QStringList{u"Baggersee Sd"_s, u"Mühlenteich"_s, u""_s, u"Baggersee Sd"_s}));
    QTest::mouseClick(&Find<QPushButton>(*window, "Wiederholen"), Qt::LeftButton);
    QCOMPARE(LoggedCatches(session.LogFileName()).front().water, std::string("Baggersee Süd"));
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    QVERIFY(session.boxes.isEmpty());
}

// Undone, the day's own entry goes, and nothing else: where a catch of that
// day and water stands, the day still counts through it. A day entered
// before is no step.
void LogUndoTest::aFishingDayEnteredIsOneStep() {
    using namespace std::chrono_literals;
    using squamora::FishingDay;
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& undo = Find<QPushButton>(*window, "Rueckgaengig");
    auto& redo = Find<QPushButton>(*window, "Wiederholen");
    const std::vector<Catch> catches = LoggedCatches(session.LogFileName());

    // Typed with a blank on either side and expected without them, in the log as in the status
    // line.
    EnterDay(*window, QDate(2025, 9, 20), u" Altrhein "_s);
    const std::vector<FishingDay> entered{{2025y / 9 / 20, "Altrhein"}};
    QCOMPARE(DaysOf(session.LogFileName(), 2025), entered);
    QCOMPARE(Status(*window),
             u"Angeltag ohne Fang eingetragen: 20.09.2025, Altrhein – Strg+Z nimmt ihn zurück."_s);
    QVERIFY(BecomesActive(window));
    QVERIFY(undo.isEnabled() && !redo.isEnabled());

    Undo(*window);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), std::vector<FishingDay>{});
    QCOMPARE(Status(*window), QString());
    QVERIFY(!undo.isEnabled() && redo.isEnabled());
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    Redo(*window);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), entered);
    QVERIFY(undo.isEnabled() && !redo.isEnabled());
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);

    // Entered again: nothing changes, and undoing still takes back the first entry.
    EnterDay(*window, QDate(2025, 9, 20), u"Altrhein"_s);
    QCOMPARE(Status(*window), u"Angeltag ohne Fang schon eingetragen: 20.09.2025, Altrhein"_s);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), entered);
    QVERIFY(BecomesActive(window));
    // The second entry found the day already there and made no step, so this undo reaches the
    // first one and the log is left without the day. Had it made a step, the button would still be
    // enabled below.
    Undo(*window);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), std::vector<FishingDay>{});
    QVERIFY(!undo.isEnabled());

    // The day of the pike at the Baggersee: entered and undone, it counts once all along.
    QCOMPARE(DaysCounted(session.LogFileName(), 2025, "Baggersee Sd"), 1);
    // The Hecht of 80 cm was caught on this day at this water, so the day counts through the catch
    // already. The entry adds a row to the days without making the count 2, and its undo takes the
    // row away without making the count 0.
    EnterDay(*window, QDate(2025, 6, 1), u"Baggersee Sd"_s);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), (std::vector<FishingDay>{{2025y / 6 / 1, "Baggersee Sd"}}));
    QCOMPARE(DaysCounted(session.LogFileName(), 2025, "Baggersee Sd"), 1);
    QVERIFY(BecomesActive(window));
    Undo(*window);
    QCOMPARE(DaysOf(session.LogFileName(), 2025), std::vector<FishingDay>{});
    QCOMPARE(DaysCounted(session.LogFileName(), 2025, "Baggersee Sd"), 1);
    // Compared with their revisions: no entry, undo or redo of a day may have written to a catch.
    QCOMPARE(LoggedCatches(session.LogFileName()), catches);
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
    QVERIFY(session.boxes.isEmpty());
}

// Another program removes the day entered here, or enters it again once
// undone: the undo, or the redo, writes nothing and the step is gone.
void LogUndoTest::aFishingDayGoneOrBackMeanwhileIsRefused() {
    using namespace std::chrono_literals;
    using squamora::FishingDay;
    const FishingDay day{2025y / 9 / 20, "Altrhein"};
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    auto& undo = Find<QPushButton>(*window, "Rueckgaengig");
    auto& redo = Find<QPushButton>(*window, "Wiederholen");

    EnterDay(*window, QDate(2025, 9, 20), u"Altrhein"_s);
    QVERIFY(BecomesActive(window));
    // The logbook is a temporary object and is closed at the end of the statement, before the
    // window tries its undo. The window is told nothing of the change and has to find it out
    // itself.
    QVERIFY(squamora::Logbook(Local(session.LogFileName())).RemoveFishingDay(day));
    Undo(*window);
    QTRY_COMPARE(session.boxes.size(), 1);
    QCOMPARE(session.boxes.last(),
             u"message: Dieser Angeltag wurde inzwischen geändert; Rückgängig ist nicht möglich."_s);
    // The refused step is not moved over to redo but dropped, so both buttons are off.
    QVERIFY(!undo.isEnabled() && !redo.isEnabled());
    QCOMPARE(DaysOf(session.LogFileName(), 2025), std::vector<FishingDay>{});
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);

    QVERIFY(BecomesActive(window));
    EnterDay(*window, QDate(2025, 9, 20), u"Altrhein"_s);
    QVERIFY(BecomesActive(window));
    Undo(*window);
    // The mirror case: the day is undone here and entered by the other program, so the redo finds
    // in place what it wants to add. It is refused although the result would look the same, and
    // the other program's entry stays.
    QVERIFY(squamora::Logbook(Local(session.LogFileName())).AddFishingDay(day));
    Redo(*window);
    QTRY_COMPARE(session.boxes.size(), 2);
    QCOMPARE(session.boxes.last(),
             u"message: Dieser Angeltag wurde inzwischen geändert; Wiederholen ist nicht möglich."_s);
    QVERIFY(!undo.isEnabled() && !redo.isEnabled());
    QCOMPARE(DaysOf(session.LogFileName(), 2025), std::vector<FishingDay>{day});
    QCOMPARE(IntegrityCheck(session.LogFileName()), u"ok"_s);
}

void LogUndoTest::chosenRowsCopiedAsTextAndAsATable() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));

    // A click and a click with Shift choose rows 1 to 3. The Karpfen in row 0 stays out and must
    // not appear in the text.
    ClickRow(*window, 1);
    ClickRow(*window, 3, Qt::ShiftModifier);
    Press(*window, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    // Split into lines so that a failure names the line that differs; the break after the last row
    // makes an empty last element on both sides. The lines have the order of the table, newest
    // first. The copied "-27 %" has a plain hyphen, where the cell in the window shows the longer
    // minus sign "−", so the two texts must not be swapped.
    QCOMPARE(copied->text().split(u'\n'),
             u"Datum\tArt\tLänge/cm\tGewicht/g\tK-Faktor\tGewässer\tNotiz\tAnzahl\tVerbleib\tAbweichung\n"
             "03.05.2026\tHecht\t98\t5200\t0,55\tMühlenteich\tGummifisch\t1\tentnommen\t-27 %\n"
             "15.08.2025\tBarsch\t30,5\t400\t1,41\t\t\t1\tentnommen\t+10 %\n"
             "01.06.2025\tHecht\t80\t3900\t0,76\tBaggersee Sd\t\t1\tentnommen\t0 %\n"_s.split(u'\n'));
    const QString html = copied->html();
    QVERIFY2(html.contains(u"<tr><th>Datum</th><th>Art</th><th>Länge/cm</th>"_s), qPrintable(html));
    // Each column's cells typed as a spreadsheet pastes them.
    QVERIFY2(html.contains(u"<tr><td sdval=\"45884\" sdnum=\"1031;1031;TT.MM.JJJJ\">15.08.2025</td>"
                           "<td sdnum=\"1031;1031;@\">Barsch</td>"
                           "<td sdval=\"30,5\" sdnum=\"1031;\">30,5</td>"
                           "<td sdval=\"400\" sdnum=\"1031;\">400</td>"
                           "<td sdval=\"1,41\" sdnum=\"1031;\">1,41</td>"
                           "<td></td><td></td><td sdval=\"1\" sdnum=\"1031;\">1</td>"
                           "<td sdnum=\"1031;1031;@\">entnommen</td>"
                           "<td sdval=\"0,10\" sdnum=\"1031;1033;0%\">+10 %</td></tr>"_s),
             qPrintable(html));
    // The heading and the three chosen rows.
    QCOMPARE(html.count(u"<tr>"_s), 4);

    // Strg+A and the menu's "Kopieren": every row.
    Press(*window, Qt::Key_A, Qt::ControlModifier);
    ChooseFromMenu(*window, 0, 1, u"&Kopieren"_s);
    // Each line ends with a break: one heading and four catches.
    QCOMPARE(QGuiApplication::clipboard()->text().count(u'\n'), 5);
}

void LogUndoTest::aSpeciesCellIsChosenFromTheCatalogue() {
    MainWindowSession session;
    FillSeason(session);
    // Newer than the season, so it takes row 0 and moves the Karpfen down to row 1. The catalogue
    // does not know the Hering, which the second half of the test needs.
    Fill(session, {{"05.05.2026", "Hering", "25", "150"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    QTableView& table = Table(*window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(1, 1));  // Karpfen
    QTest::keyClick(&table, Qt::Key_F2);
    auto* list = table.viewport()->findChild<QComboBox*>(u"ArtAuswahl"_s);
    QVERIFY(list);
    QVERIFY(!list->isEditable());
    QCOMPARE(list->currentText(), u"Karpfen"_s);
    QStringList offered;
    for (int i = 0; i < list->count(); ++i)
        offered << list->itemText(i);
    // The cell's own species is not listed twice, once for itself and once from the catalogue. The
    // Hering is missing from this list although the log has one: an unknown species is offered in
    // its own cell and not elsewhere.
    QCOMPARE(offered.count(u"Karpfen"_s), 1);
    QVERIFY(offered.contains(u"Zander"_s));
    QVERIFY(!offered.contains(u"Hering"_s));
    list->setCurrentIndex(list->findText(u"Zander"_s));
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_COMPARE(LoggedCatches(session.LogFileName()).at(1).species, std::string("Zander"));

    // A species the catalogue does not know stays offered in its own cell, first.
    table.setCurrentIndex(table.model()->index(0, 1));
    QTest::keyClick(&table, Qt::Key_F2);
    list = table.viewport()->findChild<QComboBox*>(u"ArtAuswahl"_s);
    QVERIFY(list);
    QCOMPARE(list->currentText(), u"Hering"_s);
    QCOMPARE(list->itemText(0), u"Hering"_s);
    // The catalogue's species and the Hering itself, put in front of them.
    QCOMPARE(list->count(), offered.size() + 1);
    QTest::keyClick(list, Qt::Key_Return);
    // There is no change to wait for, so a short fixed time gives a mistaken write the chance to
    // happen before the file is read.
    QTest::qWait(20);
    QCOMPARE(LoggedCatches(session.LogFileName()).front().species, std::string("Hering"));
    QCOMPARE(LoggedCatches(session.LogFileName()).front().revision, 1);  // nothing written
    QVERIFY(session.boxes.isEmpty());
}

// The Verbleib cell offers its two words, opened on the cell's own; a
// choice is one step undone and redone as any edit; leaving the list on
// the same word writes nothing.
void LogUndoTest::aVerbleibCellIsChosenFromItsTwoWordsAsOneStep() {
    MainWindowSession session;
    FillSeason(session);
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    const std::vector<Catch> before = LoggedCatches(session.LogFileName());
    auto& undo = Find<QPushButton>(*window, "Rueckgaengig");
    QVERIFY(!undo.isEnabled());
    QTableView& table = Table(*window);
    // The columns of the model are numbered as the enumeration is, so its value serves as the
    // index in the model and in Column.
    const int verbleib = static_cast<int>(squamora::CatchColumn::Released);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(0, verbleib));  // Karpfen, the newest
    QTest::keyClick(&table, Qt::Key_F2);
    auto* list = table.viewport()->findChild<QComboBox*>(u"VerbleibAuswahl"_s);
    QVERIFY(list);
    QVERIFY(!list->isEditable());
    QCOMPARE(list->accessibleName(), u"Verbleib"_s);
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->itemText(0), u"entnommen"_s);
    QCOMPARE(list->itemText(1), u"zurückgesetzt"_s);
    QCOMPARE(list->currentText(), u"entnommen"_s);
    // One step down from "entnommen" reaches "zurückgesetzt", and Return takes it. The log keeps
    // the choice as the flag released and not as the word.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(LoggedCatches(session.LogFileName()).front().released);
    QCOMPARE(Column(*window, verbleib).front(), u"zurückgesetzt"_s);
    // Built from the catch before the edit with the one flag changed, so the comparison also shows
    // that no other field was touched.
    Catch expected = before.front();
    expected.released = true;
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())).front(), Unrevised({expected}).front());

    // Opened again, the list stands on the cell's word; Return on it changes nothing.
    QTest::keyClick(&table, Qt::Key_F2);
    list = table.viewport()->findChild<QComboBox*>(u"VerbleibAuswahl"_s);
    QVERIFY(list);
    QCOMPARE(list->currentText(), u"zurückgesetzt"_s);
    // The revision would grow with a write even if the word stayed the same, which makes it the
    // proof that Return on an unchanged choice leaves the log alone.
    const std::int64_t revision = LoggedCatches(session.LogFileName()).front().revision;
    QTest::keyClick(list, Qt::Key_Return);
    QTest::qWait(20);
    QCOMPARE(LoggedCatches(session.LogFileName()).front().revision, revision);

    Undo(*window);
    QCOMPARE(Unrevised(LoggedCatches(session.LogFileName())), Unrevised(before));
    QCOMPARE(Column(*window, verbleib).front(), u"entnommen"_s);
    QVERIFY(!undo.isEnabled());  // the choice was the one step
    Redo(*window);
    QVERIFY(LoggedCatches(session.LogFileName()).front().released);
    QCOMPARE(Column(*window, verbleib).front(), u"zurückgesetzt"_s);
    QVERIFY(session.boxes.isEmpty());
}

void LogUndoTest::anImportAsksApartForUnknownSpecies() {
    QTemporaryDir folder;
    const QString csv = folder.filePath(u"verein.csv"_s);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n"
        "01.09.2026;Zander;65;2000;;Alster;\r\n"
        "02.09.2026;Hering;25;150;;Ostsee;\r\n"
        "03.09.2026;Hering;26;160;;Ostsee;\r\n");
    file.close();
    // Both answers to the second question are tried, each with a new session whose log begins
    // empty. The counts below are therefore the imported catches alone.
    for (const bool withUnknown : {false, true}) {
        MainWindowSession session;
        squamora::LogWindow* window = OpenFromMenu(session);
        QVERIFY(BecomesActive(window));
        QuestionRecorder questions;
        // The first answer accepts the import, the second decides about the unknown species. Both
        // questions come before the counts are checked.
        questions.answers = {true, withUnknown};
        const DialogAnswer<QFileDialog> import([csv](QFileDialog& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(u"fileNameEdit"_s);
            name->setText(csv);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(&Find<QPushButton>(*window, "Importieren"), Qt::LeftButton);
        QTRY_COMPARE(questions.asked.size(), 2);
        QCOMPARE(questions.asked.last(),
                 u"2 dieser Fänge nennen eine unbekannte Art (Hering). Auch diese hinzufügen? | "_s);
        // With "yes" the Zander and both Heringe are added. With "no" the Zander alone is:
        // refusing the unknown species does not call off the rest of the import.
        QTRY_COMPARE(Column(*window, 1).size(), withUnknown ? 3 : 1);
        QCOMPARE(LoggedCatches(session.LogFileName()).size(), std::size_t(withUnknown ? 3 : 1));
    }
}

// The percentage and verdict of "Fang bewerten"'s comparison line, for
// the catalogue's own species; nothing for an estimated weight, an unusual
// one or a species without a factor.
void LogUndoTest::deviationAsTheAssessmentComputesIt() {
    // Needs no window: the deviation in the log's table and the line of "Fang bewerten" are
    // computed from the same catalogue and held against each other. Both have to give the expected
    // percentage and verdict, so a change to one of them alone fails here.
    squamora::StringList factors;
    squamora::FillDefaults(factors, ',');
    // The sign of percent carries what the line says in words: "27 % leichter" is -27, "10 %
    // schwerer" is 10, and "wie erwartet" is 0. The percentages are whole numbers, as the line
    // shows them.
    struct Case {
        const char* species;
        const char* length;
        const char* weight;
        const char* comparison;  // the line's start in "Fang bewerten", empty: no cell
        double percent;
        const char* verdict;
    };
    const Case cases[] = {
        {"Hecht", "98", "5200", "27 % leichter als erwartet – mager", -27, "mager"},
        {"Barsch", "30,5", "400", "10 % schwerer als erwartet – normal", 10, "normal"},
        {"Hecht", "80", "3900", "wie erwartet – normal", 0, "normal"},
        {"Karpfen", "70", "6000", "21 % leichter als erwartet – mager", -21, "mager"},
        {"Karpfen", "70", "60000", "", 0, ""},  // unusual
        {"Hering", "25", "150", "", 0, ""},     // not in the catalogue
    };
    for (const Case& one : cases) {
        squamora::Outcome<Catch> logged =
            squamora::CheckEntry(CatchEntryOf({"01.05.2026", one.species, one.length, one.weight}));
        QVERIFY(logged);
        const std::optional<squamora::CatchDeviation> deviation =
            squamora::DeviationOf(logged.Value(), factors, ',');
        // The first character tells whether a comparison is expected. For the last two cases there
        // must be no deviation at all, and nothing further is compared.
        QCOMPARE(deviation.has_value(), *one.comparison != 0);
        if (!deviation)
            continue;
        QCOMPARE(deviation->percent, one.percent);
        QCOMPARE(deviation->verdict, std::string(one.verdict));
        const squamora::CatchAssessment assessed = squamora::AssessCatch(
            squamora::KFactorAsShown(factors, one.species, ','), one.length, one.weight, ',');
        // Just the start is compared, since the line may go on after the verdict.
        QVERIFY2(assessed.comparison.starts_with(one.comparison), assessed.comparison.c_str());
        // The same catch, which had a deviation a moment ago, must lose it by this flag alone: a
        // weight that was itself estimated says nothing about the fish.
        Catch estimated = logged.Value();
        estimated.weightEstimated = true;
        QVERIFY(!squamora::DeviationOf(estimated, factors, ','));
    }
}

void LogUndoTest::deviationSortsWithCatchesWithoutOneLast() {
    MainWindowSession session;
    FillSeason(session);
    Fill(session, {{"05.05.2026", "Hering", "25", "150"}});
    squamora::LogWindow* window = OpenFromMenu(session);
    QVERIFY(BecomesActive(window));
    QTableView& table = Table(*window);
    // The column is the last one in the model but is shown further left, so its number in the
    // model and its place in the header differ. Cells are read by the first, clicks in the header
    // need the position of the section.
    const int column = table.model()->columnCount() - 1;
    QCOMPARE(table.model()->headerData(column, Qt::Horizontal).toString(), u"Abweichung"_s);
    QCOMPARE(table.horizontalHeader()->visualIndex(column), 6);  // beside the K-factor, after Anzahl
    QCOMPARE(Column(*window, column), (QStringList{u""_s, u"−21 %"_s, u"−27 %"_s, u"+10 %"_s, u"0 %"_s}));
    // Row 2 is the Hecht of 98 cm, as the Hering has pushed the season down by one. The Hering in
    // row 0 has no deviation and so no verdict either.
    QCOMPARE(table.model()->index(2, column).data(Qt::ToolTipRole).toString(), u"mager"_s);
    QCOMPARE(table.model()->index(0, column).data(Qt::ToolTipRole).toString(), QString());

    // A point just inside the left edge of the column's title, where a click sorts; right at the
    // edge it could take hold of the border for resizing.
    const QPoint title(table.horizontalHeader()->sectionViewportPosition(column) + 10, 5);
    QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    // Sorted by number and not by text: -27, -21, 0, 10. The catch without a deviation goes from
    // the top to the end.
    QCOMPARE(Column(*window, column), (QStringList{u"−27 %"_s, u"−21 %"_s, u"0 %"_s, u"+10 %"_s, u""_s}));
    QTest::mouseClick(table.horizontalHeader()->viewport(), Qt::LeftButton, {}, title);
    // The second click reverses the numbers but not the whole list: the empty cell stays last.
    // Turning the ascending order around would put it first.
    QCOMPARE(Column(*window, column), (QStringList{u"+10 %"_s, u"0 %"_s, u"−21 %"_s, u"−27 %"_s, u""_s}));
}

QTEST_MAIN(LogUndoTest)
#include "logundo_test.moc"
