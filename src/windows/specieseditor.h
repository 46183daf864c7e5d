// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The species of the catalogue as a table's cells offer them: a species
// cell is edited by choosing from a list of the catalogue's species, so
// that no typing error becomes a species of its own. The list also holds
// the cell's current species where the catalogue does not (a catch saved
// before the catalogue changed), so that opening the list changes nothing.

#include "stringlist.h"

#include <QStringList>
#include <QStyledItemDelegate>

#include <string_view>

namespace squamora {

// The catalogue's names, each once (the first of names equal but for case), in its order.
QStringList CatalogueSpecies(const StringList& factors);
// Whether the catalogue names the species (equal but for case).
bool InCatalogue(const StringList& factors, std::string_view species);

class SpeciesEditor : public QStyledItemDelegate {
    Q_OBJECT
public:
    // factors: the catalogue, which outlives the editor.
    SpeciesEditor(const StringList& factors, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

private:
    const StringList& FFactors;
};

}  // namespace squamora
