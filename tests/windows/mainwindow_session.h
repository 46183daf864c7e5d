// SPDX-License-Identifier: MIT

#pragma once
// One run of the main window for a test: an optional settings file, every
// box caught with the state of the fields at the moment it is shown, and
// the window shown and activated as at start-up. The user's data and
// configuration folders (XDG_DATA_HOME, where the catch log lies, and
// XDG_CONFIG_HOME) are temporary ones of its own.

#include "fishing.h"
#include "messages.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class MainWindowSession {
public:
    // settings: the content of the settings file beside the program,
    // userSettings that of the user's own; none when nullopt.
    explicit MainWindowSession(std::optional<QByteArray> settings = std::nullopt,
                               std::optional<QByteArray> userSettings = std::nullopt);
    // The window reads its settings from path (which may be unreadable).
    static std::unique_ptr<MainWindowSession> WithSettingsPath(const QString& path);
    ~MainWindowSession();

    TForm1& form() { return *form_; }
    QComboBox& names();
    QLineEdit& field(const char* name);
    QPushButton& button(const char* name);
    QLabel& label(const char* name);
    QWidget& clientArea();
    // Where the window keeps the catch log; nothing lies there at first.
    const QString& LogFileName() const { return logFileName_; }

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

private:
    struct PathOnly {};
    MainWindowSession(PathOnly, const QString& path);
    squamora::BoxSink Recorder();
    void Start(const QString& settingsPath, const QString& userSettingsPath = {});

    QTemporaryDir folder_;
    QString logFileName_;
    squamora::ScopedBoxSink sink_;
    std::unique_ptr<TForm1> form_;
};
