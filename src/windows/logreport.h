// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The window "Fangmeldung" fed from the program's log: the returns, the
// years and waters offered, the days fished without a catch (removed from
// the log there), the angler's details (kept in the log) and whether the
// log may only be read. What the log cannot give is reported in the
// message box; the window then shows an empty return.

namespace squamora {

class ReportWindow;
class SharedLogbook;

// Once, after the window is made: its sources, and a change of the log
// shown at once while the window is shown. Both outlive the connection.
void ConnectToLog(ReportWindow& window, SharedLogbook& log);

// Everything read anew, as before each showing.
void LoadFromLog(ReportWindow& window, SharedLogbook& log);

}  // namespace squamora
