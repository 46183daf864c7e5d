// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "programwindows.h"

#include "Info.h"
#include "Info2.h"
#include "fishing.h"

namespace squamora {

// The globals are set once all three windows exist: a window that fails to
// come up leaves none of them pointing at a destroyed window.
ProgramWindows::ProgramWindows(std::string settingsFile, std::string userSettingsFile,
                               std::vector<std::string> systemSettingsFiles)
    : FMain(std::make_unique<TForm1>(std::move(settingsFile), std::move(userSettingsFile),
                                     std::move(systemSettingsFiles)))
    , FInfo(std::make_unique<TForm2>())
    , FAbout(std::make_unique<TForm3>()) {
    Form1 = FMain.get();
    Form2 = FInfo.get();
    Form3 = FAbout.get();
}

// The members go in the reverse order of their creation, the main window last.
ProgramWindows::~ProgramWindows() {
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

void ProgramWindows::ShowMain() {
    FMain->show();
    FMain->activateWindow();
}

}  // namespace squamora
