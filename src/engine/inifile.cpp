// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "inifile.h"

#include "xdg_folders.h"

#include "utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace squamora {

namespace {

// Closes a file descriptor when the reading ends, however it ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : FFd(fd) {}
    ~FileDescriptor() {
        if (FFd >= 0)
            ::close(FFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

// The bytes of a regular file of at most kMaxSettingsFileBytes. Opening does
// not block, so a pipe at the path cannot hang the start; it is refused.
std::optional<std::string> ReadRegularFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        return std::nullopt;
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size < 0 || static_cast<std::size_t>(status.st_size) > kMaxSettingsFileBytes)
        return std::nullopt;

    // The file may grow while it is read: one byte beyond the limit is enough
    // to tell that it has become too large.
    std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t size = 0;
    while (size <= kMaxSettingsFileBytes) {
        if (size == bytes.size())
            bytes.resize(std::min(2 * size, kMaxSettingsFileBytes + 1));
        const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxSettingsFileBytes)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}

// The file's text as UTF-8; none for a file that holds a zero byte.
std::optional<std::string> DecodeText(std::string_view bytes) {
    if (bytes.find('\0') != std::string_view::npos)
        return std::nullopt;
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Windows1252ToUtf8(bytes);
}

// The white space passed over around lines, names and values.
constexpr std::string_view kBlanks = " \t\v\f";

// Steps through text one line at a time; LF, CR LF and CR end a line.
class LineReader {
public:
    explicit LineReader(std::string_view text) : FText(text) {}
    // The next line without its end; false after the last one.
    bool Next(std::string_view& line) {
        if (FPos > FText.size())
            return false;
        const std::size_t end = std::min(FText.find_first_of("\r\n", FPos), FText.size());
        line = FText.substr(FPos, end - FPos);
        const bool crlf = end + 1 < FText.size() && FText[end] == '\r' && FText[end + 1] == '\n';
        FPos = end + (crlf ? 2 : 1);
        return true;
    }

private:
    std::string_view FText;
    std::size_t FPos = 0;
};

struct Key {
    std::string_view name;
    std::string_view value;
};

// A key line split at its first "="; without one, the whole line is the name.
Key ParseKeyLine(std::string_view line) {
    const std::size_t separator = line.find('=');
    if (separator == std::string_view::npos)
        return {line, {}};
    return {Trim(line.substr(0, separator), kBlanks), Trim(line.substr(separator + 1), kBlanks)};
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count)
        pos += DecodeUtf8(text, pos).length;
    return count;
}

// The keys of the first section named section, in file order, as far as
// their names fit the name list: each name with its zero, plus a final zero.
std::vector<Key> ListedKeys(std::string_view text, std::string_view section) {
    std::vector<Key> keys;
    std::size_t nameListUsed = 1;
    bool inside = false;
    LineReader lines(text);
    for (std::string_view rawLine; lines.Next(rawLine);) {
        const std::string_view line = Trim(rawLine, kBlanks);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (inside)
                break;
            const std::size_t close = line.find(']');
            inside = close != std::string_view::npos &&
                     AnsiSameText(Trim(line.substr(1, close - 1), kBlanks), section);
            continue;
        }
        if (!inside)
            continue;
        const Key key = ParseKeyLine(line);
        // An empty name would end the list of names, losing the lines after it.
        if (key.name.empty())
            continue;
        nameListUsed += CountCharacters(key.name) + 1;
        if (nameListUsed > kKeyListBufferChars)
            break;
        keys.push_back(key);
    }
    return keys;
}

std::string_view Unquote(std::string_view value) {
    const bool quoted =
        value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t taken = 0; taken < count && pos < text.size(); ++taken)
        pos += DecodeUtf8(text, pos).length;
    return text.substr(0, pos);
}

// The program's settings file in one of the desktop's folders for settings
// (a "/" at the folder's end is not doubled).
std::string SettingsFileIn(const std::filesystem::path& configFolder) {
    return (configFolder / "squamora" / "squamora.ini").string();
}

}  // namespace

std::string ExeName() {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !path.is_absolute())
        return {};
    return path.string();
}

std::string ChangeFileExt(std::string_view fileName, std::string_view extension) {
    const std::size_t folderEnd = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    const bool hasExtension =
        dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd);
    std::string result(hasExtension ? fileName.substr(0, dot) : fileName);
    result += extension;
    return result;
}

std::string SettingsFileName() {
    const std::string exeName = ExeName();
    return exeName.empty() ? std::string() : ChangeFileExt(exeName, ".ini");
}

std::string UserSettingsFileName(std::string_view xdgConfigHome, std::string_view home) {
    return ProgramFile(UserFolder::Config, xdgConfigHome, home, "squamora.ini");
}

std::string UserSettingsFileName() {
    return ProgramFile(UserFolder::Config, "squamora.ini");
}

std::vector<std::string> SystemSettingsFileNames(std::string_view xdgConfigDirs) {
    if (xdgConfigDirs.empty())
        xdgConfigDirs = "/etc/xdg";
    std::vector<std::string> files;
    for (std::size_t start = 0; start <= xdgConfigDirs.size();) {
        const std::size_t end = std::min(xdgConfigDirs.find(':', start), xdgConfigDirs.size());
        const std::string_view folder = xdgConfigDirs.substr(start, end - start);
        start = end + 1;
        if (!IsAbsoluteFolder(folder))
            continue;
        std::string file = SettingsFileIn(folder);
        if (std::find(files.begin(), files.end(), file) == files.end())
            files.push_back(std::move(file));
    }
    return files;
}

std::vector<std::string> SystemSettingsFileNames() {
    return SystemSettingsFileNames(EnvironmentValue("XDG_CONFIG_DIRS"));
}

IniFile::IniFile(std::string fileName) : FFileName(std::move(fileName)) {}

void IniFile::ReadSectionValues(std::string_view section, StringList& target) const {
    target.Clear();
    if (const std::optional<std::string> bytes = ReadRegularFile(FFileName))
        ReadSectionValuesFromBytes(*bytes, section, target);
}

void ReadSectionValuesFromBytes(std::string_view fileBytes, std::string_view section, StringList& target) {
    target.Clear();
    const std::optional<std::string> text = DecodeText(fileBytes);
    if (!text)
        return;
    const std::vector<Key> keys = ListedKeys(*text, section);

    // A name's value is the first one under that name, whichever case it has.
    std::unordered_map<std::string, std::string_view> firstValues;
    for (const Key& key : keys)
        firstValues.try_emplace(AnsiCaseKey(key.name), key.value);

    for (const Key& key : keys) {
        const std::string_view value = Unquote(firstValues.at(AnsiCaseKey(key.name)));
        std::string line(key.name);
        line += '=';
        line += FirstCharacters(value, kMaxValueChars);
        target.Add(std::move(line));
    }
}

}  // namespace squamora
