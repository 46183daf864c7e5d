// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_workbook.h"

#include "replacement_file.h"
#include "xlsx_library.h"

#include "numtext.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>

#include <locale.h>

namespace squamora {

namespace {

constexpr const char* kNotWritten = "Die Arbeitsmappe wurde nicht geschrieben.";

constexpr std::array<const char*, 10> kCatchColumns = {
    "Datum",    "Art",   "Länge/cm", "Gewicht/g", "K-Faktor",
    "Gewässer", "Notiz", "Anzahl",   "Verbleib",  "Gewicht geschätzt",
};

constexpr std::array<const char*, 8> kSumColumns = {
    "Gewässer",
    "Art",
    "Angeltage",
    "Anzahl entnommen",
    "Gewicht entnommen/kg",
    "Anzahl zurückgesetzt",
    "Gewicht zurückgesetzt/kg",
    "Längster/cm",
};

// Columns are made as wide as their longest text, within these bounds (characters).
constexpr double kNarrowest = 8;
constexpr double kWidest = 50;
// The autofilter's button in a title cell, in characters.
constexpr double kFilterButton = 2;

// A spreadsheet's day number: days since 30.12.1899.
double SerialDay(CatchDate date) {
    using namespace std::chrono;
    return static_cast<double>((sys_days(date) - sys_days(1899y / December / 30)).count());
}

// A cell holds at most this many characters; libxlsxwriter leaves out a
// longer text altogether, as a spreadsheet would refuse it.
constexpr std::size_t kLongestCellText = 32767;

// A spreadsheet reads _x0041_ in a cell's text as the character it codes
// ("A"); libxlsxwriter writes such a text as it is, and writes a control
// character other than tab and line feed as such a code, whose "_" may end
// one begun by the text before it.
bool StartsCharacterCode(std::string_view text) {
    if (text.size() < 7 || !text.starts_with("_x") ||
        text.substr(2, 4).find_first_not_of("0123456789ABCDEFabcdef") != std::string_view::npos)
        return false;
    const unsigned char next = static_cast<unsigned char>(text[6]);
    return next == '_' || (next < 0x20 && next != '\t' && next != '\n');
}

// A text's characters, and whether a cell holds it as it is: no zero byte,
// no "_" (which might start a character code) and not too long, as most
// texts are; characters as DecodeUtf8 steps through it. One pass, without
// a copy; CellText makes the others.
struct ScannedText {
    std::size_t characters = 0;
    bool asItIs = true;
};

ScannedText Scan(std::string_view text) {
    std::size_t characters = 0;
    bool mayNeedCode = false;
    for (std::size_t pos = 0; pos < text.size(); ++characters) {
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte < 0x80) {
            mayNeedCode |= (byte == '_') | (byte == '\0');
            ++pos;
        } else {
            pos += DecodeUtf8(text, pos).length;
        }
    }
    return {characters, !mayNeedCode && characters <= kLongestCellText};
}

// The text as a cell holds it: a "_" that would start a character code,
// and a zero byte, which would end libxlsxwriter's text, written as their
// codes; a text longer than a cell holds cut to its size, with "…" at the
// end so that the cut shows (the log keeps all of it).
std::string CellText(std::string_view text) {
    std::string cell;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t length = DecodeUtf8(text, pos).length;
        std::string_view written = text.substr(pos, length);
        if (written == std::string_view("\0", 1))
            written = "_x0000_";
        else if (StartsCharacterCode(text.substr(pos)))
            written = "_x005F_";
        // A code counts as its characters; room is left for the "…", unless
        // this is the text's last character.
        const std::size_t counted = written.data() == text.data() + pos ? 1 : written.size();
        if (characters + counted > kLongestCellText - (pos + length < text.size() ? 1 : 0)) {
            cell += "…";
            return cell;
        }
        cell += written;
        characters += counted;
        pos += length;
    }
    return cell;
}

// The characters of the shortest text that reads back as the value, as a
// spreadsheet shows a number in its general format; only a column's width.
// A whole number or tenths below 100,000, as lengths, weights and counts
// mostly are, is counted from its digits: no text in scientific notation is
// shorter. Others through to_chars, which costs several times more.
double ShortestLength(double value) {
    if (value >= 0.1 && value < 100000) {
        const double tenths = std::round(value * 10);
        // The value is the double nearest to tenths / 10, which its digits give back.
        if (tenths / 10 == value) {
            const int n = static_cast<int>(tenths);
            const int digits = n < 10 ? 1 : n < 100 ? 2 : n < 1000 ? 3 : n < 10000 ? 4 : n < 100000 ? 5 : 6;
            return n % 10 == 0 ? digits - 1 : std::max(digits, 2) + 1;
        }
    }
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    return static_cast<double>(written.ptr - text);
}

// libxlsxwriter failed: what the system said, where it said anything.
struct WorkbookFailure {};

// One workbook being written, with the cell formats its sheets share.
class Workbook {
public:
    Workbook(const xlsx::Functions& f, const std::string& path) : F(f), FBook(New(f, path)) {
        if (FBook == nullptr)
            throw WorkbookFailure{};
        bold = F.add_format(FBook);
        F.set_bold(bold);
        date = F.add_format(FBook);
        F.set_num_format(date, "dd.mm.yyyy");
        kFactor = F.add_format(FBook);
        F.set_num_format(kFactor, "0.00");
        kilograms = F.add_format(FBook);
        F.set_num_format(kilograms, "0.0");
        estimatedKilograms = F.add_format(FBook);
        F.set_num_format(estimatedKilograms, "\"≈ \"0.0");
        boldKilograms = F.add_format(FBook);
        F.set_bold(boldKilograms);
        F.set_num_format(boldKilograms, "0.0");
        boldEstimatedKilograms = F.add_format(FBook);
        F.set_bold(boldEstimatedKilograms);
        F.set_num_format(boldEstimatedKilograms, "\"≈ \"0.0");
        note = F.add_format(FBook);
        F.set_italic(note);
    }
    // A workbook not closed failed or was stopped: its file is not wanted,
    // and writing it would only take time.
    ~Workbook() {
        if (FBook != nullptr)
            F.free(FBook);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Rows leave memory once written; their scratch file lies in the
    // workbook's folder rather than in a temporary folder that may be
    // memory itself.
    static lxw_workbook* New(const xlsx::Functions& f, const std::string& path) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        std::string folder = parent.empty() ? std::string(".") : parent.string();
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = folder.data();
        return f.new_workbook(path.c_str(), &options);
    }

    lxw_worksheet* AddSheet(const char* name) {
        lxw_worksheet* sheet = F.add_worksheet(FBook, name);
        if (sheet == nullptr)
            throw WorkbookFailure{};
        return sheet;
    }
    // Writes the file; errno says why where it fails.
    void Close() {
        errno = 0;
        const lxw_error error = F.close(FBook);
        FBook = nullptr;
        if (error != LXW_NO_ERROR)
            throw WorkbookFailure{};
    }

    const xlsx::Functions& F;
    lxw_format* bold;
    lxw_format* date;
    lxw_format* kFactor;
    lxw_format* kilograms;
    lxw_format* estimatedKilograms;
    lxw_format* boldKilograms;
    lxw_format* boldEstimatedKilograms;
    lxw_format* note;

private:
    lxw_workbook* FBook;
};

// Writes cells row by row and remembers each column's widest text.
class SheetWriter {
public:
    SheetWriter(Workbook& book, lxw_worksheet* sheet) : FBook(book), FSheet(sheet) {}

    void Text(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format = nullptr) {
        Cell(row, column, text, text.c_str(), format);
    }
    void Text(lxw_row_t row, lxw_col_t column, const char* text, lxw_format* format = nullptr) {
        Cell(row, column, text, text, format);
    }
    // shown: the characters the cell's format shows, where it rounds the value.
    void Number(lxw_row_t row, lxw_col_t column, double value, lxw_format* format = nullptr,
                double shown = 0) {
        FBook.F.write_number(FSheet, row, column, value, format);
        Widen(column, shown > 0 ? shown : ShortestLength(value));
    }
    // A title of the autofilter's row, which leaves room for the filter's button.
    void Title(lxw_col_t column, const char* text) {
        Text(0, column, text, FBook.bold);
        Widen(column, static_cast<double>(Scan(text).characters) + kFilterButton);
    }
    // A text that may run on over the empty cells beside it.
    void Spilling(lxw_row_t row, lxw_col_t column, const std::string& text, lxw_format* format) {
        FBook.F.write_string(FSheet, row, column, CellText(text).c_str(), format);
    }
    void Date(lxw_row_t row, lxw_col_t column, CatchDate date) {
        FBook.F.write_number(FSheet, row, column, SerialDay(date), FBook.date);
        Widen(column, 10);
    }
    // Gives the columns the widths of their texts.
    void SetWidths() {
        for (lxw_col_t column = 0; column < FWidths.size(); ++column)
            FBook.F.set_column(FSheet, column, column, std::clamp(FWidths[column] + 2, kNarrowest, kWidest),
                               nullptr);
    }

    lxw_worksheet* Sheet() const { return FSheet; }
    Workbook& Book() const { return FBook; }

private:
    // terminated: the text's characters followed by a zero byte, as libxlsxwriter takes them.
    void Cell(lxw_row_t row, lxw_col_t column, std::string_view text, const char* terminated,
              lxw_format* format) {
        if (text.empty())
            return;
        const ScannedText scanned = Scan(text);
        if (scanned.asItIs)
            FBook.F.write_string(FSheet, row, column, terminated, format);
        else
            FBook.F.write_string(FSheet, row, column, CellText(text).c_str(), format);
        Widen(column, static_cast<double>(scanned.characters));
    }
    void Widen(lxw_col_t column, double width) {
        if (FWidths.size() <= column)
            FWidths.resize(column + 1, 0);
        FWidths[column] = std::max(FWidths[column], width);
    }

    Workbook& FBook;
    lxw_worksheet* FSheet;
    std::vector<double> FWidths;
};

// Catches put on the sheet between two reports of progress.
constexpr std::size_t kCatchesPerReport = 1024;

void WriteCatchSheet(Workbook& book, CatchSource& catches, const char* name, const Progress& progress = {}) {
    SheetWriter sheet(book, book.AddSheet(name));
    for (lxw_col_t column = 0; column < kCatchColumns.size(); ++column)
        sheet.Title(column, kCatchColumns[column]);
    lxw_row_t row = 1;
    const std::size_t total = catches.Count();
    while (const Catch* next = catches.Next()) {
        const Catch& logged = *next;
        if ((row - 1) % kCatchesPerReport == 0)
            Report(progress, std::min<std::size_t>(row - 1, total), total);
        sheet.Date(row, 0, logged.date);
        sheet.Text(row, 1, logged.species);
        sheet.Number(row, 2, logged.length);
        sheet.Number(row, 3, logged.weight);
        // The K-factor of the average fish; an estimated weight says nothing about the fish.
        if (!logged.weightEstimated)
            sheet.Number(row, 4, logged.KFactor(), book.kFactor, 4);
        sheet.Text(row, 5, logged.water);
        sheet.Text(row, 6, logged.note);
        sheet.Number(row, 7, logged.count);
        sheet.Text(row, 8, logged.released ? "zurückgesetzt" : "entnommen");
        sheet.Text(row, 9, logged.weightEstimated ? "ja" : "");
        ++row;
    }
    Report(progress, total, total);
    book.F.freeze_panes(sheet.Sheet(), 1, 0);
    book.F.autofilter(sheet.Sheet(), 0, 0, row - 1, kCatchColumns.size() - 1);
    sheet.SetWidths();
}

// Anzahl and weight of a sum, in two columns from the given one on.
void WriteFishSum(SheetWriter& sheet, lxw_row_t row, lxw_col_t column, const FishSum& sum, bool total) {
    Workbook& book = sheet.Book();
    lxw_format* weight = total ? (sum.estimated ? book.boldEstimatedKilograms : book.boldKilograms)
                               : (sum.estimated ? book.estimatedKilograms : book.kilograms);
    sheet.Number(row, column, sum.fish, total ? book.bold : nullptr);
    sheet.Number(row, column + 1, sum.weight / 1000, weight,
                 static_cast<double>(KilogramText(sum.weight, '.').size() + 2));
}

lxw_row_t WriteAngler(SheetWriter& sheet, const CatchReturn& sums, const AnglerDetails& angler) {
    Workbook& book = sheet.Book();
    sheet.Text(0, 0, "Fangmeldung " + std::to_string(sums.year), book.bold);
    const std::pair<const char*, std::string> lines[] = {
        {"Name", angler.name},
        {"Verein", angler.club},
        {"Mitglieds-/Erlaubnisscheinnummer", angler.number},
        {"Jahr", std::to_string(sums.year)},
        {"Gewässer", sums.water ? (sums.water->empty() ? kWithoutWater : *sums.water) : "Alle Gewässer"},
    };
    lxw_row_t row = 1;
    for (const auto& [label, value] : lines) {
        sheet.Text(row, 0, label, book.bold);
        sheet.Text(row, 1, value);
        ++row;
    }
    return row + 1;
}

lxw_row_t WriteWater(SheetWriter& sheet, lxw_row_t row, const WaterSum& water) {
    Workbook& book = sheet.Book();
    const std::string name = water.water.empty() ? kWithoutWater : water.water;
    for (const SpeciesSum& species : water.species) {
        sheet.Text(row, 0, name);
        sheet.Text(row, 1, species.species);
        WriteFishSum(sheet, row, 3, species.kept, false);
        WriteFishSum(sheet, row, 5, species.released, false);
        if (species.longest > 0)
            sheet.Number(row, 7, species.longest);
        ++row;
    }
    sheet.Text(row, 0, name, book.bold);
    sheet.Text(row, 1, "Summe", book.bold);
    sheet.Number(row, 2, water.fishingDays, book.bold);
    WriteFishSum(sheet, row, 3, water.kept, true);
    WriteFishSum(sheet, row, 5, water.released, true);
    return row + 1;
}

void WriteSumSheet(Workbook& book, const CatchReturn& sums, const AnglerDetails& angler) {
    SheetWriter sheet(book, book.AddSheet("Fangmeldung"));
    lxw_row_t row = WriteAngler(sheet, sums, angler);
    if (sums.IsNullReturn()) {
        sheet.Text(row, 0, "Im Jahr " + std::to_string(sums.year) + " keine Fänge.", book.bold);
        row += 2;
    }
    for (lxw_col_t column = 0; column < kSumColumns.size(); ++column)
        sheet.Text(row, column, kSumColumns[column], book.bold);
    ++row;
    for (const WaterSum& water : sums.waters)
        row = WriteWater(sheet, row, water);
    sheet.Text(row, 0, "Jahr " + std::to_string(sums.year), book.bold);
    sheet.Text(row, 1, "Summe", book.bold);
    sheet.Number(row, 2, sums.fishingDays, book.bold);
    WriteFishSum(sheet, row, 3, sums.kept, true);
    WriteFishSum(sheet, row, 5, sums.released, true);
    row += 2;
    if (sums.SomeEstimated())
        sheet.Spilling(row++, 0, kEstimatedNote, book.note);
    if (sums.SomeDayAtTwoWaters())
        sheet.Spilling(row++, 0, kDayAtTwoWatersNote, book.note);
    sheet.SetWidths();
}

// libxlsxwriter writes every number (cells, column widths, margins) with
// the C library's printf, whose decimal sign is the locale's: under a
// German locale "1,15" would stand in the file, which a spreadsheet reads
// as 1. While one lives, this thread writes numbers as the "C" locale does;
// other threads keep their locale.
class ClassicNumbers {
public:
    ClassicNumbers() {
        const locale_t own = duplocale(LC_GLOBAL_LOCALE);
        if (own == locale_t{})
            throw WorkbookFailure{};
        FLocale = newlocale(LC_NUMERIC_MASK, "C", own);
        if (FLocale == locale_t{}) {
            freelocale(own);
            throw WorkbookFailure{};
        }
        FBefore = uselocale(FLocale);
    }
    ~ClassicNumbers() {
        uselocale(FBefore);
        freelocale(FLocale);
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

private:
    locale_t FLocale{};
    locale_t FBefore{};
};

// Writes the workbook beside the file and puts it in the file's place.
template <typename Write>
Done WriteWorkbook(const std::string& fileName, Write write) {
    const xlsx::Functions* library = xlsx::Library();
    if (library == nullptr)
        return LogbookProblem{
            LogbookProblem::Kind::Failed,
            Format("Die Bibliothek '%s' (Paket libxlsxwriter4) kann nicht geladen werden. %s",
                   xlsx::kLibraryName, kNotWritten),
            CatchField::None};
    try {
        ReplacementFile file(fileName);
        {
            const ClassicNumbers numbers;
            Workbook book(*library, file.Path());
            write(book);
            book.Close();
        }
        file.Commit();
        return Nothing{};
    } catch (const FileFailure& failure) {
        return FileProblem(failure, fileName, kNotWritten);
    } catch (const WorkbookFailure&) {
        return FileProblem(FileFailure{errno != 0 ? errno : EIO}, fileName, kNotWritten);
    } catch (const Cancellation&) {
        return Cancelled(kNotWritten);
    }
}

}  // namespace

Done ExportWorkbook(CatchSource& catches, const std::string& fileName, const Progress& progress) {
    return WriteWorkbook(fileName,
                         [&](Workbook& book) { WriteCatchSheet(book, catches, "Fänge", progress); });
}

Done ExportWorkbook(const std::vector<Catch>& catches, const std::string& fileName,
                    const Progress& progress) {
    CatchListSource source(catches);
    return ExportWorkbook(source, fileName, progress);
}

Done ExportReturnWorkbook(const CatchReturn& sums, const AnglerDetails& angler, const std::string& fileName) {
    return WriteWorkbook(fileName, [&](Workbook& book) {
        WriteSumSheet(book, sums, angler);
        CatchListSource catches(sums.catches);
        WriteCatchSheet(book, catches, "Fänge");
    });
}

}  // namespace squamora
