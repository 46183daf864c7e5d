// SPDX-License-Identifier: MIT

// The message box, the error box, the edge of an event handler and the
// help-document launch.

#include "desktop_recorder.h"
#include "helplaunch.h"
#include "messages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// What a box looked like while it was open.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    bool okIsDefaultAndEscape = false;
};

// Shows a box through show, looks at it while open and closes it with key.
SeenBox LookAtBox(const std::function<void()>& show, Qt::Key key) {
    SeenBox seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        seen.okIsDefaultAndEscape =
            box->defaultButton() != nullptr && box->defaultButton() == box->escapeButton();
        QTest::keyClick(box, key);
    });
    show();
    return seen;
}

}  // namespace

class SupportTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxLineBreaks_data();
    void messageBoxLineBreaks();
    void messageBoxAsShown_data();
    void messageBoxAsShown();
    void errorBoxAsShown();
    void sinkReceivesBoxes();
    void handlerEdgeShowsErrors();
    void helpDocumentOpenedWhenPresent();
    void helpDocumentFromTheInstalledFolder();
    void helpDocumentThatNothingOpens();
    void helpDocumentGoesToTheDesktopsOpener();
};

void SupportTest::messageBoxLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << "a \r\nb\r\nc"
                           << "a \nb\nc";
    QTest::newRow("two breaks") << "a\r\n\r\nb"
                                << "a\n\nb";
    QTest::newRow("LF alone") << "a\nb"
                              << "a\nb";
    QTest::newRow("CR at the end") << "a\r"
                                   << "a\r";
}

void SupportTest::messageBoxLineBreaks() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(squamora::MessageBoxText(text.toStdString())), shown);
}

void SupportTest::messageBoxAsShown_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("closed with Enter") << int(Qt::Key_Return);
    QTest::newRow("closed with Esc") << int(Qt::Key_Escape);
}

void SupportTest::messageBoxAsShown() {
    QFETCH(int, key);
    const SeenBox seen =
        LookAtBox([] { squamora::ShowMessageFmt("Zahl : %s\r\nZeile", "50%"); }, Qt::Key(key));
    QCOMPARE(seen.title, u"Squamora"_s);
    QCOMPARE(seen.text, u"Zahl : 50%\nZeile"_s);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QVERIFY(seen.okIsDefaultAndEscape);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SupportTest::errorBoxAsShown() {
    const SeenBox seen =
        LookAtBox([] { squamora::ShowErrorBox("LaengeClick failed.\nGleitkommaüberlauf"); }, Qt::Key_Return);
    QCOMPARE(seen.title, u"Squamora"_s);
    QCOMPARE(seen.text, u"LaengeClick failed.\nGleitkommaüberlauf."_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SupportTest::sinkReceivesBoxes() {
    QStringList seen;
    {
        const squamora::ScopedBoxSink sink([&](squamora::BoxKind kind, const std::string& text) {
            seen << (kind == squamora::BoxKind::Message ? u"message "_s : u"error "_s) +
                        QString::fromStdString(text);
        });
        squamora::ShowMessage("eins\r\nzwei");
        squamora::ShowErrorBox("Fehler!");
    }
    QCOMPARE(seen, (QStringList{u"message eins\nzwei"_s, u"error Fehler!"_s}));
}

void SupportTest::handlerEdgeShowsErrors() {
    QStringList errors;
    const squamora::ScopedBoxSink sink(
        [&](squamora::BoxKind, const std::string& text) { errors << QString::fromStdString(text); });
    bool rest = false;
    squamora::RunHandler([&] { throw squamora::EConvertError("'x' ist kein gültiger Gleitkommawert"); });
    squamora::RunHandler([&] { throw std::runtime_error("kaputt"); });
    squamora::RunHandler([&] { rest = true; });
    QCOMPARE(errors, (QStringList{u"'x' ist kein gültiger Gleitkommawert."_s, u"kaputt."_s}));
    QVERIFY(rest);
}

void SupportTest::helpDocumentOpenedWhenPresent() {
    const DesktopRecorder desktop;
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());

    squamora::LaunchHelpDocument();  // missing: nothing happens
    QVERIFY(desktop.opened.isEmpty());

    QFile document(folder.filePath(u"squamora.htm"_s));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.close();
    squamora::LaunchHelpDocument();
    QCOMPARE(desktop.opened,
             QList<QUrl>{QUrl::fromLocalFile(QDir(folder.path()).absoluteFilePath(u"squamora.htm"_s))});

    QDir::setCurrent(before);
}

// A program's folder with the help document installed as the install rules
// put it, and a working directory without one.
struct InstalledProgram {
    QTemporaryDir tree;
    QString programFolder = tree.filePath(u"bin"_s);
    QString document = QDir::cleanPath(programFolder + u"/"_s +
                                       QString::fromUtf8(SQUAMORA_HELP_FROM_PROGRAM) + u"/squamora.htm"_s);
    QTemporaryDir workingDirectory;
    QString before = QDir::currentPath();

    InstalledProgram() {
        QDir().mkpath(programFolder);
        QDir().mkpath(QFileInfo(document).path());
        QFile file(document);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the help document");
        QDir::setCurrent(workingDirectory.path());
    }
    ~InstalledProgram() { QDir::setCurrent(before); }
};

void SupportTest::helpDocumentFromTheInstalledFolder() {
    const DesktopRecorder desktop;
    InstalledProgram program;

    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), program.document);
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(program.document)});

    // The working directory's document comes first.
    QFile inWorkingDirectory(u"squamora.htm"_s);
    QVERIFY(inWorkingDirectory.open(QIODevice::WriteOnly));
    inWorkingDirectory.close();
    const QString first = QDir(program.workingDirectory.path()).absoluteFilePath(u"squamora.htm"_s);
    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), first);
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened.last(), QUrl::fromLocalFile(first));

    // Neither: nothing is opened.
    QVERIFY(inWorkingDirectory.remove());
    QVERIFY(QFile::remove(program.document));
    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), QString());
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened.size(), 2);
}

// Sets an environment variable, or unsets it for an empty value, for the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value) : name_(name), before_(qgetenv(name)) {
        Set(value);
    }
    ~ScopedVariable() { Set(before_); }

private:
    void Set(const QByteArray& value) {
        if (value.isEmpty())
            qunsetenv(name_);
        else
            qputenv(name_, value);
    }
    const char* name_;
    QByteArray before_;
};

void SupportTest::helpDocumentThatNothingOpens() {
    QTemporaryDir noPrograms;
    const ScopedVariable path("PATH", QFile::encodeName(noPrograms.path()));
    const ScopedVariable browser("BROWSER", {});
    const ScopedVariable defaultBrowser("DEFAULT_BROWSER", {});
    QStringList boxes;
    const squamora::ScopedBoxSink sink([&](squamora::BoxKind kind, const std::string& text) {
        boxes << (kind == squamora::BoxKind::Message ? u"message: "_s : u"error: "_s) +
                     QString::fromStdString(text);
    });
    InstalledProgram program;

    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(boxes,
             QStringList{u"message: Das Hilfedokument lässt sich nicht öffnen: Für HTML-Dateien ist kein "
                         u"Programm eingerichtet.\nSie können es selbst in einem Browser öffnen:\n"_s +
                         program.document});

    // Where there is no document, nothing is said either.
    QVERIFY(QFile::remove(program.document));
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(boxes.size(), 1);
}

// On a real display the desktop's opener is the first of Qt's candidates on
// the PATH: here one that writes down what it was given.
void SupportTest::helpDocumentGoesToTheDesktopsOpener() {
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QSKIP("the offscreen platform opens no documents");
    QTemporaryDir programs;
    const QString opened = programs.filePath(u"geoeffnet"_s);
    QFile opener(programs.filePath(u"xdg-open"_s));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(opened) + "\"\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const ScopedVariable path("PATH", QFile::encodeName(programs.path()) + ":/usr/bin:/bin");
    const ScopedVariable browser("BROWSER", {});
    const ScopedVariable defaultBrowser("DEFAULT_BROWSER", {});
    QStringList boxes;
    const squamora::ScopedBoxSink sink(
        [&](squamora::BoxKind, const std::string& text) { boxes << QString::fromStdString(text); });
    InstalledProgram program;

    squamora::LaunchHelpDocument(program.programFolder);
    QTRY_VERIFY(QFileInfo(opened).size() > 0);
    QFile record(opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(QUrl(QString::fromUtf8(record.readAll())), QUrl::fromLocalFile(program.document));
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(SupportTest)
#include "support_test.moc"
