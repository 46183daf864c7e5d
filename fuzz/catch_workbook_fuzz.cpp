// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Catches of any texts and numbers the log accepts, written as a workbook:
// never a crash, the workbook is written, and its sheet holds every text of
// every catch, exactly (cut where longer than a cell holds), as a string
// cell; no cell is a formula, whatever a
// text looks like ("=1+1").
//
// Input: catches one after another, each: two bytes of the year, one of the
// month, one of the day, one of flags (count, released, weight estimated),
// then species, length, weight, water and note, each ended by 0x1E. In a
// text, 0xFF k stands for the byte before it repeated k × 256 times more.
#include "catch_workbook.h"

#include "zip_parts.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace squamora;

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

class Input {
public:
    explicit Input(std::string_view bytes) : FBytes(bytes) {}
    bool Empty() const { return FBytes.empty(); }
    unsigned Byte() {
        if (FBytes.empty())
            return 0;
        const unsigned byte = static_cast<unsigned char>(FBytes[0]);
        FBytes.remove_prefix(1);
        return byte;
    }
    std::string Text() {
        std::string text;
        while (!FBytes.empty()) {
            const unsigned byte = Byte();
            if (byte == 0x1E)
                break;
            if (byte == 0xFF && !text.empty() && !FBytes.empty())
                text.append(Byte() * 256u, text.back());
            else
                text.push_back(static_cast<char>(byte));
        }
        return text;
    }

private:
    std::string_view FBytes;
};

std::vector<Catch> CatchesOf(Input& input) {
    using namespace std::chrono;
    std::vector<Catch> catches;
    while (!input.Empty()) {
        CatchEntry entry;
        const int year = static_cast<int>((input.Byte() << 8 | input.Byte()) % 10000);
        const unsigned month = input.Byte() % 13;
        const unsigned day = input.Byte() % 32;
        entry.date = std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day);
        const unsigned flags = input.Byte();
        entry.count = flags & 0x80 ? static_cast<int>(flags & 0x3F) * 16 + 1 : 1;
        entry.released = flags & 0x40;
        entry.species = input.Text();
        entry.lengthText = input.Text();
        entry.weightText = input.Text();
        entry.water = input.Text();
        entry.note = input.Text();
        Outcome<Catch> checked = CheckEntry(entry, 9999y / December / 31);
        if (!checked)
            continue;
        Catch logged = checked.Value();
        logged.weightEstimated = flags & 0x01;
        catches.push_back(std::move(logged));
    }
    return catches;
}

// An XML text as a spreadsheet reads it: entities, and characters written
// as _xHHHH_.
std::string Unescaped(std::string_view xml) {
    std::string text;
    for (std::size_t pos = 0; pos < xml.size();) {
        if (xml[pos] == '&') {
            const std::size_t semicolon = xml.find(';', pos);
            Require(semicolon != std::string_view::npos);
            const std::string_view entity = xml.substr(pos + 1, semicolon - pos - 1);
            static const std::map<std::string_view, char> kEntities = {
                {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
            const auto known = kEntities.find(entity);
            Require(known != kEntities.end());
            text.push_back(known->second);
            pos = semicolon + 1;
        } else if (xml.substr(pos, 2) == "_x" && pos + 7 <= xml.size() && xml[pos + 6] == '_' &&
                   xml.substr(pos + 2, 4).find_first_not_of("0123456789ABCDEFabcdef") ==
                       std::string_view::npos) {
            text.push_back(
                static_cast<char>(std::strtol(std::string(xml.substr(pos + 2, 4)).c_str(), nullptr, 16)));
            pos += 7;
        } else {
            text.push_back(xml[pos++]);
        }
    }
    return text;
}

// The texts of the <t> elements of a part.
void CollectTexts(const std::string& xml, std::set<std::string>& texts) {
    for (std::size_t pos = xml.find("<t"); pos != std::string::npos; pos = xml.find("<t", pos + 1)) {
        if (xml[pos + 2] != '>' && xml[pos + 2] != ' ')
            continue;
        const std::size_t begin = xml.find('>', pos) + 1;
        const std::size_t end = xml.find("</t>", begin);
        Require(end != std::string::npos);
        texts.insert(Unescaped(std::string_view(xml).substr(begin, end - begin)));
    }
}

std::size_t Characters(std::string_view text) {
    std::size_t characters = 0;
    for (const char byte : text)
        characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

// The cell holds the text, or, where the text is longer than a cell holds
// (32,767 characters, fewer where "_" is written as a character code), its
// beginning and "…".
bool InCell(const std::string& text, const std::set<std::string>& texts) {
    constexpr std::size_t kLongest = 32767;
    constexpr std::string_view kCut = "…";
    if (texts.count(text) == 1)
        return true;
    if (Characters(text) <= kLongest / 7)
        return false;
    for (const std::string& cell : texts)
        if (cell.ends_with(kCut) && cell.size() - kCut.size() < text.size() &&
            text.starts_with(std::string_view(cell).substr(0, cell.size() - kCut.size())) &&
            Characters(cell) <= kLongest)
            return true;
    return false;
}

void CheckWorkbook(const std::vector<Catch>& catches, const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    const std::string archive{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::map<std::string, std::string> parts = zip::Parts(archive);
    const auto sheet = parts.find("xl/worksheets/sheet1.xml");
    Require(sheet != parts.end());
    Require(sheet->second.find("<f>") == std::string::npos && sheet->second.find("<f ") == std::string::npos);
    std::set<std::string> texts;
    CollectTexts(sheet->second, texts);
    if (const auto shared = parts.find("xl/sharedStrings.xml"); shared != parts.end())
        CollectTexts(shared->second, texts);
    for (const Catch& logged : catches)
        for (const std::string* text : {&logged.species, &logged.water, &logged.note})
            Require(text->empty() || InCell(*text, texts));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Input input(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<Catch> catches = CatchesOf(input);
    static const std::filesystem::path folder = [] {
        char name[] = "/tmp/squamora-workbook-fuzz-XXXXXX";
        Require(mkdtemp(name) != nullptr);
        return std::filesystem::path(name);
    }();
    static const int removed = std::atexit([] { std::filesystem::remove_all(folder); });
    (void)removed;
    const std::string fileName = (folder / "Fänge.xlsx").string();
    Require(static_cast<bool>(ExportWorkbook(catches, fileName)));
    CheckWorkbook(catches, fileName);
    std::filesystem::remove(fileName);
    return 0;
}
