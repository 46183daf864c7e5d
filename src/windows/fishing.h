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

class CatchWindow;
class LogWindow;
class QLineEdit;
class QWindow;

namespace Ui {
class TForm1;
}

namespace squamora {
class SharedLogbook;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Builds the catalogue from the built-in species and the section
    // "K-Faktor" of the settings file iniFileName, then of the user's own
    // settings file userIniFileName (none when empty); the window stays hidden.
    explicit TForm1(std::string iniFileName, std::string userIniFileName = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings file of the running program: its own file with ".ini".
    static std::string SettingsFileBesideProgram();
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
    void Info1Click();
    void Autor1Click();

    // The box for an unusable length or weight (message as the calculation
    // words it); afterwards the field has the focus with its text selected.
    void ShowInvalidLength(const std::string& message);
    void ShowInvalidWeight(const std::string& message);

protected:
    void changeEvent(QEvent* event) override;

private:
    using Calculation = squamora::CalcOutcome (*)(std::string_view kText, std::string_view inputText);

    void ApplyDesign();
    void SetUpKeys();
    void FillDefaults();
    void LoadFactors();
    double GetKFactor(const std::string& name) const;
    void FillNames();
    void ShowFish();
    void ShowKFactor(const QString& text);
    int UpdatePicture();
    QString KFactorText(const QString& name) const;
    void Calculate(Calculation calculation, QLineEdit& input, QLineEdit& result,
                   void (TForm1::*showInvalid)(const std::string&));
    void WindowFocusChanged(QWindow* window);

    std::unique_ptr<Ui::TForm1> FUi;
    std::optional<squamora::IniFile> FIniFile;
    std::string FIniFileName;
    std::optional<squamora::IniFile> FUserIniFile;
    std::string FUserIniFileName;
    squamora::StringList FFactors;
    squamora::StringList FDefaults;
    squamora::SpeciesPictures FPictures;
    QImage FPicture;  // what ImageMain shows; empty until the first activation
    QPointer<QWindow> FLastActiveWindow;
    // The catch log of the user, which "Fang bewerten" and "Fangbuch" share;
    // its file is opened only when one of them needs it.
    std::unique_ptr<squamora::SharedLogbook> FLogbook;
    CatchWindow* FCatchWindow = nullptr;  // a child, created when first asked for
    LogWindow* FLogWindow = nullptr;      // likewise
    bool FActivatedOnce = false;
};

extern TForm1* Form1;
