// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Any bytes as a CSV file read a piece at a time, the pieces of sizes the
// input chooses: read so, the file gives exactly the catches and skipped
// lines it gives read all at once, however its line ends, byte-order marks,
// quotes and UTF-8 sequences fall across the pieces, and read a second
// time as an import does, unchecked, the same again. A short input reaches
// the reader's limits on lines and fields through a marker that repeats the
// byte before it many times.
//
// Input: one byte n, then n bytes of piece sizes (used in turn, over and
// over), then the file. In the file, 0xFF k stands for the byte before it
// repeated k × 4096 times more (0xFF alone, or at the start, stays itself).
#include "catch_csv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace squamora;

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

constexpr std::size_t kRepeatUnit = 4096;
// Enough for a line beyond the longest the reader takes.
constexpr std::size_t kLargestFile = 1200 * 1000;
// The reader readies room for a large piece at every read: a large file in
// tiny pieces would take the fuzzer's time for nothing new.
constexpr std::size_t kMostPieces = 256;

std::string Expanded(std::string_view text) {
    std::string file;
    for (std::size_t pos = 0; pos < text.size() && file.size() < kLargestFile; ++pos) {
        const unsigned char byte = static_cast<unsigned char>(text[pos]);
        if (byte == 0xFF && !file.empty() && pos + 1 < text.size()) {
            const std::size_t times = static_cast<unsigned char>(text[++pos]) * kRepeatUnit;
            file.append(std::min(times, kLargestFile - file.size()), file.back());
        } else {
            file.push_back(text[pos]);
        }
    }
    return file;
}

// A piece size byte: 1 to 240 bytes, or above that whole 64 KiB blocks.
std::size_t PieceSize(unsigned char byte) {
    return byte <= 240 ? byte + 1u : (byte - 240u) * 65536u;
}

class PieceSource : public ByteSource {
public:
    PieceSource(std::string_view file, std::vector<std::size_t> pieces)
        : FFile(file), FPieces(std::move(pieces)), FSmallest(file.size() / kMostPieces + 1) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        std::size_t piece = FPieces.empty() ? size : FPieces[FNext++ % FPieces.size()];
        piece = std::max(piece, FSmallest);
        piece = std::min({piece, size, FFile.size()});
        FFile.copy(buffer, piece);
        FFile.remove_prefix(piece);
        return piece;
    }

private:
    std::string_view FFile;
    std::vector<std::size_t> FPieces;
    std::size_t FSmallest;
    std::size_t FNext = 0;
};

bool SameSkipped(const SkippedLine& a, const SkippedLine& b) {
    return a.line == b.line && a.reason == b.reason;
}

bool SameCatch(const CsvCatch& a, const CsvCatch& b) {
    return a.line == b.line && a.read == b.read;
}

void CheckPieces(const std::string& file, const std::vector<std::size_t>& pieces, char separator) {
    const Outcome<CsvReading> whole = ReadCatchCsv(file, separator);
    PieceSource source(file, pieces);
    const Outcome<CsvReading> inPieces = ReadCatchCsv(source, separator);
    Require(static_cast<bool>(whole) == static_cast<bool>(inPieces));
    if (!whole) {
        Require(whole.Problem().kind == inPieces.Problem().kind &&
                whole.Problem().message == inPieces.Problem().message);
        return;
    }
    const CsvReading& a = whole.Value();
    const CsvReading& b = inPieces.Value();
    Require(std::equal(a.catches.begin(), a.catches.end(), b.catches.begin(), b.catches.end(), SameCatch));
    Require(std::equal(a.skipped.begin(), a.skipped.end(), b.skipped.begin(), b.skipped.end(), SameSkipped));

    // Read again as an import reads its file a second time, the catches
    // unchecked: the same catches and skipped lines.
    std::vector<std::size_t> skippedLines;
    for (const SkippedLine& line : a.skipped)
        skippedLines.push_back(line.line);
    CsvReading again;
    PieceSource twice(file, pieces);
    Require(static_cast<bool>(
        RereadCatchCsv(twice, separator, skippedLines,
                       {[&](CsvCatch&& read) { again.catches.push_back(std::move(read)); },
                        [&](SkippedLine&& line) { again.skipped.push_back(std::move(line)); }})));
    Require(std::equal(a.catches.begin(), a.catches.end(), again.catches.begin(), again.catches.end(),
                       SameCatch));
    Require(std::equal(a.skipped.begin(), a.skipped.end(), again.skipped.begin(), again.skipped.end(),
                       SameSkipped));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.empty())
        return 0;
    const std::size_t count =
        std::min<std::size_t>(static_cast<unsigned char>(input[0]) % 16, input.size() - 1);
    std::vector<std::size_t> pieces;
    for (std::size_t i = 1; i <= count; ++i)
        pieces.push_back(PieceSize(static_cast<unsigned char>(input[i])));
    input.remove_prefix(count + 1);
    const std::string file = Expanded(input);
    for (const char separator : {'.', ','})
        CheckPieces(file, pieces, separator);
    return 0;
}
