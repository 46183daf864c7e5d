// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The dialog "Angeltag ohne Fang" answered as a user would: once it is up,
// its date and water are filled in and Enter is pressed; where the dialog
// refuses them (the box came), it is cancelled.

#include "fishingdaydialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QtTest>

class DayDialogAnswer : public QObject {
public:
    DayDialogAnswer(QDate date, QString water) : FDate(date), FWater(std::move(water)) { Look(); }

    bool answered = false;
    QDate latest;  // the latest date the dialog offered

private:
    void Look() {
        auto* dialog = qobject_cast<squamora::FishingDayDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, this, [this] { Look(); });
            return;
        }
        answered = true;
        auto& date = *dialog->findChild<QDateEdit*>();
        latest = date.maximumDate();
        date.setDate(FDate);
        auto& water = *dialog->findChild<QComboBox*>();
        water.setEditText(FWater);
        QTest::keyClick(water.lineEdit(), Qt::Key_Return);
        if (dialog->isVisible())
            dialog->reject();
    }

    QDate FDate;
    QString FWater;
};
