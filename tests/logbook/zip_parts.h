// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The parts of a zip archive (a workbook is one) by name, inflated: enough
// of the format to read back what the log writes, no more. A file that is
// no such archive throws std::runtime_error.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace squamora::zip {

inline void Expect(bool condition) {
    if (!condition)
        throw std::runtime_error("not a zip archive the log writes");
}

inline std::uint32_t Little(const std::string& bytes, std::size_t pos, int size) {
    Expect(pos + size <= bytes.size());
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[pos + i]);
    return value;
}

inline std::string Inflated(const std::string& zip, std::size_t pos, std::size_t packed, std::size_t size,
                            int method) {
    Expect(pos + packed <= zip.size());
    if (method == 0)
        return zip.substr(pos, packed);
    Expect(method == 8);
    std::string out(size, '\0');
    z_stream stream{};
    Expect(inflateInit2(&stream, -MAX_WBITS) == Z_OK);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.data() + pos));
    stream.avail_in = static_cast<uInt>(packed);
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(size);
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    Expect(status == Z_STREAM_END && stream.total_out == size);
    return out;
}

// Read from the central directory, as a spreadsheet program reads it.
inline std::map<std::string, std::string> Parts(const std::string& zip) {
    const std::size_t end = zip.rfind(std::string_view("PK\x05\x06", 4));
    Expect(end != std::string::npos);
    const std::size_t entries = Little(zip, end + 10, 2);
    std::size_t pos = Little(zip, end + 16, 4);
    std::map<std::string, std::string> files;
    for (std::size_t i = 0; i < entries; ++i) {
        Expect(Little(zip, pos, 4) == 0x02014b50);
        const int method = static_cast<int>(Little(zip, pos + 10, 2));
        const std::size_t packed = Little(zip, pos + 20, 4);
        const std::size_t size = Little(zip, pos + 24, 4);
        const std::size_t nameLength = Little(zip, pos + 28, 2);
        const std::size_t local = Little(zip, pos + 42, 4);
        Expect(pos + 46 + nameLength <= zip.size());
        const std::string name = zip.substr(pos + 46, nameLength);
        Expect(Little(zip, local, 4) == 0x04034b50);
        const std::size_t data = local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
        files[name] = Inflated(zip, data, packed, size, method);
        pos += 46 + nameLength + Little(zip, pos + 30, 2) + Little(zip, pos + 32, 2);
    }
    return files;
}

}  // namespace squamora::zip
