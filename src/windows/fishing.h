// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The main window: species selector, K-factor field, weight and length fields
// with their calculation buttons, the menu and the species picture. It owns the
// species catalogue, the settings accessor and the user's catch log for its
// whole life.
//
// The entry state (which field is read-only, which calculation button is
// enabled) follows the fields' change handlers, which run inside every write
// that changes a field's text, the program's own writes included. Handlers are
// bound to their controls in the design data (fishing.ui); an error that
// leaves a handler is shown in the error box and the window goes on.
//
// A result on show belongs to the species and the input beside it: while the
// user has changed neither field since the calculation that wrote it, a new
// species repeats that calculation (or, when the species' K-factor cannot be
// read, takes the result away); once the user changes the input, the result
// stays until the next calculation or "&Reset" but is shown as stale.

#include "calculation.h"
#include "inifile.h"
#include "species_pictures.h"
#include "stringlist.h"

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QPushButton;
class QWindow;

namespace Ui {
class TForm1;
}

namespace squamora {
class CatchWindow;
class LogWindow;
class ReportWindow;
class SharedLogbook;
}  // namespace squamora

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the catalogue from the built-in species and the section
    // "K-Faktor" of the settings file iniFileName, then of each system-wide
    // settings file of systemIniFileNames in their order, then of the user's
    // own settings file userIniFileName (none when empty); the window stays hidden.
    explicit TForm1(std::string iniFileName, std::string userIniFileName = {},
                    std::vector<std::string> systemIniFileNames = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings file of the running program: its own file with ".ini".
    static std::string SettingsFileBesideProgram();
    // The system-wide settings files, in the desktop's folders for settings.
    static std::vector<std::string> SettingsFilesOfSystem();
    // The user's own settings file, in the desktop's folder for settings.
    static std::string SettingsFileOfUser();

    // Event handlers.
    void FormCreate();
    void FormActivate();
    void FormClick();
    void ComboBoxNamesChange();
    void EditLengChange();
    void EditGewiChange();
    void GewichtClick();
    void LaengeClick();
    void ResetClick();
    void BeendenClick();
    void Beenden2Click();
    void InfoKFaktorClick();
    void FangBewertenClick();
    void FangbuchClick();
    void FangmeldungClick();
    void Info1Click();
    void Autor1Click();

    // The box for an unusable length or weight (message as the calculation
    // words it); afterwards the field has the focus with its text selected.
    void ShowInvalidLength(const std::string& message);
    void ShowInvalidWeight(const std::string& message);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    using Calculation = squamora::CalcOutcome (*)(std::string_view kText, std::string_view inputText,
                                                  char separator);

    // One of the two calculations with the controls that it works on.
    struct CalculationControls {
        Calculation calculation;
        QLineEdit* input;
        QLineEdit* result;
        QPushButton* button;       // starts this calculation
        QPushButton* otherButton;  // starts the other one
        void (TForm1::*showInvalid)(const std::string& message);
    };
    // Where the focus goes after the box for an unusable input.
    enum class AfterInvalidInput { FocusInput, KeepFocus };
    // The species whose picture the picture control shows, at the screen's pixel ratio.
    struct PictureInPlace {
        int index;
        qreal devicePixelRatio;
        bool operator==(const PictureInPlace&) const = default;
    };

    void ApplyDesign();
    void SetUpKeys();
    void FillDefaults();
    void LoadFactors();
    double GetKFactor(const std::string& name) const;
    void FillNames();
    void ShowFish();
    void ShowKFactor(const QString& text);
    int UpdatePicture();
    void PlacePicture(const PictureInPlace& picture);
    QString KFactorText(const QString& name) const;
    void Calculate(const CalculationControls& run, AfterInvalidInput afterInvalidInput);
    void DropResult(const CalculationControls& run);
    void WriteField(QLineEdit& field, const QString& text);
    void UserChanged(QLineEdit& field);
    void WindowFocusChanged(QWindow* window);
    squamora::SharedLogbook& Logbook();

    std::unique_ptr<Ui::TForm1> FUi;
    std::vector<squamora::IniFile> FIniFiles;  // in the order they are read
    std::string FIniFileName;
    std::vector<std::string> FSystemIniFileNames;
    std::string FUserIniFileName;
    squamora::StringList FFactors;
    squamora::StringList FDefaults;
    squamora::SpeciesPictures FPictures;
    QImage FPicture;  // what ImageMain shows; empty until the window is first shown
    // The picture put in place for the first paint, until the first update
    // of the picture asks for it.
    std::optional<PictureInPlace> FPictureOfFirstShowing;
    QPointer<QWindow> FLastActiveWindow;
    // The catch log of the user, which "Fang bewerten" and "Fangbuch" share;
    // made when one of them first needs it, its file opened only then too.
    std::unique_ptr<squamora::SharedLogbook> FLogbook;
    squamora::CatchWindow* FCatchWindow = nullptr;    // a child, created when first asked for
    squamora::LogWindow* FLogWindow = nullptr;        // likewise
    squamora::ReportWindow* FReportWindow = nullptr;  // likewise
    bool FActivatedOnce = false;
    CalculationControls FWeightFromLength;  // "&Gewicht"
    CalculationControls FLengthFromWeight;  // "&Länge"
    // The calculation whose result the fields show, as long as the user has
    // changed neither field since; none otherwise.
    const CalculationControls* FShownResult = nullptr;
    bool FProgramWrites = false;  // while the window itself writes into an entry field
};

extern TForm1* Form1;
