// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Catches as a CSV table, for importing into another log and for clubs'
// own tools, and back (a spreadsheet is better served by the workbook,
// catch_workbook.h, which needs no import dialog). The file is UTF-8 with a byte-order mark. Its form follows
// the decimal separator given: with the decimal comma the fields are separated by ";", otherwise by "," and
// numbers carry the decimal point. The first line names the columns, the same under every locale:
//   Datum, Art, Länge/cm, Gewicht/g, K-Faktor, Gewässer, Notiz, Anzahl,
//   Verbleib, Gewicht geschätzt
// Dates are written as 16.12.2026; length and weight from their values in
// the general number form, the K-factor with two decimals (empty for an
// estimated weight); Anzahl as a whole number, Verbleib as "entnommen" or
// "zurückgesetzt", Gewicht geschätzt as "ja" or empty. Lines end with
// CR LF; a field holding the separator, a quote or a line break is quoted
// as RFC 4180 says. A text field whose first character other than
// apostrophes is =, +, -, @, a tab or a carriage return gets one more
// apostrophe in front, so a spreadsheet takes it as text and never as a
// formula; reading removes exactly that apostrophe again.

#include "catch.h"
#include "catch_source.h"
#include "outcome.h"
#include "progress.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

// The CSV table of the catches, in the given order, in the form of separator.
std::string CatchesToCsv(const std::vector<Catch>& catches, char separator);

// Writes that table to a file: all of it or, on failure, nothing (an
// existing file is replaced only once the new one is complete; see
// ReplacementFile). Refuses the log logFileName itself and SQLite's files
// beside it, by whatever name they are reached. Progress counts catches
// written. The catches are taken one at a time as they are written.
Done ExportCsv(CatchSource& catches, const std::string& fileName, char separator,
               const std::string& logFileName = {}, const Progress& progress = {});
Done ExportCsv(const std::vector<Catch>& catches, const std::string& fileName, char separator,
               const std::string& logFileName = {}, const Progress& progress = {});

// A line of a file that was not taken, with the reason in German.
struct SkippedLine {
    std::size_t line = 0;  // where the line begins in the file, counted from 1 (the header)
    std::string reason;    // e.g. "Die Länge 'x' ist keine gültige Zahl."

    std::string Text() const;  // "Zeile 5: Die Länge 'x' ist keine gültige Zahl."
};

// A catch read from a line of the file.
struct CsvCatch {
    std::size_t line = 0;
    Catch read;  // id 0; K-factor computed, never read
};

// What a file holds, line by line.
struct CsvReading {
    std::vector<CsvCatch> catches;     // in file order
    std::vector<SkippedLine> skipped;  // in file order
};

// Where a reading hands each line as it comes, in file order.
struct CsvVisitor {
    std::function<void(CsvCatch&&)> caught;
    std::function<void(SkippedLine&&)> skipped;
};

// Bytes to read, a piece at a time.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 at the end. Throws FileFailure.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Reads a CSV table of either form, told apart by its header, whatever the
// separator in force. The number texts of a catch are kept as in the file,
// with its decimal sign replaced by the one in force. A file whose header
// is UTF-8 (with or without byte-order mark) is read as UTF-8, and a line
// that is not is skipped; a file whose header is not is read as
// Windows-1252. Byte-order marks before a field are not part of it.
// Lines end with CR LF, LF or CR; empty lines are passed over. The header
// names the first seven columns (the form written before Anzahl, Verbleib
// and the estimate mark) or all ten. Columns from Gewässer on may be missing
// at the end of a line; the K-Faktor column is not read. An empty Anzahl is
// 1, an empty Verbleib "entnommen" (either word in any case), an empty
// estimate mark a weighed fish; any other value skips the line with its
// reason. A line of more than 1,000,000 bytes, or with a field
// of more than 100,000, is skipped. A problem (BadFile) when the bytes are
// no such table at all: no header of those names, or a zero byte (not a
// text file). The source is read a piece at a time: besides what is read
// from it, memory holds no more than a few times its longest line.
// A date after today skips its line; today is read once per reading.
Done ReadCatchCsv(ByteSource& source, char separator, const CsvVisitor& visitor);
// The same, every line kept.
Outcome<CsvReading> ReadCatchCsv(ByteSource& source, char separator);
Outcome<CsvReading> ReadCatchCsv(std::string_view bytes, char separator);
// ReadCatchCsv of bytes read that way before, which the caller makes sure
// are the same (a fingerprint, say): skippedBefore are the lines that reading
// skipped, in file order, and are read as there; every other line is handed
// out as the catch it was then, without its checks run once more (a line
// that no longer reads as a catch at all is skipped, as changed).
Done RereadCatchCsv(ByteSource& source, char separator, const std::vector<std::size_t>& skippedBefore,
                    const CsvVisitor& visitor);

// What tells a file read twice from one changed in between.
struct FileFingerprint {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // nanoseconds since 1970
    std::uint64_t hash = 0;     // of every byte

    bool operator==(const FileFingerprint&) const = default;
};

// What a first reading of a file found, for reading it again.
struct FirstReading {
    FileFingerprint fingerprint;
    std::vector<std::size_t> skippedLines;  // in file order
};

// The message where the file has changed since it was read first.
inline constexpr std::string_view kChangedSincePreview =
    "Die Datei wurde seit der Vorschau geändert; bitte erneut importieren. Es wurde nichts importiert.";

// Reads a file as ReadCatchCsv does, with messages naming it; the file's
// fingerprint. Only a regular file is read, and opening it never waits
// (for a pipe's writer, say). Progress counts the file's bytes read.
// Where first is given, the file is read again as RereadCatchCsv reads it,
// and one whose size, time or bytes differ from first's fingerprint is a
// problem (kChangedSincePreview): size and time are compared before the
// first line, the bytes once all are read, so a caller that changed
// something for the lines already handed out must undo it.
Outcome<FileFingerprint> ReadCatchCsvFile(const std::string& fileName, char separator,
                                          const CsvVisitor& visitor, const Progress& progress = {},
                                          const FirstReading* first = nullptr);

// How many catches of a file name a species.
struct SpeciesCount {
    std::string species;
    std::size_t catches = 0;
};

// What an import would do, for the question before it, and where its
// catches come from: the file read for it, which the import reads again
// (and refuses where it changed meanwhile), or, without a file name, the
// catches in fileCatches.
struct ImportPreview {
    std::size_t toAdd = 0;              // how many catches of the file the log does not hold yet
    std::vector<SkippedLine> skipped;   // in file order: bad lines and catches already in the log
    std::size_t fileCount = 0;          // usable catches of the file
    std::vector<bool> inLog;            // for each usable catch of the file: the log holds it already
    std::vector<SpeciesCount> species;  // of the usable catches, in the order first named
    std::size_t unusual = 0;            // of the catches to add, those the preview's test found unusual

    std::string fileName;            // the file read; empty for fileCatches
    char separator = ',';            // the decimal separator it was read with
    FirstReading reading;            // of the file, for reading it again
    std::vector<Catch> fileCatches;  // without a file: the catches, in order

    // Species whose catches are not to be added (say, unknown ones).
    std::vector<std::string> leftOut;

    // The question before adding, as a sentence; where lines are skipped it
    // ends in a colon, for the lines below it. unusual: how many of the
    // catches to add are unusual for their species.
    //   "6 Fänge hinzufügen?"
    //   "6 Fänge hinzufügen? 2 davon sind ungewöhnlich. 1 Zeile wird übersprungen:"
    //   "1 Fang hinzufügen? Er ist ungewöhnlich. 3 Zeilen werden übersprungen:"
    std::string Question(std::size_t unusual = 0) const;
    // For a file with nothing to add, the sentence that says so: "Alle 28
    // Fänge dieser Datei stehen schon im Fangbuch.", or that the file holds
    // no catch that could be read.
    std::string NothingNewText() const;
    // Some lines are skipped for another reason than that the log holds
    // their catch already.
    bool SomeUnreadable() const;
    // The skipped lines' texts, one per line.
    std::string SkippedText() const;
};

}  // namespace squamora
