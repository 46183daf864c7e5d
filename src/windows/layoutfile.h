// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A window's layout kept between runs in a small file of its own: a first
// line that names what the file is for, then one "name=value" line a value,
// the values in Base64. Reading takes the file whole or not at all: one
// that is missing, too large, damaged or written for something else gives
// no values, and the next writing replaces it. Writing goes through a
// replacement file, so that the file is always either the old one or the
// new one, never half written; its folder is made where it is missing.

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace squamora {

class LayoutFile {
public:
    // fileName: where the file lies (may be empty: nothing is read or
    // written); kind: the first line that marks the file as this one's.
    LayoutFile(QString fileName, QByteArray kind);

    // Replaces the values by those of the file, or by none.
    void Read();
    // Writes the values; false where the file cannot be written.
    bool Write() const;

    std::optional<QByteArray> Value(const QString& name) const;
    // name: letters only.
    void SetValue(const QString& name, const QByteArray& value);
    void Remove(const QString& name);

private:
    QString FFileName;
    QByteArray FKind;
    QMap<QString, QByteArray> FValues;
};

}  // namespace squamora
