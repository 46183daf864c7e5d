// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// libxlsxwriter's functions, from the library loaded at their first use
// rather than at the program's start, as SQLite's are (sqlite_library.h):
// only a workbook being written maps it. Only catch_workbook.cpp calls them.

#include <xlsxwriter.h>

namespace squamora::xlsx {

struct Functions {
    decltype(&workbook_new_opt) new_workbook;
    decltype(&workbook_add_worksheet) add_worksheet;
    decltype(&workbook_add_format) add_format;
    decltype(&workbook_close) close;
    decltype(&lxw_workbook_free) free;  // without writing the file
    decltype(&format_set_bold) set_bold;
    decltype(&format_set_italic) set_italic;
    decltype(&format_set_num_format) set_num_format;
    decltype(&worksheet_write_string) write_string;
    decltype(&worksheet_write_number) write_number;
    decltype(&worksheet_set_column) set_column;
    decltype(&worksheet_freeze_panes) freeze_panes;
    decltype(&worksheet_autofilter) autofilter;
};

// The name under which Debian's libxlsxwriter4 provides the library.
inline constexpr const char* kLibraryName = "libxlsxwriter.so.4";

// The library's functions, loaded by the first call; nothing when the
// library or one of its functions is missing.
const Functions* Library();

}  // namespace squamora::xlsx
