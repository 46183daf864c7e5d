// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Qt's own month calendar, with nothing of the program: a digit typed into
// it opens its small "type a date" field, and the calendar is destroyed
// before its delay takes the typed date. Qt Widgets 6.4 leaks that field's
// reading state then (422 bytes in 5 allocations, the allocations the monkey
// test meets when the program ends while a date is being typed into the
// pop-up calendar of "Datum"). The sanitizer build runs this to show that
// the leak lies in Qt, and to fail the day the Qt in use no longer leaks, so
// that tests/lsan.supp loses its entry then.

#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    auto* calendar = new QCalendarWidget;
    calendar->show();
    if (!QTest::qWaitForWindowExposed(calendar))
        return 2;
    QTableView* days = calendar->findChild<QTableView*>();
    if (!days)
        return 2;
    days->setFocus();
    QTest::keyClick(days, Qt::Key_1);
    delete calendar;
    return 0;
}
