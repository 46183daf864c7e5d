// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "layoutfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <utility>

namespace squamora {

namespace {

// A layout is a few hundred bytes; anything far larger is no layout.
constexpr qint64 kMaxFileBytes = 64 * 1024;

// Letters of ASCII only: a name can hold neither "=" nor a line end, and turning it into Latin-1
// and back loses nothing.
bool IsName(QByteArrayView name) {
    if (name.isEmpty())
        return false;
    for (const char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// The values of the lines after the first; nothing where one is no such line.
std::optional<QMap<QString, QByteArray>> ParseValues(const QList<QByteArray>& lines) {
    QMap<QString, QByteArray> values;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        // Write ends every line with a line end, so splitting leaves one empty piece at the end.
        // An empty line elsewhere has no "=" and makes the file count as damaged.
        if (line.isEmpty() && i == lines.size() - 1)
            break;  // after the last line's end
        // The first "=" is the separator, as Base64 may end in more of them: "ab=QUI=" gives the
        // name "ab" and the value "AB".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0 || !IsName(QByteArrayView(line).first(equals)))
            return std::nullopt;
        // Without this option characters foreign to Base64 would be skipped and a damaged value
        // taken as good.
        const auto decoded =
            QByteArray::fromBase64Encoding(line.mid(equals + 1), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded)
            return std::nullopt;
        values.insert(QString::fromLatin1(line.first(equals)), *decoded);
    }
    return values;
}

}  // namespace

LayoutFile::LayoutFile(QString fileName, QByteArray kind)
    : FFileName(std::move(fileName)), FKind(std::move(kind)) {}

void LayoutFile::Read() {
    // Cleared first, so that every early return leaves no values.
    FValues.clear();
    QFile file(FFileName);
    if (FFileName.isEmpty() || !file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return;
    // Bounded as well, in case the file has grown since its size was asked for.
    const QList<QByteArray> lines = file.read(kMaxFileBytes + 1).split('\n');
    if (lines.isEmpty() || lines.first() != FKind)
        return;
    if (std::optional<QMap<QString, QByteArray>> values = ParseValues(lines))
        FValues = std::move(*values);
}

bool LayoutFile::Write() const {
    if (FFileName.isEmpty() || !QDir().mkpath(QFileInfo(FFileName).absolutePath()))
        return false;
    QByteArray text = FKind + '\n';
    for (auto value = FValues.cbegin(); value != FValues.cend(); ++value)
        text += value.key().toLatin1() + '=' + value.value().toBase64() + '\n';
    QSaveFile file(FFileName);
    // Only commit puts the new file in place; if a step before it fails, the old one stays.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

std::optional<QByteArray> LayoutFile::Value(const QString& name) const {
    const auto found = FValues.constFind(name);
    if (found == FValues.cend())
        return std::nullopt;
    return *found;
}

void LayoutFile::SetValue(const QString& name, const QByteArray& value) {
    // Any other name is ignored without notice, since ParseValues would later reject the whole
    // file because of it.
    if (IsName(name.toLatin1()))
        FValues.insert(name, value);
}

void LayoutFile::Remove(const QString& name) {
    FValues.remove(name);
}

}  // namespace squamora
