// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The window "Fangmeldung" with a return made by hand: what it shows of the
// return, the year and water choices and what they ask of the source, the
// angler's fields, the PDF and the workbook saved through the file dialog,
// a file that cannot be written, the print dialog opened and closed, and
// what a screen reader and the keyboard get.

#include "reportwindow.h"

#include "accelerator_letters.h"
#include "accessible_expectations.h"
#include "messages.h"
#include "printing.h"
#include "sample_return.h"

#include "decimalseparator.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace squamora;
using namespace std::chrono_literals;
using namespace sample_return;

namespace {

// Answers the next modal dialog of the given class: a file dialog gets the
// path typed in (or is cancelled where the path is empty), any other is
// rejected. Keeps its title.
class ModalAnswer : public QObject {
public:
    // The search starts at construction, so an object must exist before the click that opens its
    // dialog: the tests read answered right after click() and thus rely on the click returning
    // only once the dialog is closed. className is kept as a bare pointer and must outlive the
    // object, as the string literals passed here do.
    ModalAnswer(const char* className, QString path) : FClass(className), FPath(std::move(path)) { Look(); }

    // Stays false as long as no visible modal dialog of the class has been met.
    bool answered = false;
    QString title;
    // Filled only for a file dialog that is given a path; a cancelled one leaves it empty.
    QString proposedName;

private:
    void Look() {
        QWidget* modal = QApplication::activeModalWidget();
        // A modal of another class is left alone and the search goes on every 10 ms. The timers
        // fire inside the dialog's own event loop; with this as their context they end with the
        // object, so a dialog that never comes leaves no call to a dead object.
        if (modal == nullptr || !modal->isVisible() || !modal->inherits(FClass)) {
            QTimer::singleShot(10, this, [this] { Look(); });
            return;
        }
        // Noted before any key is sent, since the key closes the dialog. No further timer is
        // started from here on, so one object answers one dialog.
        answered = true;
        title = modal->windowTitle();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog == nullptr || FPath.isEmpty()) {
            QTest::keyClick(modal, Qt::Key_Escape);
            return;
        }
        // The line edit has this object name in Qt's own file dialog, which the test therefore
        // needs instead of a native one.
        auto& name = *dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        // Read before the path overwrites what the program proposed.
        proposedName = name.text();
        name.setText(FPath);
        QTest::keyClick(&name, Qt::Key_Return);
    }

    const char* FClass;
    QString FPath;
};

// Visits parents before their children, so a water's line comes ahead of its species. An empty
// last cell shows as a closing bar: "Jahr 2026: 4 Angeltage|14|6,6|1|≈ 3,9|" has six cells. The
// const_cast is there because the iterator takes only a non-const tree.
QStringList Rows(const QTreeWidget& tree) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it) {
        QStringList cells;
        for (int column = 0; column < (*it)->columnCount(); ++column)
            cells << (*it)->text(column);
        rows << cells.join(u'|');
    }
    return rows;
}

}  // namespace

// Qt Test runs initTestCase once, and init and cleanup around each test function, so every
// function starts with a new window and may change its choices and fields freely.
class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The expected texts below are written with a comma, such as "5,2" and "98 cm;
        // schwerster", so the separator is fixed before the first window is made.
        SetDecimalSeparator(',');
        UsePrintModule(QStringLiteral(SQUAMORA_PRINT_MODULE));
    }

    // A failed check in here makes Qt Test skip the test function, so no test works on a window
    // that was never exposed.
    void init() {
        FAsked.clear();
        FWindow = std::make_unique<squamora::ReportWindow>();
        // Logs each question before answering it. The water has three forms: no value is logged as
        // "2026 alle", the empty string, which stands for catches without a water, as "2026 " with
        // a closing blank, and a name as "2026 Rhein". The added day, 2 August at the Rhein, has
        // no catch and raises that water to two fishing days.
        FWindow->SetSource([this](int year, const std::optional<std::string>& water) {
            FAsked << u"%1 %2"_s.arg(year).arg(water ? QString::fromStdString(*water) : u"alle"_s);
            return MakeCatchReturn(year, water, Season(), {{2026y / 8 / 2, "Rhein"}});
        });
        // A day in December, so that the current year 2026 is the one chosen at the start; early
        // in a year it would be the year before.
        FWindow->SetChoices({2025, 2026}, {"Altrhein", "Rhein"}, true, QDate(2026, 12, 19));
        FWindow->SetAngler(kAngler);
        FWindow->Show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    }

    void cleanup() { FWindow.reset(); }

    // The sums can be followed by hand: 540 g, 5200 g and 900 g were kept, 6640 g or 6,6 kg in 12
    // + 1 + 1 = 14 fish. One pike of an estimated 3891 g was put back, shown as 3,9. The days are
    // 1 + 2 + 1 = 4.
    void showsTheReturnOfTheYearChosen() {
        QCOMPARE(Rows(Tree()),
                 QStringList({u"Altrhein: 1 Angeltag|12|0,5|–|–|"_s, u"Rotauge|12|0,5|–|–|–"_s,
                              u"Rhein: 2 Angeltage|1|5,2|1|≈ 3,9|"_s, u"Hecht|1|5,2|1|≈ 3,9|98"_s,
                              u"ohne Gewässer: 1 Angeltag|1|0,9|–|–|"_s, u"Aal|1|0,9|–|–|70"_s,
                              u"Jahr 2026: 4 Angeltage|14|6,6|1|≈ 3,9|"_s}));
        // Kept and released fish together: 14 + 1 = 15 fish, and 6640 + 3891 = 10531 g, hence 10,5
        // kg.
        QCOMPARE(Note(),
                 u"4 Fänge (15 Fische), zusammen 10,5 kg, davon ≈ 3,9 kg geschätzt; längster: Hecht 98 cm; "
                 u"schwerster: Hecht 5200 g\n"_s +
                     QString::fromStdString(kEstimatedNote));
        QCOMPARE(FWindow->Shown().year, 2026);
    }

    void choicesAskTheSourceAnew() {
        QComboBox& year = Combo("ComboJahr");
        QComboBox& water = Combo("ComboGewaesser");
        // Given in rising order, shown with the newest first.
        QCOMPARE(Items(year), QStringList({u"2026"_s, u"2025"_s}));
        QCOMPARE(Items(water),
                 QStringList({u"Alle Gewässer"_s, u"Altrhein"_s, u"Rhein"_s, u"ohne Gewässer"_s}));
        // Drops what was asked while init set the window up, so that only the three changes below
        // are counted.
        FAsked.clear();
        // Index 3 is "ohne Gewässer", year index 1 is 2025 and water index 2 is "Rhein". Each
        // change asks once, with the current value of both boxes: the change of year keeps the
        // empty water.
        water.setCurrentIndex(3);
        year.setCurrentIndex(1);
        water.setCurrentIndex(2);
        QCOMPARE(FAsked, QStringList({u"2026 "_s, u"2025 "_s, u"2025 Rhein"_s}));
        // 2025 has no catch: a "Nullmeldung" with nothing to show but the year.
        QVERIFY(FWindow->Shown().IsNullReturn());
        QCOMPARE(Rows(Tree()), QStringList({u"Jahr 2025: 0 Angeltage|–|–|–|–|"_s}));
        QCOMPARE(Note(), u"Im Jahr 2025 keine Fänge."_s);
    }

    // In January and February the year before is chosen, from 1 March the current one. The last
    // case shows that the current year and the one before join the list even when the years given
    // lack them: 2025 and 2026 with a day in 2024 give 2026 to 2023.
    void theYearJustEndedInItsFirstTwoMonths() {
        struct Case {
            QDate today;
            QStringList years;
            QString chosen;
        };
        const Case cases[] = {
            {QDate(2027, 1, 5), {u"2027"_s, u"2026"_s, u"2025"_s}, u"2026"_s},
            {QDate(2027, 2, 28), {u"2027"_s, u"2026"_s, u"2025"_s}, u"2026"_s},
            {QDate(2027, 3, 1), {u"2027"_s, u"2026"_s, u"2025"_s}, u"2027"_s},
            {QDate(2024, 2, 1), {u"2026"_s, u"2025"_s, u"2024"_s, u"2023"_s}, u"2023"_s},
        };
        for (const Case& c : cases) {
            // The same window is set anew for each case, so this also checks that the choice left
            // by the case before does not stick: the third moves from 2026 to 2027.
            FWindow->SetChoices({2025, 2026}, {}, false, c.today);
            QCOMPARE(Items(Combo("ComboJahr")), c.years);
            QCOMPARE(Combo("ComboJahr").currentText(), c.chosen);
            QCOMPARE(FWindow->Shown().year, c.chosen.toInt());
        }
    }

    // Blanks at both ends are dropped, the one inside stays: "  Max Mü" and the typed "ller " give
    // "Max Müller". The fields not touched still hold what init set.
    void theAnglerAsTyped() {
        auto& name = *FWindow->findChild<QLineEdit*>(u"EditName"_s);
        name.setText(u"  Max Mü"_s);
        QTest::keyClicks(&name, "ller ");
        const AnglerDetails angler = FWindow->Angler();
        QCOMPARE(QString::fromStdString(angler.name), u"Max Müller"_s);
        QCOMPARE(QString::fromStdString(angler.club), u"ASV Petri Heil"_s);
        QCOMPARE(QString::fromStdString(angler.number), u"A-1234"_s);
    }

    void savesThePdfAndTheWorkbook() {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(u"meldung.pdf"_s);
        // Set up before the click, which does not come back until the dialog has been answered.
        ModalAnswer pdfAnswer("QFileDialog", pdf);
        Button("Pdf").click();
        QVERIFY(pdfAnswer.answered);
        QCOMPARE(pdfAnswer.title, u"Fangmeldung als PDF speichern"_s);
        QCOMPARE(pdfAnswer.proposedName, u"fangmeldung-2026.pdf"_s);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The first bytes tell the format: "%PDF-" begins a PDF, and "PK" the ZIP archive that an
        // xlsx workbook is.
        QVERIFY(written.read(5) == "%PDF-");

        const QString workbook = folder.filePath(u"meldung.xlsx"_s);
        ModalAnswer workbookAnswer("QFileDialog", workbook);
        Button("Tabelle").click();
        QVERIFY(workbookAnswer.answered);
        QCOMPARE(workbookAnswer.proposedName, u"fangmeldung-2026.xlsx"_s);
        QFile book(workbook);
        QVERIFY(book.open(QIODevice::ReadOnly));
        QVERIFY(book.read(2) == "PK");
    }

    void aFileThatCannotBeWrittenIsReported() {
        std::vector<std::string> boxes;
        // While sink lives, the messages go into boxes, so the tests can count them and no box
        // waits for an answer.
        const ScopedBoxSink sink([&](BoxKind, const std::string& text) { boxes.push_back(text); });
        QTemporaryDir folder;
        // The folder "fehlt" is never created; the message has to name that folder and not the
        // file.
        const QString missing = folder.filePath(u"fehlt/meldung.pdf"_s);
        ModalAnswer pdfAnswer("QFileDialog", missing);
        Button("Pdf").click();
        QVERIFY(pdfAnswer.answered);
        QCOMPARE(boxes.size(), 1u);
        QCOMPARE(QString::fromStdString(boxes[0]),
                 u"Den Ordner '%1' gibt es nicht. Die Fangmeldung wurde nicht gespeichert."_s.arg(
                     folder.filePath(u"fehlt"_s)));
        ModalAnswer bookAnswer("QFileDialog", folder.filePath(u"fehlt/meldung.xlsx"_s));
        Button("Tabelle").click();
        QCOMPARE(boxes.size(), 2u);
        QVERIFY(QString::fromStdString(boxes[1]).contains(u"Die Arbeitsmappe wurde nicht geschrieben."_s));
        // Cancelled: nothing written, nothing said.
        ModalAnswer cancel("QFileDialog", {});
        // The empty path makes the answer press Escape; the count must stay at the two messages
        // from before.
        Button("Pdf").click();
        QVERIFY(cancel.answered);
        QCOMPARE(boxes.size(), 2u);
    }

    // Needs the print module named in initTestCase. The dialog is recognised by its class name
    // alone and closed with Escape, which counts as the user's choice and must bring no message.
    void printOpensQtsPrintDialog() {
        std::vector<std::string> boxes;
        const ScopedBoxSink sink([&](BoxKind, const std::string& text) { boxes.push_back(text); });
        ModalAnswer answer("QPrintDialog", {});
        Button("Drucken").click();
        QVERIFY(answer.answered);
        QCOMPARE(answer.title, u"Drucken – Fangmeldung 2026 – Erika Mustermann"_s);
        QVERIFY(boxes.empty());
    }

    void screenReaderAndKeyboard() {
        CompareAccessible({
            {FWindow.get(), QAccessible::Window, u"Fangmeldung"_s},
            {FWindow->findChild<QLineEdit*>(u"EditName"_s), QAccessible::EditableText, u"Name"_s},
            {FWindow->findChild<QLineEdit*>(u"EditVerein"_s), QAccessible::EditableText, u"Verein"_s},
            {FWindow->findChild<QLineEdit*>(u"EditNummer"_s), QAccessible::EditableText,
             u"Mitglieds-/Erlaubnisscheinnummer"_s},
            {&Tree(), QAccessible::Tree, u"Übersicht"_s},
            {FWindow->findChild<QLabel*>(u"Hinweis"_s), QAccessible::StaticText, u"Hinweise"_s},
            {&Button("Drucken"), QAccessible::Button, u"Drucken"_s},
            {&Button("Pdf"), QAccessible::Button, u"Als PDF speichern"_s},
            {&Button("Tabelle"), QAccessible::Button, u"Als Tabelle speichern"_s},
        });
        // A failed check inside a helper leaves only the helper, so the test has to stop itself
        // here.
        if (QTest::currentTestFailed())
            return;
        // A choice is read by what it shows and labelled by its caption.
        for (const auto& [name, accessibleName] :
             {std::pair{"ComboJahr", u"Jahr"_s}, {"ComboGewaesser", u"Gewässer"_s}}) {
            QComboBox& choice = Combo(name);
            QCOMPARE(choice.accessibleName(), accessibleName);
            QVERIFY(!choice.accessibleDescription().isEmpty());
            QAccessibleInterface* selector = QAccessible::queryAccessibleInterface(&choice);
            QCOMPARE(selector->role(), QAccessible::ComboBox);
            QCOMPARE(selector->text(QAccessible::Value), choice.currentText());
            const auto labels = selector->relations(QAccessible::Label);
            QCOMPARE(labels.size(), 1);
            // Checks the link from the other side too: the label that a screen reader is told of
            // has this very box as its buddy.
            QCOMPARE(qobject_cast<QLabel*>(labels.front().first->object())->buddy(), &choice);
        }
        // Every letter claimed once.
        const QString letters = AcceleratorLetters(*FWindow);
        // The letters come sorted, so one claimed twice would stand here doubled.
        QCOMPARE(letters, u"degjlnoptv"_s);
        // Alt+G belongs to the caption "Gewässer", whose buddy, the box, receives the focus.
        QTest::keyClick(FWindow.get(), Qt::Key_G, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), &Combo("ComboGewaesser"));
    }

private:
    // Like the other accessors, dereferences what it finds at once: name must be the object name
    // of a widget of that type in the window.
    QComboBox& Combo(const char* name) { return *FWindow->findChild<QComboBox*>(QString::fromLatin1(name)); }
    QPushButton& Button(const char* name) {
        return *FWindow->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    QTreeWidget& Tree() { return *FWindow->findChild<QTreeWidget*>(u"Uebersicht"_s); }
    QString Note() { return FWindow->findChild<QLabel*>(u"Hinweis"_s)->text(); }
    static QStringList Items(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    // Released by cleanup after each function, and so before FAsked, which its source writes to.
    std::unique_ptr<squamora::ReportWindow> FWindow;
    // One entry per question to the source, in the order asked, as year, blank and water.
    QStringList FAsked;
};

QTEST_MAIN(ReportWindowTest)
#include "reportwindow_test.moc"
