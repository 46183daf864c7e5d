// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "verbleibeditor.h"

#include <QComboBox>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace squamora {

// Edits a table cell through a combo box of two fixed entries. The view creates the box, has
// setEditorData select the entry matching the cell's text, and has setModelData write the selected
// entry back as text.
VerbleibEditor::VerbleibEditor(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* VerbleibEditor::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    list->setObjectName(u"VerbleibAuswahl"_s);
    list->setAccessibleName(u"Verbleib"_s);
    list->addItems({u"entnommen"_s, u"zurückgesetzt"_s});
    return list;
}

void VerbleibEditor::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    // findText answers -1 for a text that is neither entry; max makes that 0, so the list opens on
    // "entnommen" instead of without a selection.
    list->setCurrentIndex(std::max(0, list->findText(index.data(Qt::EditRole).toString())));
}

void VerbleibEditor::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

}  // namespace squamora
