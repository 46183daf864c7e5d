// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "helplaunch.h"

#include "messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace squamora {

QString HelpDocumentPath(const QString& programFolder) {
    for (const QFileInfo document :
         {QFileInfo(QDir::current(), u"squamora.htm"_s), QFileInfo(InstalledHelpDocument(programFolder))}) {
        if (document.isFile())
            return QDir::cleanPath(document.absoluteFilePath());
    }
    return {};
}

// The installed folder as seen from the program's own folder, from the
// install rules, so that it holds for every installation prefix.
QString InstalledHelpDocument(const QString& programFolder) {
    const QDir installedFolder(QDir(programFolder).filePath(QString::fromUtf8(SQUAMORA_HELP_FROM_PROGRAM)));
    return QDir::cleanPath(installedFolder.absoluteFilePath(u"squamora.htm"_s));
}

// The document is handed over as a file URL, never as a command line, so its
// name cannot turn into a command. The desktop's handler takes no arguments.
void LaunchHelpDocument(const QString& programFolder) {
    const QString document = HelpDocumentPath(programFolder);
    if (document.isEmpty())
        return;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(document)))
        ShowMessage(
            "Das Hilfedokument lässt sich nicht öffnen: Für HTML-Dateien ist kein Programm "
            "eingerichtet.\nSie können es selbst in einem Browser öffnen:\n" +
            document.toStdString());
}

void LaunchHelpDocument() {
    LaunchHelpDocument(QCoreApplication::applicationDirPath());
}

}  // namespace squamora
