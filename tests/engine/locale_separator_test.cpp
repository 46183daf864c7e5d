// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The decimal separator of the locale that the environment names, as the C
// library defines it, with the table of languages where the locale is not
// installed.

#include "locale_separator.h"

#include "temp_folder.h"

#include <langinfo.h>
#include <locale.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

// The C library's newlocale keeps its copy of LOCPATH from every lookup that
// reads it (glibc 2.36); only these tests set LOCPATH.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}

namespace squamora {
namespace {

void SetOrUnset(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

// Points LOCPATH to a folder for the scope: the C library then loads the
// locales in that folder and no installed ones.
class ScopedLocalePath {
public:
    explicit ScopedLocalePath(const std::filesystem::path& folder) {
        if (const char* before = std::getenv("LOCPATH"))
            FBefore = before;
        setenv("LOCPATH", folder.c_str(), 1);
    }
    ~ScopedLocalePath() { SetOrUnset("LOCPATH", FBefore ? FBefore->c_str() : nullptr); }
    ScopedLocalePath(const ScopedLocalePath&) = delete;
    ScopedLocalePath& operator=(const ScopedLocalePath&) = delete;

private:
    std::optional<std::string> FBefore;
};

// Locales that the test generates from the C library's locale sources
// (Debian's package "locales"), all at once, into a folder of their own.
class GeneratedLocales : public ::testing::Test {
protected:
    static constexpr const char* Sources[] = {"de_DE", "de_CH", "fr_CH", "tr_TR",
                                              "uk_UA", "es_PE", "en_US", "ps_AF"};

    static void SetUpTestSuite() {
        if (std::system("command -v localedef >/dev/null") != 0)
            return;
        FFolder = new TempFolder;
        std::string command;
        for (const char* source : Sources)
            command += std::string("localedef -c -f UTF-8 -i ") + source + " '" +
                       FFolder->PathOf(std::string(source) + ".UTF-8") + "' >/dev/null 2>&1 & ";
        command += "wait";
        // The status of the last background job says little: SetUp checks each locale's files.
        [[maybe_unused]] const int status = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        delete FFolder;
        FFolder = nullptr;
    }
    void SetUp() override {
        if (FFolder == nullptr)
            GTEST_SKIP() << "localedef is not installed (Debian package locales)";
        for (const char* source : Sources)
            ASSERT_TRUE(std::filesystem::exists(FFolder->PathOf(std::string(source) + ".UTF-8/LC_NUMERIC")))
                << source << " was not generated";
        FLocalePath.emplace(FFolder->Path());
    }
    void TearDown() override { FLocalePath.reset(); }

    static TempFolder* FFolder;

private:
    std::optional<ScopedLocalePath> FLocalePath;
};

TempFolder* GeneratedLocales::FFolder = nullptr;

// The decimal sign as the C library gives it; none when it cannot load the locale.
std::optional<std::string> DecimalSignOf(const char* name) {
    const locale_t locale = newlocale(LC_NUMERIC_MASK, name, locale_t{});
    if (locale == locale_t{})
        return std::nullopt;
    std::string sign = nl_langinfo_l(RADIXCHAR, locale);
    freelocale(locale);
    return sign;
}

TEST_F(GeneratedLocales, SeparatorIsTheCLibrarysDecimalSign) {
    const std::pair<const char*, char> cases[] = {
        {"de_DE.UTF-8", ','}, {"de_CH.UTF-8", '.'},
        {"fr_CH.UTF-8", '.'}, {"tr_TR.UTF-8", ','},
        {"uk_UA.UTF-8", ','}, {"es_PE.UTF-8", ','},
        {"en_US.UTF-8", '.'}, {"C", '.'},
        {"POSIX", '.'},       {"", '.'},
    };
    for (const auto& [name, separator] : cases) {
        if (*name != '\0') {
            ASSERT_TRUE(DecimalSignOf(name)) << name << " is not loaded";
        }
        EXPECT_EQ(DecimalSeparatorOfLocale(name), separator) << name;
    }
}

TEST_F(GeneratedLocales, ANameNotInstalledFallsBackToTheTable) {
    const std::pair<const char*, char> cases[] = {
        {"de_AT.UTF-8", ','}, {"de_DE.ISO-8859-1", ','}, {"ru_RU.KOI8-R", ','},   {"es_MX.UTF-8", '.'},
        {"ja_JP.UTF-8", '.'}, {"deutsch", '.'},          {"../de_DE.UTF-8", '.'},
    };
    for (const auto& [name, separator] : cases) {
        ASSERT_FALSE(DecimalSignOf(name)) << name << " is installed";
        EXPECT_EQ(DecimalSeparatorOfLocale(name), separator) << name;
    }
}

TEST_F(GeneratedLocales, ADecimalSignOfSeveralBytesGivesThePoint) {
    const std::optional<std::string> sign = DecimalSignOf("ps_AF.UTF-8");
    ASSERT_TRUE(sign);
    ASSERT_EQ(*sign, "\xD9\xAB");  // the Arabic decimal separator in UTF-8
    EXPECT_EQ(DecimalSeparatorOfLocale("ps_AF.UTF-8"), '.');
}

struct Environment {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;
};

void ExpectSeparatorsOf(const std::vector<Environment>& cases) {
    for (const auto& c : cases) {
        SetOrUnset("LC_ALL", c.lcAll);
        SetOrUnset("LC_NUMERIC", c.lcNumeric);
        SetOrUnset("LANG", c.lang);
        EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcNumeric ? c.lcNumeric : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

TEST_F(GeneratedLocales, FirstNonEmptyOfLcAllLcNumericLang) {
    ExpectSeparatorsOf({
        {nullptr, nullptr, "tr_TR.UTF-8", ','},
        {"", "tr_TR.UTF-8", "en_US.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "tr_TR.UTF-8", '.'},
        {"fr_CH.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
        {"C", nullptr, "uk_UA.UTF-8", '.'},
    });
}

// Where no locale is installed at all, the table answers for every name.
TEST(DecimalSeparatorFromEnvironment, FirstNonEmptyOfLcAllLcNumericLang) {
    const TempFolder noLocales;
    const ScopedLocalePath localePath(noLocales.Path());
    ExpectSeparatorsOf({
        {nullptr, nullptr, nullptr, '.'},
        {nullptr, nullptr, "de_DE.UTF-8", ','},
        {"C", nullptr, "de_DE.UTF-8", '.'},
        {"C.UTF-8", nullptr, nullptr, '.'},
        {"POSIX", "de_DE", nullptr, '.'},
        {"", "de_DE.UTF-8", "en_US.UTF-8", ','},
        {nullptr, "en_US.UTF-8", "de_DE.UTF-8", '.'},
        {"de_AT@euro", nullptr, nullptr, ','},
        {"de", nullptr, nullptr, ','},
        {"de_CH.UTF-8", nullptr, nullptr, '.'},
        {"fr_FR.UTF-8", nullptr, nullptr, ','},
        {"pt_BR.UTF-8", nullptr, nullptr, ','},
        {"es_MX.UTF-8", nullptr, nullptr, '.'},
        {"ru_RU.KOI8-R", nullptr, nullptr, ','},
        {"en_GB.UTF-8", nullptr, nullptr, '.'},
        {"ja_JP.UTF-8", nullptr, nullptr, '.'},
        {"", "", "", '.'},
        {"deutsch", nullptr, nullptr, '.'},
    });
}

}  // namespace
}  // namespace squamora
