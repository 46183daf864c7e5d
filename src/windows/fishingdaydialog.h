// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The dialog "Angeltag ohne Fang": a date, today unless the user picks
// an earlier one (never a later one), and a water, offered from those of
// the log or typed. It is accepted only with a water; an empty one is
// answered in the message box, after which the water has the focus.

#include "fishing_day.h"

#include <QDate>
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QDateEdit;

namespace squamora {

class FishingDayDialog : public QDialog {
    Q_OBJECT
public:
    FishingDayDialog(const std::vector<std::string>& waters, QWidget* parent,
                     QDate today = QDate::currentDate());

    // The day as the fields show it, the water's blanks dropped.
    squamora::FishingDay Day() const;

    void accept() override;

private:
    QDateEdit* FDate;
    QComboBox* FWater;
};

}  // namespace squamora
