// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The log's file as the system sees it, before and beside SQLite: what
// its first bytes say it is, its folder, the kind of file system it lies
// on, and whether another name means the same file. Nothing here writes to
// an existing file.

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

}  // namespace squamora
