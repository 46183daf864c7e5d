// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The help document "squamora.htm", opened with the desktop's default program
// for it: the one in the working directory, else the one installed with the
// program. Where there is none, nothing happens; where one was found but
// nothing could open it, the message box says so and names its path.

#include <QString>

namespace squamora {

// The document for a program in programFolder; empty when there is none.
QString HelpDocumentPath(const QString& programFolder);
// Where the document installed with a program in programFolder lies, whether
// it is there or not.
QString InstalledHelpDocument(const QString& programFolder);

void LaunchHelpDocument(const QString& programFolder);
// For the running program.
void LaunchHelpDocument();

}  // namespace squamora
