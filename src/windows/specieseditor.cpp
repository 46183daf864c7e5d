// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "specieseditor.h"

#include <QComboBox>

#include <algorithm>

namespace squamora {

// Puts the catalogue's species into a table cell's drop-down list and carries the choice between
// model and list. The view calls createEditor, then setEditorData to select the cell's text, and
// setModelData to write the selected text back; between these calls the combo box itself holds the
// choice. CatalogueSpecies compares each name with those already taken, so "Hecht" followed by
// "HECHT" gives only "Hecht", and empty names are left out.
QStringList CatalogueSpecies(const StringList& factors) {
    QStringList names;
    for (std::size_t i = 0; i < factors.Count(); ++i) {
        const std::string name = factors.Names(i);
        const bool named = std::any_of(names.begin(), names.end(), [&](const QString& known) {
            return SameText(known.toStdString(), name);
        });
        if (!name.empty() && !named)
            names.append(QString::fromStdString(name));
    }
    return names;
}

bool InCatalogue(const StringList& factors, std::string_view species) {
    for (std::size_t i = 0; i < factors.Count(); ++i)
        if (SameText(factors.Names(i), species))
            return true;
    return false;
}

SpeciesEditor::SpeciesEditor(const StringList& factors, QObject* parent)
    : QStyledItemDelegate(parent), FFactors(factors) {}

QWidget* SpeciesEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    list->setObjectName(QStringLiteral("ArtAuswahl"));
    list->setAccessibleName(QStringLiteral("Art"));
    // Built anew for each editor from the referenced catalogue, so a changed catalogue shows at
    // the next opening.
    list->addItems(CatalogueSpecies(FFactors));
    return list;
}

void SpeciesEditor::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    const QString current = index.data(Qt::EditRole).toString();
    // Exactly: a name that differs only in case is kept as it is.
    int chosen = list->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText answers -1 for a name the list lacks. Without the added entry the box would stay on
    // its first species, and setModelData would write that into the cell.
    if (chosen < 0) {
        list->insertItem(0, current);
        chosen = 0;
    }
    list->setCurrentIndex(chosen);
}

void SpeciesEditor::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

}  // namespace squamora
