// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_csv.h"

#include "numtext.h"
#include "replacement_file.h"
#include "stringlist.h"
#include "utf8.h"

#include <algorithm>
#include <array>
#include <optional>

namespace squamora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::array<std::string_view, 7> kColumnNames = {
    "Datum", "Art", "Länge/cm", "Gewicht/g", "K-Faktor", "Gewässer", "Notiz",
};
// Datum, Art, Länge and Gewicht must be there; the rest may be missing.
constexpr std::size_t kRequiredFields = 4;

// The two forms of the table: the field separator and the decimal sign.
struct CsvForm {
    char field;
    char decimal;
};
constexpr CsvForm kSemicolonForm{';', ','};
constexpr CsvForm kCommaForm{',', '.'};

CsvForm FormOf(char separator) {
    return separator == ',' ? kSemicolonForm : kCommaForm;
}

std::string ReplaceAll(std::string text, char from, char to) {
    if (from != to)
        std::replace(text.begin(), text.end(), from, to);
    return text;
}

// ---------------------------------------------------------------------------
// Writing

// True where a spreadsheet could take the text for a formula: its first
// character other than apostrophes starts one. Counting the apostrophes
// already there makes the added one removable without doubt.
bool LooksLikeFormula(std::string_view text) {
    const std::size_t first = text.find_first_not_of('\'');
    return first != std::string_view::npos &&
           std::string_view("=+-@\t\r").find(text[first]) != std::string_view::npos;
}

void AppendField(std::string& line, std::string_view text, char separator) {
    const bool quoted = text.find_first_of(std::string{separator, '"', '\r', '\n'}) != std::string_view::npos;
    if (!quoted) {
        line += text;
        return;
    }
    line += '"';
    for (const char c : text) {
        if (c == '"')
            line += '"';
        line += c;
    }
    line += '"';
}

void AppendTextField(std::string& line, std::string_view text, char separator) {
    if (!LooksLikeFormula(text)) {
        AppendField(line, text, separator);
        return;
    }
    std::string marked(1, '\'');
    marked += text;
    AppendField(line, marked, separator);
}

// The numbers are written with the form's decimal sign.
void AppendCatch(std::string& out, const Catch& logged, CsvForm form) {
    const char separator = form.field;
    AppendField(out, ShownDate(logged.date), separator);
    out += separator;
    AppendTextField(out, logged.species, separator);
    out += separator;
    AppendField(out, ShownLength(logged, form.decimal), separator);
    out += separator;
    AppendField(out, ShownWeight(logged, form.decimal), separator);
    out += separator;
    AppendField(out, ShownKFactor(logged, form.decimal), separator);
    out += separator;
    AppendTextField(out, logged.water, separator);
    out += separator;
    AppendTextField(out, logged.note, separator);
    out += kLineEnd;
}

// ---------------------------------------------------------------------------
// Reading

// One record of the file: its fields, and where it begins.
struct Record {
    std::size_t line = 0;
    std::vector<std::string> fields;
    bool strayQuote = false;  // text after a closing quote
    bool unclosedQuote = false;
};

// Splits text into records as RFC 4180 describes them, accepting any line
// end. A quote inside an unquoted field is taken as it is.
class RecordReader {
public:
    RecordReader(std::string_view text, char separator) : FText(text), FSeparator(separator) {}

    std::optional<Record> Next() {
        if (FPos == FText.size())
            return std::nullopt;
        Record record;
        record.line = FLine;
        record.fields.reserve(kColumnNames.size());
        record.fields.emplace_back();
        while (true) {
            std::string& field = record.fields.back();
            const bool quoted = Peek() == '"';
            if (quoted)
                ReadQuoted(field, record);
            ReadUnquoted(field, quoted ? &record : nullptr);
            if (AtEnd() || TakeLineEnd())
                return record;
            ++FPos;  // the separator
            record.fields.emplace_back();
        }
    }

private:
    bool AtEnd() const { return FPos == FText.size(); }
    char Peek() const { return AtEnd() ? '\0' : FText[FPos]; }
    bool AtLineEnd() const { return Peek() == '\n' || Peek() == '\r'; }

    bool TakeLineEnd() {
        if (!AtLineEnd())
            return false;
        if (FText[FPos++] == '\r' && Peek() == '\n')
            ++FPos;
        ++FLine;
        return true;
    }

    // From the opening quote to the closing one, line breaks included.
    void ReadQuoted(std::string& field, Record& record) {
        ++FPos;
        while (true) {
            if (AtEnd()) {
                record.unclosedQuote = true;
                return;
            }
            const char c = FText[FPos++];
            if (c == '"') {
                if (Peek() != '"')
                    return;
                ++FPos;
            } else if (c == '\n' || (c == '\r' && Peek() != '\n')) {
                ++FLine;
            }
            field += c;
        }
    }

    // Up to the separator or the line end. Text after a closing quote
    // (record given) makes the record faulty.
    void ReadUnquoted(std::string& field, Record* afterQuote) {
        const std::size_t start = FPos;
        while (!AtEnd() && !AtLineEnd() && FText[FPos] != FSeparator)
            ++FPos;
        if (FPos > start && afterQuote != nullptr)
            afterQuote->strayQuote = true;
        field.append(FText, start, FPos - start);
    }

    std::string_view FText;
    char FSeparator;
    std::size_t FPos = 0;
    std::size_t FLine = 1;
};

std::string_view TrimBlanks(std::string_view text) {
    return Trim(text, " ");
}

// The fields without the empty ones at the end.
std::size_t UsedFields(const Record& record) {
    std::size_t used = record.fields.size();
    while (used > 0 && TrimBlanks(record.fields[used - 1]).empty())
        --used;
    return used;
}

bool IsHeader(const Record& record) {
    if (UsedFields(record) != kColumnNames.size())
        return false;
    for (std::size_t i = 0; i < kColumnNames.size(); ++i)
        if (TrimBlanks(record.fields[i]) != kColumnNames[i])
            return false;
    return true;
}

// The text as UTF-8, without a byte-order mark: the bytes themselves where
// they are UTF-8, else their conversion, kept in converted.
std::string_view DecodedText(std::string_view bytes, std::string& converted) {
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    if (IsValidUtf8(bytes))
        return bytes;
    converted = Windows1252ToUtf8(bytes);
    return converted;
}

std::string WithoutFormulaMark(const std::string& field) {
    if (field.starts_with('\'') && LooksLikeFormula(field))
        return field.substr(1);
    return field;
}

const std::string& FieldOrEmpty(const Record& record, std::size_t index) {
    static const std::string kEmpty;
    return index < record.fields.size() ? record.fields[index] : kEmpty;
}

// The catch of a record, or why there is none. Its numbers are read in the
// file's form, so a bad one is reported with the text the file holds; the
// texts kept take separator.
Outcome<Catch> ReadCatch(const Record& record, CsvForm form, char separator) {
    const auto reject = [](std::string reason) {
        return LogbookProblem{LogbookProblem::Kind::BadEntry, std::move(reason), CatchField::None};
    };
    if (record.unclosedQuote)
        return reject("Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen.");
    if (record.strayQuote)
        return reject("Nach einem Anführungszeichen steht Text vor dem Trennzeichen.");
    const std::size_t used = UsedFields(record);
    if (used > kColumnNames.size())
        return reject(Format("Die Zeile hat %s Felder statt 7.", std::to_string(used)));
    if (used < kRequiredFields)
        return reject(Format("Die Zeile hat nur %s Felder; Datum, Art, Länge und Gewicht sind nötig.",
                             std::to_string(used)));

    const std::string_view dateText = TrimBlanks(record.fields[0]);
    std::optional<CatchDate> date = ReadGermanDate(dateText);
    if (!date)
        date = ReadIsoDate(dateText);
    if (!date)
        return reject(Format("Das Datum '%s' ist kein gültiges Datum.", dateText));

    CatchEntry entry;
    entry.date = *date;
    entry.species = WithoutFormulaMark(record.fields[1]);
    entry.lengthText = record.fields[2];
    entry.weightText = record.fields[3];
    entry.water = WithoutFormulaMark(FieldOrEmpty(record, 5));
    entry.note = WithoutFormulaMark(FieldOrEmpty(record, 6));
    entry.decimalSeparator = form.decimal;
    if (entry.species.find_first_not_of(" \t\r\n") == std::string::npos)
        return reject("Die Art fehlt.");

    Outcome<Catch> checked = CheckEntry(entry);
    if (!checked)
        return reject(checked.Problem().message);
    Catch& read = checked.Value();
    read.lengthText = ReplaceAll(read.lengthText, form.decimal, separator);
    read.weightText = ReplaceAll(read.weightText, form.decimal, separator);
    return checked;
}

// The form whose separator splits the first line into the column names.
std::optional<CsvForm> FormOfHeader(std::string_view text) {
    for (const CsvForm form : {kSemicolonForm, kCommaForm}) {
        RecordReader reader(text, form.field);
        const std::optional<Record> header = reader.Next();
        if (header && IsHeader(*header))
            return form;
    }
    return std::nullopt;
}

LogbookProblem NotACatchTable(std::string reason) {
    return {LogbookProblem::Kind::BadFile, std::move(reason), CatchField::None};
}

}  // namespace

std::string CatchesToCsv(const std::vector<Catch>& catches, char separator) {
    const CsvForm form = FormOf(separator);
    std::string out(kByteOrderMark);
    for (std::size_t i = 0; i < kColumnNames.size(); ++i) {
        if (i > 0)
            out += form.field;
        out += kColumnNames[i];
    }
    out += kLineEnd;
    for (const Catch& logged : catches)
        AppendCatch(out, logged, form);
    return out;
}

Done ExportCsv(const std::vector<Catch>& catches, const std::string& fileName, char separator) {
    try {
        ReplacementFile file(fileName);
        file.Write(CatchesToCsv(catches, separator));
        file.Commit();
        return Nothing{};
    } catch (const FileFailure& failure) {
        return FileProblem(failure, fileName, "Die Tabelle wurde nicht geschrieben.");
    }
}

std::string SkippedLine::Text() const {
    return Format("Zeile %s: %s", std::to_string(line), reason);
}

Outcome<CsvReading> ReadCatchCsv(std::string_view bytes, char separator) {
    if (bytes.find('\0') != std::string_view::npos)
        return NotACatchTable("Die Datei ist keine Textdatei.");
    std::string converted;
    const std::string_view text = DecodedText(bytes, converted);
    const std::optional<CsvForm> form = FormOfHeader(text);
    if (!form)
        return NotACatchTable(
            "Die Datei ist keine Tabelle von Fängen: Ihre erste Zeile muss die Spalten Datum, Art, "
            "Länge/cm, Gewicht/g, K-Faktor, Gewässer und Notiz nennen.");

    CsvReading reading;
    reading.catches.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    RecordReader reader(text, form->field);
    reader.Next();  // the header
    while (const std::optional<Record> record = reader.Next()) {
        if (UsedFields(*record) == 0 && !record->unclosedQuote && !record->strayQuote)
            continue;
        Outcome<Catch> read = ReadCatch(*record, *form, separator);
        if (read)
            reading.catches.push_back({record->line, std::move(read.Value())});
        else
            reading.skipped.push_back({record->line, read.Problem().message});
    }
    return reading;
}

std::string ImportPreview::Question() const {
    const std::string catches = toAdd == 1 ? "1 Fang" : std::to_string(toAdd) + " Fänge";
    const std::string lines = skipped.size() == 1 ? "1 Zeile" : std::to_string(skipped.size()) + " Zeilen";
    return Format("%s hinzufügen? %s übersprungen", catches, lines);
}

std::string ImportPreview::SkippedText() const {
    std::string text;
    for (const SkippedLine& line : skipped) {
        if (!text.empty())
            text += '\n';
        text += line.Text();
    }
    return text;
}

}  // namespace squamora
