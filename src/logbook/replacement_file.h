// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A file written beside its target under a name of its own and put in the
// target's place only once it is complete and on the disk: a reader of the
// target sees the old file or the new one, never a part. Without Commit
// the new file is removed again and the target stays as it was.

#include "outcome.h"

#include <string>
#include <string_view>

namespace squamora {

// A failed system call: its errno.
struct FileFailure {
    int error = 0;
};

class ReplacementFile {
public:
    // Creates the new, empty file in the target's folder. Throws FileFailure.
    explicit ReplacementFile(std::string target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    const std::string& Path() const { return FPath; }
    // Appends bytes to the new file. Throws FileFailure.
    void Write(std::string_view bytes);
    // Puts the new file, with the usual permissions, in the target's place.
    // Throws FileFailure.
    void Commit();

private:
    std::string FTarget;
    std::string FPath;
    int FDescriptor = -1;
};

// The problem of a failed write of a file, in German: what went wrong
// (a full disk, a folder that cannot be written, ...) and then consequence.
LogbookProblem FileProblem(const FileFailure& failure, const std::string& fileName,
                           std::string_view consequence);

}  // namespace squamora
