// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "catalogue.h"

#include "as_nobody.h"
#include "fishing_types.h"
#include "inifile.h"
#include "lines.h"
#include "numtext.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace squamora {
namespace {

// Checks the K-factor catalogue: the built-in species come first, then the entries of the
// [K-Faktor] sections of the settings files, and a lookup by name takes the first entry that
// matches. The fixtures write small settings files into a temporary folder, and Build turns their
// paths into a list whose order the tests compare line by line. Entries stay as text until a
// lookup converts them, so the separator used for building must also be the one used for reading.
// The 21 built-in entries take indexes 0 to 20, which is why the tests look for the first settings
// entry at 21.
const Lines BuiltInEntriesWithComma = {
    "Aal=0,22",     "Aland=1,60",  "Äsche=1,17",   "Barbe=1,48",  "Barsch=1,28",  "Brasse=1,13",
    "Döbel=1,10",   "Dorsch=1,10", "Forelle=1,09", "Giebel=1,93", "Hecht=0,76",   "Huchen=1,08",
    "Karpfen=2,22", "Lachs=1,20",  "Quappe=0,80",  "Rapfen=0,96", "Rotauge=1,19", "Rotfeder=1,19",
    "Schleie=1,69", "Wels=0,72",   "Zander=0,96",
};

const Lines BuiltInEntriesWithPoint = {
    "Aal=0.22",     "Aland=1.60",  "Äsche=1.17",   "Barbe=1.48",  "Barsch=1.28",  "Brasse=1.13",
    "Döbel=1.10",   "Dorsch=1.10", "Forelle=1.09", "Giebel=1.93", "Hecht=0.76",   "Huchen=1.08",
    "Karpfen=2.22", "Lachs=1.20",  "Quappe=0.80",  "Rapfen=0.96", "Rotauge=1.19", "Rotfeder=1.19",
    "Schleie=1.69", "Wels=0.72",   "Zander=0.96",
};

// The catalogue as the main window builds it, from the given settings files.
class CatalogueTest : public ::testing::Test {
protected:
    // The order of the paths decides the result: the file beside the program, then the system-wide
    // ones, then the user's. As the first entry of a name wins, an earlier file takes precedence
    // over a later one.
    StringList Build(const std::string& iniPath, const std::string& userIniPath = {},
                     const std::vector<std::string>& systemIniPaths = {}) {
        StringList defaults;
        // Writes the built-in factors as text with the current separator, so a test that wants the
        // point has to set FSeparator before it calls Build.
        FillDefaults(defaults, FSeparator);
        std::vector<IniFile> files{IniFile(iniPath)};
        for (const std::string& path : systemIniPaths)
            files.emplace_back(path);
        files.emplace_back(userIniPath);
        StringList factors;
        LoadFactors(factors, defaults, files);
        return factors;
    }
    // Each entry must bring its own line end. The file has the same name as FBesideFile in
    // UserSettingsTest, so a call from there would overwrite that one.
    StringList BuildWithSection(const std::string& sectionLines) {
        return Build(FFolder.Write("squamora.ini", "[K-Faktor]\n" + sectionLines));
    }
    // The K-factor as the K-factor field shows it.
    std::string Shown(const StringList& factors, std::string_view name) {
        // The text drops trailing zeros: the entry "Aland=1,60" is shown as "1,6".
        return FloatToStr(GetKFactor(factors, name, FSeparator), FSeparator);
    }

    // Sits in the base class because the derived fixtures initialise their path members from it,
    // and a base is constructed before the members of a derived class.
    TempFolder FFolder;
    char FSeparator = ',';  // the one the catalogue is written and read with
};

TEST_F(CatalogueTest, BuiltInEntriesCarryTwoDecimalsInTheSeparatorInForce) {
    StringList defaults;
    // A leftover entry that must be gone afterwards: FillDefaults replaces what the list holds
    // instead of adding to it.
    defaults.Add("alt=1");
    FillDefaults(defaults, FSeparator);
    EXPECT_EQ(LinesOf(defaults), BuiltInEntriesWithComma);

    FSeparator = '.';
    // The same list is filled again, so the comma entries must give way to the point entries
    // rather than stand beside them.
    FillDefaults(defaults, FSeparator);
    EXPECT_EQ(LinesOf(defaults), BuiltInEntriesWithPoint);
}

TEST_F(CatalogueTest, LooksUpBuiltInSpecies) {
    const StringList factors = Build(FFolder.PathOf("fehlt.ini"));
    // Upper and lower case are bridged for plain letters ("AAL" finds "Aal") but not for umlauts
    // here: "DÖBEL" and "äsche" give 0. A trailing blank is not trimmed either, and a name that is
    // not found gives 0 instead of an error.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Aal", "0,22"},   {"aal", "0,22"},   {"AAL", "0,22"},    {"Äsche", "1,17"}, {"Aland", "1,6"},
        {"Quappe", "0,8"}, {"Hecht", "0,76"}, {"Giebel", "1,93"}, {"Wels", "0,72"},  {"Döbel", "1,1"},
        {"DÖBEL", "0"},    {"äsche", "0"},    {"", "0"},          {"Zander ", "0"},  {"Stör", "0"},
    };
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(Shown(factors, name), shown) << name;
    // Compares the numbers themselves, with the few units in the last place that EXPECT_DOUBLE_EQ
    // allows, because the shown text could hide a small deviation.
    EXPECT_DOUBLE_EQ(GetKFactor(factors, "Äsche", FSeparator), 1.17);
    EXPECT_DOUBLE_EQ(GetKFactor(factors, "Aal", FSeparator), 0.22);
}

TEST_F(CatalogueTest, LooksUpUnderThePoint) {
    FSeparator = '.';
    const StringList factors = BuildWithSection("Stör=1.05\nSaibling=1,1\n");
    EXPECT_EQ(Shown(factors, "Äsche"), "1.17");
    EXPECT_EQ(Shown(factors, "Stör"), "1.05");
    // Settings entries are taken over as written, not converted to the separator in force, so a
    // comma value fails under the point.
    EXPECT_THROW(GetKFactor(factors, "Saibling", FSeparator), EConvertError);
}

TEST_F(CatalogueTest, SettingsEntriesFollowTheBuiltInOnesInFileOrder) {
    const StringList factors = BuildWithSection("Stör=1,05\nSaibling=1,1\n");
    Lines expected = BuiltInEntriesWithComma;
    expected.insert(expected.end(), {"Stör=1,05", "Saibling=1,1"});
    EXPECT_EQ(LinesOf(factors), expected);
    EXPECT_EQ(factors.Names(21), "Stör");
    EXPECT_EQ(factors.Names(22), "Saibling");
    EXPECT_EQ(Shown(factors, "Stör"), "1,05");
    EXPECT_EQ(Shown(factors, "Saibling"), "1,1");
}

TEST_F(CatalogueTest, AFileWrittenOnWindowsKeepsItsUmlauts) {
    // The byte F6 is ö in the Windows code page, while the names are compared as UTF-8. The escape
    // ends before the r because that is no hexadecimal digit. The line ends are CR LF, and the CR
    // must not become part of the value.
    const StringList factors = Build(FFolder.Write("squamora.ini", "[K-Faktor]\r\nSt\xF6r=1,05\r\n"));
    // Stops the test here if the entry is missing, since the next line reads index 21.
    ASSERT_EQ(factors.Count(), 22u);
    EXPECT_EQ(factors.Names(21), "Stör");
    EXPECT_EQ(Shown(factors, "Stör"), "1,05");
}

TEST_F(CatalogueTest, ValuesThatAreNoNumbersAreListedButFailOnLookup) {
    const StringList factors = BuildWithSection("Stör=1.05\nLeer=\nWorte=viel\n");
    // 21 built-in entries and three from the file: loading does not check the values, only a
    // lookup does.
    ASSERT_EQ(factors.Count(), 24u);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Stör", "'1.05' ist kein gültiger Gleitkommawert"},
        {"Leer", "'' ist kein gültiger Gleitkommawert"},
        {"Worte", "'viel' ist kein gültiger Gleitkommawert"},
    };
    for (const auto& [name, message] : cases) {
        try {
            GetKFactor(factors, name, FSeparator);
            // Reached only if the lookup did not throw.
            ADD_FAILURE() << name << " was accepted";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), message);
        }
    }
    // The bad entries do not disturb the lookup of other names.
    EXPECT_EQ(Shown(factors, "Aal"), "0,22");
}

TEST_F(CatalogueTest, AValueBeyondTheDoubleRangeOverflows) {
    const StringList factors = BuildWithSection("Riese=1E400\n");
    // 1E400 is well-formed but above the largest double, about 1.8E308, so the error is EOverflow
    // and not EConvertError.
    EXPECT_THROW(GetKFactor(factors, "Riese", FSeparator), EOverflow);
}

// What the catch window assesses with: the number that the K-factor field
// shows, from the same lookup, failing where it fails and before anything
// else is read.
TEST_F(CatalogueTest, KFactorAsShownIsTheNumberOfTheFieldsDigits) {
    const StringList factors =
        BuildWithSection("Lang=1,1234567890123456789\nPunkt=1.2\nLeer=\nRiese=1E400\n");
    EXPECT_EQ(KFactorAsShown(factors, "Äsche", FSeparator), 1.17);
    // The field shows 15 significant digits, so 1,1234567890123456789 becomes 1,12345678901235.
    // The result must equal the number read from those digits, not the longer one in the file.
    EXPECT_EQ(KFactorAsShown(factors, "Lang", FSeparator), ToDouble(StrToFloat("1,12345678901235", ',')));
    // This settings file has no such species, so the result is 0, as with GetKFactor.
    EXPECT_EQ(KFactorAsShown(factors, "Stör", FSeparator), 0.0);
    try {
        KFactorAsShown(factors, "Punkt", FSeparator);
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'1.2' ist kein gültiger Gleitkommawert");
    }
    EXPECT_THROW(KFactorAsShown(factors, "Leer", FSeparator), EConvertError);
    EXPECT_THROW(KFactorAsShown(factors, "Riese", FSeparator), EOverflow);
    // Under the point the comma's factors no longer read.
    EXPECT_EQ(KFactorAsShown(factors, "Punkt", '.'), 1.2);
    // The separator is passed directly, so the same list is read under the point without changing
    // FSeparator.
    EXPECT_THROW(KFactorAsShown(factors, "Lang", '.'), EConvertError);
}

TEST_F(CatalogueTest, RepeatedNamesTakeTheFirstValue) {
    const StringList factors =
        BuildWithSection("Hecht=0,9\nHECHT=0,9\nhecht=0,9\näsche=2,5\nSaibling=1,1\nSaibling=1,3\n");
    // 21 built-in entries and six from the file: repeated names are all kept in the list, and only
    // the lookup chooses among them.
    ASSERT_EQ(factors.Count(), 27u);
    EXPECT_EQ(factors.Names(21), "Hecht");
    for (const char* name : {"Hecht", "HECHT", "hecht"})
        EXPECT_EQ(Shown(factors, name), "0,76") << name;
    // Without an entry of its own this name gives 0, as in LooksUpBuiltInSpecies. With one it is
    // found, yet the value is that of the earlier "Äsche", not the 2,5 from the file.
    EXPECT_EQ(Shown(factors, "äsche"), "1,17");
    EXPECT_EQ(factors.Names(26), "Saibling");
    EXPECT_EQ(Shown(factors, "Saibling"), "1,1");
}

TEST_F(CatalogueTest, AZeroFactorIsAccepted) {
    const StringList factors = BuildWithSection("Maräne=0\n");
    // The list is checked as well, because a lookup result of 0 could also mean that the name is
    // missing.
    EXPECT_EQ(factors[21], "Maräne=0");
    EXPECT_EQ(GetKFactor(factors, "Maräne", FSeparator), 0.0);
}

TEST_F(CatalogueTest, WithoutSettingsOnlyTheBuiltInSpecies) {
    // Three ways to have no entries: no file, a file with only another section, and an empty
    // section.
    const std::vector<std::string> paths = {
        FFolder.PathOf("fehlt.ini"),
        FFolder.Write("andere.ini", "[Andere]\nStör=1,05\n"),
        FFolder.Write("leer.ini", "[K-Faktor]\n"),
    };
    for (const std::string& path : paths)
        EXPECT_EQ(LinesOf(Build(path)), BuiltInEntriesWithComma) << path;
}

// The user's own settings file beside one beside the program, with
// XDG_CONFIG_HOME pointing to the fixture's folder "einstellungen".
class UserSettingsTest : public CatalogueTest {
protected:
    // Must stay declared before FUserFile, which is built from it in declaration order. This is
    // only a path; the folder does not exist until a test creates it.
    const std::string FConfigFolder = FFolder.PathOf("einstellungen");
    const std::string FUserFile = UserSettingsFileName(FConfigFolder, "/nirgends");
    // Written when the fixture is constructed, so it exists in each test, but it counts only where
    // a test passes it to Build.
    const std::string FBesideFile = FFolder.Write("squamora.ini", "[K-Faktor]\nStör=1,05\nSaibling=1,1\n");

    // Creates the parent folders first, since a stream does not. Binary mode keeps the bytes and
    // line ends as given, and the temporary stream is closed at the end of its statement, so the
    // file is complete before its path is returned.
    std::string WriteUserFile(std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(FUserFile).parent_path());
        std::ofstream(FUserFile, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return FUserFile;
    }
    static Lines BuiltInAnd(const Lines& more) {
        Lines lines = BuiltInEntriesWithComma;
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
};

TEST_F(UserSettingsTest, UsersEntriesFollowThoseBesideTheProgram) {
    WriteUserFile("[K-Faktor]\nMaräne=0,9\nStör=2\n");
    const StringList factors = Build(FBesideFile, FUserFile);
    // The user's "Stör=2" is listed although the earlier 1,05 hides it from lookups.
    EXPECT_EQ(LinesOf(factors), BuiltInAnd({"Stör=1,05", "Saibling=1,1", "Maräne=0,9", "Stör=2"}));
    EXPECT_EQ(Shown(factors, "Maräne"), "0,9");
    EXPECT_EQ(Shown(factors, "Stör"), "1,05");  // the first entry of a name
}

TEST_F(UserSettingsTest, OnlyTheUsersFile) {
    WriteUserFile("[K-Faktor]\r\nSt\xF6r=1,05\r\n");  // written on Windows
    const StringList factors = Build(FFolder.PathOf("fehlt.ini"), FUserFile);
    EXPECT_EQ(LinesOf(factors), BuiltInAnd({"Stör=1,05"}));
    EXPECT_EQ(Shown(factors, "Stör"), "1,05");
}

TEST_F(UserSettingsTest, EachFileHasANameListOfItsOwn) {
    // 1000 names of 15 characters, each with its zero, and the final zero:
    // 16,001 of the 16,384 characters, so two such files would not fit one list.
    const auto section = [](char letter) {
        std::string bytes = "[K-Faktor]\n";
        // Counting from 1000 to 1999 keeps the number at four digits, so each name has 11 + 4 = 15
        // characters.
        for (int i = 0; i < 1000; ++i)
            bytes += std::string(11, letter) + std::to_string(1000 + i) + "=1\n";
        return bytes;
    };
    const StringList factors = Build(FFolder.Write("voll.ini", section('a')), WriteUserFile(section('b')));
    ASSERT_EQ(factors.Count(), 2021u);
    // Index 1020 is 21 + 999, the last name of the first file, and 2020 is the last of the second,
    // so neither file was cut short.
    EXPECT_EQ(factors.Names(1020), std::string(11, 'a') + "1999");
    EXPECT_EQ(factors.Names(2020), std::string(11, 'b') + "1999");
}

TEST_F(UserSettingsTest, AUsersFileThatCannotBeReadCountsAsAbsent) {
    // The set-ups are functions so that each runs only when its turn comes, after the folder has
    // been cleared.
    const std::vector<std::pair<const char*, std::function<std::string()>>> cases = {
        {"no file", [&] { return FUserFile; }},
        {"no home", [] { return UserSettingsFileName("", ""); }},
        {"a folder",
         [&] {
             std::filesystem::create_directories(FUserFile);
             return FUserFile;
         }},
        {"a symbolic link loop",
         [&] {
             std::filesystem::create_directories(std::filesystem::path(FUserFile).parent_path());
             // The link points to itself, so following it never reaches a file.
             std::filesystem::create_symlink(FUserFile, FUserFile);
             return FUserFile;
         }},
        {"a 50 MB file",
         [&] {
             WriteUserFile("[K-Faktor]\nMaräne=0,9\n");
             // Extends the file with zero bytes. The valid entry at its start would appear in the
             // list if a file of this size were read.
             std::filesystem::resize_file(FUserFile, 50'000'000);
             return FUserFile;
         }},
    };
    for (const auto& [label, setUp] : cases) {
        // Removes what the previous case left at the path, such as a folder or a link, which would
        // get in the way of the next one.
        std::filesystem::remove_all(FConfigFolder);
        EXPECT_EQ(LinesOf(Build(FBesideFile, setUp())), BuiltInAnd({"Stör=1,05", "Saibling=1,1"})) << label;
    }
}

TEST_F(UserSettingsTest, AnUnreadableUsersFileCountsAsAbsent) {
    // Other users may pass through the folder but not list it. Without that, the file beside the
    // program would be out of reach too and the comparison would fail for the wrong reason.
    std::filesystem::permissions(FFolder.Path(), std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_exec);
    ::chmod(WriteUserFile("[K-Faktor]\nMaräne=0,9\n").c_str(), 0000);
    ::chmod(FBesideFile.c_str(), 0644);
    // Root may read a file whatever its mode bits say, so the comparison has to run without root's
    // rights. No answer means that they could not be given up, and the test is skipped rather than
    // failed.
    const std::optional<bool> answer = CheckAsNobody([&] {
        return LinesOf(Build(FBesideFile, FUserFile)) == BuiltInAnd({"Stör=1,05", "Saibling=1,1"});
    });
    if (!answer)
        GTEST_SKIP() << "cannot give up root here";
    EXPECT_TRUE(*answer);
}

TEST_F(UserSettingsTest, NothingIsCreatedInTheUsersFolder) {
    Build(FBesideFile, FUserFile);
    // Neither the fixture nor reading a missing file may create the folder.
    EXPECT_FALSE(std::filesystem::exists(FConfigFolder));

    WriteUserFile("[K-Faktor]\nMaräne=0,9\n");
    const auto written = std::filesystem::last_write_time(FUserFile);
    Build(FBesideFile, FUserFile);
    EXPECT_EQ(std::filesystem::last_write_time(FUserFile), written);
    // Exactly two entries, the subfolder and the settings file in it, so reading has left no
    // additional file behind.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(FConfigFolder), {}), 2);
}

// The system-wide settings files in two folders of XDG_CONFIG_DIRS, between
// the file beside the program and the user's own.
class SystemSettingsTest : public UserSettingsTest {
protected:
    const std::string FFirstFolder = FFolder.PathOf("erste");
    const std::string FSecondFolder = FFolder.PathOf("zweite");
    // The relative entry in the middle is dropped, which leaves two names, with index 0 for the
    // first folder and 1 for the second.
    const std::vector<std::string> FSystemFiles =
        SystemSettingsFileNames(FFirstFolder + ":relativ:" + FSecondFolder);

    // The index selects one of FSystemFiles; at() throws if it is out of range.
    std::string WriteSystemFile(std::size_t index, std::string_view bytes) const {
        const std::filesystem::path path = FSystemFiles.at(index);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        return path.string();
    }
};

TEST_F(SystemSettingsTest, ReadAfterTheFileBesideTheProgramAndBeforeTheUsers) {
    // Asserted first because the calls below write to these paths by index.
    ASSERT_EQ(FSystemFiles, (std::vector<std::string>{FFirstFolder + "/squamora/squamora.ini",
                                                      FSecondFolder + "/squamora/squamora.ini"}));
    WriteSystemFile(0, "[K-Faktor]\nMaräne=0,9\nStör=3\n");
    WriteSystemFile(1, "[K-Faktor]\nMaräne=0,5\nRenke=1,0\n");
    WriteUserFile("[K-Faktor]\nRenke=2\nZope=1,3\n");
    const StringList factors = Build(FBesideFile, FUserFile, FSystemFiles);
    EXPECT_EQ(LinesOf(factors), BuiltInAnd({"Stör=1,05", "Saibling=1,1", "Maräne=0,9", "Stör=3", "Maräne=0,5",
                                            "Renke=1,0", "Renke=2", "Zope=1,3"}));
    // The first entry of a name serves all: the file beside the program
    // before the system-wide ones, the first folder before the second, and
    // those before the user's.
    EXPECT_EQ(Shown(factors, "Stör"), "1,05");
    EXPECT_EQ(Shown(factors, "Maräne"), "0,9");
    // The second folder's 1,0 comes before the user's 2 and is shown without its trailing zero.
    EXPECT_EQ(Shown(factors, "Renke"), "1");
    EXPECT_EQ(Shown(factors, "Zope"), "1,3");
}

TEST_F(SystemSettingsTest, OnlyASystemWideFile) {
    // Only the second folder has a file, so a missing first one must not end the search.
    WriteSystemFile(1, "[K-Faktor]\r\nSt\xF6r=1,05\r\n");  // written on Windows
    EXPECT_EQ(LinesOf(Build(FFolder.PathOf("fehlt.ini"), FUserFile, FSystemFiles)),
              BuiltInAnd({"Stör=1,05"}));
}

TEST_F(SystemSettingsTest, ASystemWideFileThatCannotBeReadCountsAsAbsent) {
    WriteSystemFile(1, "[K-Faktor]\nRenke=1,0\n");
    std::filesystem::create_directories(FSystemFiles.at(0));  // a folder where the first file should be
    EXPECT_EQ(LinesOf(Build(FBesideFile, FUserFile, FSystemFiles)),
              BuiltInAnd({"Stör=1,05", "Saibling=1,1", "Renke=1,0"}));
}

TEST_F(CatalogueTest, BuiltInEntriesFailAfterTheSeparatorChanged) {
    const StringList factors = Build(FFolder.PathOf("fehlt.ini"));
    // Changed only after the list was built: the entries still hold texts such as "0,22", which do
    // not read as numbers under the point.
    FSeparator = '.';
    try {
        GetKFactor(factors, "Aal", FSeparator);
        ADD_FAILURE() << "Aal was accepted";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'0,22' ist kein gültiger Gleitkommawert");
    }
}

}  // namespace
}  // namespace squamora
