// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The program's main block: "--help" and "--version" answered without a
// window, else the application, then the main window (the info and about
// windows are made when first shown), then the event loop until the main
// window closes.

#include "commandline.h"
#include "decimalseparator.h"
#include "fishing.h"
#include "fpenv.h"
#include "icons.h"
#include "programwindows.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Qt's own texts (context menus, standard buttons) in German, as the rest.
void LoadQtGermanTexts(QApplication& application, QTranslator& translator) {
    if (translator.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&translator);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> exitStatus = squamora::AnswerCommandLine(argc, argv))
        return *exitStatus;
    QApplication application(argc, argv);
    // Set once the toolkit and its platform plugin are loaded, so that
    // nothing they may have changed stays.
    squamora::SetFloatingPointSettings();
    // The title, without a display name that Qt would append to every window title.
    QApplication::setApplicationName(u"Squamora"_s);
    QGuiApplication::setDesktopFileName(u"org.squamora.Squamora"_s);
    QApplication::setWindowIcon(squamora::PictureIcon(u"squamora"));
    QTranslator qtTexts;
    LoadQtGermanTexts(application, qtTexts);
    squamora::ReadDecimalSeparator();

    squamora::ProgramWindows windows(TForm1::SettingsFileBesideProgram(), TForm1::SettingsFileOfUser(),
                                     TForm1::SettingsFilesOfSystem());
    windows.ShowMain();
    return application.exec();
}
