// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The window "Fangmeldung" with the real main window and a catch log in the
// session's own data folder: opened from the menu "Datei" and from the log
// window, the sums of the log's year, a day fished without a catch entered
// in the log window and removed in the report window after a question (no
// step of the log window's undo), and the angler's details kept in the log
// when the window goes, only where they changed; a log that may only be
// read keeps them as they are.

#include "logbook.h"
#include "logwindow.h"
#include "logwindow_session.h"
#include "mainwindow_session.h"
#include "reportwindow.h"

#include "decimalseparator.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace log_window_session;

namespace {

// A season at two waters, as another program would have saved it: a pike
// kept and one released with its weight estimated on one day, twelve roach
// together, and a day at the Rhein without a catch.
void FillSeason(const MainWindowSession& session) {
    Fill(session, {{"03.05.2025", "Hecht", "98", "5200", "Rhein"},
                   {"03.05.2025", "Hecht", "80", "3891", "Rhein", "", 1, true, true},
                   {"14.06.2025", "Rotauge", "18,5", "540", "Altrhein", "", 12}});
    squamora::Logbook log(Local(session.LogFileName()));
    if (!log.AddFishingDay({2025y / 8 / 2, "Rhein"}))
        qFatal("cannot enter the fishing day");
}

squamora::ReportWindow* OpenReportFromMenu(MainWindowSession& session) {
    session.form().findChild<QAction*>(u"Fangmeldung"_s)->trigger();
    return session.form().findChild<squamora::ReportWindow*>();
}

QStringList Rows(QTreeWidget& tree) {
    QStringList rows;
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        QStringList cells;
        for (int column = 0; column < (*it)->columnCount(); ++column)
            cells << (*it)->text(column);
        rows << cells.join(u'|');
    }
    return rows;
}

QStringList Items(QListWidget& list) {
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

void ChooseYear(squamora::ReportWindow& window, int year) {
    auto& years = Find<QComboBox>(window, "ComboJahr");
    years.setCurrentIndex(years.findData(year));
}

}  // namespace

class LogReportTest : public QObject {
    Q_OBJECT

private slots:
    void init() { squamora::SetDecimalSeparator(','); }

    // Made when first asked for, from the menu after "Fangbuch…" and from
    // the log window; the sums are those of the log.
    void showsTheLogsReturn() {
        MainWindowSession session;
        QVERIFY(!session.form().findChild<squamora::ReportWindow*>());
        auto* meldung = session.form().findChild<QAction*>(u"Fangmeldung"_s);
        QCOMPARE(meldung->text(), u"Fang&meldung…"_s);
        const QList<QAction*> menu = session.form().findChild<QMenu*>(u"KFaktoren1"_s)->actions();
        QCOMPARE(menu.indexOf(meldung), menu.indexOf(session.form().findChild<QAction*>(u"Fangbuch"_s)) + 1);
        FillSeason(session);
        squamora::ReportWindow* window = OpenReportFromMenu(session);
        QVERIFY(window && window->isVisible());
        ChooseYear(*window, 2025);
        QCOMPARE(Rows(Find<QTreeWidget>(*window, "Uebersicht")),
                 QStringList({u"Altrhein: 1 Angeltag|12|0,5|–|–|"_s, u"Rotauge|12|0,5|–|–|–"_s,
                              u"Rhein: 2 Angeltage|1|5,2|1|≈ 3,9|"_s, u"Hecht|1|5,2|1|≈ 3,9|98"_s,
                              u"Jahr 2025: 3 Angeltage|13|5,7|1|≈ 3,9|"_s}));
        QCOMPARE(Items(Find<QListWidget>(*window, "Angeltage")), QStringList{u"02.08.2025, Rhein"_s});
        QVERIFY(Find<QComboBox>(*window, "ComboGewaesser").findText(u"Altrhein"_s) > 0);

        // The log window opens the same window.
        window->hide();
        auto* logWindow = OpenFromMenu(session);
        QTest::mouseClick(&Find<QPushButton>(*logWindow, "Fangmeldung"), Qt::LeftButton);
        QCOMPARE(session.form().findChildren<squamora::ReportWindow*>().size(), 1);
        QVERIFY(window->isVisible());
        QVERIFY(session.boxes.isEmpty());
    }

    // Entered in the log window, shown at once in the report window, and
    // removed there after the question, with "Nein" first.
    void aFishingDayWithoutACatch() {
        MainWindowSession session;
        FillSeason(session);
        auto* logWindow = OpenFromMenu(session);
        squamora::ReportWindow* window = OpenReportFromMenu(session);
        ChooseYear(*window, 2025);
        {
            DayDialogAnswer answer(QDate(2025, 9, 20), u"  Altrhein "_s);
            QTest::mouseClick(&Find<QPushButton>(*logWindow, "AngeltagOhneFang"), Qt::LeftButton);
            QVERIFY(answer.answered);
            QCOMPARE(answer.latest, QDate::currentDate());
        }
        QVERIFY(session.boxes.isEmpty());
        auto& days = Find<QListWidget>(*window, "Angeltage");
        QCOMPARE(Items(days), (QStringList{u"02.08.2025, Rhein"_s, u"20.09.2025, Altrhein"_s}));
        QVERIFY(
            Rows(Find<QTreeWidget>(*window, "Uebersicht")).contains(u"Altrhein: 2 Angeltage|12|0,5|–|–|"_s));

        // A water is required.
        {
            DayDialogAnswer answer(QDate(2025, 9, 21), QString());
            QTest::mouseClick(&Find<QPushButton>(*logWindow, "AngeltagOhneFang"), Qt::LeftButton);
            QVERIFY(answer.answered);
        }
        QCOMPARE(session.boxes,
                 QStringList{u"message: Bitte das Gewässer angeben, an dem Sie geangelt haben."_s});
        QCOMPARE(days.count(), 2);

        QuestionRecorder questions;
        questions.answers = {false, true};
        days.setCurrentRow(1);
        auto& remove = Find<QPushButton>(*window, "AngeltagLoeschen");
        QTest::mouseClick(&remove, Qt::LeftButton);
        QCOMPARE(days.count(), 2);
        QTest::mouseClick(&remove, Qt::LeftButton);
        QCOMPARE(questions.asked, QStringList(2, u"Diesen Angeltag löschen? | 20.09.2025, Altrhein"_s));
        QCOMPARE(Items(days), QStringList{u"02.08.2025, Rhein"_s});
        squamora::Logbook log(Local(session.LogFileName()));
        QCOMPARE(log.FishingDays(2025).Value(),
                 (std::vector<squamora::FishingDay>{{2025y / 8 / 2, "Rhein"}}));

        // Removing it here, after the question, is no step to undo; the
        // log window's entry of it, a step, finds it gone and is refused.
        auto& undo = Find<QPushButton>(*logWindow, "Rueckgaengig");
        QVERIFY(undo.isEnabled());
        QTest::mouseClick(&undo, Qt::LeftButton);
        QTRY_COMPARE(session.boxes.size(), 2);
        QCOMPARE(session.boxes.last(),
                 u"message: Dieser Angeltag wurde inzwischen geändert; Rückgängig ist nicht möglich."_s);
        QVERIFY(!undo.isEnabled());
        QCOMPARE(log.FishingDays(2025).Value(),
                 (std::vector<squamora::FishingDay>{{2025y / 8 / 2, "Rhein"}}));
        QCOMPARE(Items(days), QStringList{u"02.08.2025, Rhein"_s});
    }

    // Kept in the log when the window goes, and read back next time.
    void theAnglerIsKeptInTheLog() {
        MainWindowSession session;
        FillSeason(session);
        squamora::ReportWindow* window = OpenReportFromMenu(session);
        QCOMPARE(window->Angler(), squamora::AnglerDetails{});
        QTest::keyClicks(&Find<QLineEdit>(*window, "EditName"), u"Erika Mustermann"_s);
        QTest::keyClicks(&Find<QLineEdit>(*window, "EditVerein"), u"ASV Petri Heil"_s);
        QTest::keyClicks(&Find<QLineEdit>(*window, "EditNummer"), u"A-1234"_s);
        window->close();
        const squamora::AnglerDetails typed{"Erika Mustermann", "ASV Petri Heil", "A-1234"};
        {
            squamora::Logbook log(Local(session.LogFileName()));
            QCOMPARE(log.Angler().Value(), typed);
        }
        // Typed while the program ends: kept all the same.
        OpenReportFromMenu(session);
        QCOMPARE(window->Angler(), typed);
        Find<QLineEdit>(*window, "EditNummer").setText(u"B-99"_s);
        session.EndProgram();
        squamora::Logbook log(Local(session.LogFileName()));
        QCOMPARE(log.Angler().Value().number, std::string("B-99"));
        QVERIFY(session.boxes.isEmpty());
    }
};

QTEST_MAIN(LogReportTest)
#include "logreport_test.moc"
