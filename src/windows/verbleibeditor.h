// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The Verbleib of a catch as a table's cells offer it: the cell is edited by
// choosing "entnommen" or "zurückgesetzt" from a list, so that no other text
// can be typed; the list opens on the cell's current Verbleib, so that
// opening and leaving it changes nothing.

#include <QStyledItemDelegate>

namespace squamora {

class VerbleibEditor : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit VerbleibEditor(QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};

}  // namespace squamora
