// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Why the log refused to do something, in German, naming its file: thrown
// inside the log and turned into a LogbookProblem at its surface, where
// what did not happen is added ("Der Fang wurde nicht gespeichert.").

#include "logbook_file.h"
#include "outcome.h"
#include "sqlite_connection.h"

#include <string>
#include <string_view>

namespace squamora {

struct Refusal {
    LogbookProblem::Kind kind = LogbookProblem::Kind::Failed;
    std::string reason;

    LogbookProblem Problem(std::string_view consequence) const;
};

// What SQLite's failure means for the user.
Refusal RefusalOf(const sqlite::Failure& failure, const std::string& logFileName);
// A file that cannot be opened as the log (look: anything but Missing, Blank, Ours).
Refusal RefusalOf(FileLook look, const std::string& logFileName);

Refusal DamagedLog(const std::string& logFileName);
Refusal NoLocation();
Refusal FolderNotCreated(int error, const std::string& folder);
// The log's file could not be created: errno error.
Refusal FileNotCreated(int error, const std::string& logFileName);
Refusal WrittenByNewerVersion(const std::string& logFileName);
// The notice of a log that is only read, for as long as it is open.
std::string NewerVersionNotice(const std::string& logFileName);

// A log on a read-only file system or in a folder that cannot be written:
// read, never written.
Refusal ReadOnlyPlace(const std::string& logFileName);
std::string ReadOnlyPlaceNotice(const std::string& logFileName);
// A log with rows that its own checks would never have written: what can
// be read is shown and may be rescued, nothing is written any more.
Refusal DamagedRows(const std::string& logFileName);
std::string DamagedRowsNotice(const std::string& logFileName);
// The log's name is a link into a folder that does not exist.
Refusal BrokenLinkToLog(const std::string& logFileName, const std::string& missingFolder);
// Other users may read the log: how to make it private.
std::string NotPrivateNotice(const std::string& logFileName);

}  // namespace squamora
