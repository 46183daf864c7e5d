// SPDX-License-Identifier: MIT

// The program's main block: "--help" and "--version" answered without a
// window, else the application, then the three windows (the info and about
// windows hidden), then the event loop until the main window closes.

#include "Info.h"
#include "Info2.h"
#include "commandline.h"
#include "fishing.h"
#include "fpenv.h"
#include "icons.h"
#include "locale_separator.h"
#include "numtext.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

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
    squamora::SetDecimalSeparator(squamora::DecimalSeparatorFromEnvironment());

    const auto mainWindow = std::make_unique<TForm1>(
        TForm1::SettingsFileBesideProgram(), TForm1::SettingsFileOfUser(), TForm1::SettingsFilesOfSystem());
    Form1 = mainWindow.get();
    const auto infoWindow = std::make_unique<TForm2>();
    Form2 = infoWindow.get();
    const auto aboutWindow = std::make_unique<TForm3>();
    Form3 = aboutWindow.get();

    Form1->show();
    // Activated at once, also where no window manager hands out the focus.
    Form1->activateWindow();
    return application.exec();
}
