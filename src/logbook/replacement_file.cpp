// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "replacement_file.h"

#include "numtext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace squamora {

namespace {

[[noreturn]] void ThrowErrno() {
    throw FileFailure{errno};
}

std::string FolderOf(const std::string& fileName) {
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The permissions a newly created file gets from the user's file mode mask.
mode_t UsualPermissions() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string target) : FTarget(std::move(target)) {
    std::string pattern = FTarget + ".XXXXXX";
    FDescriptor = ::mkstemp(pattern.data());
    if (FDescriptor == -1)
        ThrowErrno();
    FPath = pattern;
}

ReplacementFile::~ReplacementFile() {
    if (FDescriptor != -1) {
        ::close(FDescriptor);
        ::unlink(FPath.c_str());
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
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void ReplacementFile::Commit() {
    if (::fchmod(FDescriptor, UsualPermissions()) != 0 || ::fsync(FDescriptor) != 0)
        ThrowErrno();
    if (::close(FDescriptor) != 0) {
        FDescriptor = -1;
        ::unlink(FPath.c_str());
        ThrowErrno();
    }
    FDescriptor = -1;
    if (::rename(FPath.c_str(), FTarget.c_str()) != 0) {
        const int error = errno;
        ::unlink(FPath.c_str());
        throw FileFailure{error};
    }
    // The new name is on the disk once the folder is.
    const int folder = ::open(FolderOf(FTarget).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
        case ENOENT:
        case ENOTDIR:
            kind = Kind::NotWritable;
            reason = Format("Den Ordner '%s' gibt es nicht.", folder);
            break;
        case EISDIR:
            kind = Kind::BadFile;
            reason = Format("'%s' ist ein Ordner.", fileName);
            break;
        default:
            reason = Format("Beim Schreiben von '%s' ist ein Ein-/Ausgabefehler aufgetreten.", fileName);
            break;
    }
    return {kind, reason + " " + std::string(consequence), CatchField::None};
}

}  // namespace squamora
