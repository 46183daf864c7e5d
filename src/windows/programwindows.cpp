// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "programwindows.h"

#include "Info.h"
#include "Info2.h"
#include "fishing.h"

namespace squamora {

namespace {

ProgramWindows* TheWindows = nullptr;

}  // namespace

// A global is set once its window exists: a window that fails to come up
// leaves none of them pointing at a destroyed window.
ProgramWindows::ProgramWindows(std::string settingsFile, std::string userSettingsFile,
                               std::vector<std::string> systemSettingsFiles)
    : FMain(std::make_unique<TForm1>(std::move(settingsFile), std::move(userSettingsFile),
                                     std::move(systemSettingsFiles))) {
    Form1 = FMain.get();
    TheWindows = this;
}

// The members go in the reverse order of their creation, the main window last.
ProgramWindows::~ProgramWindows() {
    TheWindows = nullptr;
    Form3 = nullptr;
    Form2 = nullptr;
    Form1 = nullptr;
}

void ProgramWindows::ShowMain() {
    FMain->show();
    FMain->activateWindow();
}

TForm2& ProgramWindows::Info() {
    if (!FInfo) {
        FInfo = std::make_unique<TForm2>();
        Form2 = FInfo.get();
    }
    return *FInfo;
}

TForm3& ProgramWindows::kAbout() {
    if (!FAbout) {
        FAbout = std::make_unique<TForm3>();
        Form3 = FAbout.get();
    }
    return *FAbout;
}

TForm2& ProgramWindows::CurrentInfo() {
    return TheWindows->Info();
}

TForm3& ProgramWindows::CurrentAbout() {
    return TheWindows->kAbout();
}

}  // namespace squamora
