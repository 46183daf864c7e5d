// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The log's file as the system sees it, before and beside SQLite: what
// its first bytes say it is, its folder, the kind of file system it lies
// on, and whether another name means the same file. Nothing here writes to
// an existing file.

#include <optional>
#include <string>

namespace squamora {

enum class FileLook {
    Missing,     // no such file (or a folder on its way is a file)
    Blank,       // an empty file: a log whose creation never began
    Ours,        // an SQLite database with Squamora's mark
    NotSqlite,   // not an SQLite database, or one whose first bytes are damaged
    Foreign,     // an SQLite database of another program
    NotAFile,    // a folder, a device or the like
    Unreadable,  // no permission to read it
};

// Reads only the first 100 bytes, the database header.
FileLook LookAt(const std::string& fileName);

// Which file a name leads to: its device and inode number.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;

    bool operator==(const FileIdentity&) const = default;
};
// Nothing where the name leads to no file.
std::optional<FileIdentity> IdentityOf(const std::string& fileName);

// Creates the folder for the file and every missing folder above it, each
// with mode 0700 as the XDG rules ask. Returns the errno of the failure
// and sets failedFolder, or 0.
int CreateFolderFor(const std::string& fileName, std::string& failedFolder);

// True where the file's folder lies on a network file system, where the
// write-ahead log cannot work (it needs memory shared between programs).
bool OnNetworkFileSystem(const std::string& fileName);

// True where both names lead to one file: the same device and inode
// number, or, where either is missing, the same path once resolved.
bool SameFile(const std::string& a, const std::string& b);

// The name a chain of symbolic links from fileName ends in, also where the
// last one leads nowhere; fileName itself where it is no link.
std::string FileALinkNames(const std::string& fileName);

// Creates the empty file with mode 0600, whatever the file mode mask, so
// that SQLite's files beside it get that mode too. Returns the errno of
// the failure (EEXIST where it is there already), or 0.
int CreatePrivateFile(const std::string& fileName);

// True where users other than the owner may read the file.
bool OthersCanRead(const std::string& fileName);

// True where the file or its folder cannot be written: a read-only folder
// or file system.
bool PlaceIsReadOnly(const std::string& fileName);

// The name under which SQLite opens the file only for reading where
// nothing beside it may be written: as immutable where no write-ahead log
// holds changes not yet in the file itself (then SQLite needs no shared
// memory), else read-only with the shared memory beside it.
std::string ReadOnlyUri(const std::string& fileName);

// True where the file is the log or one of SQLite's files beside it
// ("-wal", "-shm", "-journal"), by whatever name or link it is reached.
bool IsLogOrCompanion(const std::string& fileName, const std::string& logFileName);

}  // namespace squamora
