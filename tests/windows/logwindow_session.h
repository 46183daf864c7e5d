// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// What the tests of the window "Fangbuch" share on top of a
// MainWindowSession: the window opened from the menu, its controls found by
// name, the session's log filled with catches as another program would save
// them and read back, the questions answered from a queue, and a dialog
// answered once the next action has brought it up.

#include "decimalseparator.h"
#include "fishingdaydialog.h"
#include "logbook.h"
#include "logwindow.h"
#include "mainwindow_session.h"
#include "messages.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace log_window_session {

inline squamora::LogWindow* OpenFromMenu(MainWindowSession& session) {
    session.form().findChild<QAction*>(QStringLiteral("Fangbuch"))->trigger();
    return session.form().findChild<squamora::LogWindow*>();
}

template <typename Control>
Control& Find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("no such control in the window: %s", name);
    return *control;
}

inline std::string Local(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

// A catch as the fixtures write it: the date as 16.12.2026, the rest as typed.
struct Entry {
    const char* date;
    const char* species;
    const char* length;
    const char* weight;
    const char* water = "";
    const char* note = "";
    int count = 1;
    bool released = false;
    bool estimated = false;
};

inline squamora::CatchEntry CatchEntryOf(const Entry& entry) {
    const std::optional<squamora::CatchDate> date = squamora::ReadGermanDate(entry.date);
    if (!date)
        qFatal("no date: %s", entry.date);
    squamora::CatchEntry saved{*date,
                               entry.species,
                               entry.length,
                               entry.weight,
                               entry.water,
                               entry.note,
                               squamora::DecimalSeparator()};
    saved.count = entry.count;
    saved.released = entry.released;
    saved.weightEstimated = entry.estimated;
    return saved;
}

// Saves the catches one after another, as another program would.
inline void Fill(const MainWindowSession& session, std::span<const Entry> entries) {
    squamora::Logbook log(Local(session.LogFileName()));
    for (const Entry& entry : entries)
        if (const auto saved = log.Add(CatchEntryOf(entry)); !saved)
            qFatal("cannot fill the log: %s", saved.Problem().message.c_str());
}

inline void Fill(const MainWindowSession& session, std::initializer_list<Entry> entries) {
    Fill(session, std::span(entries.begin(), entries.size()));
}

inline std::vector<squamora::Catch> LoggedCatches(const QString& fileName) {
    squamora::Logbook log(Local(fileName));
    squamora::Outcome<std::vector<squamora::Catch>> catches = log.List();
    if (!catches)
        qFatal("the log cannot be read: %s", catches.Problem().message.c_str());
    return catches.Value();
}

inline QTableView& Table(squamora::LogWindow& window) {
    return Find<QTableView>(window, "TableFaenge");
}

// One column of the table, top to bottom.
inline QStringList Column(squamora::LogWindow& window, int column) {
    const QAbstractItemModel& model = *Table(window).model();
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells << model.index(row, column).data().toString();
    return cells;
}

// Types text into the field of the table's cell as the user would: F2,
// the old text replaced, Enter.
inline void EditCell(squamora::LogWindow& window, int row, int column, const QString& text) {
    QTableView& table = Table(window);
    table.setFocus();
    table.setCurrentIndex(table.model()->index(row, column));
    QTest::keyClick(&table, Qt::Key_F2);
    // A species is chosen from the catalogue's list.
    if (auto* list = table.viewport()->findChild<QComboBox*>()) {
        const int item = list->findText(text);
        if (item < 0)
            qFatal("no such species in the list: %s", qPrintable(text));
        list->setCurrentIndex(item);
        QTest::keyClick(list, Qt::Key_Return);
        return;
    }
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    if (!editor)
        qFatal("no field opened in the cell");
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// QTest::qWaitForWindowActive takes a window for active while its parent
// is: a secondary window shares the activation of the main window.
inline bool BecomesActive(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Every question is answered from a queue, "Ja" or "Nein", and kept with
// its details as "question | details".
struct QuestionRecorder {
    std::deque<bool> answers;
    QStringList asked;
    squamora::ScopedQuestionSink sink{[this](const std::string& question, const std::string& details) {
        asked << QString::fromStdString(question + " | " + details);
        if (answers.empty())
            qFatal("an unexpected question: %s", question.c_str());
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }};
};

// Answers the dialog of the type once an action has brought it up, modal,
// for as long as it lives; answered tells whether one came.
template <typename Dialog>
class DialogAnswer : public QObject {
public:
    explicit DialogAnswer(std::function<void(Dialog&)> answer) : FAnswer(std::move(answer)) { Look(); }

    bool answered = false;

private:
    void Look() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, this, [this] { Look(); });
            return;
        }
        answered = true;
        FAnswer(*dialog);
    }

    std::function<void(Dialog&)> FAnswer;
};

// Fills the dialog "Angeltag ohne Fang" once it is up, and presses Enter.
class DayDialogAnswer {
public:
    DayDialogAnswer(QDate date, QString water) : FDate(date), FWater(std::move(water)) {}

    bool answered = false;
    QDate latest;

private:
    void Answer(squamora::FishingDayDialog& dialog) {
        answered = true;
        auto& date = *dialog.findChild<QDateEdit*>();
        latest = date.maximumDate();
        date.setDate(FDate);
        auto& water = *dialog.findChild<QComboBox*>();
        water.setEditText(FWater);
        QTest::keyClick(water.lineEdit(), Qt::Key_Return);
        if (dialog.isVisible())  // refused: the box came, the dialog stays
            dialog.reject();
    }

    QDate FDate;
    QString FWater;
    DialogAnswer<squamora::FishingDayDialog> FAnswer{
        [this](squamora::FishingDayDialog& dialog) { Answer(dialog); }};
};

}  // namespace log_window_session
