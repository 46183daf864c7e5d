// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "mainwindow_session.h"

#include "inifile.h"
#include "logbook_location.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Sets up and drives one run of the program's windows for the tests. A constructor works out the
// settings paths inside a temporary folder, writes the fixture files there and hands the paths to
// Start, which redirects the XDG folders, creates the windows and waits until the main one is
// active. Boxes shown from then on go through the Recorder callback, which notes each text
// together with the fields' state at that moment. The accessors find controls by object name, and
// FieldLocks, StaleFields and EntryState condense their state into strings that a test compares in
// one go.
QString Flag(bool readOnly) {
    return readOnly ? u"ro"_s : u"rw"_s;
}

QString OnOff(bool enabled) {
    return enabled ? u"on"_s : u"off"_s;
}

}  // namespace

namespace {

// nullopt leaves the file missing, while an empty QByteArray creates an empty one, so both starts
// can be tested. The parent folders are made first because QFile::open creates none.
void WriteFixture(const QString& path, const std::optional<QByteArray>& content) {
    if (!content)
        return;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*content) != content->size())
        qFatal("cannot write the settings fixture");
}

}  // namespace

MainWindowSession::MainWindowSession(std::optional<QByteArray> settings,
                                     std::optional<QByteArray> userSettings,
                                     const QList<QByteArray>& systemSettings)
    : FSink(Recorder()) {
    const QString path = FFolder.filePath(u"squamora.ini"_s);
    // The program's own functions name the files, so each fixture lies where the windows will look
    // for it.
    const QString userPath = QString::fromStdString(
        squamora::UserSettingsFileName(FFolder.filePath(u"einstellungen"_s).toStdString(), ""));
    QStringList systemFolders;
    for (qsizetype i = 0; i < systemSettings.size(); ++i)
        systemFolders << FFolder.filePath(u"systemweit%1"_s.arg(i));
    // The folders are joined with colons, as in XDG_CONFIG_DIRS. Without system-wide content the
    // list stays empty and no names are asked for.
    const std::vector<std::string> systemPaths =
        systemFolders.isEmpty() ? std::vector<std::string>()
                                : squamora::SystemSettingsFileNames(systemFolders.join(u':').toStdString());
    // The files must be written before Start, which creates the windows and gives them nothing but
    // the paths.
    WriteFixture(path, settings);
    WriteFixture(userPath, userSettings);
    for (qsizetype i = 0; i < systemSettings.size(); ++i)
        WriteFixture(QString::fromStdString(systemPaths.at(i)), systemSettings[i]);
    Start(path, userPath, systemPaths);
}

MainWindowSession::MainWindowSession(PathOnly, const QString& path) : FSink(Recorder()) {
    Start(path);
}

// The callback holds this, so a session has to stay at its address. A box may come up while
// ProgramWindows is still being constructed; FWindows is null then, and a placeholder and an empty
// K-factor are recorded, which keeps the three lists equally long.
squamora::BoxSink MainWindowSession::Recorder() {
    return [this](squamora::BoxKind kind, const std::string& text) {
        boxes << (kind == squamora::BoxKind::Message ? u"message: "_s : u"error: "_s) +
                     QString::fromStdString(text);
        fieldsAtBox << FieldLocks();
        kFactorAtBox << (FWindows ? field("EditKFactor").text() : QString());
    };
}

// The constructor is private, out of std::make_unique's reach, hence the plain new.
std::unique_ptr<MainWindowSession> MainWindowSession::WithSettingsPath(const QString& path) {
    return std::unique_ptr<MainWindowSession>(new MainWindowSession(PathOnly{}, path));
}

// Members go in reverse order of declaration: the windows first, while FSink and the temporary
// folder still exist.
MainWindowSession::~MainWindowSession() = default;

void MainWindowSession::Start(const QString& settingsPath, const QString& userSettingsPath,
                              const std::vector<std::string>& systemSettingsPaths) {
    // Whatever the windows keep for the user (the catch log, the folders
    // last visited by Qt's file dialog) lands in the session's own folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(FFolder.filePath(u"daten"_s)));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FFolder.filePath(u"konfiguration"_s)));
    qputenv("XDG_STATE_HOME", QFile::encodeName(FFolder.filePath(u"zustand"_s)));
    // Asked for only now, since the name depends on the XDG_DATA_HOME set above.
    FLogFileName = QFile::decodeName(QByteArray::fromStdString(squamora::LogbookFileName()));
    FWindows = std::make_unique<squamora::ProgramWindows>(
        settingsPath.toStdString(), userSettingsPath.toStdString(), systemSettingsPaths);
    FWindows->ShowMain();
    // The tests send keys and check the focus, which needs an active window. qFatal ends the whole
    // run, as a failed QVERIFY would merely return from here.
    if (!QTest::qWaitForWindowActive(&form()))
        qFatal("the main window was not activated");
}

QComboBox& MainWindowSession::names() {
    return *form().findChild<QComboBox*>(u"ComboBoxNames"_s);
}

// name must be the object name of an existing line edit: findChild gives null for an unknown name
// or another type, and the result is dereferenced.
QLineEdit& MainWindowSession::field(const char* name) {
    return *form().findChild<QLineEdit*>(QString::fromLatin1(name));
}

QPushButton& MainWindowSession::button(const char* name) {
    return *form().findChild<QPushButton*>(QString::fromLatin1(name));
}

QLabel& MainWindowSession::label(const char* name) {
    return *form().findChild<QLabel*>(QString::fromLatin1(name));
}

QWidget& MainWindowSession::clientArea() {
    return *form().findChild<QWidget*>(u"ClientArea"_s);
}

// As the user's choice in the list would: the selection changes, and with it
// the selector announces the change.
void MainWindowSession::Select(const QString& species) {
    const int index = names().findText(species);
    if (index < 0)
        qFatal("no such species in the selector");
    // Qt announces a change only when the index differs, so choosing the species already shown
    // triggers nothing.
    names().setCurrentIndex(index);
}

QString MainWindowSession::FieldLocks() {
    if (!FWindows)
        return u"while the window is created"_s;
    return u"length %1, weight %2"_s.arg(Flag(field("EditLeng").isReadOnly()),
                                         Flag(field("EditGewi").isReadOnly()));
}

// Gives the names in the order length, weight, and an empty string when neither field is described
// as "veraltet".
QString MainWindowSession::StaleFields() {
    QStringList stale;
    for (const auto& [name, objectName] :
         {std::pair{u"length"_s, "EditLeng"}, std::pair{u"weight"_s, "EditGewi"}})
        if (field(objectName).accessibleDescription() == "veraltet"_L1)
            stale << name;
    return stale.join(u' ');
}

// With a length of 50 and its computed weight this reads "50|rw|1500|rw|off|on".
QString MainWindowSession::EntryState() {
    return QStringList{field("EditLeng").text(),
                       Flag(field("EditLeng").isReadOnly()),
                       field("EditGewi").text(),
                       Flag(field("EditGewi").isReadOnly()),
                       OnOff(button("Gewicht").isEnabled()),
                       OnOff(button("Laenge").isEnabled())}
        .join(u'|');
}
