#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT
"""Reads back the workbooks that workbook_writer writes and checks their
cells: the type each cell has (text or number), its value, its number format
and whether it is bold; the sheets' names, the frozen header row, the
autofilter and the column widths.

    check_workbook.py WORKBOOK_WRITER
"""

import datetime
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile

NS = {
    "m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main",
    "r": "http://schemas.openxmlformats.org/officeDocument/2006/relationships",
    "pr": "http://schemas.openxmlformats.org/package/2006/relationships",
}
FAILURES = []


def check(condition, message):
    if not condition:
        FAILURES.append(message)


def decoded(text):
    """A cell's text as a spreadsheet reads it: _x0041_ is the character coded ("A")."""
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda code: chr(int(code.group(1), 16)), text)


class Workbook:
    """The sheets of an .xlsx file, each a dict of cell reference to Cell."""

    def __init__(self, path):
        with zipfile.ZipFile(path) as z:
            self.strings = [
                decoded("".join(t.text or "" for t in si.iter("{%s}t" % NS["m"])))
                for si in self._xml(z, "xl/sharedStrings.xml").findall("m:si", NS)
            ] if "xl/sharedStrings.xml" in z.namelist() else []
            self._read_styles(self._xml(z, "xl/styles.xml"))
            rels = {r.get("Id"): r.get("Target") for r in self._xml(z, "xl/_rels/workbook.xml.rels")}
            self.names = []
            self.sheets = {}
            self.roots = {}
            for sheet in self._xml(z, "xl/workbook.xml").find("m:sheets", NS):
                name = sheet.get("name")
                root = self._xml(z, "xl/" + rels[sheet.get("{%s}id" % NS["r"])])
                self.names.append(name)
                self.roots[name] = root
                self.sheets[name] = self._cells(root)

    @staticmethod
    def _xml(z, name):
        return ET.fromstring(z.read(name))

    def _read_styles(self, root):
        formats = {0: "General", 14: "mm-dd-yy"}
        numfmts = root.find("m:numFmts", NS)
        for f in numfmts if numfmts is not None else []:
            formats[int(f.get("numFmtId"))] = f.get("formatCode")
        bold_fonts = [font.find("m:b", NS) is not None for font in root.find("m:fonts", NS)]
        self.styles = [
            (formats.get(int(xf.get("numFmtId", 0)), "?"), bold_fonts[int(xf.get("fontId", 0))])
            for xf in root.find("m:cellXfs", NS)
        ]

    def _cells(self, root):
        cells = {}
        for c in root.iter("{%s}c" % NS["m"]):
            check(c.find("m:f", NS) is None, "cell %s holds a formula" % c.get("r"))
            value = c.find("m:v", NS)
            number_format, bold = self.styles[int(c.get("s", 0))]
            if c.get("t") == "inlineStr":
                text = "".join(t.text or "" for t in c.find("m:is", NS).iter("{%s}t" % NS["m"]))
                cells[c.get("r")] = ("text", decoded(text), number_format, bold)
                continue
            if value is None:
                continue
            if c.get("t") == "s":
                cells[c.get("r")] = ("text", self.strings[int(value.text)], number_format, bold)
            else:
                check(c.get("t") in (None, "n"), "cell %s has the type %s" % (c.get("r"), c.get("t")))
                cells[c.get("r")] = ("number", float(value.text), number_format, bold)
        return cells


def serial(year, month, day):
    return float((datetime.date(year, month, day) - datetime.date(1899, 12, 30)).days)


def expect_cells(book, sheet, expected):
    cells = book.sheets[sheet]
    for ref, want in expected.items():
        got = cells.get(ref)
        if want is None:
            check(got is None, "%s!%s should be empty, holds %r" % (sheet, ref, got))
            continue
        kind, value = want[0], want[1]
        if got is None:
            FAILURES.append("%s!%s is empty, expected %r" % (sheet, ref, want))
            continue
        ok = got[0] == kind and (abs(got[1] - value) < 1e-9 if kind == "number" else got[1] == value)
        if len(want) > 2:
            ok = ok and got[2] == want[2]
        if len(want) > 3:
            ok = ok and got[3] == want[3]
        check(ok, "%s!%s holds %r, expected %r" % (sheet, ref, got, want))


HEADER = ["Datum", "Art", "Länge/cm", "Gewicht/g", "K-Faktor", "Gewässer", "Notiz", "Anzahl", "Verbleib",
          "Gewicht geschätzt"]


def expect_catch_sheet(book, sheet, last_row):
    expect_cells(book, sheet, {"%s1" % chr(ord("A") + i): ("text", name, "General", True)
                               for i, name in enumerate(HEADER)})
    root = book.roots[sheet]
    pane = root.find("m:sheetViews/m:sheetView/m:pane", NS)
    check(pane is not None and pane.get("ySplit") == "1" and pane.get("state") == "frozen",
          "%s: the header row is not frozen" % sheet)
    autofilter = root.find("m:autoFilter", NS)
    check(autofilter is not None and autofilter.get("ref") == "A1:J%d" % last_row,
          "%s: autofilter %r" % (sheet, None if autofilter is None else autofilter.get("ref")))
    widths = [float(col.get("width")) for col in root.iter("{%s}col" % NS["m"])]
    # As wide as the longest text: the dates' and the notes' columns, where
    # there are catches, wider than their titles alone make them.
    check(len(widths) == 10 and min(widths) >= 8, "%s: column widths %r" % (sheet, widths))
    if last_row > 1:
        check(widths[0] >= 12 and widths[6] >= 16 and widths[8] >= 15, "%s: column widths %r" % (sheet, widths))
    check(len({ref[1:] for ref in book.sheets[sheet]}) == last_row, "%s: not %d rows" % (sheet, last_row))


def expect_first_catches(book, sheet):
    """The two catches of 3.5.2026 on rows 2 and 3."""
    expect_cells(book, sheet, {
        "A2": ("number", serial(2026, 5, 3), "dd.mm.yyyy"),
        "B2": ("text", "Hecht"), "C2": ("number", 98), "D2": ("number", 5200),
        "E2": ("number", 100 * 5200 / 98 ** 3, "0.00"), "F2": ("text", "Rhein"),
        "G2": ("text", "=1+1"), "H2": ("number", 1), "I2": ("text", "entnommen"), "J2": None,
        "D3": ("number", 3891), "E3": None, "G3": None, "I3": ("text", "zurückgesetzt"), "J3": ("text", "ja"),
    })


def check_list(book):
    check(book.names == ["Fänge"], "list: sheets %r" % book.names)
    expect_catch_sheet(book, "Fänge", 7)
    expect_first_catches(book, "Fänge")
    expect_cells(book, "Fänge", {
        "A4": ("number", serial(2026, 6, 14), "dd.mm.yyyy"), "C4": ("number", 18.5),
        "E4": ("number", 100 * 540 / 18.5 ** 3 / 12, "0.00"), "H4": ("number", 12),
        "F5": None, "G5": ("text", "Tauwurm; Nacht"),
        "A6": ("number", serial(2025, 9, 30), "dd.mm.yyyy"), "B6": ("text", "Karpfen"),
        # Character codes, a zero byte and a carriage return as they were typed.
        "F6": ("text", "Baggersee _x0041_\0_x0042\r"),
        # Cut to what a cell holds, never left out.
        "G6": ("text", "ü" * 32766 + "…"),
        "C7": ("number", 100 / 3), "D7": ("number", 1234.5), "F7": ("text", "Stau_see"),
        "G7": ("text", "ö" * 32766 + "y"),
    })
    # Each column two characters wider than its longest text, from 8 to 50,
    # a title counting the autofilter's button as two: the date's ten
    # characters, "33.333333333333336", the water of 25 characters (its
    # codes count as typed), the notes cut at 50, "zurückgesetzt".
    widths = [float(col.get("width")) for col in book.roots["Fänge"].iter("{%s}col" % NS["m"])]
    expected = [12, 9, 20, 13, 12, 27, 50, 10, 15, 21]
    check([int(w) for w in widths] == expected and all(w - int(w) == 0.7109375 for w in widths),
          "list: column widths %r, expected %r (+ 0.7109375)" % (widths, expected))


ESTIMATED = '"≈ "0.0'


def check_return(book):
    check(book.names == ["Fangmeldung", "Fänge"], "return: sheets %r" % book.names)
    expect_cells(book, "Fangmeldung", {
        "A1": ("text", "Fangmeldung 2026", "General", True),
        "A2": ("text", "Name"), "B2": ("text", "Erika Mustermann"),
        "B3": ("text", "ASV Petri Heil"), "A4": ("text", "Mitglieds-/Erlaubnisscheinnummer"),
        "B4": ("text", "A-1234"), "B5": ("text", "2026"), "B6": ("text", "Alle Gewässer"),
        "A8": ("text", "Gewässer", "General", True), "E8": ("text", "Gewicht entnommen/kg"),
        # Altrhein: the mass catch, no longest fish; a day entered and a catch's day.
        "A9": ("text", "Altrhein"), "B9": ("text", "Rotauge"), "D9": ("number", 12),
        "E9": ("number", 0.54, "0.0"), "F9": ("number", 0), "H9": None,
        "B10": ("text", "Summe", "General", True), "C10": ("number", 2, "General", True),
        # Rhein: one kept, one released with its estimated weight.
        "A11": ("text", "Rhein"), "D11": ("number", 1), "E11": ("number", 5.2, "0.0"),
        "F11": ("number", 1), "G11": ("number", 3.891, ESTIMATED), "H11": ("number", 98),
        "C12": ("number", 2), "G12": ("number", 3.891, ESTIMATED, True),
        "A13": ("text", "ohne Gewässer"), "B13": ("text", "Aal"), "H13": ("number", 70),
        "C14": ("number", 1),
        # The year: four distinct dates, though the waters count five.
        "A15": ("text", "Jahr 2026", "General", True), "C15": ("number", 4),
        "D15": ("number", 14), "E15": ("number", 6.64, "0.0", True),
        "F15": ("number", 1), "G15": ("number", 3.891, ESTIMATED, True),
        "A17": ("text", "≈ Die Summe enthält Gewichte, die aus der Länge geschätzt und nicht gewogen sind."),
        "A18": ("text", "Ein Angeltag an zwei Gewässern zählt bei jedem Gewässer, im Jahr aber nur einmal."),
    })
    expect_catch_sheet(book, "Fänge", 5)
    expect_first_catches(book, "Fänge")
    expect_cells(book, "Fänge", {"B5": ("text", "Aal"), "A5": ("number", serial(2026, 7, 1), "dd.mm.yyyy")})


def check_null_return(book):
    expect_cells(book, "Fangmeldung", {
        "A1": ("text", "Fangmeldung 2024"),
        "A8": ("text", "Im Jahr 2024 keine Fänge.", "General", True),
        "A10": ("text", "Gewässer"),
        "A11": ("text", "Lech"), "B11": ("text", "Summe"), "C11": ("number", 1), "D11": ("number", 0),
        "A12": ("text", "Jahr 2024"), "C12": ("number", 1), "A14": None,
    })
    expect_catch_sheet(book, "Fänge", 1)


def main():
    with tempfile.TemporaryDirectory() as folder:
        written = subprocess.run([sys.argv[1], folder], check=True, capture_output=True, text=True)
        # Under a German locale the writer's numbers have a decimal comma:
        # the workbook's may not.
        sign = written.stdout.strip()
        if os.environ.get("LC_ALL", "").startswith("de_DE"):
            check(sign == ",", "the writer ran with the decimal sign %r, not the German locale's" % sign)
        check_list(Workbook(folder + "/list.xlsx"))
        check_return(Workbook(folder + "/return.xlsx"))
        check_null_return(Workbook(folder + "/null.xlsx"))
    for failure in FAILURES:
        print(failure)
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
