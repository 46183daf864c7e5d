// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "replacement_file.h"

#include "logbook_file.h"
#include "numtext.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

namespace squamora {

namespace {

namespace fs = std::filesystem;

// The new file's name is the target's between these; SQLite may add its
// own journal's ending while a copy of the log is written into it.
constexpr std::string_view kNewFileStart = ".";
constexpr std::string_view kNewFileEnd = ".squamora-neu";
constexpr std::string_view kJournalEnd = "-journal";

// errno is read here and nowhere later, so call this directly after the failed call: a close or
// unlink in between could overwrite it. The fault stays System, which makes FileProblem choose its
// text by the number.
[[noreturn]] void ThrowErrno() {
    throw FileFailure{errno};
}

// A bare name such as 'fang.db' has an empty parent path, which no system call accepts as a
// folder, so it becomes '.'; '/a/fang.db' gives '/a'.
std::string FolderOf(const std::string& fileName) {
    const fs::path folder = fs::path(fileName).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool FolderExists(const std::string& fileName) {
    struct stat status {};
    return ::stat(FolderOf(fileName).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

long LongestName(const std::string& folder) {
    // pathconf gives -1 for a folder it cannot ask as well as for one without a limit. NAME_MAX
    // stands in for both, so a missing folder is not reported here but by the open in
    // TakeOverNewFile.
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? longest : NAME_MAX;
}

}  // namespace

ReplacementFile::ReplacementFile(const std::string& target) : FTarget(FileALinkNames(target)) {
    // Checked only where the name was resolved to another one: the message must then name the
    // folder the link leads to, which FileProblem cannot derive from the link's own name. A plain
    // target in a missing folder fails later with ENOENT.
    if (FTarget != target && !FolderExists(FTarget))
        throw FileFailure{ENOENT, FileFault::BrokenLink, FolderOf(FTarget)};
    struct stat status {};
    if (::stat(FTarget.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw FileFailure{0, FileFault::NotRegular};
        // Keeps the permission bits and drops the file type: 0100644 becomes 0644. Where stat
        // finds no target, FMode stays 0600.
        FMode = status.st_mode & 07777;
    }
    const std::string name = fs::path(FTarget).filename().string();
    const std::string newName = std::string(kNewFileStart) + name + std::string(kNewFileEnd);
    // The journal's ending counts too, since SQLite must be able to create that file as well.
    // 'fang.db' needs 1 + 7 + 13 + 8 = 29 bytes; with a limit of 255, a target's name may have up
    // to 233.
    if (static_cast<long>(newName.size() + kJournalEnd.size()) > LongestName(FolderOf(FTarget)))
        throw FileFailure{ENAMETOOLONG, FileFault::NameTooLong};
    // The same folder as the target's, because rename in Commit cannot move a file to another file
    // system.
    FPath = (fs::path(FolderOf(FTarget)) / newName).string();
    TakeOverNewFile();
}

// Opens the new file, locked: one that a killed program left is emptied,
// and whatever else stands under its name is removed first.
void ReplacementFile::TakeOverNewFile() {
    // A journal left behind belongs to the old content, and SQLite could play it back into the new
    // file. It is removed only once the lock is held, as it may until then be in use.
    const std::string journal = FPath + std::string(kJournalEnd);
    for (int attempt = 0; attempt < 3; ++attempt) {
        // There is no O_TRUNC, because the file may be another program's, still being written; it
        // is emptied only after the lock is taken. O_NOFOLLOW makes a link fail with ELOOP instead
        // of opening what it names, and O_NONBLOCK keeps a pipe or device from holding up the
        // open.
        const int descriptor =
            ::open(FPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
        if (descriptor == -1) {
            if (errno != ELOOP && errno != ENXIO && errno != EISDIR)
                ThrowErrno();
            ::unlink(FPath.c_str());
            continue;
        }
        struct stat opened {};
        struct stat named {};
        // The type is asked of the descriptor, not of the name, which could come to mean another
        // file between the two calls.
        if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(descriptor);
            ::unlink(FPath.c_str());
            continue;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            // Saved before close can change errno. EBUSY is what FileProblem reports as another
            // program writing.
            const int error = errno == EWOULDBLOCK ? EBUSY : errno;
            ::close(descriptor);
            throw FileFailure{error};
        }
        // Another program may have put its file in place meanwhile.
        if (::lstat(FPath.c_str(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            ::close(descriptor);
            // Between open and flock the other program may have renamed this very file to its
            // target and let go of the lock. Going on would empty the finished target.
            continue;
        }
        FDescriptor = descriptor;
        // Catches are readable by nobody else while they are being written.
        if (::ftruncate(FDescriptor, 0) != 0 || ::fchmod(FDescriptor, 0600) != 0)
            ThrowErrno();
        ::unlink(journal.c_str());
        return;
    }
    // Reached when three attempts each met an obstacle or lost the name to another program.
    // FileProblem has no case of its own for EEXIST and reports an I/O error.
    throw FileFailure{EEXIST};
}

ReplacementFile::~ReplacementFile() {
    // Still open means not committed. The names go before the descriptor is closed, since closing
    // releases the lock: another program could then take the file over and have it removed under
    // its hands.
    if (FDescriptor != -1) {
        ::unlink(FPath.c_str());
        ::unlink((FPath + std::string(kJournalEnd)).c_str());
        ::close(FDescriptor);
    }
}

void ReplacementFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(FDescriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno();
        }
        // write may take fewer bytes than offered: of 10 bytes with 4 written, the next round
        // offers the remaining 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReplacementFile::Commit() {
    // Mode and content must be on the disk before the rename; otherwise a crash could leave the
    // target's name on an incomplete file. If this or the rename fails, the descriptor stays set
    // and the destructor removes the new file.
    if (::fchmod(FDescriptor, FMode) != 0 || ::fsync(FDescriptor) != 0)
        ThrowErrno();
    // Renamed while still locked, so that no other program takes it over.
    if (::rename(FPath.c_str(), FTarget.c_str()) != 0)
        ThrowErrno();
    ::close(FDescriptor);
    // Tells the destructor to remove nothing: the old name is free now, and another program may
    // already have its own new file under it.
    FDescriptor = -1;
    // The new name is on the disk once the folder is.
    const int folder = ::open(FolderOf(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A failure here is not thrown, because the target has already been replaced and an exception
    // would say otherwise.
    if (folder != -1) {
        ::fsync(folder);
        ::close(folder);
    }
}

LogbookProblem FileProblem(const FileFailure& failure, const std::string& fileName,
                           std::string_view consequence) {
    using Kind = LogbookProblem::Kind;
    const std::string folder = FolderOf(fileName);
    Kind kind = Kind::IoError;
    std::string reason;
    // Faults found by the class itself have their own texts and return at once; only System goes
    // on to the errno below.
    switch (failure.fault) {
        case FileFault::NotRegular:
            return {
                Kind::BadFile,
                Format("'%s' ist keine gewöhnliche Datei und wird nicht ersetzt. %s", fileName, consequence),
                CatchField::None};
        case FileFault::NameTooLong:
            return {
                Kind::BadFile,
                Format("Der Name '%s' ist zu lang: Für die neue Datei, die vor dem Ersetzen daneben "
                       "geschrieben wird, bleibt kein Platz im Namen. Bitte einen kürzeren Namen wählen. %s",
                       fileName, consequence),
                CatchField::None};
        case FileFault::BrokenLink:
            return {Kind::NotWritable,
                    Format("'%s' ist ein Verweis in den Ordner '%s', den es nicht gibt. %s", fileName,
                           failure.detail, consequence),
                    CatchField::None};
        case FileFault::System:
            break;
    }
    switch (failure.error) {
        case ENOSPC:
        case EDQUOT:
            kind = Kind::DiskFull;
            reason = Format("Für '%s' ist auf dem Datenträger kein Platz mehr.", fileName);
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            kind = Kind::NotWritable;
            reason = Format("Der Ordner '%s' kann nicht beschrieben werden.", folder);
            break;
        // The new file is opened with O_CREAT, so its own absence is no error and ENOENT there
        // points to the folder.
        case ENOENT:
        case ENOTDIR:
            kind = Kind::NotWritable;
            reason = Format("Den Ordner '%s' gibt es nicht.", folder);
            break;
        case EISDIR:
            kind = Kind::BadFile;
            reason = Format("'%s' ist ein Ordner.", fileName);
            break;
        case ENAMETOOLONG:
            kind = Kind::BadFile;
            reason = Format("Der Name '%s' ist zu lang.", fileName);
            break;
        case ELOOP:
            kind = Kind::BadFile;
            reason = Format("'%s' ist ein Verweis, der im Kreis führt.", fileName);
            break;
        case EBUSY:
            kind = Kind::Busy;
            reason = Format("In '%s' schreibt gerade ein anderes Programm.", fileName);
            break;
        default:
            reason = Format("Beim Schreiben von '%s' ist ein Ein-/Ausgabefehler aufgetreten.", fileName);
            break;
    }
    return {kind, reason + " " + std::string(consequence), CatchField::None};
}

}  // namespace squamora
