// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "printing.h"

#include "printmodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace squamora {

namespace {

// Passes print requests on to a library loaded at run time, through two functions looked up in it
// by name. The first call that needs the module loads it, and the result, good or bad, is kept
// until the program ends. UsePrintModule therefore has to come before the first print or
// PrintModuleProblem; afterwards it changes only the name that PrintModuleFile reports.
QString& ModuleFile() {
    static QString file = QCoreApplication::applicationDirPath() +
                          QStringLiteral("/" SQUAMORA_MODULES_FROM_PROGRAM "/libsquamora_print.so");
    return file;
}

struct Module {
    PrintPagesFunction print = nullptr;
    PrintPagesToFileFunction printToFile = nullptr;
    QString problem;
};

// Loaded once; never unloaded, as the program's other libraries.
const Module& Loaded() {
    static const Module module = [] {
        Module loaded;
        // This object ends with the block, but its destructor does not unload the library, so the
        // function pointers stay valid.
        QLibrary library(ModuleFile());
        // Resolving loads the library where needed and gives null both when that fails and when
        // the name is not in it, so one test below covers both.
        loaded.print = reinterpret_cast<PrintPagesFunction>(library.resolve(kPrintPagesName));
        loaded.printToFile =
            reinterpret_cast<PrintPagesToFileFunction>(library.resolve(kPrintPagesToFileName));
        if (loaded.print == nullptr || loaded.printToFile == nullptr)
            loaded.problem = QStringLiteral(
                                 "Das Druckmodul '%1' fehlt oder kann nicht geladen werden; es gehört "
                                 "zum Paket squamora, das dann neu zu installieren ist. Es wurde nichts "
                                 "gedruckt.")
                                 .arg(ModuleFile());
        return loaded;
    }();
    return module;
}

}  // namespace

PrintOutcome PrintPages(QWidget* parent, const PagePainter& pages, const QString& title) {
    const Module& module = Loaded();
    if (module.print == nullptr)
        return PrintOutcome::Unavailable;
    // The answer is taken over by its value, so the module must number its outcomes as
    // PrintOutcome does.
    return static_cast<PrintOutcome>(module.print(parent, pages, title));
}

PrintOutcome PrintPagesToFile(const PagePainter& pages, const QString& title, const QString& fileName) {
    const Module& module = Loaded();
    if (module.printToFile == nullptr)
        return PrintOutcome::Unavailable;
    return static_cast<PrintOutcome>(module.printToFile(pages, title, fileName));
}

QString PrintModuleProblem() {
    return Loaded().problem;
}

QString PrintModuleFile() {
    return ModuleFile();
}

void UsePrintModule(const QString& fileName) {
    ModuleFile() = fileName;
}

}  // namespace squamora
