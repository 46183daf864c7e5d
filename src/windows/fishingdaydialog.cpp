// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "fishingdaydialog.h"

#include "messages.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <chrono>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// The label has no parent yet; addRow hands it to the form layout, which takes it into the dialog.
// Its buddy gets the focus on the letter marked with "&", so Alt+D leads to the date.
QLabel* Label(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

FishingDayDialog::FishingDayDialog(const std::vector<std::string>& waters, QWidget* parent, QDate today)
    : QDialog(parent), FDate(new QDateEdit(today)), FWater(new QComboBox) {
    setWindowTitle(u"Angeltag ohne Fang"_s);
    setAccessibleName(u"Angeltag ohne Fang"_s);
    setAccessibleDescription(u"Trägt einen Tag ein, an dem ohne Fang geangelt wurde"_s);
    FDate->setDisplayFormat(u"dd.MM.yyyy"_s);
    FDate->setCalendarPopup(true);
    // The limit is the same value that the field starts with, so a day after it can be neither
    // typed nor picked.
    FDate->setMaximumDate(today);
    FDate->setAccessibleName(u"Datum"_s);
    FDate->setAccessibleDescription(u"Der Tag, an dem geangelt wurde; heute oder früher"_s);
    FWater->setEditable(true);
    // Text typed by the user stays out of the list; Day and accept read the current text, not an
    // item.
    FWater->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& water : waters)
        FWater->addItem(QString::fromStdString(water));
    // The first item added to an empty selector becomes the current one. Taking that back leaves
    // the water empty, so that the user has to name it and none slips in unnoticed.
    FWater->setCurrentIndex(-1);
    FWater->setMinimumWidth(200);
    FWater->setAccessibleName(u"Gewässer"_s);
    FWater->setAccessibleDescription(u"Das Gewässer, an dem geangelt wurde; muss angegeben werden"_s);
    FWater->lineEdit()->setAccessibleName(FWater->accessibleName());

    auto* fields = new QFormLayout;
    fields->addRow(Label(u"&Datum:"_s, FDate), FDate);
    fields->addRow(Label(u"&Gewässer:"_s, FWater), FWater);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(u"Eintragen"_s, QDialogButtonBox::AcceptRole);
    ok->setAccessibleName(u"Eintragen"_s);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(u"Abbrechen"_s, QDialogButtonBox::RejectRole);
    cancel->setAccessibleName(u"Abbrechen"_s);
    // Leads to the override below, which closes the dialog only once a water is given.
    connect(buttons, &QDialogButtonBox::accepted, this, &FishingDayDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FishingDayDialog::reject);
    auto* lines = new QVBoxLayout(this);
    lines->addLayout(fields);
    lines->addWidget(buttons);
    FWater->setFocus();
}

// Reads the fields as they are now, so the water is certain to be filled only after accept has let
// the dialog close. 7 March 2026 becomes 2026 / 3 / 7.
squamora::FishingDay FishingDayDialog::Day() const {
    const QDate date = FDate->date();
    return {std::chrono::year(date.year()) / std::chrono::month(static_cast<unsigned>(date.month())) /
                std::chrono::day(static_cast<unsigned>(date.day())),
            FWater->currentText().trimmed().toStdString()};
}

void FishingDayDialog::accept() {
    // Trimmed as in Day, so that a water of blanks alone counts as empty.
    if (FWater->currentText().trimmed().isEmpty()) {
        squamora::ShowMessage("Bitte das Gewässer angeben, an dem Sie geangelt haben.");
        FWater->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace squamora
