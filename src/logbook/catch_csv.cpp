// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_csv.h"

#include "logbook_file.h"
#include "numtext.h"
#include "replacement_file.h"
#include "stringlist.h"
#include "utf8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <optional>

namespace squamora {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::array<std::string_view, 10> kColumnNames = {
    "Datum",    "Art",   "Länge/cm", "Gewicht/g", "K-Faktor",
    "Gewässer", "Notiz", "Anzahl",   "Verbleib",  "Gewicht geschätzt",
};
// The columns of the form written before Anzahl, Verbleib and the estimate mark.
constexpr std::size_t kOldColumns = 7;
constexpr std::string_view kKept = "entnommen";
constexpr std::string_view kReleased = "zurückgesetzt";
constexpr std::string_view kEstimated = "ja";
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
    out += separator;
    out += std::to_string(logged.count);
    out += separator;
    out += logged.released ? kReleased : kKept;
    out += separator;
    out += logged.weightEstimated ? kEstimated : "";
    out += kLineEnd;
}

// ---------------------------------------------------------------------------
// Reading

// What a line or a field of a file may hold at most: far more than any
// catch needs, and little enough to keep while the line is read.
constexpr std::size_t kLongestLine = 1000000;
constexpr std::size_t kLongestField = 100000;
// Fields kept of a line; beyond them only whether they hold something.
constexpr std::size_t kKeptFields = kColumnNames.size() + 1;
// How much of the file is read at a time.
constexpr std::size_t kPieceBytes = 64 * 1024;

// True where every byte is ASCII, eight at a time: most fields are, and
// need no decoding then.
bool IsAscii(std::string_view text) {
    std::size_t i = 0;
    for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, sizeof word);
        if ((word & 0x8080808080808080u) != 0)
            return false;
    }
    for (; i < text.size(); ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

// One record of the file: its fields, and where it begins.
struct Record {
    std::size_t line = 0;
    std::vector<std::string> fields;  // the first kKeptFields
    std::size_t usedBeyond = 0;       // fields up to the last one beyond those that holds text
    bool strayQuote = false;          // text after a closing quote
    bool unclosedQuote = false;
    bool tooLong = false;       // more than kLongestLine bytes
    bool fieldTooLong = false;  // a field of more than kLongestField bytes
    bool ascii = false;         // known to hold nothing but ASCII
};

// Splits bytes into records as RFC 4180 describes them, accepting any line
// end, a piece of the source at a time: it keeps no more than one record.
// A quote inside an unquoted field is taken as it is; byte-order marks
// before a field are passed over (a file put together from two).
class RecordReader {
public:
    RecordReader(ByteSource& source, char separator) : FSource(source), FSeparator(separator) {}

    void SetSeparator(char separator) { FSeparator = separator; }
    bool SawZeroByte() const { return FZeroByte; }

    // The bytes up to the first line end, which is taken too; at most kLongestLine.
    std::string FirstLine() {
        std::string line;
        while (Available() > 0 && !AtLineEnd() && line.size() < kLongestLine) {
            line += FBuffer[FPos];
            ++FPos;
        }
        TakeLineEnd();
        return line;
    }

    // The next record into record, whose memory is used again; false at
    // the end. Empty lines are passed over.
    bool Next(Record& record) {
        while (TakeLineEnd()) {
        }
        if (Available() == 0)
            return false;
        record.fields.clear();
        record.usedBeyond = 0;
        record.strayQuote = record.unclosedQuote = record.tooLong = record.fieldTooLong = record.ascii =
            false;
        record.line = FLine;
        record.fields.reserve(kKeptFields);
        if (TakePlainLine(record))
            return true;
        FRecordBytes = 0;
        for (std::size_t index = 0;; ++index) {
            // Fields beyond those kept are read only to see whether they hold text.
            const bool kept = record.fields.size() < kKeptFields;
            std::string& field = kept ? record.fields.emplace_back() : FBeyond;
            field.clear();
            PassByteOrderMarks();
            const bool quoted = Peek() == '"';
            if (quoted)
                ReadQuoted(record, field);
            ReadUnquoted(record, field, quoted);
            if (!kept && field.find_first_not_of(' ') != std::string::npos)
                record.usedBeyond = index + 1;
            if (Available() == 0 || TakeLineEnd()) {
                record.tooLong = record.tooLong || FRecordBytes > kLongestLine;
                return true;
            }
            Advance();  // the separator
        }
    }

private:
    // The bytes at hand, reading the next piece where none are.
    std::size_t Available(std::size_t wanted = 1) {
        if (FEnd - FPos >= wanted || FEndOfSource)
            return FEnd - FPos;
        std::memmove(FBuffer.data(), FBuffer.data() + FPos, FEnd - FPos);
        FEnd -= FPos;
        FPos = 0;
        while (FEnd < wanted && !FEndOfSource) {
            if (FBuffer.size() < FEnd + kPieceBytes)
                FBuffer.resize(FEnd + kPieceBytes);
            const std::size_t got = FSource.Read(FBuffer.data() + FEnd, kPieceBytes);
            if (got == 0)
                FEndOfSource = true;
            if (std::string_view(FBuffer.data() + FEnd, got).find('\0') != std::string_view::npos)
                FZeroByte = true;
            FEnd += got;
        }
        return FEnd - FPos;
    }
    char Peek() {
        if (FPos < FEnd)
            return FBuffer[FPos];
        return Available() > 0 ? FBuffer[FPos] : '\0';
    }
    void Advance() {
        ++FPos;
        ++FRecordBytes;
    }
    bool AtLineEnd() {
        const char c = Peek();
        return c == '\n' || c == '\r';
    }

    bool TakeLineEnd() {
        if (!AtLineEnd())
            return false;
        const char end = Peek();
        Advance();
        if (end == '\r' && Peek() == '\n')
            Advance();
        ++FLine;
        return true;
    }

    void PassByteOrderMarks() {
        while (Peek() == kByteOrderMark[0] && Available(kByteOrderMark.size()) >= kByteOrderMark.size() &&
               std::string_view(FBuffer).substr(FPos, kByteOrderMark.size()) == kByteOrderMark) {
            FPos += kByteOrderMark.size();
            FRecordBytes += kByteOrderMark.size();
        }
    }

    // Adds bytes to the field while it and the record are within their limits.
    static void Append(Record& record, std::string& field, std::string_view bytes, std::size_t recordBytes) {
        if (recordBytes > kLongestLine)
            record.tooLong = true;
        if (field.size() + bytes.size() > kLongestField)
            record.fieldTooLong = true;
        if (!record.tooLong && !record.fieldTooLong)
            field += bytes;
    }

    // A line of the piece at hand without quotes, byte-order marks or a
    // lone carriage return, split at the separators: most lines are such,
    // and need none of the reading below. False, and nothing taken, where
    // the line is none, or is not yet whole in the piece.
    bool TakePlainLine(Record& record) {
        const char* begin = FBuffer.data() + FPos;
        const auto* newline =
            static_cast<const char*>(std::memchr(begin, '\n', std::min(FEnd - FPos, kLongestField)));
        if (newline == nullptr)
            return false;
        std::string_view line(begin, static_cast<std::size_t>(newline - begin));
        const std::size_t taken = line.size() + 1;
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (FindAny(line, '"', '\r', kByteOrderMark[0]) != std::string_view::npos)
            return false;
        record.ascii = IsAscii(line);
        for (std::size_t index = 0;; ++index) {
            const auto* end = static_cast<const char*>(std::memchr(line.data(), FSeparator, line.size()));
            const std::string_view text = line.substr(0, end == nullptr ? line.size() : end - line.data());
            if (record.fields.size() < kKeptFields)
                record.fields.emplace_back(text);
            else if (text.find_first_not_of(' ') != std::string_view::npos)
                record.usedBeyond = index + 1;
            if (end == nullptr)
                break;
            line.remove_prefix(text.size() + 1);
        }
        FPos += taken;
        ++FLine;
        return true;
    }

    // The bytes of a word that are zero, each marked by its high bit; exact
    // for the first of them (a borrow only runs towards the later ones).
    static std::uint64_t ZeroBytes(std::uint64_t word) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        return (word - kOnes) & ~word & (kOnes << 7);
    }

    // Where the piece holds one of three bytes first, eight bytes at a
    // time: every byte of the file passes here, twice.
    static std::size_t FindAny(std::string_view piece, char a, char b, char c) {
        constexpr std::uint64_t kOnes = 0x0101010101010101u;
        const std::uint64_t as = kOnes * static_cast<unsigned char>(a);
        const std::uint64_t bs = kOnes * static_cast<unsigned char>(b);
        const std::uint64_t cs = kOnes * static_cast<unsigned char>(c);
        std::size_t i = 0;
        for (; i + sizeof(std::uint64_t) <= piece.size(); i += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, piece.data() + i, sizeof word);
            const std::uint64_t found = ZeroBytes(word ^ as) | ZeroBytes(word ^ bs) | ZeroBytes(word ^ cs);
            if (found != 0) {
                if constexpr (std::endian::native == std::endian::little)
                    return i + static_cast<std::size_t>(std::countr_zero(found)) / 8;
                else
                    break;  // the bytes in order below
            }
        }
        for (; i < piece.size(); ++i)
            if (piece[i] == a || piece[i] == b || piece[i] == c)
                return i;
        return std::string_view::npos;
    }

    // Where the piece holds the character or a line end first.
    static std::size_t FindStop(std::string_view piece, char stop) {
        return FindAny(piece, stop, '\n', '\r');
    }

    // From the opening quote to the closing one, line breaks included.
    void ReadQuoted(Record& record, std::string& field) {
        Advance();
        while (true) {
            if (Available() == 0) {
                record.unclosedQuote = true;
                return;
            }
            const std::string_view piece(FBuffer.data() + FPos, FEnd - FPos);
            const std::size_t stop = FindStop(piece, '"');
            if (stop == std::string_view::npos) {
                FRecordBytes += piece.size();
                Append(record, field, piece, FRecordBytes);
                FPos = FEnd;
                continue;
            }
            FRecordBytes += stop;
            Append(record, field, piece.substr(0, stop), FRecordBytes);
            FPos += stop;
            const char c = Peek();
            Advance();
            if (c == '"') {
                if (Peek() != '"')
                    return;
                Advance();
            } else if (c == '\n' || (c == '\r' && Peek() != '\n')) {
                ++FLine;
            }
            Append(record, field, std::string_view(&c, 1), FRecordBytes);
        }
    }

    // Up to the separator or the line end. Text after a closing quote
    // makes the record faulty.
    void ReadUnquoted(Record& record, std::string& field, bool afterQuote) {
        while (Available() > 0) {
            const std::string_view piece(FBuffer.data() + FPos, FEnd - FPos);
            const std::size_t stop = FindStop(piece, FSeparator);
            const std::string_view text = piece.substr(0, stop);
            if (afterQuote && !text.empty())
                record.strayQuote = true;
            FRecordBytes += text.size();
            Append(record, field, text, FRecordBytes);
            FPos += text.size();
            if (stop != std::string_view::npos)
                break;
        }
    }

    ByteSource& FSource;
    char FSeparator;
    std::string FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    bool FEndOfSource = false;
    bool FZeroByte = false;
    std::size_t FLine = 1;
    std::size_t FRecordBytes = 0;
    std::string FBeyond;
};

// Trim(text, " "), in a plain loop: it is asked for every field.
std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == ' ')
        ++first;
    while (end > first && text[end - 1] == ' ')
        --end;
    return text.substr(first, end - first);
}

// The fields without the empty ones at the end.
std::size_t UsedFields(const Record& record) {
    if (record.usedBeyond > 0)
        return record.usedBeyond;
    std::size_t used = record.fields.size();
    while (used > 0 && TrimBlanks(record.fields[used - 1]).empty())
        --used;
    return used;
}

// The number of columns the header names, in either form (old or new); 0
// where it is no header.
std::size_t HeaderColumns(const Record& record) {
    const std::size_t used = UsedFields(record);
    if (used != kOldColumns && used != kColumnNames.size())
        return 0;
    for (std::size_t i = 0; i < used; ++i)
        if (TrimBlanks(record.fields[i]) != kColumnNames[i])
            return 0;
    return used;
}

// The bytes of a text, all at once.
class TextSource : public ByteSource {
public:
    explicit TextSource(std::string_view text) : FText(text) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const std::size_t got = std::min(size, FText.size());
        FText.copy(buffer, got);
        FText.remove_prefix(got);
        return got;
    }

private:
    std::string_view FText;
};

// How the file's text is encoded: told by its first line, which names
// "Länge" and "Gewässer" and so is never plain ASCII.
enum class Encoding { Utf8, Windows1252 };

// The record's fields as UTF-8; false where a field of a UTF-8 file is not.
bool DecodeFields(Record& record, Encoding encoding) {
    if (record.ascii)
        return true;
    for (std::string& field : record.fields) {
        if (IsAscii(field))
            continue;
        if (encoding == Encoding::Windows1252)
            field = Windows1252ToUtf8(field);
        else if (!IsValidUtf8(field))
            return false;
    }
    return true;
}

// The field, taken from the record, which is read anew for the next line.
std::string WithoutFormulaMark(std::string& field) {
    if (field.starts_with('\'') && LooksLikeFormula(field))
        return field.substr(1);
    return std::move(field);
}

std::string TakeFieldOrEmpty(Record& record, std::size_t index) {
    return index < record.fields.size() ? WithoutFormulaMark(record.fields[index]) : std::string();
}

const std::string& FieldOrEmpty(const Record& record, std::size_t index) {
    static const std::string kEmpty;
    return index < record.fields.size() ? record.fields[index] : kEmpty;
}

// ASCII letters and "Ü" in lower case, enough to compare the words of
// the Verbleib column in any case.
std::string LowerCase(std::string_view text) {
    // The words as written, mostly: nothing to change.
    if (text.empty() || text == kKept || text == kReleased || text == kEstimated)
        return std::string(text);
    std::string lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "Ü") {
            lower += "ü";
            ++i;
        } else {
            lower += static_cast<char>(text[i] >= 'A' && text[i] <= 'Z' ? text[i] - 'A' + 'a' : text[i]);
        }
    }
    return lower;
}

LogbookProblem LineRejection(std::string reason) {
    return {LogbookProblem::Kind::BadEntry, std::move(reason), CatchField::None};
}

// Anzahl, Verbleib and the estimate mark into the entry, or why not;
// empty fields are one fish, kept, weighed.
std::optional<LogbookProblem> ReadReturnFields(const Record& record, CatchEntry& entry) {
    const std::string_view count = TrimBlanks(FieldOrEmpty(record, 7));
    if (!count.empty()) {
        int value = 0;
        const bool digits =
            count.size() <= 3 && count.find_first_not_of("0123456789") == std::string_view::npos;
        for (const char c : count)
            value = value * 10 + (c - '0');
        if (!digits || value < kFewestFish || value > kMostFish)
            return LineRejection(Format("Die Anzahl '%s' ist keine ganze Zahl von 1 bis 999.", count));
        entry.count = value;
    }
    const std::string whereabouts = LowerCase(TrimBlanks(FieldOrEmpty(record, 8)));
    if (!whereabouts.empty() && whereabouts != kKept && whereabouts != kReleased)
        return LineRejection(Format("Der Verbleib '%s' ist weder „entnommen“ noch „zurückgesetzt“.",
                                    TrimBlanks(FieldOrEmpty(record, 8))));
    entry.released = whereabouts == kReleased;
    const std::string estimated = LowerCase(TrimBlanks(FieldOrEmpty(record, 9)));
    if (!estimated.empty() && estimated != kEstimated)
        return LineRejection(Format("„Gewicht geschätzt“ ist '%s' statt „ja“ oder leer.",
                                    TrimBlanks(FieldOrEmpty(record, 9))));
    entry.weightEstimated = estimated == kEstimated;
    return std::nullopt;
}

// The entry of a record, or why there is none. Its numbers are kept as the
// file writes them, so a bad one is reported with the text the file holds.
// columns: how many the file's header names.
std::optional<LogbookProblem> ReadEntry(Record& record, CsvForm form, Encoding encoding, std::size_t columns,
                                        CatchEntry& entry) {
    const auto reject = LineRejection;
    if (record.unclosedQuote)
        return reject("Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen.");
    if (record.tooLong)
        return reject(Format("Die Zeile ist länger als %s Bytes.", std::to_string(kLongestLine)));
    if (record.fieldTooLong)
        return reject(Format("Ein Feld der Zeile ist länger als %s Bytes.", std::to_string(kLongestField)));
    if (!DecodeFields(record, encoding))
        return reject(
            "Die Zeile enthält Bytes, die kein UTF-8 sind, anders als die erste Zeile der Datei (vielleicht "
            "von Hand mit einer anderen Kodierung eingefügt).");
    if (record.strayQuote)
        return reject("Nach einem Anführungszeichen steht Text vor dem Trennzeichen.");
    const std::size_t used = UsedFields(record);
    if (used > columns)
        return reject(
            Format("Die Zeile hat %s Felder statt %s.", std::to_string(used), std::to_string(columns)));
    if (used < kRequiredFields)
        return reject(Format("Die Zeile hat nur %s Felder; Datum, Art, Länge und Gewicht sind nötig.",
                             std::to_string(used)));

    const std::string_view dateText = TrimBlanks(record.fields[0]);
    std::optional<CatchDate> date = ReadGermanDate(dateText);
    if (!date)
        date = ReadIsoDate(dateText);
    if (!date)
        return reject(Format("Das Datum '%s' ist kein gültiges Datum.", dateText));

    entry.date = *date;
    entry.species = WithoutFormulaMark(record.fields[1]);
    entry.lengthText = std::move(record.fields[2]);
    entry.weightText = std::move(record.fields[3]);
    entry.water = TakeFieldOrEmpty(record, 5);
    entry.note = TakeFieldOrEmpty(record, 6);
    entry.decimalSeparator = form.decimal;
    if (entry.species.find_first_not_of(" \t\r\n") == std::string::npos)
        return reject("Die Art fehlt.");
    return ReadReturnFields(record, entry);
}

// The catch's number texts with the decimal sign in force.
void UseSeparator(Catch& read, CsvForm form, char separator) {
    if (form.decimal == separator)
        return;
    std::replace(read.lengthText.begin(), read.lengthText.end(), form.decimal, separator);
    std::replace(read.weightText.begin(), read.weightText.end(), form.decimal, separator);
}

// The catch of a record, or why there is none; the texts kept take separator.
Outcome<Catch> ReadCatch(Record& record, CsvForm form, Encoding encoding, char separator, std::size_t columns,
                         CatchDate today) {
    CatchEntry entry;
    if (std::optional<LogbookProblem> bad = ReadEntry(record, form, encoding, columns, entry))
        return *bad;
    Outcome<Catch> checked = CheckEntry(std::move(entry), today);
    if (!checked)
        return LineRejection(checked.Problem().message);
    UseSeparator(checked.Value(), form, separator);
    return checked;
}

// The catch that ReadCatch gave for the same record of the same bytes
// before, read again without checking it once more; nothing where the
// record no longer reads as a catch (its bytes changed).
std::optional<Catch> ReadCatchAgain(Record& record, CsvForm form, Encoding encoding, char separator,
                                    std::size_t columns) {
    CatchEntry entry;
    if (ReadEntry(record, form, encoding, columns, entry))
        return std::nullopt;
    std::optional<Catch> read = RemadeCatch(std::move(entry));
    if (read)
        UseSeparator(*read, form, separator);
    return read;
}

struct HeaderForm {
    CsvForm form;
    std::size_t columns;
};

// The form whose separator splits the first line into the column names,
// and how many it names.
std::optional<HeaderForm> FormOfHeader(std::string_view line) {
    for (const CsvForm form : {kSemicolonForm, kCommaForm}) {
        TextSource source(line);
        RecordReader reader(source, form.field);
        Record header;
        if (!reader.Next(header) || header.tooLong)
            continue;
        if (const std::size_t columns = HeaderColumns(header))
            return HeaderForm{form, columns};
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

namespace {

// Catches per piece: a piece is written, and progress told, at a time.
constexpr std::size_t kCatchesPerPiece = 4096;

// The table as CatchesToCsv makes it, a piece at a time, so that a long
// table is never whole in memory and can be stopped between pieces.
void WriteInPieces(ReplacementFile& file, CatchSource& catches, char separator, const Progress& progress) {
    const CsvForm form = FormOf(separator);
    std::string piece = CatchesToCsv({}, separator);
    const std::size_t total = catches.Count();
    Report(progress, 0, total);
    std::size_t written = 0;
    while (const Catch* logged = catches.Next()) {
        AppendCatch(piece, *logged, form);
        if (++written % kCatchesPerPiece == 0) {
            file.Write(piece);
            piece.clear();
            Report(progress, std::min(written, total), total);
        }
    }
    file.Write(piece);
    Report(progress, total, total);
}

}  // namespace

Done ExportCsv(const std::vector<Catch>& catches, const std::string& fileName, char separator,
               const std::string& logFileName, const Progress& progress) {
    CatchListSource source(catches);
    return ExportCsv(source, fileName, separator, logFileName, progress);
}

Done ExportCsv(CatchSource& catches, const std::string& fileName, char separator,
               const std::string& logFileName, const Progress& progress) {
    if (IsLogOrCompanion(fileName, logFileName))
        return LogbookProblem{LogbookProblem::Kind::SameFile,
                              "Die Tabelle kann nicht in das Fangbuch selbst geschrieben werden. Bitte eine "
                              "andere Datei wählen."};
    try {
        ReplacementFile file(fileName);
        WriteInPieces(file, catches, separator, progress);
        file.Commit();
        return Nothing{};
    } catch (const FileFailure& failure) {
        return FileProblem(failure, fileName, "Die Tabelle wurde nicht geschrieben.");
    } catch (const Cancellation&) {
        return Cancelled("Die Tabelle wurde nicht geschrieben.");
    }
}

std::string SkippedLine::Text() const {
    return Format("Zeile %s: %s", std::to_string(line), reason);
}

namespace {

// ReadCatchCsv, and RereadCatchCsv where skippedBefore is given.
Done ReadCatches(ByteSource& source, char separator, const CsvVisitor& visitor,
                 const std::vector<std::size_t>* skippedBefore) {
    RecordReader reader(source, kSemicolonForm.field);
    std::string header = reader.FirstLine();
    Encoding encoding = Encoding::Utf8;
    if (!IsValidUtf8(header)) {
        encoding = Encoding::Windows1252;
        header = Windows1252ToUtf8(header);
    }
    const std::optional<HeaderForm> form = FormOfHeader(header);
    // Only the header's own bytes: how far the reader has looked beyond it
    // depends on the pieces the source hands out.
    if (header.find('\0') != std::string::npos)
        return NotACatchTable("Die Datei ist keine Textdatei.");
    if (!form)
        return NotACatchTable(
            "Die Datei ist keine Tabelle von Fängen: Ihre erste Zeile muss die Spalten Datum, Art, "
            "Länge/cm, Gewicht/g, K-Faktor, Gewässer und Notiz nennen, danach auch Anzahl, Verbleib und "
            "Gewicht geschätzt.");

    const CatchDate today = Today();
    reader.SetSeparator(form->form.field);
    Record record;
    std::vector<std::size_t>::const_iterator nextSkipped;
    if (skippedBefore != nullptr)
        nextSkipped = skippedBefore->begin();
    while (reader.Next(record)) {
        if (UsedFields(record) == 0 && !record.unclosedQuote && !record.strayQuote && !record.tooLong &&
            !record.fieldTooLong)
            continue;
        if (skippedBefore != nullptr) {
            while (nextSkipped != skippedBefore->end() && *nextSkipped < record.line)
                ++nextSkipped;
            if (nextSkipped == skippedBefore->end() || *nextSkipped != record.line) {
                std::optional<Catch> again =
                    ReadCatchAgain(record, form->form, encoding, separator, form->columns);
                if (again)
                    visitor.caught({record.line, std::move(*again)});
                else
                    visitor.skipped({record.line, std::string(kChangedSincePreview)});
                continue;
            }
        }
        Outcome<Catch> read = ReadCatch(record, form->form, encoding, separator, form->columns, today);
        if (read)
            visitor.caught({record.line, std::move(read.Value())});
        else
            visitor.skipped({record.line, read.Problem().message});
    }
    if (reader.SawZeroByte())
        return NotACatchTable("Die Datei ist keine Textdatei.");
    return Nothing{};
}

}  // namespace

Done ReadCatchCsv(ByteSource& source, char separator, const CsvVisitor& visitor) {
    return ReadCatches(source, separator, visitor, nullptr);
}

Done RereadCatchCsv(ByteSource& source, char separator, const std::vector<std::size_t>& skippedBefore,
                    const CsvVisitor& visitor) {
    return ReadCatches(source, separator, visitor, &skippedBefore);
}

Outcome<CsvReading> ReadCatchCsv(ByteSource& source, char separator) {
    CsvReading reading;
    const Done done = ReadCatchCsv(source, separator,
                                   {[&](CsvCatch&& read) { reading.catches.push_back(std::move(read)); },
                                    [&](SkippedLine&& line) { reading.skipped.push_back(std::move(line)); }});
    if (!done)
        return done.Problem();
    return reading;
}

Outcome<CsvReading> ReadCatchCsv(std::string_view bytes, char separator) {
    TextSource source(bytes);
    return ReadCatchCsv(source, separator);
}

namespace {

// A table of catches a person keeps is far smaller.
constexpr std::uintmax_t kLargestImport = 256 * 1024 * 1024;

// A hash of bytes that does not depend on the pieces they come in: eight
// at a time where they can be, for it is taken of every byte of a file.
class ContentHash {
public:
    void Add(const char* bytes, std::size_t size) {
        for (; size > 0 && FFill != 0; --size)
            Take(*bytes++);
        for (; size >= sizeof(std::uint64_t); size -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
            std::uint64_t word;
            std::memcpy(&word, bytes, sizeof word);
            Mix(word);
        }
        for (; size > 0; --size)
            Take(*bytes++);
    }
    std::uint64_t Value() const {
        ContentHash last = *this;
        last.Mix(FWord);
        last.Mix(FCount);
        return last.FHash;
    }

private:
    void Take(char c) {
        FWord |= std::uint64_t(static_cast<unsigned char>(c)) << (8 * FFill);
        if (++FFill == sizeof(std::uint64_t)) {
            Mix(FWord);
            FWord = 0;
            FFill = 0;
        }
    }
    void Mix(std::uint64_t word) {
        ++FCount;
        FHash = (FHash ^ word) * 0x9E3779B97F4A7C15u;
        FHash ^= FHash >> 29;
    }

    std::uint64_t FHash = 0xCBF29CE484222325u;
    std::uint64_t FWord = 0;
    unsigned FFill = 0;
    std::uint64_t FCount = 0;
};

// An open file's bytes; closes it when it goes. Tells progress how many
// of the file's size are read (never more than the size it had at first),
// and hashes what it reads.
class FileSource : public ByteSource {
public:
    FileSource(int descriptor, const Progress& progress) : FDescriptor(descriptor), FProgress(progress) {}
    ~FileSource() override { ::close(FDescriptor); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    void SetSize(std::size_t size) { FSize = size; }
    // Reads the rest of the file, for the hash of all of it.
    void ReadToEnd() {
        std::string rest(64 * 1024, '\0');
        while (Read(rest.data(), rest.size()) > 0) {
        }
    }
    std::size_t Read(char* buffer, std::size_t size) override {
        Report(FProgress, std::min(FRead, FSize), FSize);
        while (true) {
            const ssize_t got = ::read(FDescriptor, buffer, size);
            if (got >= 0) {
                FRead += static_cast<std::size_t>(got);
                FHash.Add(buffer, static_cast<std::size_t>(got));
                return static_cast<std::size_t>(got);
            }
            if (errno != EINTR)
                throw FileFailure{errno};
        }
    }

    std::uint64_t Hash() const { return FHash.Value(); }

private:
    int FDescriptor;
    const Progress& FProgress;
    std::size_t FSize = 0;
    std::size_t FRead = 0;
    ContentHash FHash;
};

LogbookProblem Unreadable(std::string message) {
    return {LogbookProblem::Kind::BadFile, std::move(message), CatchField::None};
}

}  // namespace

Outcome<FileFingerprint> ReadCatchCsvFile(const std::string& fileName, char separator,
                                          const CsvVisitor& visitor, const Progress& progress,
                                          const FirstReading* first) {
    const std::string cannotRead =
        Format("Die Datei '%s' kann nicht als Tabelle von Fängen gelesen werden.", fileName);
    const LogbookProblem changed = Unreadable(std::string(kChangedSincePreview));
    // Not waiting for a writer of a pipe, nor for a device.
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor == -1)
        return Unreadable(cannotRead);
    FileSource source(descriptor, progress);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        return Unreadable(cannotRead);
    if (!S_ISREG(status.st_mode))
        return Unreadable(Format("'%s' ist keine gewöhnliche Datei.", fileName));
    if (static_cast<std::uintmax_t>(status.st_size) > kLargestImport)
        return Unreadable(
            Format("Die Datei '%s' ist größer als 256 MB und damit keine Tabelle von Fängen.", fileName));
    FileFingerprint fingerprint;
    fingerprint.size = static_cast<std::uintmax_t>(status.st_size);
    fingerprint.modified =
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    if (first != nullptr &&
        (first->fingerprint.size != fingerprint.size || first->fingerprint.modified != fingerprint.modified))
        return changed;
    source.SetSize(static_cast<std::size_t>(status.st_size));
    try {
        const Done read = first != nullptr ? RereadCatchCsv(source, separator, first->skippedLines, visitor)
                                           : ReadCatchCsv(source, separator, visitor);
        if (!read)
            return Unreadable(Format("'%s': %s", fileName, read.Problem().message));
        source.ReadToEnd();
        fingerprint.hash = source.Hash();
        if (first != nullptr && first->fingerprint.hash != fingerprint.hash)
            return changed;
        Report(progress, static_cast<std::size_t>(status.st_size), static_cast<std::size_t>(status.st_size));
        return fingerprint;
    } catch (const FileFailure&) {
        return Unreadable(cannotRead);
    } catch (const Cancellation&) {
        return Cancelled("Es wurde nichts importiert.");
    }
}

std::string ImportPreview::Question(std::size_t unusual) const {
    std::string question = (toAdd == 1 ? "1 Fang" : std::to_string(toAdd) + " Fänge") + " hinzufügen?";
    if (unusual > 0 && toAdd == 1)
        question += " Er ist ungewöhnlich.";
    else if (unusual == 1)
        question += " 1 davon ist ungewöhnlich.";
    else if (unusual > 1)
        question.append(" ").append(std::to_string(unusual)).append(" davon sind ungewöhnlich.");
    if (skipped.size() == 1)
        question += " 1 Zeile wird übersprungen:";
    else if (skipped.size() > 1)
        question.append(" ").append(std::to_string(skipped.size())).append(" Zeilen werden übersprungen:");
    return question;
}

std::string ImportPreview::NothingNewText() const {
    if (fileCount == 0)
        return "Die Datei enthält keine Fänge, die noch nicht im Fangbuch stehen.";
    if (fileCount == 1)
        return "Der Fang dieser Datei steht schon im Fangbuch.";
    return "Alle " + std::to_string(fileCount) + " Fänge dieser Datei stehen schon im Fangbuch.";
}

bool ImportPreview::SomeUnreadable() const {
    return skipped.size() > fileCount - toAdd;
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
