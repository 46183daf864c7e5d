// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The CSV table of catches: its exact bytes in both forms, the mark that
// keeps a spreadsheet from running a text as a formula, the way back under
// either separator, and the lines that are skipped, each with its reason.

#include "catch_csv.h"

#include "catch_assessment.h"
#include "child_process.h"
#include "logbook_fixture.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>

namespace squamora {
namespace {

using namespace testing;

using namespace std::string_literals;

// Checks the writer and the readers of the catch table against literal bytes, and the texts of the
// import preview. Entries become catches through a check, are written in the semicolon or comma
// form, and are read back and compared field by field. Damaged, overlong or foreign input must
// cost single lines, each with its number and reason, or be refused as a whole. Small byte sources
// feed the reader piecemeal, to show that the result does not depend on how the bytes arrive and
// that memory stays bounded. The second reading of an import takes the line numbers skipped by the
// first and must give the same result.
const std::string kBom = "\xEF\xBB\xBF";

// Sends the entry through CheckEntry, so the originals of the writing tests have passed that
// check; a refused entry is reported with its species.
Catch Checked(const CatchEntry& entry) {
    Outcome<Catch> checked = CheckEntry(entry);
    EXPECT_TRUE(checked) << entry.species;
    return checked.Value();
}

// Written with the comma.
std::vector<Catch> Catches() {
    // Each row carries something the writer must handle: a semicolon, quotes, a comma beside a
    // formula, and line breaks inside fields. The numbers are entered unevenly on purpose of the
    // comparison: "98,50" is written as 98,5, " 5200 " without its blanks, and "1E-1" as 0,1.
    return {
        Checked(Entry(',', 2026y / 12 / 16, "Lachs", "50", "1600", "Rhein", "Blinker; rot")),
        Checked(Entry(',', 2026y / 6 / 1, "Hecht", "98,50", " 5200 ", "", "Sagte \"Petri Heil\"")),
        Checked(Entry(',', 2025y / 1 / 2, "Äsche", "35,25", "400,5", "Lech, Oberlauf", "=SUMME(A1:A9)")),
        Checked(Entry(',', 2024y / 3 / 4, "Barsch", "0,5", "1E-1", "See\nam Wald", "zwei\r\nZeilen")),
    };
}

// For tests that expect the file to be accepted. It drops line numbers and skipped lines, and
// gives an empty list when the reading fails, so callers assert the size before they index.
std::vector<Catch> Read(std::string_view bytes, char separator) {
    const Outcome<CsvReading> reading = ReadCatchCsv(bytes, separator);
    EXPECT_TRUE(reading) << reading.Problem().message;
    std::vector<Catch> catches;
    if (reading)
        for (const CsvCatch& read : reading.Value().catches)
            catches.push_back(read.read);
    return catches;
}

TEST(CatchesToCsv, SemicolonsAndDecimalCommasUnderTheComma) {
    // The K-factor is 100 times the weight divided by the cube of the length: for the first row
    // 100 * 1600 / 125000 = 1,28, and for the last 100 * 0,1 / 0,125 = 80,00. "Lech, Oberlauf"
    // needs no quotes here, because the comma does not separate fields in this form.
    EXPECT_EQ(CatchesToCsv(Catches(), ','),
              kBom +
                  "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt\r\n"
                  "16.12.2026;Lachs;50;1600;1,28;Rhein;\"Blinker; rot\";1;entnommen;\r\n"
                  "01.06.2026;Hecht;98,5;5200;0,54;;\"Sagte \"\"Petri Heil\"\"\";1;entnommen;\r\n"
                  "02.01.2025;Äsche;35,25;400,5;0,91;Lech, Oberlauf;'=SUMME(A1:A9);1;entnommen;\r\n"
                  "04.03.2024;Barsch;0,5;0,1;80,00;\"See\nam Wald\";\"zwei\r\nZeilen\";1;entnommen;\r\n");
}

TEST(CatchesToCsv, CommasAndDecimalPointsUnderThePoint) {
    const std::vector<Catch> catches = Catches();
    // The quoting changes sides with the separator: "Blinker; rot" now stands bare, while "Lech,
    // Oberlauf" is quoted. Quotes and line breaks inside a field need quoting in both forms.
    EXPECT_EQ(CatchesToCsv(catches, '.'),
              kBom +
                  "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz,Anzahl,Verbleib,Gewicht geschätzt\r\n"
                  "16.12.2026,Lachs,50,1600,1.28,Rhein,Blinker; rot,1,entnommen,\r\n"
                  "01.06.2026,Hecht,98.5,5200,0.54,,\"Sagte \"\"Petri Heil\"\"\",1,entnommen,\r\n"
                  "02.01.2025,Äsche,35.25,400.5,0.91,\"Lech, Oberlauf\",'=SUMME(A1:A9),1,entnommen,\r\n"
                  "04.03.2024,Barsch,0.5,0.1,80.00,\"See\nam Wald\",\"zwei\r\nZeilen\",1,entnommen,\r\n");
    // No catches still give the byte-order mark and the header line.
    EXPECT_EQ(
        CatchesToCsv({}, '.'),
        kBom + "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz,Anzahl,Verbleib,Gewicht geschätzt\r\n");
}

TEST(CatchesToCsv, FormulaMarkAndItsRemoval) {
    struct Case {
        std::string note;
        std::string field;  // as written under the point
    };
    // An apostrophe is added when the text, after any apostrophes it begins with, goes on with =,
    // +, -, @, a tab or a carriage return. "'=schon markiert" therefore gets a second one: without
    // it, reading would take away the user's own. "'Apostroph" needs none, and neither does an
    // equals sign further in.
    const Case cases[] = {
        {"=1+1", "'=1+1"},
        {"+49 171 000", "'+49 171 000"},
        {"-5 Grad", "'-5 Grad"},
        {"@Vereinsheim", "'@Vereinsheim"},
        {"\tEingerückt", "'\tEingerückt"},
        {"\rWagenrücklauf", "\"'\rWagenrücklauf\""},
        {"'=schon markiert", "''=schon markiert"},
        {"''@zweimal", "'''@zweimal"},
        {"'Apostroph", "'Apostroph"},
        {"'", "'"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string csv =
            CatchesToCsv({Checked(Entry(2026y / 1 / 1, "Aal", "50", "900", "", c.note))}, '.');
        // Only the end of the table is compared, as the header is covered elsewhere; 100 * 900 /
        // 125000 gives the 0.72. In the carriage return case the mark stands inside the quotes, as
        // part of the field.
        EXPECT_TRUE(csv.ends_with("\r\n01.01.2026,Aal,50,900,0.72,," + c.field + ",1,entnommen,\r\n"))
            << c.note << "\n"
            << csv;
        const std::vector<Catch> read = Read(csv, '.');
        ASSERT_EQ(read.size(), 1u) << c.note;
        EXPECT_EQ(read[0].note, c.note) << "exactly the added apostrophe is removed";
    }
    // Species and water are marked and read back the same way.
    const std::string csv = CatchesToCsv({Checked(Entry(2026y / 1 / 1, "-Hecht", "50", "900", "@See"))}, '.');
    // The empty field after the water is the note, which was not given.
    EXPECT_TRUE(csv.ends_with("\r\n01.01.2026,'-Hecht,50,900,0.72,'@See,,1,entnommen,\r\n")) << csv;
    const std::vector<Catch> read = Read(csv, '.');
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].species, "-Hecht");
    EXPECT_EQ(read[0].water, "@See");
}

// What goes out comes back, under either separator and read under either.
TEST(ReadCatchCsv, RoundTripInBothFormsUnderBothSeparators) {
    const std::vector<Catch> original = Catches();
    // All four pairs of writing and reading are tried. The separator passed to the reader does not
    // have to match the form of the file: a table with commas and decimal points is also read
    // correctly under the comma.
    for (const char writing : {',', '.'}) {
        for (const char reading : {',', '.'}) {
            const std::string csv = CatchesToCsv(original, writing);
            const std::vector<Catch> read = Read(csv, reading);
            // Stops the test on a different count, since the loop below indexes both lists by the
            // same position.
            ASSERT_EQ(read.size(), original.size());
            for (std::size_t i = 0; i < read.size(); ++i) {
                const Catch& o = original[i];
                const Catch& r = read[i];
                const std::string context = std::string("written with ") + writing + ", read with " + reading;
                EXPECT_EQ(r.date, o.date) << context;
                EXPECT_EQ(r.species, o.species) << context;
                EXPECT_EQ(r.length, o.length) << context;
                EXPECT_EQ(r.weight, o.weight) << context;
                EXPECT_EQ(r.water, o.water) << context;
                EXPECT_EQ(r.note, o.note) << context;
                // The table has no column for an id, so a catch read from it carries 0.
                EXPECT_EQ(r.id, 0) << context;
                // The texts as the table held them, in the form in force.
                EXPECT_EQ(r.lengthText, ShownLength(o, reading)) << context;
                // Compared with the shown form for the reading separator and not with the
                // original's own text, because the originals were all entered with the comma.
                EXPECT_EQ(r.weightText, ShownWeight(o, reading)) << context;
            }
        }
    }
}

TEST(ReadCatchCsv, WhatASpreadsheetMayChange) {
    // No byte-order mark, quoted names, LF and CR line ends, blank lines,
    // separators at the end, missing last columns, any K-factor, ISO dates.
    const std::string csv =
        "\"Datum\";\"Art\";\"Länge/cm\";\"Gewicht/g\";\"K-Faktor\";\"Gewässer\";\"Notiz\";;\n"
        "\n"
        "16.12.2026;Lachs;50;1600;viel;Rhein;;\r"
        ";;;;;;\n"
        "1.2.2026; Hecht ; 98,5 ;5200\n"
        "2026-03-04;Aal;70;900;;Elbe\n";
    const Outcome<CsvReading> reading = ReadCatchCsv(csv, ',');
    ASSERT_TRUE(reading) << reading.Problem().message;
    // The blank line and the line made of separators alone are passed over without a report; they
    // still count as lines.
    EXPECT_TRUE(reading.Value().skipped.empty());
    const std::vector<CsvCatch>& catches = reading.Value().catches;
    ASSERT_EQ(catches.size(), 3u);
    EXPECT_EQ(catches[0].line, 3u);
    EXPECT_EQ(catches[0].read.water, "Rhein");
    EXPECT_EQ(catches[1].line, 5u);
    EXPECT_EQ(catches[1].read.species, "Hecht");
    // The blanks around the field are gone from the kept text as well, not just from the number.
    EXPECT_EQ(catches[1].read.lengthText, "98,5");
    EXPECT_EQ(catches[1].read.date, 2026y / 2 / 1);
    EXPECT_EQ(catches[2].read.date, 2026y / 3 / 4);
    EXPECT_EQ(catches[2].read.note, "");
}

TEST(ReadCatchCsv, Windows1252FromAnOlderSpreadsheet) {
    // In Windows-1252 the bytes E4, C4 and FC are ä, Ä and ü, and 80 is the euro sign. The header
    // holds such bytes too, so the encoding has to be settled before the column names can be
    // recognised.
    const std::string csv =
        "Datum;Art;L\xE4nge/cm;Gewicht/g;K-Faktor;Gew\xE4sser;Notiz\r\n"
        "16.12.2026;\xC4sche;35;400;0,93;M\xFChlbach;Fliege \x80 5\r\n";
    const std::vector<Catch> read = Read(csv, '.');
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].species, "Äsche");
    EXPECT_EQ(read[0].water, "Mühlbach");
    EXPECT_EQ(read[0].note, "Fliege € 5");
}

TEST(ReadCatchCsv, BadLinesWithTheirNumbersAndReasons) {
    // Takes the expected reason from AssessCatch itself, with a weight of "1" beside it so that
    // the length is what it objects to. The reader must pass on the same words a user gets for
    // that length.
    const auto lengthMessage = [](const std::string& length) {
        return AssessCatch(0, length, "1", '.').message;
    };
    // The same for the weight, beside a length of "1".
    const auto weightMessage = [](const std::string& weight) {
        return AssessCatch(0, "1", weight, '.').message;
    };
    const std::string csv =
        "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
        "16.12.2026,Lachs,50,1600,,,\r\n"                    // 2: good
        "31.02.2026,Lachs,50,1600,,,\r\n"                    // 3
        "16.12.2026,,50,1600,,,\r\n"                         // 4
        "16.12.2026,Lachs,\"50,5\",1600,,,\r\n"              // 5: a comma in the point form
        "16.12.2026,Lachs,50,0,,,\r\n"                       // 6
        "16.12.2026,Lachs,,1600,,,\r\n"                      // 7
        "16.12.2026,Lachs,50,1600,,,,x\r\n"                  // 8
        "16.12.2026,Lachs,50\r\n"                            // 9
        "16.12.2026,\"Lachs\"x,50,1600\r\n"                  // 10
        "16.12.2026,Lachs,50,1600,,,\"zwei\r\nZeilen\"\r\n"  // 11 and 12: good
        "16.12.2026,Lachs,fünfzig,1600\r\n"                  // 13
        "16.12.2026,Lachs,50,1600,,,\"offen\r\n"             // 14 to the end
        "16.12.2026,Lachs,50,1600\r\n";
    const Outcome<CsvReading> reading = ReadCatchCsv(csv, '.');
    ASSERT_TRUE(reading) << reading.Problem().message;
    ASSERT_EQ(reading.Value().catches.size(), 2u);
    EXPECT_EQ(reading.Value().catches[0].line, 2u);
    EXPECT_EQ(reading.Value().catches[1].line, 11u);
    EXPECT_EQ(reading.Value().catches[1].read.note, "zwei\r\nZeilen");
    // In file order, which is also the order in which the reader reports. Each bad line has one
    // reason.
    const std::vector<SkippedLine> expected = {
        {3, "Das Datum '31.02.2026' ist kein gültiges Datum."},
        {4, "Die Art fehlt."},
        {5, lengthMessage("50,5")},
        {6, weightMessage("0")},
        {7, lengthMessage("")},
        {8, "Die Zeile hat 8 Felder statt 7."},
        {9, "Die Zeile hat nur 3 Felder; Datum, Art, Länge und Gewicht sind nötig."},
        {10, "Nach einem Anführungszeichen steht Text vor dem Trennzeichen."},
        {13, lengthMessage("fünfzig")},
        {14, "Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen."},
    };
    const std::vector<SkippedLine>& skipped = reading.Value().skipped;
    // A missing or extra entry would shift all later ones, so the count is settled before the
    // pairs are compared.
    ASSERT_EQ(skipped.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(skipped[i].line, expected[i].line);
        EXPECT_EQ(skipped[i].reason, expected[i].reason) << "line " << expected[i].line;
    }
    EXPECT_EQ(skipped[0].Text(), "Zeile 3: Das Datum '31.02.2026' ist kein gültiges Datum.");
}

// A mass catch, a released one and an estimated weight, written and read
// back in both forms; the estimated weight has no K-factor.
TEST(ReadCatchCsv, AnzahlVerbleibAndTheEstimateMarkBothWays) {
    // The weight is that of the whole catch, and the K-factor is worked out for one fish: 540 g
    // for 12 fish are 45 g each, and 100 * 45 / 5832 gives 0,77. With the full 540 g it would be
    // 9,26.
    CatchEntry mass = Entry(',', 2026y / 6 / 1, "Rotauge", "18", "540");
    mass.count = 12;
    CatchEntry released = Entry(',', 2026y / 6 / 2, "Hecht", "80", "4000");
    released.released = true;
    CatchEntry estimated = Entry(',', 2026y / 6 / 3, "Karpfen", "60", "3891");
    estimated.weightEstimated = true;
    estimated.released = true;
    const std::vector<Catch> original = {Checked(mass), Checked(released), Checked(estimated)};
    const std::string comma = CatchesToCsv(original, ',');
    // The last row leaves the K-factor empty because its weight is marked as estimated, and ends
    // in "ja"; the measured rows leave that last column empty.
    EXPECT_TRUE(
        comma.ends_with("\r\n01.06.2026;Rotauge;18;540;0,77;;;12;entnommen;\r\n"
                        "02.06.2026;Hecht;80;4000;0,78;;;1;zurückgesetzt;\r\n"
                        "03.06.2026;Karpfen;60;3891;;;;1;zurückgesetzt;ja\r\n"))
        << comma;
    for (const char writing : {',', '.'}) {
        // Both forms are read under the point, so the semicolon form is also read here under the
        // separator it was not written with.
        const std::vector<Catch> read = Read(CatchesToCsv(original, writing), '.');
        ASSERT_EQ(read.size(), original.size()) << writing;
        for (std::size_t i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read[i].count, original[i].count) << writing << i;
            EXPECT_EQ(read[i].released, original[i].released) << writing << i;
            EXPECT_EQ(read[i].weightEstimated, original[i].weightEstimated) << writing << i;
            EXPECT_EQ(read[i].weight, original[i].weight) << writing << i;
        }
    }
}

// Each value of the three columns as a line of the new form holds it: read,
// or the line skipped with its reason. The old form reads as one fish,
// kept and weighed, and has no room for more columns.
TEST(ReadCatchCsv, ValuesOfTheNewColumns) {
    struct Case {
        std::string fields;  // Anzahl;Verbleib;Gewicht geschätzt
        int count;
        bool released;
        bool estimated;
        std::string reason;  // empty: read
    };
    // Missing or empty columns mean one fish, kept and weighed. Words are compared without regard
    // to case, umlauts included, and blanks around the count are ignored. In the last row the
    // seven fields before it and its own four make 11, and the line is refused for that number
    // before the "x" is looked at.
    const Case cases[] = {
        {";;", 1, false, false, ""},
        {"", 1, false, false, ""},
        {"12", 12, false, false, ""},
        {" 999 ;ENTNOMMEN;", 999, false, false, ""},
        {"1;Zurückgesetzt;JA", 1, true, true, ""},
        {"1;ZURÜCKGESETZT;ja", 1, true, true, ""},
        {";zurückgesetzt", 1, true, false, ""},
        {"0;;", 0, false, false, "Die Anzahl '0' ist keine ganze Zahl von 1 bis 999."},
        {"1000;;", 0, false, false, "Die Anzahl '1000' ist keine ganze Zahl von 1 bis 999."},
        {"2,5;;", 0, false, false, "Die Anzahl '2,5' ist keine ganze Zahl von 1 bis 999."},
        {"-3;;", 0, false, false, "Die Anzahl '-3' ist keine ganze Zahl von 1 bis 999."},
        {"zwölf;;", 0, false, false, "Die Anzahl 'zwölf' ist keine ganze Zahl von 1 bis 999."},
        {"1;behalten;", 0, false, false,
         "Der Verbleib 'behalten' ist weder „entnommen“ noch „zurückgesetzt“."},
        {"1;;nein", 0, false, false, "„Gewicht geschätzt“ ist 'nein' statt „ja“ oder leer."},
        {"1;;x;mehr", 0, false, false, "Die Zeile hat 11 Felder statt 10."},
    };
    const std::string header =
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt\r\n";
    for (const Case& c : cases) {
        // The fixed part ends with the separator after the note, so what follows begins in the
        // eighth column, Anzahl.
        const Outcome<CsvReading> reading =
            ReadCatchCsv(header + "01.06.2026;Rotauge;18;540;;;;" + c.fields + "\r\n", ',');
        ASSERT_TRUE(reading) << reading.Problem().message;
        // For a refused line the count and the two marks of the case are placeholders, so the loop
        // goes on without comparing them.
        if (!c.reason.empty()) {
            ASSERT_EQ(reading.Value().skipped.size(), 1u) << c.fields;
            EXPECT_EQ(reading.Value().skipped[0].reason, c.reason);
            EXPECT_TRUE(reading.Value().catches.empty());
            continue;
        }
        ASSERT_EQ(reading.Value().catches.size(), 1u) << c.fields;
        const Catch& read = reading.Value().catches[0].read;
        EXPECT_EQ(read.count, c.count) << c.fields;
        EXPECT_EQ(read.released, c.released) << c.fields;
        EXPECT_EQ(read.weightEstimated, c.estimated) << c.fields;
    }
    // The header decides how many fields a line may have. The second row would be a good line of
    // the ten-column form, but under seven names it is refused.
    const Outcome<CsvReading> old = ReadCatchCsv(
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n"
        "01.06.2026;Rotauge;18;540;;;\r\n"
        "01.06.2026;Rotauge;18;540;;;;12;zurückgesetzt;ja\r\n",
        ',');
    ASSERT_TRUE(old) << old.Problem().message;
    ASSERT_EQ(old.Value().catches.size(), 1u);
    EXPECT_EQ(old.Value().catches[0].read.count, 1);
    EXPECT_FALSE(old.Value().catches[0].read.released);
    EXPECT_FALSE(old.Value().catches[0].read.weightEstimated);
    ASSERT_EQ(old.Value().skipped.size(), 1u);
    EXPECT_EQ(old.Value().skipped[0].reason, "Die Zeile hat 10 Felder statt 7.");
}

TEST(ReadCatchCsv, NoTableOfCatchesAtAll) {
    // The header must name the first seven columns, followed by none or by all three of the newer
    // ones; a further name such as "Extra" is refused, as are tabs between the names. The suffix s
    // on the row with a zero byte makes a string of its full length: without it the text would end
    // at "La" and the zero byte would not be tested.
    const std::string notTables[] = {
        "",
        kBom,
        "Datum;Art;Länge/cm;Gewicht/g\r\n16.12.2026;Lachs;50;1600\r\n",
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Extra\r\n",
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl\r\n",
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt;Extra\r\n",
        "Datum\tArt\tLänge/cm\tGewicht/g\tK-Faktor\tGewässer\tNotiz\r\n",
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n16.12.2026;La\0chs;50;1600\r\n"s,
        "16.12.2026;Lachs;50;1600;1,28;;\r\n",
    };
    for (const std::string& bytes : notTables) {
        const Outcome<CsvReading> reading = ReadCatchCsv(bytes, '.');
        // The whole file is refused here, unlike a bad line below a good header, which is skipped
        // by itself.
        ASSERT_FALSE(reading) << bytes;
        EXPECT_EQ(reading.Problem().kind, LogbookProblem::Kind::BadFile);
        EXPECT_FALSE(reading.Problem().message.empty());
    }
}

// Which of the two a file is told does not depend on how much of it was
// read at once: a zero byte counts for the header only within it.
TEST(ReadCatchCsv, AZeroByteMakesNoTextFileAsSoonAsItCounts) {
    const std::string noHeader = "Kein Kopf\r\n";
    const std::string notText = "Die Datei ist keine Textdatei.";
    const std::string notATable =
        "Die Datei ist keine Tabelle von Fängen: Ihre erste Zeile muss die Spalten Datum, "
        "Art, Länge/cm, Gewicht/g, K-Faktor, Gewässer und Notiz nennen, danach auch "
        "Anzahl, Verbleib und Gewicht geschätzt.";
    const std::string header = "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n";
    // The first two files fail on their first line, so the zero byte behind it does not matter,
    // whether it follows at once or 300000 bytes later. In the third it lies within the first
    // line, and in the fourth behind a good header; both are called no text file. The zero is
    // added as a character, since a literal "\0" would add nothing.
    const std::pair<std::string, std::string> cases[] = {
        {noHeader + '\0', notATable},
        {noHeader + std::string(300000, 'x') + '\0', notATable},
        {"Kein\0Kopf\r\n"s, notText},
        {header + std::string(300000, 'x') + '\0', notText},
    };
    for (const auto& [bytes, message] : cases) {
        const Outcome<CsvReading> reading = ReadCatchCsv(bytes, '.');
        ASSERT_FALSE(reading) << bytes.size();
        EXPECT_EQ(reading.Problem().message, message) << bytes.size();
    }
}

// A Latin-1 byte typed into a note of an exported file costs that line only.
TEST(ReadCatchCsv, ABadByteInAUtf8FileSkipsOnlyItsLine) {
    const std::string csv = kBom +
                            "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n"
                            "16.12.2026;Äsche;35;400;;Mühlbach;\r\n"
                            "17.12.2026;Hecht;80;4000;;;gro\xDF\r\n"
                            "18.12.2026;Zander;60;2000;;Möhne;\"zwei\r\nZeilen \xFF\"\r\n"
                            "19.12.2026;Barsch;25;200;;;schön\r\n";
    const Outcome<CsvReading> reading = ReadCatchCsv(csv, ',');
    ASSERT_TRUE(reading) << reading.Problem().message;
    const std::vector<CsvCatch>& catches = reading.Value().catches;
    ASSERT_EQ(catches.size(), 2u);
    EXPECT_EQ(catches[0].read.species, "Äsche") << "read as UTF-8, not as Windows-1252";
    EXPECT_EQ(catches[0].read.water, "Mühlbach");
    EXPECT_EQ(catches[1].line, 6u);
    EXPECT_EQ(catches[1].read.note, "schön");
    const std::vector<SkippedLine>& skipped = reading.Value().skipped;
    ASSERT_EQ(skipped.size(), 2u);
    EXPECT_EQ(skipped[0].line, 3u);
    EXPECT_EQ(skipped[1].line, 4u);
    for (const SkippedLine& line : skipped)
        EXPECT_NE(line.reason.find("kein UTF-8"), std::string::npos) << line.Text();
}

// Two exports put together, or a spreadsheet's own marks: a byte-order mark
// before a field is not part of it, so "Hecht" is one species.
TEST(ReadCatchCsv, ByteOrderMarksBeforeFieldsAreNotRead) {
    // The marks stand where they could do harm: doubled before the header, before a date, before
    // plain and quoted text, and alone in the last field. The quote behind a mark must still open
    // a quoted field, and the field holding nothing but a mark must read as empty.
    const std::string csv = kBom + kBom + "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n" + kBom +
                            "16.12.2026;" + kBom + "Hecht;80;4000;;" + kBom + "\"Rhein\";\r\n" +
                            "17.12.2026;Hecht;81;4100;;Rhein;" + kBom + "\r\n";
    const std::vector<Catch> read = Read(csv, ',');
    ASSERT_EQ(read.size(), 2u);
    for (const Catch& c : read) {
        EXPECT_EQ(c.species, "Hecht");
        EXPECT_EQ(c.water, "Rhein");
        EXPECT_EQ(c.note, "");
    }
    // The date had a mark directly before it and would not be a valid date if the mark were kept.
    EXPECT_EQ(read[0].date, 2026y / 12 / 16);
}

TEST(ReadCatchCsv, OverlongLinesAndFieldsAreSkippedWithTheirNumbers) {
    const std::string csv =
        "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
        "16.12.2026,Lachs,50,1600,,,\r\n" +  // 2
        std::string(1100000, ',') +
        "\r\n" +                                                           // 3
        "16.12.2026,Lachs,50,1600,,," + std::string(200000, 'n') + "\n" +  // 4
        "16.12.2026,Lachs,50,1600,,,\"" + std::string(1100000, 'q') +      // 5
        "\nnoch\"\n"                                                       // 6
        "17.12.2026,Aal,70,900,,,\r\n";                                    // 7
    const Outcome<CsvReading> reading = ReadCatchCsv(csv, '.');
    ASSERT_TRUE(reading) << reading.Problem().message;
    const std::vector<CsvCatch>& catches = reading.Value().catches;
    ASSERT_EQ(catches.size(), 2u);
    EXPECT_EQ(catches[0].line, 2u);
    EXPECT_EQ(catches[1].line, 7u);
    EXPECT_EQ(catches[1].read.species, "Aal");
    const std::vector<SkippedLine>& skipped = reading.Value().skipped;
    ASSERT_EQ(skipped.size(), 3u);
    EXPECT_EQ(skipped[0].Text(), "Zeile 3: Die Zeile ist länger als 1000000 Bytes.");
    EXPECT_EQ(skipped[1].Text(), "Zeile 4: Ein Feld der Zeile ist länger als 100000 Bytes.");
    // This record is beyond both limits, so only its line is checked and not which limit is named.
    EXPECT_EQ(skipped[2].line, 5u);
}

// Bytes made as they are read: a header, then count times the piece.
class Repeated : public ByteSource {
public:
    // The header goes out first and count does not include it, so the source yields the header's
    // length plus count bytes.
    Repeated(std::string header, char piece, std::size_t count)
        : FHeader(std::move(header)), FPiece(piece), FLeft(count) {}

    // Gives out the rest of the header before any piece, and never both in one call, so a call may
    // return fewer bytes than asked for before the end. Once the header and the pieces are used up
    // it returns 0, which ends the reading.
    std::size_t Read(char* buffer, std::size_t size) override {
        if (!FHeader.empty()) {
            const std::size_t got = std::min(size, FHeader.size());
            FHeader.copy(buffer, got);
            // Drops what was handed out, so a header longer than the buffer goes on in the next
            // call.
            FHeader.erase(0, got);
            return got;
        }
        const std::size_t got = std::min(size, FLeft);
        std::fill_n(buffer, got, FPiece);
        FLeft -= got;
        return got;
    }

private:
    std::string FHeader;
    char FPiece;
    // How many pieces are still to come. Just this number is kept, so 40 million bytes take no
    // memory in the source and do not spoil the measurement.
    std::size_t FLeft;
};

// Memory stays near what one line needs, however many lines or fields a
// file has: read with little room to spare in a process of its own.
// The bytes of a text one at a time, so that no line is ever whole in
// what the reader holds.
class ByteByByte : public ByteSource {
public:
    // Keeps a view and not a copy: the text must outlive the source.
    explicit ByteByByte(std::string_view text) : FText(text) {}
    // One byte for each call, whatever the size of the buffer. A size of 0 takes nothing from the
    // text, as nothing could be stored.
    std::size_t Read(char* buffer, std::size_t size) override {
        if (FText.empty() || size == 0)
            return 0;
        buffer[0] = FText[0];
        FText.remove_prefix(1);
        return 1;
    }

private:
    std::string_view FText;
};

// A line whole at hand is split at once where it holds no quote, mark or
// lone carriage return; read a byte at a time it takes the general way.
// Both must read every line alike.
TEST(ReadCatchCsv, LinesReadWholeOrByteByByteAlike) {
    const std::string header =
        kBom + "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt\r\n";
    // Good, bad and blank lines are mixed, since the test asks whether both ways agree and not
    // what each line should give. The quote, the bad byte and the lone carriage return are there
    // because a shortcut over whole lines could treat them differently.
    const std::string lines[] = {
        "01.06.2026;Rotauge;18;540;;Mosel;Made;2;zurückgesetzt;ja",
        "01.06.2026; Äsche ;35,5; 400 ;;Lech;;;;",
        "01.06.2026;Rotauge;18;540;;;;;;;",
        "01.06.2026;Rotauge;18;540;;;;;;;;;;  ;",
        "01.06.2026;Rotauge;18;540;;;;;;;;;x;",
        "01.06.2026;Rotauge;18;540;;;;;;;x",
        "01.06.2026;Rotauge;18;540",
        "01.06.2026;Rotauge;18",
        ";;;;;;;;;;;;",
        "   ",
        "2026-06-01;Hecht;98,50;5200;;Rhein;'=SUMME(A1);1;entnommen;",
        "01.06.2026;Hecht;98,5;5200;;Rhein;Bad \xFF Byte",
        "01.06.2026;Hecht;98,5;5200;;Rhein;\"Blinker; rot\"",
        "01.06.2026;Hecht;98,5;5200;;Rh\rein",
        "01.06.2026;Hecht;x;5200",
        "31.12.2999;Hecht;50;1000",
    };
    for (const std::string& line : lines) {
        // The third ending adds a blank line, which must move the number of the next line without
        // being reported.
        for (const std::string_view end : {"\r\n", "\n", "\r\n\n"}) {
            const std::string text = header + line + std::string(end) + "02.06.2026;Lachs;50;1600\r\n";
            ByteByByte slowly(text);
            // The text goes in whole here and through the one-byte source below; the bytes and the
            // separator are the same.
            const Outcome<CsvReading> whole = ReadCatchCsv(text, ',');
            const Outcome<CsvReading> bytes = ReadCatchCsv(slowly, ',');
            ASSERT_TRUE(whole && bytes) << line;
            // The sizes are settled first, because the loops index both results by the same
            // position.
            ASSERT_EQ(whole.Value().catches.size(), bytes.Value().catches.size()) << line;
            for (std::size_t i = 0; i < whole.Value().catches.size(); ++i) {
                EXPECT_EQ(whole.Value().catches[i].line, bytes.Value().catches[i].line) << line;
                EXPECT_EQ(whole.Value().catches[i].read, bytes.Value().catches[i].read) << line;
            }
            ASSERT_EQ(whole.Value().skipped.size(), bytes.Value().skipped.size()) << line;
            for (std::size_t i = 0; i < whole.Value().skipped.size(); ++i)
                EXPECT_EQ(whole.Value().skipped[i].Text(), bytes.Value().skipped[i].Text()) << line;
            // The line after it is always read, and counted from where it
            // begins: a lone carriage return ends a line too.
            const std::size_t ends = (end == "\r\n\n" ? 2 : 1) + std::count(line.begin(), line.end(), '\r');
            ASSERT_FALSE(whole.Value().catches.empty()) << line;
            EXPECT_EQ(whole.Value().catches.back().read.species, "Lachs") << line;
            EXPECT_EQ(whole.Value().catches.back().line, 2 + ends) << line;
        }
    }
}

// What a reading hands out, line by line.
struct Handed {
    std::vector<CsvCatch> catches;
    std::vector<SkippedLine> skipped;

    // The callbacks hold a pointer to this object, so it must stay where it is and live until the
    // reading is over. Each record is moved into its list, which keeps the order in which the
    // reader hands them out.
    CsvVisitor Visitor() {
        return {[this](CsvCatch&& read) { catches.push_back(std::move(read)); },
                [this](SkippedLine&& line) { skipped.push_back(std::move(line)); }};
    }
    // The numbers in the form RereadCatchCsv wants: the lines the first reading refused, which the
    // second has to check again.
    std::vector<std::size_t> SkippedLines() const {
        std::vector<std::size_t> lines;
        for (const SkippedLine& line : skipped)
            lines.push_back(line.line);
        return lines;
    }
};

// The second reading of an import takes the catches of the first without
// checking them again: they must come out exactly as the checked ones,
// whatever the form, encoding and separator in force, and the bad lines
// with their reasons as before.
TEST(RereadCatchCsv, GivesWhatTheFirstReadingGave) {
    const std::string header =
        kBom + "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt\r\n";
    const std::string mixed = header +
                              "01.06.2026;Rotauge;18;540;;Mosel;Made;2;Zurückgesetzt;JA\r\n"
                              "01.06.2026; Äsche ;35,5; 400 ;;  Lech\t;;;;\r\n"
                              "2026-06-01;Hecht;98,50;5200;;Rhein;'=SUMME(A1);1;entnommen;\r\n"
                              "01.06.2026;Hecht;x;5200\r\n"
                              "01.06.2026;Hecht;98,5;5200;;Rhein;\"Blinker; rot\"\r\n"
                              "31.12.2999;Hecht;50;1000\r\n"
                              "01.06.2026;Hecht;0,0;5200\r\n"
                              "\r\n"
                              "01.06.2026;Hecht;1e-3;1E2;;;\"zwei\r\nZeilen\"\r\n"
                              "01.06.2026;;50;1000\r\n";
    // The older form in Windows-1252. Its last line has eight fields under seven names, so there
    // is a refused line in this text too.
    const std::string older =
        "Datum;Art;L\xE4nge/cm;Gewicht/g;K-Faktor;Gew\xE4sser;Notiz\r\n"
        "16.12.2026;\xC4sche;35;400;0,93;M\xFChlbach;Fliege \x80 5\r\n"
        "16.12.2026;Hecht;35;400;0,93;Rhein;;1\r\n";
    const std::string texts[] = {mixed, older, CatchesToCsv(Catches(), ','), CatchesToCsv(Catches(), '.')};
    for (const std::string& text : texts) {
        // The separator in force shapes the texts kept in a catch, so both readings are compared
        // under each of the two.
        for (const char separator : {',', '.'}) {
            Handed first;
            ByteByByte once(text);
            ASSERT_TRUE(ReadCatchCsv(once, separator, first.Visitor())) << text;
            Handed again;
            // The first source is used up by its reading, so the second reading gets a new one
            // over the same text.
            ByteByByte twice(text);
            // Lines not in the given list count as good and are not checked again. The list must
            // come from a reading of the same bytes, since it is matched by line number.
            ASSERT_TRUE(RereadCatchCsv(twice, separator, first.SkippedLines(), again.Visitor())) << text;
            ASSERT_EQ(again.catches.size(), first.catches.size()) << text;
            for (std::size_t i = 0; i < first.catches.size(); ++i) {
                EXPECT_EQ(again.catches[i].line, first.catches[i].line) << text;
                // Compares the whole catch, with the texts of length and weight as well as the
                // numbers.
                EXPECT_EQ(again.catches[i].read, first.catches[i].read)
                    << text << " line " << first.catches[i].line;
            }
            ASSERT_EQ(again.skipped.size(), first.skipped.size()) << text;
            for (std::size_t i = 0; i < first.skipped.size(); ++i)
                EXPECT_EQ(again.skipped[i].Text(), first.skipped[i].Text()) << text;
        }
    }
    // The table of cases holds bad lines of several kinds, and good ones.
    Handed mixedRead;
    ByteByByte mixedBytes(mixed);
    ASSERT_TRUE(ReadCatchCsv(mixedBytes, ',', mixedRead.Visitor()));
    // Fixed counts, so that the comparison above cannot pass merely because both readings gave
    // nothing.
    EXPECT_EQ(mixedRead.catches.size(), 5u);
    EXPECT_EQ(mixedRead.skipped.size(), 4u);
}

// Bytes that changed between the readings are found by the caller (by the
// file's fingerprint); until then, a line once good that no longer reads as
// a catch is skipped as changed, never taken, and a line once skipped is
// checked as at first.
TEST(RereadCatchCsv, ChangedLinesAreNeverTakenUnchecked) {
    const std::string header = "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n";
    const std::string changed = header +
                                "01.06.2026;Hecht;x;5200\r\n"
                                "01.06.2026;Hecht;-5;5200\r\n"
                                "01.06.2026;Hecht;2000;5200\r\n"
                                "kein Datum;Hecht;50;5200\r\n"
                                "01.06.2026;Hecht;50;5200\r\n";
    Handed again;
    ByteByByte source(changed);
    ASSERT_TRUE(RereadCatchCsv(source, ',', {6}, again.Visitor()));
    ASSERT_EQ(again.skipped.size(), 4u);
    for (std::size_t i = 0; i < again.skipped.size(); ++i) {
        EXPECT_EQ(again.skipped[i].line, i + 2);
        EXPECT_EQ(again.skipped[i].reason, kChangedSincePreview);
    }
    ASSERT_EQ(again.catches.size(), 1u);
    // Refused at first and good now: it was on the list, so it went through the full check and is
    // taken.
    EXPECT_EQ(again.catches[0].line, 6u);
    EXPECT_EQ(again.catches[0].read.length, 50);
    // Skipped at first, checked again: a date after today stays refused.
    const std::string future = header + "31.12.2999;Hecht;50;5200\r\n";
    Handed checked;
    ByteByByte later(future);
    ASSERT_TRUE(RereadCatchCsv(later, ',', {2}, checked.Visitor()));
    EXPECT_TRUE(checked.catches.empty());
    ASSERT_EQ(checked.skipped.size(), 1u);
    EXPECT_NE(checked.skipped[0].reason, kChangedSincePreview);
}

TEST(ReadCatchCsv, ReadingNeedsLittleMemoryWhateverTheFileHolds) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer reserves far more address space than any limit";
#else
    const std::string header = "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n";
    struct Case {
        char piece;
        std::size_t count;
        // Line feeds make blank lines, which are not reported. The semicolons would pass as an
        // empty line too if there were fewer, but 40 million bytes exceed the limit for a line, so
        // that one is skipped.
        std::size_t skipped;
    };
    // 40 million line feeds, then a line of 40 million semicolons: a slot per
    // line or a field per semicolon takes well over a gigabyte.
    for (const Case c : {Case{'\n', 40000000, 0}, Case{';', 40000000, 1}}) {
        // The limit holds for a whole process, so it is set in the child and leaves the other
        // tests alone. The child's result comes back as text.
        ChildProcess child([&] {
            rlimit limit{};
            ::getrlimit(RLIMIT_AS, &limit);
            // 512 MiB are 536870912 bytes, so even 16 bytes kept for each of 40 million lines,
            // 640000000 in all, would not fit. The hard limit stays as getrlimit reported it.
            limit.rlim_cur = 512 * 1024 * 1024;
            ::setrlimit(RLIMIT_AS, &limit);
            Repeated source(header, c.piece, c.count);
            const Outcome<CsvReading> reading = ReadCatchCsv(source, ',');
            // A failed reading answers with its message, which cannot equal the expected number
            // and so shows up in the failure.
            return reading ? std::to_string(reading.Value().skipped.size()) : reading.Problem().message;
        });
        EXPECT_EQ(child.Answer(), std::to_string(c.skipped)) << "piece " << int(c.piece);
    }
#endif
}

TEST(ImportPreview, QuestionAndSkippedList) {
    ImportPreview preview;
    // The fields are set by hand, so the wording is tested without a file or a logbook.
    preview.toAdd = 6;
    EXPECT_EQ(preview.Question(), "6 Fänge hinzufügen?");
    // The argument is the number of unusual catches among those to add. When it is left out, the
    // sentence about them is left out too.
    EXPECT_EQ(preview.Question(2), "6 Fänge hinzufügen? 2 davon sind ungewöhnlich.");
    preview.skipped = {{4, "Die Art fehlt."}};
    EXPECT_EQ(preview.Question(), "6 Fänge hinzufügen? 1 Zeile wird übersprungen:");
    EXPECT_EQ(preview.Question(1),
              "6 Fänge hinzufügen? 1 davon ist ungewöhnlich. 1 Zeile wird übersprungen:");
    EXPECT_EQ(preview.SkippedText(), "Zeile 4: Die Art fehlt.");
    // With one catch to add, the sentence says "Er ist ungewöhnlich" and not "1 davon"; the number
    // of skipped lines has its own singular and plural.
    preview.toAdd = 1;
    preview.skipped.push_back({9, "Die Zeile hat 8 Felder statt 7."});
    EXPECT_EQ(preview.Question(), "1 Fang hinzufügen? 2 Zeilen werden übersprungen:");
    EXPECT_EQ(preview.Question(1), "1 Fang hinzufügen? Er ist ungewöhnlich. 2 Zeilen werden übersprungen:");
    // One line of text for each skipped line, with a line feed between them and none at the end.
    EXPECT_EQ(preview.SkippedText(), "Zeile 4: Die Art fehlt.\nZeile 9: Die Zeile hat 8 Felder statt 7.");
}

// Nothing to add: one sentence, and whether unreadable lines are to be listed.
TEST(ImportPreview, NothingNew) {
    ImportPreview preview;
    preview.skipped = {{2, "Die Art fehlt."}};
    EXPECT_EQ(preview.NothingNewText(), "Die Datei enthält keine Fänge, die noch nicht im Fangbuch stehen.");
    EXPECT_TRUE(preview.SomeUnreadable());
    // All 28 catches of the file are marked as already in the log, and each has its entry among
    // the skipped lines. Such entries are no unreadable lines, so SomeUnreadable is false until a
    // line with another fault joins them.
    preview.fileCount = 28;
    preview.inLog.assign(28, true);
    preview.skipped.assign(28, {3, "Dieser Fang steht schon im Fangbuch."});
    EXPECT_EQ(preview.NothingNewText(), "Alle 28 Fänge dieser Datei stehen schon im Fangbuch.");
    EXPECT_FALSE(preview.SomeUnreadable());
    preview.skipped.push_back({31, "Die Art fehlt."});
    EXPECT_TRUE(preview.SomeUnreadable());
    // A single catch has its own sentence, without "Alle" and the number.
    preview.fileCount = 1;
    EXPECT_EQ(preview.NothingNewText(), "Der Fang dieser Datei steht schon im Fangbuch.");
}

}  // namespace
}  // namespace squamora
