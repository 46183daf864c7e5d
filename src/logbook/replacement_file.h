// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A file written beside its target under a name of its own and put in the
// target's place only once it is complete and on the disk: a reader of the
// target sees the old file or the new one, never a part. Without Commit
// the new file is removed again and the target stays as it was.
// - A target that is a symbolic link is the file the link names: that
//   file is replaced, the link stays.
// - Only a regular file is replaced; a folder, pipe or device is refused.
// - A replaced file keeps its permissions; a new one gets mode 0600
//   whatever the user's file mode mask, for catches are private.
// - The new file's name is the target's with a fixed ending, hidden, in
//   the same folder: one left behind by a killed program is taken over and
//   removed by the next, and one still being written (locked) is not.

#include "outcome.h"

#include <string>
#include <string_view>

namespace squamora {

// What went wrong with a file.
enum class FileFault {
    System,       // a failed system call: error holds its errno
    NotRegular,   // the target is a folder, a pipe, a device or the like
    NameTooLong,  // the target's name leaves no room for the new file's ending
    BrokenLink,   // the target is a link into a folder that does not exist
};

struct FileFailure {
    int error = 0;
    FileFault fault = FileFault::System;
    std::string detail = {};  // for BrokenLink: the folder that is missing
};

class ReplacementFile {
public:
    // Creates the new, empty file in the target's folder. Throws FileFailure.
    explicit ReplacementFile(const std::string& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::string& Path() const { return FPath; }
    // The file that is replaced: the target, or the file its link names.
    const std::string& Target() const { return FTarget; }
    // Appends bytes to the new file. Throws FileFailure.
    void Write(std::string_view bytes);
    // Puts the new file in the target's place. Throws FileFailure.
    void Commit();

private:
    void TakeOverNewFile();

    std::string FTarget;
    std::string FPath;
    unsigned FMode = 0600;
    int FDescriptor = -1;
};

// The problem of a failed write of a file, in German: what went wrong
// (a full disk, a folder that cannot be written, ...) and then consequence.
LogbookProblem FileProblem(const FileFailure& failure, const std::string& fileName,
                           std::string_view consequence);

}  // namespace squamora
