// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The floating-point settings of the start-up: whatever a library loaded
// into the process left behind, the calculations give the same digits.

#include "fpenv.h"

#include "calculation.h"
#include "numtext.h"

#include <fpu_control.h>
#include <gtest/gtest.h>

#include <cfenv>
#include <string>
#include <vector>

namespace squamora {
namespace {

struct Case {
    CalcOutcome (*calculation)(std::string_view, std::string_view, char);
    std::string k;
    std::string input;
    std::string result;
};

// Results whose last digits depend on the extended precision.
const std::vector<Case> Cases = {
    {WeightFromLength, "1,2", "436791", "1,00000527232394E15"},
    {WeightFromLength, "1,2", "9160155", "9,22337175317053E18"},
    {WeightFromLength, "1,17", "40", "749"},
    {LengthFromWeight, "1,2", "9,4E54", "9,21825821692711E18"},
    {LengthFromWeight, "1,17", "749", "40"},
};

std::vector<std::string> Results() {
    std::vector<std::string> results;
    for (const Case& c : Cases)
        results.push_back(c.calculation(c.k, c.input, ',').text);
    return results;
}

std::vector<std::string> Expected() {
    std::vector<std::string> results;
    for (const Case& c : Cases)
        results.push_back(c.result);
    return results;
}

// Settings as another library might leave them: a 53-bit significand for
// the x87 unit, rounding upward.
void SetForeignSettings() {
    fpu_control_t controlWord;
    _FPU_GETCW(controlWord);
    controlWord = (controlWord & ~_FPU_EXTENDED) | _FPU_DOUBLE;
    _FPU_SETCW(controlWord);
    std::fesetround(FE_UPWARD);
}

class FloatingPointSettings : public ::testing::Test {
protected:
    void SetUp() override { std::fegetenv(&FSaved); }
    void TearDown() override { std::fesetenv(&FSaved); }

private:
    std::fenv_t FSaved;
};

TEST_F(FloatingPointSettings, StartUpRestoresTheDigitsThatForeignSettingsChange) {
    SetForeignSettings();
    ASSERT_NE(Results(), Expected()) << "the foreign settings change no result";

    SetFloatingPointSettings();
    EXPECT_EQ(Results(), Expected());
}

TEST_F(FloatingPointSettings, StartUpMasksTraps) {
    ::feenableexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
    SetFloatingPointSettings();
    EXPECT_EQ(WeightFromLength("1,2", "1E104", ',').text, "GewichtClick failed.\nGleitkommaüberlauf");
    EXPECT_EQ(LengthFromWeight("0", "100", ',').text, "LaengeClick failed.\nGleitkommadivision durch Null");
}

}  // namespace
}  // namespace squamora
