// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// A catch on its own: the checks of an entry, which are those of "Fang
// bewerten", the K-factor, the texts the windows show, dates, and where
// the log lies.

#include "catch.h"

#include "catch_assessment.h"
#include "logbook_fixture.h"
#include "logbook_location.h"

#include <gtest/gtest.h>

namespace squamora {
namespace {

using namespace testing;

// The day 16 cannot be a month, so a text form that swaps day and month cannot pass for the right
// one.
constexpr CatchDate kDay = 2026y / 12 / 16;

// The texts are trimmed of blanks and tabs before they are kept, both as typed text and as the
// number read from it; the note alone goes through untouched.
TEST(CheckEntry, KeepsWhatWasTypedWithoutTheBlanksAround) {
    // With the comma in force "98,5" reads as 98.5; the Entry calls without a separator take the
    // point, as "50.50" does further down.
    constexpr char comma = ',';
    const Outcome<Catch> checked =
        CheckEntry(Entry(comma, kDay, "  Hecht\t", " 98,5 ", "5200  ", " Rhein ", " am Wehr "));
    ASSERT_TRUE(checked) << checked.Problem().message;
    const Catch& c = checked.Value();
    EXPECT_EQ(c.date, kDay);
    EXPECT_EQ(c.species, "Hecht");
    EXPECT_EQ(c.lengthText, "98,5");
    // 98.5 has an exact binary form, so plain equality holds and no tolerance is needed.
    EXPECT_EQ(c.length, 98.5);
    EXPECT_EQ(c.weightText, "5200");
    EXPECT_EQ(c.weight, 5200);
    EXPECT_EQ(c.water, "Rhein");
    EXPECT_EQ(c.note, " am Wehr ") << "a note is kept exactly";
    // The check hands out no id.
    EXPECT_EQ(c.id, 0);
    // Going back to an entry gives the trimmed texts, not the ones first typed, while the note
    // still has its blanks.
    EXPECT_EQ(EntryOf(c, comma), Entry(comma, kDay, "Hecht", "98,5", "5200", "Rhein", " am Wehr "));
}

// Each pair of texts goes through both CheckEntry and AssessCatch, and the two must refuse it with
// the same words. Comparing against the window's message instead of a literal makes a change on
// one side alone show up here.
TEST(CheckEntry, RejectsNumbersAsTheCatchWindowDoes) {
    struct Case {
        std::string length;
        std::string weight;
        CatchField field;
    };
    // "50.5" fails because the comma is in force, "1,6 kg" because of the unit, and "1E5000"
    // because it exceeds a double. In the last pair each number fits a double by itself, but the
    // K-factor, 100 × weight / length³, divides by 1E-600, which underflows to zero; the length is
    // the field blamed.
    const Case cases[] = {
        {"", "1600", CatchField::Length},        {"   ", "1600", CatchField::Length},
        {"fünfzig", "1600", CatchField::Length}, {"50.5", "1600", CatchField::Length},
        {"0", "1600", CatchField::Length},       {"-50", "1600", CatchField::Length},
        {"1E5000", "1600", CatchField::Length},  {"50", "", CatchField::Weight},
        {"50", "1,6 kg", CatchField::Weight},    {"50", "0,0", CatchField::Weight},
        {"1E-200", "1E200", CatchField::Length},  // together out of range
    };
    constexpr char comma = ',';
    for (const Case& c : cases) {
        const Outcome<Catch> checked = CheckEntry(Entry(comma, kDay, "Lachs", c.length, c.weight));
        ASSERT_FALSE(checked) << c.length << " / " << c.weight;
        const CatchAssessment window = AssessCatch(0, c.length, c.weight, comma);
        // The window's message can only be compared once it has refused the input too.
        ASSERT_EQ(window.kind, CatchAssessment::Kind::BadInput);
        EXPECT_EQ(checked.Problem().kind, LogbookProblem::Kind::BadEntry);
        EXPECT_EQ(checked.Problem().field, c.field) << c.length << " / " << c.weight;
        EXPECT_EQ(checked.Problem().message, window.message) << c.length << " / " << c.weight;
    }
}

TEST(CheckEntry, RejectsDateSpeciesAndTextsThatAreNoUtf8) {
    struct Case {
        CatchEntry entry;
        CatchField field;
    };
    // 2023 is no leap year, and the year 10000 has more than the four digits that the date forms
    // take. Blanks and tabs alone leave an empty species. Of the broken texts, \xFF occurs nowhere
    // in UTF-8, \xE4 starts a three-byte character but is followed by a plain "h", and \xC3 lacks
    // its second byte.
    const Case cases[] = {
        {Entry(2023y / 2 / 29, "Lachs", "50", "1600"), CatchField::Date},
        {Entry(CatchDate{std::chrono::year(10000), std::chrono::January, std::chrono::day(1)}, "Lachs", "50",
               "1600"),
         CatchField::Date},
        {Entry(kDay, " \t ", "50", "1600"), CatchField::Species},
        {Entry(kDay, "Lachs\xFF", "50", "1600"), CatchField::Species},
        {Entry(kDay, "Lachs", "50", "1600", "M\xE4hne"), CatchField::Water},
        {Entry(kDay, "Lachs", "50", "1600", "", "\xC3"), CatchField::Note},
    };
    for (const Case& c : cases) {
        const Outcome<Catch> checked = CheckEntry(c.entry);
        ASSERT_FALSE(checked) << c.entry.species;
        EXPECT_EQ(checked.Problem().field, c.field) << c.entry.species;
        EXPECT_FALSE(checked.Problem().message.empty());
    }
}

// A catch of a day still to come is a slip, refused by saving, editing and
// importing alike; today itself is the latest day taken.
TEST(CheckEntry, RefusesADateAfterToday) {
    using namespace std::chrono;
    // The day is passed in, so these checks do not depend on the clock. On the last day of a year,
    // tomorrow has the smaller day and month, so only a comparison that starts with the year gets
    // it right.
    const CatchDate today = 2026y / 12 / 31;
    const CatchDate tomorrow = 2027y / 1 / 1;
    EXPECT_TRUE(CheckEntry(Entry(today, "Lachs", "50", "1600"), today));
    EXPECT_TRUE(CheckEntry(Entry(2026y / 12 / 30, "Lachs", "50", "1600"), today));
    const Outcome<Catch> future = CheckEntry(Entry(tomorrow, "Lachs", "50", "1600"), today);
    ASSERT_FALSE(future);
    EXPECT_EQ(future.Problem().field, CatchField::Date);
    EXPECT_EQ(future.Problem().message, "Das Datum liegt in der Zukunft.");
    EXPECT_FALSE(CheckEntry(Entry(2030y / 1 / 1, "Lachs", "50", "1600"), today));
    // Without a day given, the local calendar's: tomorrow is refused.
    const CatchDate realTomorrow = sys_days(Today()) + days(1);
    // Tomorrow is counted through sys_days, so that the end of a month or year rolls over instead
    // of giving a day that does not exist.
    EXPECT_FALSE(CheckEntry(Entry(realTomorrow, "Lachs", "50", "1600")));
    EXPECT_TRUE(CheckEntry(Entry(Today(), "Lachs", "50", "1600")));
    // A day that does not exist keeps its own message.
    EXPECT_EQ(CheckEntry(Entry(2023y / 2 / 29, "Lachs", "50", "1600"), today).Problem().message,
              "Das Datum ist kein gültiges Datum.");
}

// Values and K-factor are those that "Fang bewerten" reads and shows for
// the same catch ("K-Faktor des Fangs: 1,28 (Art: 0)").
TEST(CatchKFactor, AsTheCatchWindowShowsIt) {
    const std::pair<std::string, std::string> catches[] = {
        {"50", "1600"}, {"98", "5200"}, {"33,3", "421"}, {"10", "12,345"}, {"7", "1"}, {"123,45", "20000"},
    };
    constexpr char comma = ',';
    for (const auto& [length, weight] : catches) {
        const Outcome<Catch> checked = CheckEntry(Entry(comma, kDay, "Hecht", length, weight));
        ASSERT_TRUE(checked);
        const CatchAssessment window = AssessCatch(0, length, weight, comma);
        // Exact equality on purpose: both sides must read the same double from the same text.
        EXPECT_EQ(checked.Value().length, window.measured.length);
        EXPECT_EQ(checked.Value().weight, window.measured.weight);
        // The colon and the blanks around the number make it match whole; "1,28" would otherwise
        // also be found in "11,28".
        EXPECT_NE(window.catchFactor.find(": " + ShownKFactor(checked.Value(), comma) + " "),
                  std::string::npos)
            << length << " / " << weight << ": " << window.catchFactor;
    }
}

// 100 × 1600 / 50³ is 1.28, and with 2000 it is 1.6. The factor is worked out from the numbers at
// each call, so setting the weight alone is enough, though weightText still says "1600".
TEST(CatchKFactor, FollowsLengthAndWeight) {
    Catch salmon = CheckEntry(Entry(kDay, "Lachs", "50", "1600")).Value();
    EXPECT_DOUBLE_EQ(salmon.KFactor(), 1.28);
    salmon.weight = 2000;
    EXPECT_DOUBLE_EQ(salmon.KFactor(), 1.6);
}

// A mass catch's K-factor is that of its average fish; an estimated weight
// shows none.
TEST(CatchKFactor, OfTheAverageFishAndNoneForAnEstimate) {
    // 960 shared by 12 fish is 80 each, and 100 × 80 / 20³ is 1.0.
    CatchEntry roach = Entry(kDay, "Rotauge", "20", "960");
    roach.count = 12;
    Catch mass = CheckEntry(roach).Value();
    EXPECT_DOUBLE_EQ(mass.KFactor(), 1.0);
    EXPECT_EQ(ShownKFactor(mass, ','), "1,00");
    mass.weightEstimated = true;
    EXPECT_EQ(ShownKFactor(mass, ','), "");
}

// Anzahl from 1 to 999; Anzahl, Verbleib and the estimate mark kept and
// given back for editing.
TEST(CheckEntry, TheCountAndTheReturnFields) {
    // The values just outside both ends of the range, and a negative one.
    for (const int count : {0, -1, 1000}) {
        CatchEntry entry = Entry(kDay, "Rotauge", "20", "960");
        entry.count = count;
        const Outcome<Catch> checked = CheckEntry(entry);
        ASSERT_FALSE(checked) << count;
        EXPECT_EQ(checked.Problem().field, CatchField::Count);
        EXPECT_EQ(checked.Problem().message, "Die Anzahl muss eine ganze Zahl von 1 bis 999 sein.");
    }
    // Both ends of the range are still taken. Both marks are set, so that one lost on the way
    // through Catch and back makes the entries differ.
    for (const int count : {1, 999}) {
        CatchEntry entry = Entry(',', kDay, "Rotauge", "20,5", "960");
        entry.count = count;
        entry.released = true;
        entry.weightEstimated = true;
        const Outcome<Catch> checked = CheckEntry(entry);
        ASSERT_TRUE(checked) << count;
        EXPECT_EQ(checked.Value().count, count);
        EXPECT_TRUE(checked.Value().released);
        EXPECT_TRUE(checked.Value().weightEstimated);
        EXPECT_EQ(EntryOf(checked.Value(), ','), entry);
    }
}

TEST(ShownTexts, InTheFormOfTheSeparatorInForce) {
    // The shown texts are built from the numbers, not from what was typed: "50.50" shows as
    // "50.5", with whichever separator is asked for. The K-factor is 160000 / 50.5³, about 1.2424,
    // shown with two decimals.
    const Catch c = CheckEntry(Entry(kDay, "Lachs", "50.50", "1600")).Value();
    EXPECT_EQ(ShownDate(kDay), "16.12.2026");
    EXPECT_EQ(ShownDate(2026y / 1 / 2), "02.01.2026");
    EXPECT_EQ(ShownLength(c, '.'), "50.5");
    EXPECT_EQ(ShownWeight(c, '.'), "1600");
    EXPECT_EQ(ShownKFactor(c, '.'), "1.24");
    EXPECT_EQ(ShownLength(c, ','), "50,5");
    EXPECT_EQ(ShownKFactor(c, ','), "1,24");
    EXPECT_EQ(c.lengthText, "50.50") << "the typed text stays as it was";
}

TEST(Dates, GermanAndIsoForms) {
    // Day and month may have one or two digits, the year needs exactly four from 0001 on, and
    // blanks around the date are not trimmed. The day must exist: 29 February is taken in 2024 but
    // not in 2023.
    const std::pair<std::string, std::optional<CatchDate>> german[] = {
        {"16.12.2026", kDay},           {"1.2.2026", 2026y / 2 / 1},
        {"29.02.2024", 2024y / 2 / 29}, {"31.12.9999", 9999y / 12 / 31},
        {"29.02.2023", std::nullopt},   {"32.01.2026", std::nullopt},
        {"00.01.2026", std::nullopt},   {"16.13.2026", std::nullopt},
        {"16.12.26", std::nullopt},     {"16.12.20261", std::nullopt},
        {"016.12.2026", std::nullopt},  {"16-12-2026", std::nullopt},
        {" 16.12.2026", std::nullopt},  {"16.12.2026 ", std::nullopt},
        {"01.01.0000", std::nullopt},   {"", std::nullopt},
    };
    for (const auto& [text, date] : german)
        EXPECT_EQ(ReadGermanDate(text), date) << text;
    // Stricter than the German form: month and day need two digits, so "2026-2-1" is refused where
    // "1.2.2026" is read.
    const std::pair<std::string, std::optional<CatchDate>> iso[] = {
        {"2026-12-16", kDay},         {"0001-01-01", 1y / 1 / 1},      {"2026-2-1", std::nullopt},
        {"2026-02-30", std::nullopt}, {"26-12-16", std::nullopt},      {"2026-12-16T", std::nullopt},
        {"0000-01-01", std::nullopt}, {"9999-12-31", 9999y / 12 / 31}, {"1970-10-09", 1970y / 10 / 9},
        {"0203-04-05", 203y / 4 / 5},
    };
    for (const auto& [text, date] : iso) {
        EXPECT_EQ(ReadIsoDate(text), date) << text;
        // As the ISO form has a single spelling for each day, writing a date that was read must
        // give the same text again.
        if (date) {
            EXPECT_EQ(IsoDate(*date), text);
        }
    }
    EXPECT_EQ(IsoDate(1y / 2 / 3), "0001-02-03");
}

TEST(LogbookLocation, ByTheXdgRules) {
    struct Case {
        std::string xdgDataHome;
        std::string home;
        std::string fileName;
    };
    // An absolute XDG_DATA_HOME wins, even without a home, and its trailing slash is not doubled.
    // An empty or relative one is ignored in favour of .local/share under the home. Where the home
    // is not absolute either, the name is empty: there is no place for the log.
    const Case cases[] = {
        {"/data", "/home/anna", "/data/squamora/fangbuch.sqlite"},
        {"", "/home/anna", "/home/anna/.local/share/squamora/fangbuch.sqlite"},
        {"data", "/home/anna", "/home/anna/.local/share/squamora/fangbuch.sqlite"},
        {"/data/", "", "/data/squamora/fangbuch.sqlite"},
        {"", "", ""},
        {"relative", "home/anna", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogbookFileName(c.xdgDataHome, c.home), c.fileName) << c.xdgDataHome << " " << c.home;
}

}  // namespace
}  // namespace squamora
