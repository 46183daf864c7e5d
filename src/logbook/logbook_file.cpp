// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logbook_file.h"

#include "schema.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace squamora {

namespace {

namespace fs = std::filesystem;

// Examines and prepares the log's file with plain system calls, without going through SQLite.
// LookAt opens the name and hands the descriptor to LookAtOpenFile, which judges it by type, size
// and header bytes. CreateFolderFor has to come before CreatePrivateFile, which does not make
// missing folders. IdentityOf is the base of SameFile, and through it of IsLogOrCompanion. No
// state is kept between calls, so an answer describes the moment of the call and the file may
// change afterwards.
constexpr std::string_view kSqliteMagic{"SQLite format 3\0", 16};
constexpr std::size_t kHeaderBytes = 100;
constexpr std::size_t kApplicationIdOffset = 68;

// The magic numbers of the file systems that statfs reports for network
// and cluster file systems in Linux.
constexpr std::array<unsigned long, 9> kNetworkFileSystems = {
    0x6969,      // NFS
    0x517B,      // SMB
    0xFF534D42,  // CIFS
    0xFE534D42,  // SMB2
    0x65735546,  // FUSE (sshfs and the like)
    0x5346414F,  // AFS
    0x73757245,  // Coda
    0x00C36400,  // Ceph
    0x47504653,  // GPFS
};

// Widening each byte before the shift keeps the top byte out of the sign bit of int. The bytes 12
// 34 56 78 (hex) give 0x12345678 on a machine of either byte order.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// Reads up to size bytes from the start; the number read, or -1.
ssize_t ReadStart(int descriptor, unsigned char* buffer, std::size_t size) {
    std::size_t done = 0;
    // read may deliver less than was asked for, so the loop runs until the buffer is full or the
    // file ends.
    while (done < size) {
        const ssize_t got = ::read(descriptor, buffer + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

FileLook LookAtOpenFile(int descriptor) {
    struct stat status {};
    // Asking the descriptor, not the name, ties the answer to the file whose bytes are read below,
    // even if the name is replaced meanwhile.
    if (::fstat(descriptor, &status) != 0)
        return FileLook::Unreadable;
    if (!S_ISREG(status.st_mode))
        return FileLook::NotAFile;
    // Stands after the type check because a pipe can report size 0 too, and before the header
    // check, which would call an empty file NotSqlite.
    if (status.st_size == 0)
        return FileLook::Blank;
    std::array<unsigned char, kHeaderBytes> header{};
    const ssize_t got = ReadStart(descriptor, header.data(), header.size());
    if (got < 0)
        return FileLook::Unreadable;
    // The length test comes first: a file of 99 bytes is NotSqlite even if it begins with the
    // magic, whose 16 bytes include the closing NUL.
    if (static_cast<std::size_t>(got) < kHeaderBytes ||
        std::string_view(reinterpret_cast<const char*>(header.data()), kSqliteMagic.size()) != kSqliteMagic)
        return FileLook::NotSqlite;
    if (BigEndian32(header.data() + kApplicationIdOffset) != LogbookApplicationId)
        return FileLook::Foreign;
    return FileLook::Ours;
}

}  // namespace

FileLook LookAt(const std::string& fileName) {
    // Not blocking on a pipe or device that stands where the log should.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor == -1) {
        // ENOTDIR means that a part of the path is no folder, so no log can exist there either.
        if (errno == ENOENT || errno == ENOTDIR)
            return FileLook::Missing;
        return errno == EACCES ? FileLook::Unreadable : FileLook::NotAFile;
    }
    const FileLook look = LookAtOpenFile(descriptor);
    ::close(descriptor);
    return look;
}

std::optional<FileIdentity> IdentityOf(const std::string& fileName) {
    struct stat status {};
    // stat follows symbolic links, so a link and its target get the same identity.
    if (::stat(fileName.c_str(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

int CreateFolderFor(const std::string& fileName, std::string& failedFolder) {
    std::vector<fs::path> missing;
    // Climbs until a folder exists, collecting the missing ones deepest first. With only /home/a
    // present, /home/a/x/y/log collects /home/a/x/y, then /home/a/x. A bare file name has an empty
    // parent and needs no folder.
    for (fs::path folder = fs::path(fileName).parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        struct stat status {};
        if (::stat(folder.c_str(), &status) == 0)
            break;
        missing.push_back(folder);
    }
    // Goes backwards through the list, so that a parent exists before its child. EEXIST is
    // accepted because another program may have made the folder since the check.
    for (auto folder = missing.rbegin(); folder != missing.rend(); ++folder) {
        if (::mkdir(folder->c_str(), 0700) != 0 && errno != EEXIST) {
            failedFolder = folder->string();
            return errno;
        }
    }
    return 0;
}

bool OnNetworkFileSystem(const std::string& fileName) {
    struct statfs status {};
    const fs::path folder = fs::path(fileName).parent_path();
    // The folder is asked, not the file, so the answer is available before the log exists. If
    // statfs fails, the place counts as local.
    if (::statfs(folder.empty() ? "." : folder.c_str(), &status) != 0)
        return false;
    // Where f_type is a signed 32-bit number, 0xFF534D42 would widen to 0xFFFFFFFFFF534D42 and
    // miss its table entry; the mask cuts it back.
    const auto type = static_cast<unsigned long>(status.f_type) & 0xFFFFFFFFUL;
    for (const unsigned long network : kNetworkFileSystems)
        if (type == network)
            return true;
    return false;
}

bool SameFile(const std::string& a, const std::string& b) {
    const std::optional<FileIdentity> identityA = IdentityOf(a);
    const std::optional<FileIdentity> identityB = IdentityOf(b);
    if (identityA && identityB)
        return identityA == identityB;
    std::error_code ignored;
    const fs::path pathA = fs::weakly_canonical(fs::absolute(a, ignored), ignored);
    const fs::path pathB = fs::weakly_canonical(fs::absolute(b, ignored), ignored);
    // Two paths that both failed to resolve are empty and would compare equal, hence the test for
    // empty.
    return !pathA.empty() && pathA == pathB;
}

std::string FileALinkNames(const std::string& fileName) {
    // As many links as the system follows before it calls it a loop.
    constexpr int kMostLinks = 40;
    fs::path current = fileName;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        // A name that does not exist ends the chain as well, which is how the target of a dangling
        // link is returned.
        if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode))
            return current.string();
        std::error_code error;
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            return current.string();
        // A relative target counts from the link's own folder: /a/log pointing to ../b/x becomes
        // /a/../b/x.
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    return fileName;
}

int CreatePrivateFile(const std::string& fileName) {
    const int descriptor =
        ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    if (descriptor == -1)
        return errno;
    // The mask may have taken bits from the mode given to open: with mask 0200 the file starts as
    // 0400. The error is stored before close, which may change errno.
    const int error = ::fchmod(descriptor, 0600) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

bool OthersCanRead(const std::string& fileName) {
    struct stat status {};
    return ::stat(fileName.c_str(), &status) == 0 && (status.st_mode & (S_IRGRP | S_IROTH)) != 0;
}

bool PlaceIsReadOnly(const std::string& fileName) {
    const fs::path folder = fs::path(fileName).parent_path();
    // The folder matters as well because SQLite creates its journal files there. A missing file
    // also yields true, since access fails on it.
    return ::access(fileName.c_str(), W_OK) != 0 ||
           ::access(folder.empty() ? "." : folder.c_str(), W_OK) != 0;
}

std::string ReadOnlyUri(const std::string& fileName) {
    std::string uri = "file:";
    for (const char c : fs::absolute(fileName).string()) {
        // These three characters have a meaning in a URI and would cut or alter the path. '#' is
        // 0x23, so its two halves give "%23".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[static_cast<unsigned char>(c) >> 4];
            uri += kHex[static_cast<unsigned char>(c) & 15];
        } else {
            uri += c;
        }
    }
    struct stat wal {};
    // An immutable database is read without its write-ahead log, so changes waiting there would be
    // missing from view.
    const bool changesInWal = ::stat((fileName + "-wal").c_str(), &wal) == 0 && wal.st_size > 0;
    return uri + (changesInWal ? "?mode=ro" : "?mode=ro&immutable=1");
}

bool IsLogOrCompanion(const std::string& fileName, const std::string& logFileName) {
    // With an empty log name the loop would test "-wal" and the like as files of the current
    // folder.
    if (logFileName.empty())
        return false;
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        if (SameFile(fileName, logFileName + companion))
            return true;
    return false;
}

}  // namespace squamora
