// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The log window on a long log: generates a catch log of CATCHES catches in
// a temporary data folder, then, RUNS times with a fresh main window (and so
// a fresh connection to the log), measures inside the program
//   open:   from the menu's "Fangbuch…" until the window's table is painted,
//   scroll: from Ctrl+End in the table until its last rows are painted,
//   filter: from choosing one species until the table is painted again.
// Two logs hold the same catches: one saved day after day, as an angler's
// log grows, and one whose catches came in no order of their days, as from
// importing an unsorted table. Prints each run and, per log, a line per
// figure with the median, the fastest and the slowest run in milliseconds.
// Under valgrind's callgrind each of those spans is a part of its own (the
// counts zeroed at its start, dumped at its end): open, scroll and filter,
// first on the unsorted log, then on the other (bench/logwindow.sh).
//
// Given a FOLDER, the logs are those that "logwindow_bench fill FOLDER
// CATCHES" saved there before, in a process of its own: the memory that
// generating and saving them takes is then not counted as the window's.
//
// usage: logwindow_bench [RUNS] [CATCHES] [FOLDER]   (defaults: 7 runs, 100000 catches)
//        logwindow_bench fill FOLDER CATCHES

#include "catch.h"
#include "decimalseparator.h"
#include "fishing.h"
#include "fpenv.h"
#include "logbook.h"
#include "logbook_location.h"
#include "logwindow.h"
#include "numtext.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else  // without valgrind's headers the spans are only timed
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(name)
#endif

using namespace Qt::StringLiterals;

namespace {

struct Species {
    const char* name;
    double kFactor;
    int shortest;  // cm
    int longest;
};

constexpr std::array<Species, 9> kSpecies = {{
    {"Hecht", 0.62, 45, 110},
    {"Zander", 0.9, 40, 85},
    {"Barsch", 1.4, 15, 42},
    {"Karpfen", 1.8, 35, 85},
    {"Lachs", 1.2, 45, 95},
    {"Äsche", 1.17, 25, 50},
    {"Regenbogenforelle", 1.2, 25, 55},
    {"Aal", 0.19, 40, 90},
    {"Schleie", 1.5, 25, 50},
}};

constexpr std::array<const char*, 8> kWaters = {
    "Mühlenteich",      "Elbe bei Pirna", "Baggersee Nord", "Große Röder",
    "Talsperre Malter", "Alster",         "Rhein",          ""};

constexpr std::array<const char*, 6> kNotes = {"Gummifisch, 12 cm", "Tauwurm am Grund", "",
                                               "Blinker, Ostufer",  "Boilie; nachts",   "Fliege \"Nymphe\""};

// Catches as an angler's club might gather them over ten years, the same
// ones in every run of the benchmark, in no order of their days.
std::vector<squamora::Catch> GeneratedCatches(int count) {
    std::mt19937 random(2026);
    const auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<squamora::Catch> catches;
    catches.reserve(static_cast<std::size_t>(count));
    const std::chrono::sys_days first = std::chrono::year(2016) / 1 / 1;
    for (int i = 0; i < count; ++i) {
        const Species& species = kSpecies[static_cast<std::size_t>(below(kSpecies.size()))];
        const int tenths = species.shortest * 10 + below((species.longest - species.shortest) * 10);
        const double length = tenths / 10.0;
        const double weight = species.kFactor * length * length * length / 100 * (0.8 + below(41) / 100.0);
        const squamora::CatchEntry entry{squamora::CatchDate(first + std::chrono::days(below(3650))),
                                         species.name,
                                         squamora::FloatToStr(length, squamora::DecimalSeparator()),
                                         std::to_string(static_cast<long>(weight) + 1),
                                         kWaters[static_cast<std::size_t>(below(kWaters.size()))],
                                         kNotes[static_cast<std::size_t>(below(kNotes.size()))],
                                         squamora::DecimalSeparator()};
        const squamora::Outcome<squamora::Catch> checked = squamora::CheckEntry(entry);
        if (!checked) {
            std::fprintf(stderr, "generated catch refused: %s\n", checked.Problem().message.c_str());
            std::exit(1);
        }
        catches.push_back(checked.Value());
    }
    return catches;
}

// The catches saved in one transaction, in the given order.
void FillLog(const std::string& fileName, std::vector<squamora::Catch> catches) {
    squamora::Logbook log(fileName);
    squamora::ImportPreview preview;
    preview.fileCatches = std::move(catches);
    const std::size_t count = preview.fileCatches.size();
    const squamora::Outcome<std::size_t> added = log.Import(preview);
    if (!added || added.Value() != count) {
        std::fprintf(stderr, "the log could not be filled: %s\n",
                     added ? "catches missing" : added.Problem().message.c_str());
        std::exit(1);
    }
}

// Notes when the table of the log window is painted.
class TablePaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->parent() &&
            watched->parent()->objectName() == u"TableFaenge"_s)
            painted = true;
        return false;
    }
};

// Milliseconds from the action until the table has been painted; the paint
// itself is done once the events that brought it are.
double MillisecondsUntilPainted(TablePaint& paint, const char* span, const std::function<void()>& action) {
    paint.painted = false;
    QElapsedTimer clock;
    clock.start();
    CALLGRIND_ZERO_STATS;
    action();
    while (!paint.painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (clock.elapsed() > 1200000) {  // under valgrind a million catches take minutes
            std::fprintf(stderr, "the table was never painted (%s)\n", span);
            std::exit(1);
        }
    }
    CALLGRIND_DUMP_STATS_AT(span);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct Figures {
    double open = 0;
    double scroll = 0;
    double filter = 0;
    int rows = 0;
};

// Each run in settings and window state of its own: a filter that the
// window remembers from the run before would open it filtered, and choosing
// the species already chosen would change nothing to paint.
Figures MeasureOnce(TablePaint& paint) {
    QTemporaryDir state;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(state.filePath(u"konfiguration"_s)));
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.filePath(u"zustand"_s)));
    TForm1 main(state.filePath(u"squamora.ini"_s).toStdString());
    main.show();
    while (!main.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QAction& command = *main.findChild<QAction*>(u"Fangbuch"_s);
    Figures figures;
    figures.open = MillisecondsUntilPainted(paint, "open", [&command] { command.trigger(); });
    auto& window = *main.findChild<squamora::LogWindow*>();
    auto& table = *window.findChild<QTableView*>(u"TableFaenge"_s);
    figures.scroll = MillisecondsUntilPainted(paint, "scroll", [&table] {
        table.setFocus();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(&table, &end);
    });
    auto& species = *window.findChild<QComboBox*>(u"ComboBoxArt"_s);
    const int hecht = species.findText(u"Hecht"_s);
    figures.filter =
        MillisecondsUntilPainted(paint, "filter", [&species, hecht] { species.setCurrentIndex(hecht); });
    figures.rows = table.model()->rowCount();
    return figures;
}

void PrintFigure(const char* name, std::vector<double> values, double target) {
    std::sort(values.begin(), values.end());
    const double median = values[values.size() / 2];
    std::printf("%-22s %8.1f %8.1f %8.1f", name, median, values.front(), values.back());
    if (target > 0)
        std::printf("   target <= %.0f ms  %s", target, median <= target ? "met" : "NOT MET");
    std::printf("\n");
}

struct Measured {
    std::vector<double> open;
    std::vector<double> scroll;
    std::vector<double> filter;
};

// Fills a log in a data folder of its own.
void FillFolder(const QString& folder, const QString& name, std::vector<squamora::Catch> catches) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder + u'/' + name));
    const int count = static_cast<int>(catches.size());
    QElapsedTimer generation;
    generation.start();
    FillLog(squamora::LogbookFileName(), std::move(catches));
    std::printf("%s: log of %d catches saved in %.0f ms\n", qPrintable(name), count,
                generation.nsecsElapsed() / 1e6);
}

// Both logs: the catches in no order, and the same saved day after day.
void FillLogs(const QString& folder, int count) {
    std::vector<squamora::Catch> catches = GeneratedCatches(count);
    FillFolder(folder, u"unsortiert"_s, catches);
    std::stable_sort(catches.begin(), catches.end(),
                     [](const squamora::Catch& a, const squamora::Catch& b) { return a.date < b.date; });
    FillFolder(folder, u"tageweise"_s, std::move(catches));
}

// Measures the window on the log of the data folder.
Measured MeasureLog(const QString& logs, const QString& name, int count, int runs, TablePaint& paint) {
    qputenv("XDG_DATA_HOME", QFile::encodeName(logs + u'/' + name));
    std::printf("%s: log of %d catches\n", qPrintable(name), count);
    Measured measured;
    for (int run = 1; run <= runs; ++run) {
        const Figures figures = MeasureOnce(paint);
        std::printf("  run %d: open %.1f ms, scroll %.1f ms, filter %.1f ms (%d of %d catches: Hecht)\n", run,
                    figures.open, figures.scroll, figures.filter, figures.rows, count);
        measured.open.push_back(figures.open);
        measured.scroll.push_back(figures.scroll);
        measured.filter.push_back(figures.filter);
    }
    return measured;
}

}  // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as soon as it is measured
    const bool fill = argc > 1 && std::string(argv[1]) == "fill";
    if (fill && argc != 4) {
        std::fprintf(stderr, "usage: logwindow_bench fill FOLDER CATCHES\n");
        return 2;
    }
    const int runs = fill ? 0 : argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int count = std::max(1, std::atoi(argc > (fill ? 3 : 2) ? argv[fill ? 3 : 2] : "100000"));

    QTemporaryDir folder;
    QApplication application(argc, argv);
    squamora::SetFloatingPointSettings();
    squamora::ReadDecimalSeparator();
    TablePaint paint;
    application.installEventFilter(&paint);

    if (fill) {
        FillLogs(QString::fromLocal8Bit(argv[2]), count);
        return 0;
    }
    const QString logs = argc > 3 ? QString::fromLocal8Bit(argv[3]) : folder.filePath(u"fangbuecher"_s);
    if (argc <= 3)
        FillLogs(logs, count);
    const Measured unordered = MeasureLog(logs, u"unsortiert"_s, count, runs, paint);
    const Measured dayByDay = MeasureLog(logs, u"tageweise"_s, count, runs, paint);

    std::printf("\n%-22s %8s %8s %8s   (ms to a painted table, %d runs, %d catches)\n", "", "median", "min",
                "max", runs, count);
    PrintFigure("open, day by day", dayByDay.open, 300);
    PrintFigure("scroll, day by day", dayByDay.scroll, 0);
    PrintFigure("filter, day by day", dayByDay.filter, 0);
    PrintFigure("open, unsorted", unordered.open, 300);
    PrintFigure("scroll, unsorted", unordered.scroll, 0);
    PrintFigure("filter, unsorted", unordered.filter, 0);
    return 0;
}
