// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "xlsx_library.h"

#include "library_loader.h"

#include <optional>

namespace squamora::xlsx {

namespace {

// Fills a table of libxlsxwriter's functions by name and hands it out as a pointer, null when
// loading was not complete. Library() runs Load on its first call and keeps the result, so callers
// must test the pointer before using it.
std::optional<Functions> Load() {
    LibraryLoader loader(kLibraryName);
    Functions f;
    loader.Resolve(f.new_workbook, "workbook_new_opt");
    loader.Resolve(f.add_worksheet, "workbook_add_worksheet");
    loader.Resolve(f.add_format, "workbook_add_format");
    loader.Resolve(f.close, "workbook_close");
    loader.Resolve(f.free, "lxw_workbook_free");
    loader.Resolve(f.set_bold, "format_set_bold");
    loader.Resolve(f.set_italic, "format_set_italic");
    loader.Resolve(f.set_num_format, "format_set_num_format");
    loader.Resolve(f.write_string, "worksheet_write_string");
    loader.Resolve(f.write_number, "worksheet_write_number");
    loader.Resolve(f.set_column, "worksheet_set_column");
    loader.Resolve(f.freeze_panes, "worksheet_freeze_panes");
    loader.Resolve(f.autofilter, "worksheet_autofilter");
    if (!loader.Complete())
        return std::nullopt;
    return f;
}

}  // namespace

const Functions* Library() {
    // A failure is kept as well: once null, the answer stays null until the program ends.
    static const std::optional<Functions> loaded = Load();
    return loaded ? &*loaded : nullptr;
}

}  // namespace squamora::xlsx
