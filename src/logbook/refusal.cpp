// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "refusal.h"

#include "numtext.h"

#include <cerrno>
#include <filesystem>

namespace squamora {

namespace {

using Kind = LogbookProblem::Kind;

// Turns failures of SQLite, of system calls and of the file check into a Refusal: a kind for the
// program and a German reason for the user. The two RefusalOf overloads choose by error code or
// FileLook, while the other functions each word one known situation. Problem later joins the
// reason with what did not happen, so a reason must consist of whole sentences. The functions
// ending in Notice return plain text that is complete without such an addition. Nothing here
// touches the disk; file names are used just as text.
std::string FolderOf(const std::string& fileName) {
    return std::filesystem::path(fileName).parent_path().string();
}

}  // namespace

// The reason "… Die Datei bleibt unverändert." and the consequence "Der Fang wurde nicht
// gespeichert." become one message with a space between them. The field stays None because the
// cause lies with the log, not with something typed in.
LogbookProblem Refusal::Problem(std::string_view consequence) const {
    return {kind, reason + " " + std::string(consequence), CatchField::None};
}

Refusal RefusalOf(const sqlite::Failure& failure, const std::string& logFileName) {
    // Even reading a log with a write-ahead log needs its folder writable.
    const bool folderNeeded =
        failure.code == SQLITE_READONLY_CANTINIT || failure.code == SQLITE_READONLY_DIRECTORY;
    // SQLite calls some writes that found the disk full input/output errors.
    const bool diskFull = failure.systemError == ENOSPC || failure.systemError == EDQUOT;
    // The order decides: the folder case wins over the full disk, and both win over SQLite's own
    // code. A failed write reported as SQLITE_IOERR with ENOSPC is thus shown as a full disk.
    // SQLITE_READONLY_DIRECTORY is moved to SQLITE_CANTOPEN because that message names the folder,
    // which is what the user has to make writable.
    switch (folderNeeded ? SQLITE_CANTOPEN : diskFull ? SQLITE_FULL : failure.Primary()) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return DamagedLog(logFileName);
        case SQLITE_FULL:
            return {Kind::DiskFull,
                    Format("Auf dem Datenträger des Fangbuchs '%s' ist kein Platz mehr.", logFileName)};
        case SQLITE_IOERR:
            return {Kind::IoError,
                    Format("Beim Zugriff auf das Fangbuch '%s' ist ein Ein-/Ausgabefehler aufgetreten.",
                           logFileName)};
        case SQLITE_READONLY:
            return {Kind::NotWritable,
                    Format("Das Fangbuch '%s' kann nicht geschrieben werden.", logFileName)};
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return {
                Kind::NotWritable,
                Format("Das Fangbuch '%s' kann nicht geöffnet werden: Der Ordner '%s' kann nicht beschrieben "
                       "werden.",
                       logFileName, FolderOf(logFileName))};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {Kind::Busy,
                    Format("Das Fangbuch '%s' wird gerade von einem anderen Programm benutzt.", logFileName)};
        // The one case that passes on SQLite's own detail, since no more helpful explanation is
        // known here.
        default:
            return {Kind::Failed, Format("Die Datenbank des Fangbuchs '%s' meldet einen Fehler (%s).",
                                         logFileName, failure.detail)};
    }
}

Refusal RefusalOf(FileLook look, const std::string& logFileName) {
    switch (look) {
        case FileLook::Foreign:
            return {Kind::NotALogbook,
                    Format("Die Datei '%s' ist eine Datenbank, aber kein Fangbuch von Squamora. Sie bleibt "
                           "unverändert.",
                           logFileName)};
        case FileLook::NotAFile:
            return {Kind::NotALogbook,
                    Format("'%s' ist keine Datei; dort kann kein Fangbuch liegen.", logFileName)};
        // Shares its kind with logs that cannot be written, so code that looks at the kind alone
        // cannot tell the two apart; the reason does.
        case FileLook::Unreadable:
            return {Kind::NotWritable, Format("Das Fangbuch '%s' darf nicht gelesen werden.", logFileName)};
        // Meant for NotSqlite, where a damaged header and a file of another sort look alike, so
        // the text names both. Missing, Blank and Ours would land here too and get a wrong
        // message, hence the precondition in the header.
        default:
            return {
                Kind::NotALogbook,
                Format("Die Datei '%s' ist kein Fangbuch von Squamora, oder sie ist beschädigt. Sie bleibt "
                       "unverändert.",
                       logFileName)};
    }
}

// Also the answer of RefusalOf for SQLITE_CORRUPT and SQLITE_NOTADB, so a change of wording here
// shows there as well.
Refusal DamagedLog(const std::string& logFileName) {
    return {Kind::Damaged,
            Format("Das Fangbuch '%s' ist beschädigt. Die Datei bleibt unverändert.", logFileName)};
}

// Takes no file name because without a base folder there is none to show.
Refusal NoLocation() {
    return {Kind::NoLocation,
            "Der Ordner für das Fangbuch ist nicht bekannt: Weder XDG_DATA_HOME noch HOME nennen einen "
            "absoluten Pfad."};
}

Refusal FolderNotCreated(int error, const std::string& folder) {
    // An exhausted quota (EDQUOT) counts as a full disk: in both cases freeing space helps, while
    // changing permissions does not. Other errors, such as EACCES or EROFS, are reported as not
    // writable.
    if (error == ENOSPC || error == EDQUOT)
        return {Kind::DiskFull,
                Format("Für den Ordner '%s' ist auf dem Datenträger kein Platz mehr.", folder)};
    return {Kind::NotWritable,
            Format("Der Ordner '%s' für das Fangbuch kann nicht angelegt werden.", folder)};
}

Refusal FileNotCreated(int error, const std::string& logFileName) {
    if (error == ENOSPC || error == EDQUOT)
        return {Kind::DiskFull,
                Format("Auf dem Datenträger des Fangbuchs '%s' ist kein Platz mehr.", logFileName)};
    // Every remaining error gets this text, which blames the folder. That would include the EEXIST
    // of CreatePrivateFile, although there the folder is not the cause.
    return {Kind::NotWritable,
            Format("Das Fangbuch '%s' kann nicht angelegt werden: Der Ordner '%s' kann nicht beschrieben "
                   "werden.",
                   logFileName, FolderOf(logFileName))};
}

// Leaves out which actions are impossible, since Problem adds the one that failed.
// NewerVersionNotice has to list them itself.
Refusal WrittenByNewerVersion(const std::string& logFileName) {
    return {Kind::NewerVersion,
            Format("Das Fangbuch '%s' stammt von einer neueren Version von Squamora und wird nur gelesen.",
                   logFileName)};
}

std::string NewerVersionNotice(const std::string& logFileName) {
    return Format(
        "Das Fangbuch '%s' stammt von einer neueren Version von Squamora. Es wird nur gelesen: "
        "Fänge können nur mit der neueren Version gespeichert, geändert oder gelöscht werden.",
        logFileName);
}

namespace {

// Shared by DamagedRows and DamagedRowsNotice as their last %s, so that both give the same advice.
// It quotes two commands by their labels and must follow if those are renamed.
constexpr std::string_view kRescue =
    "Die lesbaren Fänge lassen sich mit „Exportieren…“ als Tabelle und mit „Sichern…“ als Kopie des "
    "Fangbuchs retten.";

}  // namespace

// Names the file, the folder and the disk as possible causes because PlaceIsReadOnly answers with
// a single yes or no for file and folder together.
Refusal ReadOnlyPlace(const std::string& logFileName) {
    return {Kind::NotWritable,
            Format("Das Fangbuch '%s' kann dort, wo es liegt, nicht geändert werden: Die Datei, ihr Ordner "
                   "'%s' oder sein Datenträger lässt kein Schreiben zu.",
                   logFileName, FolderOf(logFileName))};
}

std::string ReadOnlyPlaceNotice(const std::string& logFileName) {
    // Builds on the reason above, so the refusal and the lasting notice begin with the same
    // sentence. The added text starts with a space because the reason ends with a full stop.
    return ReadOnlyPlace(logFileName).reason +
           " Es wird nur gelesen: Fänge können angezeigt, exportiert und gesichert, aber nicht gespeichert, "
           "geändert oder gelöscht werden.";
}

// Has the same kind as DamagedLog; the difference is in the text alone, which here adds how to
// rescue the readable catches.
Refusal DamagedRows(const std::string& logFileName) {
    return {Kind::Damaged,
            Format("Das Fangbuch '%s' ist beschädigt: Es enthält Fänge, die nicht lesbar sind. "
                   "Die Datei bleibt unverändert. %s",
                   logFileName, kRescue)};
}

std::string DamagedRowsNotice(const std::string& logFileName) {
    return Format(
        "Das Fangbuch '%s' ist beschädigt: Es enthält Fänge, die nicht lesbar sind; sie werden nicht "
        "gezeigt. Es wird nichts mehr darin gespeichert, geändert oder gelöscht. %s",
        logFileName, kRescue);
}

// The missing folder is passed in because it belongs to the link's target; FolderOf would give the
// folder of the link itself, which is a different one.
Refusal BrokenLinkToLog(const std::string& logFileName, const std::string& missingFolder) {
    return {Kind::NotWritable,
            Format("'%s' ist ein Verweis in den Ordner '%s', den es nicht gibt; dort kann kein Fangbuch "
                   "angelegt werden.",
                   logFileName, missingFolder)};
}

// Mode 600 clears the group and other read bits that OthersCanRead tests: 0644 becomes 0600, and
// the check then answers false. The name is needed twice, once in the sentence and once in the
// command.
std::string NotPrivateNotice(const std::string& logFileName) {
    return Format(
        "Das Fangbuch '%s' können auch andere Benutzer dieses Rechners lesen. Privat wird es mit dem "
        "Befehl: chmod 600 '%s'",
        logFileName, logFileName);
}

}  // namespace squamora
