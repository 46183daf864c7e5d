// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The program's windows as start-up creates them: the main window with its
// settings files; the info window and the about window are made, hidden, when
// first asked for (by the main window's menu or by Info() and kAbout()), so
// that a start that never shows them does not build them. While this object
// lives, the globals Form1, Form2 and Form3 point at those made so far,
// through which the windows find each other; when it goes, the globals are
// cleared and the windows destroyed, the main window last.

#include <memory>
#include <string>
#include <vector>

class TForm1;
class TForm2;
class TForm3;

namespace squamora {

class ProgramWindows {
public:
    // settingsFile: the settings file beside the program; userSettingsFile:
    // the user's own one (none when empty); systemSettingsFiles: the
    // system-wide ones, most important first. Any may be missing or unreadable.
    ProgramWindows(std::string settingsFile, std::string userSettingsFile,
                   std::vector<std::string> systemSettingsFiles = {});
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    // Shows the main window and activates it at once, also where no window
    // manager hands out the focus.
    void ShowMain();

    TForm1& Main() const { return *FMain; }
    // Made at the first call, hidden.
    TForm2& Info();
    TForm3& kAbout();

    // The info and about window of the program's windows, made at the first
    // call; what the main window's menu shows. Only while such an object lives.
    static TForm2& CurrentInfo();
    static TForm3& CurrentAbout();

private:
    std::unique_ptr<TForm1> FMain;
    std::unique_ptr<TForm2> FInfo;
    std::unique_ptr<TForm3> FAbout;
};

}  // namespace squamora
