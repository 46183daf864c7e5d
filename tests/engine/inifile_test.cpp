// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "inifile.h"
#include "scoped_variable.h"

#include "as_nobody.h"
#include "lines.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace squamora {
namespace {

// Parses bytes straight from memory, so the text rules are tested without a file. The section
// asked for is fixed, so an input without a complete K-Faktor header yields an empty list.
Lines SectionOfBytes(std::string_view bytes) {
    StringList list;
    ReadSectionValuesFromBytes(bytes, "K-Faktor", list);
    return LinesOf(list);
}

// Reads through a real file. The line put in beforehand makes two mistakes visible: a reader that
// appends to the list, and one that gives up on a bad file before clearing it. Either would leave
// "Rest=1" in the result, even where an empty list is expected.
Lines SectionOfFile(const std::string& path) {
    StringList list;
    list.Add("Rest=1");  // whatever the list held before must go
    IniFile(path).ReadSectionValues("K-Faktor", list);
    return LinesOf(list);
}

// Just the last dot after the last slash starts an extension: "b.tar.gz" loses ".gz" and keeps
// ".tar". A name without such a dot gets the extension appended, and one ending in a dot does not
// end up with two.
TEST(ChangeFileExtTest, ReplacesOrAppendsTheExtensionOfTheFileName) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/opt/werkzeuge/squamora", "/opt/werkzeuge/squamora.ini"},
        {"/opt/werkzeuge/squamora.bin", "/opt/werkzeuge/squamora.ini"},
        {"/opt/v1.2/squamora", "/opt/v1.2/squamora.ini"},  // a dot in a folder is no extension
        {"/a/b.tar.gz", "/a/b.tar.ini"},
        {"/a/b.", "/a/b.ini"},
        {"squamora", "squamora.ini"},
        {"squamora.exe", "squamora.ini"},
        {"", ".ini"},
    };
    for (const auto& [fileName, expected] : cases)
        EXPECT_EQ(ChangeFileExt(fileName, ".ini"), expected) << fileName;
}

// Runs twice: directly, and once more in the child process that the next test starts through a
// link. It expects the test binary to be called inifile_test.
TEST(ExeNameTest, IsTheRunningProgramsResolvedAbsolutePath) {
    const std::filesystem::path before = ExeName();
    ASSERT_TRUE(before.is_absolute()) << before;
    // A path equal to its own canonical form has no symbolic link and no "." or ".." left in it.
    EXPECT_EQ(before, std::filesystem::canonical(before));
    EXPECT_EQ(before.filename(), "inifile_test");

    // The working directory plays no part.
    const TempFolder folder;
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folder goes out of scope. The checks in between are EXPECTs, which let the test run on to
    // that line after a mismatch.
    const std::filesystem::path workingDir = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    EXPECT_EQ(ExeName(), before.string());
    // The settings file lies beside the program and takes its name, with .ini for the extension.
    EXPECT_EQ(SettingsFileName(), (before.parent_path() / "inifile_test.ini").string());
    std::filesystem::current_path(workingDir);
}

// The child runs the test above by name, so renaming that test means changing the filter here too.
// The quotes keep the link's path one word for the shell.
TEST(ExeNameTest, ResolvesTheLinkTheProgramWasStartedThrough) {
    const TempFolder folder;
    const std::string link = folder.PathOf("verknuepft");
    std::filesystem::create_symlink(ExeName(), link);
    // Started as "verknuepft", the program must still find itself as inifile_test.
    const std::string command =
        "'" + link + "' --gtest_filter=ExeNameTest.IsTheRunningProgramsResolvedAbsolutePath >/dev/null";
    // Zero means that the shell ran the child and that the child's own checks passed.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

// The values of XDG_CONFIG_HOME and HOME, nullptr where unset.
struct UserFileCase {
    const char* xdgConfigHome;
    const char* home;
    // Empty where neither variable holds an absolute path.
    const char* expected;
};

// An absolute XDG_CONFIG_HOME wins, with or without HOME. An empty or relative one is passed over
// in favour of HOME and never joined to the working directory. "~/.config" counts as relative,
// since expanding the tilde is the shell's work. A trailing slash must not lead to a double one.
const UserFileCase UserFileCases[] = {
    {"/srv/einstellungen", "/home/anna", "/srv/einstellungen/squamora/squamora.ini"},
    {"/srv/einstellungen/", "/home/anna", "/srv/einstellungen/squamora/squamora.ini"},
    {"/", "/home/anna", "/squamora/squamora.ini"},
    {"/srv/einstellungen", nullptr, "/srv/einstellungen/squamora/squamora.ini"},
    {nullptr, "/home/anna", "/home/anna/.config/squamora/squamora.ini"},
    {"", "/home/anna/", "/home/anna/.config/squamora/squamora.ini"},
    {"einstellungen", "/home/anna", "/home/anna/.config/squamora/squamora.ini"},
    {"./einstellungen", "/home/anna", "/home/anna/.config/squamora/squamora.ini"},
    {"~/.config", "/home/anna", "/home/anna/.config/squamora/squamora.ini"},
    {nullptr, nullptr, ""},
    {"", "", ""},
    {"einstellungen", nullptr, ""},
    {nullptr, "anna", ""},
    {nullptr, "~anna", ""},
};

// Keeps unset and empty apart in failure messages, and keeps a null pointer out of the std::string
// constructor, which must not be given one.
std::string Shown(const char* value) {
    return value != nullptr ? "\"" + std::string(value) + "\"" : "unset";
}

TEST(UserSettingsFileNameTest, FollowsTheXdgBaseDirectoryRules) {
    // This overload takes the values as arguments, so an unset variable is passed as an empty
    // string; the same table is then run through the real environment below.
    for (const UserFileCase& c : UserFileCases)
        EXPECT_EQ(UserSettingsFileName(c.xdgConfigHome ? c.xdgConfigHome : "", c.home ? c.home : ""),
                  c.expected)
            << "XDG_CONFIG_HOME " << Shown(c.xdgConfigHome) << ", HOME " << Shown(c.home);
}

TEST(UserSettingsFileNameTest, ReadsTheEnvironment) {
    for (const UserFileCase& c : UserFileCases) {
        // Both variables are set anew inside the loop body, so their scope ends with the case.
        const ScopedVariable xdgConfigHome("XDG_CONFIG_HOME", c.xdgConfigHome);
        const ScopedVariable home("HOME", c.home);
        EXPECT_EQ(UserSettingsFileName(), c.expected)
            << "XDG_CONFIG_HOME " << Shown(c.xdgConfigHome) << ", HOME " << Shown(c.home);
    }
}

// The value of XDG_CONFIG_DIRS, nullptr where unset.
struct SystemFilesCase {
    const char* xdgConfigDirs;
    // In order of precedence: the comparison fails if the same files come in another order.
    std::vector<std::string> expected;
};

// Unset and empty both mean /etc/xdg, but a list that is set and has no absolute entry gives no
// files at all, as "relativ" and ":" show. Empty and relative entries are skipped one by one. A
// folder named twice keeps its first place, and "/srv/erste/" counts as "/srv/erste".
const SystemFilesCase SystemFilesCases[] = {
    {nullptr, {"/etc/xdg/squamora/squamora.ini"}},
    {"", {"/etc/xdg/squamora/squamora.ini"}},
    {"/srv/erste", {"/srv/erste/squamora/squamora.ini"}},
    {"/srv/erste:/srv/zweite", {"/srv/erste/squamora/squamora.ini", "/srv/zweite/squamora/squamora.ini"}},
    {"/srv/zweite:/srv/erste", {"/srv/zweite/squamora/squamora.ini", "/srv/erste/squamora/squamora.ini"}},
    {"/srv/erste/:/", {"/srv/erste/squamora/squamora.ini", "/squamora/squamora.ini"}},
    {"relativ:/srv/erste:./zweite:~/dritte", {"/srv/erste/squamora/squamora.ini"}},
    {"/srv/erste::/srv/zweite:", {"/srv/erste/squamora/squamora.ini", "/srv/zweite/squamora/squamora.ini"}},
    {"/srv/erste:/srv/zweite:/srv/erste/",
     {"/srv/erste/squamora/squamora.ini", "/srv/zweite/squamora/squamora.ini"}},
    {"/srv/mit Leerzeichen", {"/srv/mit Leerzeichen/squamora/squamora.ini"}},
    {"relativ", {}},
    {":", {}},
};

TEST(SystemSettingsFileNamesTest, FollowsTheXdgBaseDirectoryRules) {
    for (const SystemFilesCase& c : SystemFilesCases)
        EXPECT_EQ(SystemSettingsFileNames(c.xdgConfigDirs ? c.xdgConfigDirs : ""), c.expected)
            << "XDG_CONFIG_DIRS " << Shown(c.xdgConfigDirs);
}

TEST(SystemSettingsFileNamesTest, ReadsTheEnvironment) {
    for (const SystemFilesCase& c : SystemFilesCases) {
        const ScopedVariable xdgConfigDirs("XDG_CONFIG_DIRS", c.xdgConfigDirs);
        EXPECT_EQ(SystemSettingsFileNames(), c.expected) << "XDG_CONFIG_DIRS " << Shown(c.xdgConfigDirs);
    }
}

struct SectionCase {
    const char* label;
    // A std::string and not a char pointer, so that the case with a zero byte keeps its full
    // length.
    std::string bytes;
    Lines expected;
};

// A repeated name keeps its own line and spelling but takes the value of the first. Case is
// ignored for umlauts too, so "STÖR" gets 1,05 from "Stör", while "stor" is another name and keeps
// 3. One matching pair of quotes is taken off a value: ''1,5'' becomes '1,5', and a single quote
// character stays.
TEST(IniFileTest, ReadsTheSectionLikeThePrivateProfileReader) {
    using namespace std::string_literals;
    // The encoding is decided for the file as a whole. One byte that is invalid in UTF-8 turns
    // every other character into Windows-1252 as well: the two bytes of "ö" in "Stör" then read as
    // "Ã¶".
    const std::vector<SectionCase> cases = {
        {"plain", "[K-Faktor]\nStör=1,05\nSaibling=1,1\n", {"Stör=1,05", "Saibling=1,1"}},
        {"section name in another case", "[k-faktor]\nA=1", {"A=1"}},
        {"blanks in the header", "  [ K-FAKTOR ]  \nA=1", {"A=1"}},
        {"text after the header", "[K-Faktor] ; Arten\nA=1", {"A=1"}},
        {"blanks around name and value", "[K-Faktor]\n  Stör \t=  1,05 \t\n", {"Stör=1,05"}},
        {"comments and blank lines", "[K-Faktor]\n; Kommentar=1\n\n \t \n  ;B=2\nA=1\n", {"A=1"}},
        {"semicolon inside a value", "[K-Faktor]\nA=1 ;alt\n", {"A=1 ;alt"}},
        {"other sections", "[Allgemein]\nA=1\n[K-Faktor]\nB=2\n[Sonst]\nC=3\n", {"B=2"}},
        {"lines before any section", "A=1\n[K-Faktor]\nB=2", {"B=2"}},
        {"only the first section of the name", "[K-Faktor]\nA=1\n[K-Faktor]\nB=2", {"A=1"}},
        {"empty section", "[K-Faktor]\n[Andere]\nA=1", {}},
        {"no section", "[Andere]\nA=1\n", {}},
        {"repeated name keeps its places, first value",
         "[K-Faktor]\nSaibling=1,1\nStör=1,05\nSaibling=1,3\n",
         {"Saibling=1,1", "Stör=1,05", "Saibling=1,1"}},
        {"repeated name in another case",
         "[K-Faktor]\nStör=1,05\nSTÖR=2\nstor=3\n",
         {"Stör=1,05", "STÖR=1,05", "stor=3"}},
        {"line without equals sign", "[K-Faktor]\nStör\nSaibling=1,1", {"Stör=", "Saibling=1,1"}},
        {"empty name skipped", "[K-Faktor]\n=1,5\n  = 2\nStör=1,05", {"Stör=1,05"}},
        {"equals sign inside the value", "[K-Faktor]\nA=b=c", {"A=b=c"}},
        {"empty value", "[K-Faktor]\nStör=\nA=  ", {"Stör=", "A="}},
        {"quoted values",
         "[K-Faktor]\nA=\"1,5\"\nB='1,5'\nC=\" 1,5 \"\nD=''1,5''\nE=\"1,5'\nF=\"\nG=\"\"\nH='1'5",
         {"A=1,5", "B=1,5", "C= 1,5 ", "D='1,5'", "E=\"1,5'", "F=\"", "G=", "H='1'5"}},
        {"quotes around a name stay", "[K-Faktor]\n\"Stör\"=1", {"\"Stör\"=1"}},
        {"CR LF", "[K-Faktor]\r\nStör=1,05\r\nSaibling=1,1\r\n", {"Stör=1,05", "Saibling=1,1"}},
        {"CR alone", "[K-Faktor]\rA=1\rB=2\r", {"A=1", "B=2"}},
        {"byte-order mark", "\xEF\xBB\xBF[K-Faktor]\nStör=1,05", {"Stör=1,05"}},
        {"Windows-1252",
         "[K-Faktor]\nSt\xF6r=1,05\nMar\xE4ne=0\n\xC4sche=1\nA=\x80",
         {"Stör=1,05", "Maräne=0", "Äsche=1", "A=€"}},
        {"Windows-1252 after a byte-order mark", "\xEF\xBB\xBF[K-Faktor]\nSt\xF6r=1,05", {"Stör=1,05"}},
        {"one bad byte makes the whole file Windows-1252", "[K-Faktor]\nStör=1\nX=\xFF", {"StÃ¶r=1", "X=ÿ"}},
        {"header without ]", "[K-Faktor\nA=1", {}},
        {"header without ] ends the section", "[K-Faktor]\nA=1\n[Andere\nB=2", {"A=1"}},
        {"header without ] before the real one", "[K-Faktor\nA=1\n[K-Faktor]\nB=2", {"B=2"}},
        {"empty file", "", {}},
        {"zero byte: not a text file", "[K-Faktor]\nA=1\n\0"s, {}},
    };
    for (const SectionCase& c : cases)
        EXPECT_EQ(SectionOfBytes(c.bytes), c.expected) << c.label;
}

TEST(IniFileTest, CutsAValueAfter2047Characters) {
    const std::string ascii(2047, '1');
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\nA=" + ascii + "\n"), Lines{"A=" + ascii});
    // The value has 2049 characters here, and the last two, "23", are dropped.
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\nA=" + ascii + "23\n"), Lines{"A=" + ascii});

    // Characters, not bytes: an umlaut counts once and is never split.
    std::string umlauts;
    // Each "ä" takes two bytes, 4094 in all. A limit counted in bytes would stop after 1023 of
    // them and half of the next.
    for (int i = 0; i < 2047; ++i)
        umlauts += "ä";
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\nA=" + umlauts + "öü\n"), Lines{"A=" + umlauts});

    // The quotes go before the value is cut.
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\nA=\"" + ascii + "\"\n"), Lines{"A=" + ascii});
}

TEST(IniFileTest, ListsNamesAsFarAsTheyFitTheNameList) {
    // Each name takes its characters and a zero; the list ends with one more zero.
    const std::string longest(kKeyListBufferChars - 2, 'n');
    // The longest name that fits: its characters, its own zero and the closing zero fill the list
    // exactly.
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\n" + longest + "=1\n"), Lines{longest + "=1"});
    // One character more and the name no longer fits. The listing stops there instead of skipping
    // it, so the short "Stör" after it is missing too.
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\n" + longest + "n=1\nStör=1,05\n"), Lines{});

    std::string umlautName;
    for (std::size_t i = 0; i < kKeyListBufferChars - 2; ++i)
        umlautName += "ö";
    EXPECT_EQ(SectionOfBytes("[K-Faktor]\n" + umlautName + "=1\n"), Lines{umlautName + "=1"});

    // 1638 names of nine characters fill 16,381 of the 16,384 places.
    std::string many = "[K-Faktor]\n";
    Lines expected;
    // Counting from 1000 keeps every name at nine characters, Fisch1000 to Fisch2638. The last one
    // would need ten more places, 16,391 in all, and is left out.
    for (int i = 0; i < 1639; ++i) {
        const std::string name = "Fisch" + std::to_string(1000 + i);
        many += name + "=1\n";
        if (i < 1638)
            expected.push_back(name + "=1");
    }
    EXPECT_EQ(SectionOfBytes(many), expected);
}

// Each bad input, set up in a fresh folder; it yields the path to read.
struct BadInput {
    const char* label;
    // Called in the loop and not while the table is built, so each case works in a folder of its
    // own.
    std::function<std::string(const TempFolder&)> setUp;
    // Not empty for every case: some odd inputs are still read, in part or in full.
    Lines expected;
};

// Several inputs hold a good section on purpose, so that an empty result can come only from the
// rejection. In the zero-byte case the path up to the zero names a good file, which a reader
// passing the path on as a C string would open.
TEST(IniFileTest, WhateverCannotBeReadCountsAsAbsent) {
    const std::string section = "[K-Faktor]\nStör=1,05\n";
    const std::vector<BadInput> cases = {
        {"no file", [](const TempFolder& f) { return f.PathOf("fehlt.ini"); }, {}},
        {"a folder",
         [](const TempFolder& f) {
             std::filesystem::create_directory(f.PathOf("ordner.ini"));
             return f.PathOf("ordner.ini");
         },
         {}},
        {"empty file", [](const TempFolder& f) { return f.Write("leer.ini", ""); }, {}},
        {"binary file",
         [&](const TempFolder& f) {
             std::string bytes = section;
             // As 37 is odd, the steps run through all 256 byte values, zero included, 16 times
             // over.
             for (int i = 0; i < 4096; ++i)
                 bytes += static_cast<char>((i * 37) & 0xFF);
             return f.Write("binaer.ini", bytes);
         },
         {}},
        {"50 MB file",
         [&](const TempFolder& f) { return f.Write("gross.ini", section + std::string(50'000'000, 'x')); },
         {}},
        {"a line of 100,000 characters as name",
         [&](const TempFolder& f) {
             // The overlong name ends the listing, so the good line after it is lost as well.
             return f.Write("zeile.ini", "[K-Faktor]\n" + std::string(100'000, 'a') + "=1\nStör=1,05\n");
         },
         {}},
        {"a line of 100,000 characters as value",
         [&](const TempFolder& f) {
             // An overlong value, unlike an overlong name, is merely cut, and the line before it
             // stays.
             return f.Write("wert.ini", section + "Saibling=" + std::string(100'000, '1') + "\n");
         },
         {"Stör=1,05", "Saibling=" + std::string(kMaxValueChars, '1')}},
        {"a header without ]",
         [](const TempFolder& f) { return f.Write("kopf.ini", "[K-Faktor\nStör=1,05\n"); },
         {}},
        {"invalid UTF-8",
         [](const TempFolder& f) {
             // "\xC3" must be followed by a continuation byte in UTF-8, and "\x28" is a plain "(".
             // The file is therefore read as Windows-1252, where the pair is "Ã(".
             return f.Write("kodierung.ini", "[K-Faktor]\nSt\xF6r=1,05\n\xC3\x28=2\n");
         },
         {"Stör=1,05", "Ã(=2"}},
        {"a named pipe",
         [](const TempFolder& f) {
             // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the
             // test. The device in the next case never reaches an end.
             const std::string path = f.PathOf("rohr.ini");
             ::mkfifo(path.c_str(), 0644);
             return path;
         },
         {}},
        {"a device", [](const TempFolder&) { return std::string("/dev/zero"); }, {}},
        {"a symbolic link loop",
         [](const TempFolder& f) {
             // The link points to itself, so resolving it fails.
             std::filesystem::create_symlink(f.PathOf("schleife.ini"), f.PathOf("schleife.ini"));
             return f.PathOf("schleife.ini");
         },
         {}},
        {"a file where a folder should be",
         [&](const TempFolder& f) { return f.Write("datei", section) + "/squamora.ini"; },
         {}},
        {"a zero byte in the path",
         [&](const TempFolder& f) { return f.Write("a", section) + std::string(1, '\0') + ".ini"; },
         {}},
        {"a symbolic link to a good file",
         [&](const TempFolder& f) {
             std::filesystem::create_symlink(f.Write("echt.ini", section), f.PathOf("link.ini"));
             return f.PathOf("link.ini");
         },
         {"Stör=1,05"}},
    };
    for (const BadInput& c : cases) {
        const TempFolder folder;
        EXPECT_EQ(SectionOfFile(c.setUp(folder)), c.expected) << c.label;
    }
}

TEST(IniFileTest, ReadsFilesUpToTheSizeLimit) {
    const TempFolder folder;
    // The closing semicolon turns the filler into a comment, so the size changes and the expected
    // lines do not.
    const std::string section = "[K-Faktor]\nStör=1,05\n;";
    const std::string atLimit(kMaxSettingsFileBytes - section.size(), 'x');
    EXPECT_EQ(SectionOfFile(folder.Write("voll.ini", section + atLimit)), Lines{"Stör=1,05"});
    // One byte over the limit drops the whole file; it is not read up to the limit, or "Stör"
    // would still appear.
    EXPECT_EQ(SectionOfFile(folder.Write("zu-gross.ini", section + atLimit + "x")), Lines{});
}

// Root reads every file whatever its permissions, so the unreadable file is
// read in a child process that gives up root first.
TEST(IniFileTest, AnUnreadableFileCountsAsAbsent) {
    const TempFolder folder;
    // Another user needs the execute permission on the folder to reach the files in it by path.
    // Without it the readable file would fail too.
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all |
                                                    std::filesystem::perms::others_exec |
                                                    std::filesystem::perms::group_exec);
    // The control: only if this file is read does an empty result for the other one say anything
    // about its permissions.
    const std::string readable = folder.Write("lesbar.ini", "[K-Faktor]\nStör=1,05\n");
    const std::string unreadable = folder.Write("gesperrt.ini", "[K-Faktor]\nStör=1,05\n");
    ::chmod(readable.c_str(), 0644);
    ::chmod(unreadable.c_str(), 0000);

    // Both results come back as one bool, because an EXPECT that failed in the child process would
    // not count in this one.
    const std::optional<bool> answer = CheckAsNobody(
        [&] { return SectionOfFile(readable) == Lines{"Stör=1,05"} && SectionOfFile(unreadable).empty(); });
    // No answer means that the check could not be run, which is neither a pass nor a failure.
    if (!answer)
        GTEST_SKIP() << "cannot give up root here";
    EXPECT_TRUE(*answer);
}

}  // namespace
}  // namespace squamora
