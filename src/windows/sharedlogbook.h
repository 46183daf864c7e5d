// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The program's one catch log, which its windows share: the main window owns
// it, "Fang bewerten" saves into it and the window "Fangbuch" shows and
// changes it. Every change made through it that the log took is announced by
// Changed(), so that each window shows it. Like the log itself it touches no
// file before a window asks for something.

#include "logbook.h"

#include <QObject>

#include <cstddef>
#include <string>
#include <vector>

namespace squamora {

class SharedLogbook : public QObject {
    Q_OBJECT
public:
    // fileName: as for Logbook, usually LogbookFileName().
    explicit SharedLogbook(std::string fileName, QObject* parent = nullptr);

    const std::string& FileName() const { return FLog.FileName(); }
    const std::string& ReadOnlyNotice() const { return FLog.ReadOnlyNotice(); }
    std::string TakePrivacyNotice() { return FLog.TakePrivacyNotice(); }

    // Reading, as Logbook does it.
    Outcome<std::vector<Catch>> List(const CatchFilter& filter = {}) { return FLog.List(filter); }
    Outcome<FilterChoices> Choices() { return FLog.Choices(); }
    Outcome<std::vector<std::string>> Waters() { return FLog.Waters(); }
    Outcome<ImportPreview> PrepareImport(const std::string& csvFileName, char separator) {
        return FLog.PrepareImport(csvFileName, separator);
    }
    Done BackUp(const std::string& targetFileName) { return FLog.BackUp(targetFileName); }

    // Changing, as Logbook does it, and announced once done.
    Outcome<Catch> Add(const CatchEntry& entry);
    Outcome<Catch> Update(CatchId id, const CatchEntry& entry);
    Done Remove(CatchId id);
    Outcome<std::size_t> Import(const ImportPreview& preview);

signals:
    // The log holds other catches than before.
    void Changed();

private:
    // Announces a change where the outcome says there was one.
    template <typename T>
    Outcome<T> Announced(Outcome<T> outcome);

    Logbook FLog;
};

}  // namespace squamora
