// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "fishing.h"

#include "ui_fishing.h"

#include "Info.h"
#include "Info2.h"
#include "catalogue.h"
#include "catchwindow.h"
#include "decimalseparator.h"
#include "entryfield.h"
#include "fieldtext.h"
#include "fishing_types.h"
#include "flatfields.h"
#include "helplaunch.h"
#include "icons.h"
#include "itemheight.h"
#include "logbook_location.h"
#include "logreport.h"
#include "logwindow.h"
#include "messages.h"
#include "numtext.h"
#include "programwindows.h"
#include "reportwindow.h"
#include "sharedlogbook.h"
#include "staleresult.h"
#include "windowkeys.h"
#include "windowpictures.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWindow>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

TForm1* Form1 = nullptr;

namespace {

// The place on the screen that the window is designed for.
constexpr QPoint kDesignedPlace(346, 108);

// The designed place is the frame's. Qt keeps it so only for a window that
// does not change its size once it exists, so the size is settled first.
void PlaceFrame(QWidget& window, QPoint place) {
    window.ensurePolished();
    window.layout()->activate();
    window.move(place);
}

// A label that is as wide as its text in the font it is shown with.
void SizeToText(QLabel& label) {
    label.ensurePolished();
    label.resize(label.sizeHint().width(), label.height());
}

QSize LogicalSize(const QImage& picture) {
    return picture.deviceIndependentSize().toSize();
}

void FillWhite(QImage& picture, const QRect& area) {
    if (picture.isNull())
        return;  // nothing to clear before the first picture
    QPainter painter(&picture);
    painter.fillRect(area, Qt::white);
}

// The picture at the given size: what fits of it stays, the rest is white.
QImage Resized(const QImage& picture, QSize size, qreal devicePixelRatio) {
    if (!picture.isNull() && LogicalSize(picture) == size)
        return picture;
    QImage resized(size * devicePixelRatio, QImage::Format_RGB32);
    resized.setDevicePixelRatio(devicePixelRatio);
    resized.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&resized);
        painter.drawImage(QPoint(0, 0), picture);
    }
    return resized;
}

// The open list is as wide as its longest name; the closed selector keeps its width.
void FitListToNames(QComboBox& names) {
    QAbstractItemView& list = *names.view();
    list.ensurePolished();
    const int needed =
        list.sizeHintForColumn(0) + list.verticalScrollBar()->sizeHint().width() + 2 * list.frameWidth();
    list.setMinimumWidth(needed);
}

// The selector's list, once it is opened: the design's colours, rows of 13
// pixels, as wide as the longest name, and the same keys as the other controls.
void PrepareList(QComboBox& names) {
    squamora::UseFlatList(names);
    squamora::SetItemHeight(names, 13);
    if (names.count() > 0)
        FitListToNames(names);
    squamora::DropUnclaimedAccelerators(*names.view());
}

// The picture control takes the size of a picture that has one.
void AutoSize(QWidget& control, const QImage& picture) {
    if (!picture.isNull())
        control.resize(LogicalSize(picture));
}

}  // namespace

TForm1::TForm1(std::string iniFileName, std::string userIniFileName,
               std::vector<std::string> systemIniFileNames, QWidget* parent)
    : QMainWindow(parent)
    , FUi(std::make_unique<Ui::TForm1>())
    , FIniFileName(std::move(iniFileName))
    , FSystemIniFileNames(std::move(systemIniFileNames))
    , FUserIniFileName(std::move(userIniFileName)) {
    FUi->setupUi(this);
    FWeightFromLength = {&squamora::WeightFromLength, FUi->EditLeng, FUi->EditGewi, FUi->Gewicht, FUi->Laenge,
                         &TForm1::ShowInvalidLength};
    FLengthFromWeight = {&squamora::LengthFromWeight, FUi->EditGewi, FUi->EditLeng, FUi->Laenge, FUi->Gewicht,
                         &TForm1::ShowInvalidWeight};
    ApplyDesign();
    SetUpKeys();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TForm1::WindowFocusChanged);
    FormCreate();
}

// The windows that use the catch log go before it does.
TForm1::~TForm1() {
    delete FReportWindow;
    delete FLogWindow;
    delete FCatchWindow;
}

std::string TForm1::SettingsFileBesideProgram() {
    return squamora::SettingsFileName();
}

std::vector<std::string> TForm1::SettingsFilesOfSystem() {
    return squamora::SystemSettingsFileNames();
}

std::string TForm1::SettingsFileOfUser() {
    return squamora::UserSettingsFileName();
}

// What the design data cannot hold: window frame and place, the fixed size,
// the controls' look and font, the pictures and the keypad.
void TForm1::ApplyDesign() {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowIcon(squamora::PictureIcon(u"gear"));
    squamora::UseFlatFields(*FUi->ClientArea);
    SizeToText(*FUi->Label3);
    SizeToText(*FUi->Label4);
    FUi->Image1->setPixmap(QPixmap::fromImage(squamora::WindowPicture(u"decor")));
    squamora::TypeSeparatorOnKeypad(*FUi->EditGewi);
    squamora::TypeSeparatorOnKeypad(*FUi->EditLeng);
    // The species picture starts on the bottom row of "&Reset" and "&Beenden",
    // which are drawn over it and take the clicks there.
    FUi->ImageMain->lower();
    PlaceFrame(*this, kDesignedPlace);
}

// F1 asks for help as the menu does; Alt with a letter that no enabled control
// claims neither types into a field nor picks a species by its first letter,
// also in the selector's list, once it is open.
void TForm1::SetUpKeys() {
    connect(&squamora::HelpKey(*this), &QShortcut::activated, this, &TForm1::Info1Click);
    for (QObject* control :
         std::initializer_list<QObject*>{FUi->ComboBoxNames, FUi->EditKFactor, FUi->EditGewi, FUi->EditLeng})
        squamora::DropUnclaimedAccelerators(*control);
    FUi->ComboBoxNames->PrepareListOnFirstShow(PrepareList);
}

void TForm1::FormCreate() {
    squamora::RunHandler([this] {
        FIniFiles.clear();
        FIniFiles.emplace_back(FIniFileName);
        for (const std::string& systemIniFileName : FSystemIniFileNames)
            FIniFiles.emplace_back(systemIniFileName);
        FIniFiles.emplace_back(FUserIniFileName);
        FFactors.Clear();
        FDefaults.Clear();
        FillDefaults();
        LoadFactors();
        FillNames();
    });
}

void TForm1::FillDefaults() {
    squamora::FillDefaults(FDefaults, squamora::DecimalSeparator());
}

void TForm1::LoadFactors() {
    squamora::LoadFactors(FFactors, FDefaults, FIniFiles);
}

double TForm1::GetKFactor(const std::string& name) const {
    return squamora::GetKFactor(FFactors, name, squamora::DecimalSeparator());
}

QString TForm1::KFactorText(const QString& name) const {
    return QString::fromStdString(
        squamora::FloatToStr(GetKFactor(name.toStdString()), squamora::DecimalSeparator()));
}

void TForm1::FillNames() {
    QComboBox& names = *FUi->ComboBoxNames;
    const QSignalBlocker programSelects(names);  // only the user's choice runs ComboBoxNamesChange
    names.clear();
    names.addItems(squamora::CatalogueNames(FFactors));  // one insertion, so the list is redrawn once
    if (names.count() == 0)
        return;
    names.setCurrentIndex(0);
    ShowKFactor(KFactorText(names.itemText(0)));
}

void TForm1::ShowFish() {
    const int index = UpdatePicture();
    if (index < 0)
        return;
    QString kFactor;
    try {
        kFactor = KFactorText(FUi->ComboBoxNames->itemText(index));
    } catch (...) {
        // No calculation may use a factor that belongs to another species
        // than the one shown; this one ends in the failure of the empty text.
        FUi->EditKFactor->clear();
        throw;
    }
    ShowKFactor(kFactor);
}

void TForm1::ShowKFactor(const QString& text) {
    FUi->EditKFactor->setText(text);
    FUi->EditKFactor->setCursorPosition(0);  // a long factor shows its beginning
}

// Clears the species picture, copies the selected species' picture into it
// and repaints the window at once. Species without a picture (those of the
// settings file) and an empty selection leave it white. Returns the index.
// The picture that the first showing put in place for the first paint is on
// the screen already when the first activation asks for it again.
int TForm1::UpdatePicture() {
    const int index = FUi->ComboBoxNames->currentIndex();
    const PictureInPlace wanted{index, devicePixelRatioF()};
    if (std::exchange(FPictureOfFirstShowing, std::nullopt) == wanted)
        return index;
    PlacePicture(wanted);
    repaint();
    return index;
}

void TForm1::PlacePicture(const PictureInPlace& picture) {
    QLabel& control = *FUi->ImageMain;
    FillWhite(FPicture, QRect(QPoint(0, 0), control.size()));
    FPictures.GetBitmap(picture.index, FPicture, picture.devicePixelRatio);
    AutoSize(control, FPicture);
    FPicture = Resized(FPicture, control.size(), picture.devicePixelRatio);
    control.setPixmap(QPixmap::fromImage(FPicture));
}

// The first paint shows the picture of the first activation, which follows
// it: painted once, not white first and then again at the activation.
void TForm1::showEvent(QShowEvent* event) {
    if (!FActivatedOnce && FPicture.isNull()) {
        const PictureInPlace first{FUi->ComboBoxNames->currentIndex(), devicePixelRatioF()};
        PlacePicture(first);
        FPictureOfFirstShowing = first;
    }
    QMainWindow::showEvent(event);
}

void TForm1::FormActivate() {
    squamora::RunHandler([this] { ShowFish(); });
}

// The first activation, and every return from another window of this
// program, activates the form; a closing message box (a dialog), a popup
// of the selector or the menu, and a return from another program do not.
void TForm1::WindowFocusChanged(QWindow* window) {
    if (window == nullptr || window->type() == Qt::Popup || window->type() == Qt::ToolTip)
        return;
    const QPointer<QWindow> previous = std::exchange(FLastActiveWindow, window);
    if (window != windowHandle() || previous == window)
        return;
    if (!FActivatedOnce) {
        FActivatedOnce = true;
        FUi->Beenden->setFocus(Qt::ActiveWindowFocusReason);
        FormActivate();
    } else if (previous && previous->type() != Qt::Dialog) {
        FormActivate();
    }
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        squamora::ReadDecimalSeparator();
    QMainWindow::changeEvent(event);
}

void TForm1::FormClick() {
    FUi->Gewicht->setEnabled(false);
    FUi->Laenge->setEnabled(false);
}

// A result on show was computed for the species that was selected: the new
// one computes it again, as its button would, while the focus stays in the
// selector; where the new species' K-factor cannot be read, the result goes.
// Activation shows the species again but never computes.
void TForm1::ComboBoxNamesChange() {
    squamora::RunHandler([this] {
        const CalculationControls* const shownResult = FShownResult;
        try {
            ShowFish();
        } catch (...) {
            if (shownResult)
                DropResult(*shownResult);
            throw;
        }
        if (shownResult)
            Calculate(*shownResult, AfterInvalidInput::KeepFocus);
    });
}

void TForm1::EditLengChange() {
    FUi->EditGewi->setReadOnly(true);
    FUi->Gewicht->setEnabled(true);
    FUi->Laenge->setEnabled(false);
    if (!FProgramWrites)
        UserChanged(*FUi->EditLeng);
}

void TForm1::EditGewiChange() {
    FUi->EditLeng->setReadOnly(true);
    FUi->Laenge->setEnabled(true);
    FUi->Gewicht->setEnabled(false);
    if (!FProgramWrites)
        UserChanged(*FUi->EditGewi);
}

// Whatever changes a field while the window is not writing it is the user:
// typing, pasting, undoing, or a screen reader's edit. A result beside the
// changed input no longer belongs to it, and a changed result is the user's
// own number; either way no species change computes it again.
void TForm1::UserChanged(QLineEdit& field) {
    if (FShownResult && FShownResult->input == &field)
        squamora::ShowStale(*FShownResult->result, true);
    squamora::ShowStale(field, false);
    FShownResult = nullptr;
}

// The window's own comparing write: the field's change handler runs as for
// any change, and the field's text is current again.
void TForm1::WriteField(QLineEdit& field, const QString& text) {
    squamora::ShowStale(field, false);
    const QScopedValueRollback ownWrite(FProgramWrites, true);
    squamora::SetTextIfChanged(field, text);
}

void TForm1::GewichtClick() {
    squamora::RunHandler([this] { Calculate(FWeightFromLength, AfterInvalidInput::FocusInput); });
}

void TForm1::LaengeClick() {
    squamora::RunHandler([this] { Calculate(FLengthFromWeight, AfterInvalidInput::FocusInput); });
}

// The choreography around a calculation: an unusable K-factor ends it before
// any field changes; otherwise the result field is emptied, then receives the
// result or the input's message is shown, and both fields end editable, also
// when an error then leaves the handler.
void TForm1::Calculate(const CalculationControls& run, AfterInvalidInput afterInvalidInput) {
    const squamora::CalcOutcome outcome = run.calculation(
        squamora::Text(*FUi->EditKFactor), squamora::Text(*run.input), squamora::DecimalSeparator());
    FShownResult = nullptr;
    WriteField(*run.result, QString());
    using Kind = squamora::CalcOutcome::Kind;
    if (outcome.kind == Kind::Result) {
        WriteField(*run.result, QString::fromStdString(outcome.text));
        run.result->setCursorPosition(0);  // a result longer than the field shows its beginning
        FShownResult = &run;
    } else if (outcome.kind == Kind::InvalidInput) {
        if (afterInvalidInput == AfterInvalidInput::FocusInput)
            (this->*run.showInvalid)(outcome.text);
        else
            squamora::ShowMessage(outcome.text);
    }
    FUi->EditGewi->setReadOnly(false);
    FUi->EditLeng->setReadOnly(false);
    if (outcome.kind == Kind::Error)
        throw squamora::Exception(outcome.text);
}

// A result whose species can no longer be read goes; its input stays, ready
// for the button once a species with a usable K-factor is chosen.
void TForm1::DropResult(const CalculationControls& run) {
    FShownResult = nullptr;
    WriteField(*run.result, QString());  // its change handler locks the input
    run.input->setReadOnly(false);
    run.button->setEnabled(true);
    run.otherButton->setEnabled(false);
}

void TForm1::ShowInvalidLength(const std::string& message) {
    squamora::ShowMessage(message);
    FUi->EditLeng->setFocus();
    FUi->EditLeng->selectAll();
}

void TForm1::ShowInvalidWeight(const std::string& message) {
    squamora::ShowMessage(message);
    FUi->EditGewi->setFocus();
    FUi->EditGewi->selectAll();
}

// "&Reset" empties without comparing; the four settings after it decide the state.
void TForm1::ResetClick() {
    FShownResult = nullptr;
    {
        const QScopedValueRollback ownWrite(FProgramWrites, true);
        FUi->EditGewi->setText(QString());
        FUi->EditLeng->setText(QString());
    }
    squamora::ShowStale(*FUi->EditGewi, false);
    squamora::ShowStale(*FUi->EditLeng, false);
    FUi->EditGewi->setReadOnly(false);
    FUi->EditLeng->setReadOnly(false);
    FUi->Gewicht->setEnabled(false);
    FUi->Laenge->setEnabled(false);
}

void TForm1::BeendenClick() {
    close();
}

void TForm1::Beenden2Click() {
    close();
}

void TForm1::InfoKFaktorClick() {
    squamora::ProgramWindows::CurrentInfo().Show();
}

// The window is made when first asked for, so that start-up does not wait for it.
void TForm1::FangBewertenClick() {
    if (!FCatchWindow)
        FCatchWindow = new squamora::CatchWindow(FFactors, Logbook(), this);
    FCatchWindow->Show(FUi->ComboBoxNames->currentIndex());
}

// Likewise, and the log is read only once the window is shown.
void TForm1::FangbuchClick() {
    if (!FLogWindow) {
        FLogWindow = new squamora::LogWindow(FFactors, Logbook(), this);
        connect(FLogWindow, &squamora::LogWindow::ReportAsked, this, &TForm1::FangmeldungClick);
    }
    FLogWindow->Show();
}

// Likewise; the log is read anew at each showing.
void TForm1::FangmeldungClick() {
    if (!FReportWindow) {
        FReportWindow = new squamora::ReportWindow(this);
        squamora::ConnectToLog(*FReportWindow, Logbook());
    }
    squamora::LoadFromLog(*FReportWindow, Logbook());
    FReportWindow->Show();
}

// The log's code is not even touched at start: a start that only computes
// weights keeps it out of memory.
squamora::SharedLogbook& TForm1::Logbook() {
    if (!FLogbook)
        FLogbook = std::make_unique<squamora::SharedLogbook>(squamora::LogbookFileName());
    return *FLogbook;
}

void TForm1::Info1Click() {
    squamora::LaunchHelpDocument();
}

void TForm1::Autor1Click() {
    squamora::ProgramWindows::CurrentAbout().Show();
}
