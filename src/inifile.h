#pragma once
// The settings file beside the program: where it lies, and a private-profile
// style reader for one section of it. Reading never fails: whatever cannot be
// read counts as absent.

#include <string>
#include <string_view>

#include "stringlist.h"

namespace squamora {

// The running program's own file, absolute, symbolic links resolved.
std::string ExeName();
// Replaces the extension after the last "/" (or appends one when there is none).
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);

class IniFile {
public:
    explicit IniFile(std::string fileName);  // does not touch the file
    const std::string& FileName() const { return fileName_; }
    // Empties target, then appends name=value for each key of the section, in file order.
    void ReadSectionValues(std::string_view section, StringList& target) const;

private:
    std::string fileName_;
};

}  // namespace squamora
