// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// One run of the program's windows for a test, created as at start-up:
// optional settings files, every box caught with the state of the fields at
// the moment it is shown, and the main window shown and activated. The
// user's data, configuration and state folders (XDG_DATA_HOME, where the
// catch log lies, XDG_CONFIG_HOME and XDG_STATE_HOME, where the log window
// keeps its layout) are temporary ones of its own.

#include "fishing.h"
#include "messages.h"
#include "programwindows.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class MainWindowSession {
public:
    // settings: the content of the settings file beside the program,
    // userSettings that of the user's own; none when nullopt. systemSettings:
    // the content of the system-wide file in each folder of XDG_CONFIG_DIRS,
    // in its order.
    explicit MainWindowSession(std::optional<QByteArray> settings = std::nullopt,
                               std::optional<QByteArray> userSettings = std::nullopt,
                               const QList<QByteArray>& systemSettings = {});
    // The window reads its settings from path (which may be unreadable).
    static std::unique_ptr<MainWindowSession> WithSettingsPath(const QString& path);
    ~MainWindowSession();

    TForm1& form() { return FWindows->Main(); }
    squamora::ProgramWindows& windows() { return *FWindows; }
    QComboBox& names();
    QLineEdit& field(const char* name);
    QPushButton& button(const char* name);
    QLabel& label(const char* name);
    QWidget& clientArea();
    // Where the window keeps the catch log; nothing lies there at first.
    const QString& LogFileName() const { return FLogFileName; }
    // Where the log window keeps its layout; nothing lies there at first.
    QString LayoutFileName() const {
        return FFolder.filePath(QStringLiteral("zustand/squamora/logwindow.ini"));
    }
    // Ends the program as its end does, every window destroyed; the folders
    // and the log stay for the test to look into.
    void EndProgram() { FWindows.reset(); }

    // "message: text" or "error: text", with "\n" for line breaks.
    QStringList boxes;
    // "length ro|rw, weight ro|rw" at each box, for the order of events.
    QStringList fieldsAtBox;
    // The K-factor field's text at each box.
    QStringList kFactorAtBox;

    void Select(const QString& species);
    // "lengthText|ro-or-rw|weightText|ro-or-rw|Gewicht on-or-off|Laenge on-or-off"
    QString EntryState();
    QString FieldLocks();
    // "length", "weight", both or neither, as the fields tell a screen reader.
    QString StaleFields();

private:
    struct PathOnly {};
    MainWindowSession(PathOnly, const QString& path);
    squamora::BoxSink Recorder();
    void Start(const QString& settingsPath, const QString& userSettingsPath = {},
               const std::vector<std::string>& systemSettingsPaths = {});

    QTemporaryDir FFolder;
    QString FLogFileName;
    squamora::ScopedBoxSink FSink;
    std::unique_ptr<squamora::ProgramWindows> FWindows;
};
