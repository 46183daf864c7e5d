// The decimal separator read from the environment's locale names.

#include "locale_separator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace squamora {
namespace {

struct Environment {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char separator;
};

void SetOrUnset(const char* name, const char* value) {
    if (value == nullptr) {
        unsetenv(name);
    } else {
        setenv(name, value, 1);
    }
}

TEST(DecimalSeparatorFromEnvironment, FirstNonEmptyOfLcAllLcNumericLang) {
    const Environment cases[] = {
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
    };
    for (const auto& c : cases) {
        SetOrUnset("LC_ALL", c.lcAll);
        SetOrUnset("LC_NUMERIC", c.lcNumeric);
        SetOrUnset("LANG", c.lang);
        EXPECT_EQ(DecimalSeparatorFromEnvironment(), c.separator)
            << (c.lcAll ? c.lcAll : "-") << " / " << (c.lcNumeric ? c.lcNumeric : "-") << " / "
            << (c.lang ? c.lang : "-");
    }
}

}  // namespace
}  // namespace squamora
