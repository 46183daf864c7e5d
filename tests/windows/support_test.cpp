// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The message box, the error box, the question box, the edge of an event
// handler and the help-document launch.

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
    // The fields keep these defaults when no message box was found, so an empty title in a failed
    // comparison can mean that nothing was looked at.
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The labels as set, with the ampersand of the accelerator, such as "&Ja".
    QStringList buttons;
    QString defaultButton;
    bool okIsDefaultAndEscape = false;
};

// Shows a box through show, looks at it while open and closes it with key.
SeenBox LookAtBox(const std::function<void()>& show, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    SeenBox seen;
    // Queued before show is called, because show blocks: the timer fires inside the event loop
    // that the open box runs.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        if (box->defaultButton())
            seen.defaultButton = box->defaultButton()->text();
        // Without the null check, a box with neither a default nor an escape button would count as
        // having both in one.
        seen.okIsDefaultAndEscape =
            box->defaultButton() != nullptr && box->defaultButton() == box->escapeButton();
        // Through the window, where accelerators are looked up.
        QTest::keyClick(box->windowHandle(), key, modifiers);
    });
    // Returns once the key sent by the timer has closed the box, so seen is filled by then.
    show();
    return seen;
}

// Asks through the question box and answers it with key.
std::pair<SeenBox, bool> AnswerQuestion(const std::string& details, Qt::Key key,
                                        Qt::KeyboardModifiers modifiers = {}) {
    bool answer = false;
    // The lambda stores the answer while LookAtBox records the box, so one run yields both halves
    // of the pair.
    const SeenBox seen =
        LookAtBox([&] { answer = squamora::AskYesNo("Diesen Fang löschen?", details); }, key, modifiers);
    return {seen, answer};
}

}  // namespace

// Boxes are tested in two ways: really opened and read through LookAtBox, or caught by a scoped
// sink that receives their text instead. The help tests change the working directory and
// environment variables, which belong to the whole process, so these have to be put back for the
// tests that run afterwards.
class SupportTest : public QObject {
    Q_OBJECT
private slots:
    void messageBoxLineBreaks_data();
    void messageBoxLineBreaks();
    void messageBoxAsShown_data();
    void messageBoxAsShown();
    void errorBoxAsShown();
    void sinkReceivesBoxes();
    void questionBoxAsShown_data();
    void questionBoxAsShown();
    void questionWithManyDetailLines();
    void questionSinkAnswers();
    void firstLines_data();
    void firstLines();
    void handlerEdgeShowsErrors();
    void helpDocumentOpenedWhenPresent();
    void helpDocumentFromTheInstalledFolder();
    void helpDocumentThatNothingOpens();
    void helpDocumentGoesToTheDesktopsOpener();
};

void SupportTest::messageBoxLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Only the CR directly before an LF goes; the blank before the first break stays.
    QTest::newRow("CR LF") << "a \r\nb\r\nc"
                           << "a \nb\nc";
    QTest::newRow("two breaks") << "a\r\n\r\nb"
                                << "a\n\nb";
    QTest::newRow("LF alone") << "a\nb"
                              << "a\nb";
    // A CR that no LF follows is not part of a line break and is kept.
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
    // One button serves as default and escape button, so either key must close the box.
    QTest::newRow("closed with Enter") << int(Qt::Key_Return);
    QTest::newRow("closed with Esc") << int(Qt::Key_Escape);
}

void SupportTest::messageBoxAsShown() {
    QFETCH(int, key);
    // The percent sign inside the argument must come out as it is, not be read as a format, and
    // the CR LF of the format becomes a plain LF.
    const SeenBox seen =
        LookAtBox([] { squamora::ShowMessageFmt("Zahl : %s\r\nZeile", "50%"); }, Qt::Key(key));
    QCOMPARE(seen.title, u"Squamora"_s);
    QCOMPARE(seen.text, u"Zahl : 50%\nZeile"_s);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QVERIFY(seen.okIsDefaultAndEscape);
    // A box left open would still be the active modal widget and could be taken for the next
    // test's box.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SupportTest::errorBoxAsShown() {
    const SeenBox seen =
        LookAtBox([] { squamora::ShowErrorBox("LaengeClick failed.\nGleitkommaüberlauf"); }, Qt::Key_Return);
    QCOMPARE(seen.title, u"Squamora"_s);
    // The text was passed without a closing mark and gains a full stop.
    QCOMPARE(seen.text, u"LaengeClick failed.\nGleitkommaüberlauf."_s);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttons, QStringList{u"OK"_s});
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void SupportTest::sinkReceivesBoxes() {
    QStringList seen;
    {
        // The inner block ends the sink before the comparison, and the lambda refers to seen,
        // which therefore has to outlive it.
        const squamora::ScopedBoxSink sink([&](squamora::BoxKind kind, const std::string& text) {
            seen << (kind == squamora::BoxKind::Message ? u"message "_s : u"error "_s) +
                        QString::fromStdString(text);
        });
        // The line break is already converted when the sink gets the text, and "Fehler!" gets no
        // full stop because it ends with a mark of its own.
        squamora::ShowMessage("eins\r\nzwei");
        squamora::ShowErrorBox("Fehler!");
    }
    QCOMPARE(seen, (QStringList{u"message eins\nzwei"_s, u"error Fehler!"_s}));
}

void SupportTest::questionBoxAsShown_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("answer");
    QTest::newRow("Enter keeps the catch") << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("Esc keeps the catch") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
    // The accelerators come from the ampersands in the labels, which is why the rows carry
    // modifiers as well as a key.
    QTest::newRow("Alt+N keeps the catch") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    QTest::newRow("Alt+J deletes it") << int(Qt::Key_J) << int(Qt::AltModifier) << true;
}

// "Nein" is the default and the answer of Esc: no single slip says yes.
void SupportTest::questionBoxAsShown() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, answer);
    const auto [seen, answered] =
        AnswerQuestion("16.12.2026, Lachs", Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(seen.title, u"Squamora"_s);
    // An empty line separates the question from its details.
    QCOMPARE(seen.text, u"Diesen Fang löschen?\n\n16.12.2026, Lachs"_s);
    QCOMPARE(seen.icon, QMessageBox::Question);
    QCOMPARE(seen.buttons, (QStringList{u"&Ja"_s, u"&Nein"_s}));
    QCOMPARE(seen.defaultButton, u"&Nein"_s);
    QVERIFY(seen.okIsDefaultAndEscape);
    QCOMPARE(answered, answer);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// A long list of details stays a box of a usable size.
void SupportTest::questionWithManyDetailLines() {
    QStringList lines;
    // Forty lines, numbered 2 to 41.
    for (int line = 2; line < 2 + 40; ++line)
        lines << u"Zeile %1: Die Länge 'x' ist keine gültige Zahl."_s.arg(line);
    const auto [seen, answered] = AnswerQuestion(lines.join(u'\n').toStdString(), Qt::Key_Return);
    QStringList shown = seen.text.split(u'\n');
    // The question and the empty line take two places, then come the kept details and one closing
    // line. With a limit of 10, that would be 13 lines: the last kept detail, lines.at(9), at
    // index 11, and "… und 30 weitere Zeilen" at the end.
    QCOMPARE(shown.size(), 2 + int(squamora::kMaxDetailLines) + 1);
    QCOMPARE(shown.at(2), lines.first());
    QCOMPARE(shown.at(1 + int(squamora::kMaxDetailLines)), lines.at(int(squamora::kMaxDetailLines) - 1));
    QCOMPARE(shown.last(), u"… und %1 weitere Zeilen"_s.arg(40 - squamora::kMaxDetailLines));
    // Enter falls on "Nein" here too, however long the details are.
    QVERIFY(!answered);
}

void SupportTest::questionSinkAnswers() {
    QStringList asked;
    bool answer = true;
    {
        // The sink reads answer through a reference, so setting it to false below changes the next
        // reply without a new sink.
        const squamora::ScopedQuestionSink sink([&](const std::string& question, const std::string& details) {
            asked << QString::fromStdString(question + " | " + details);
            return answer;
        });
        QVERIFY(squamora::AskYesNo("Frage?", "Zeile 2"));
        answer = false;
        // Details left out reach the sink as an empty string, hence the record that ends after the
        // bar.
        QVERIFY(!squamora::AskYesNo("Noch eine?"));
    }
    QCOMPARE(asked, (QStringList{u"Frage? | Zeile 2"_s, u"Noch eine? | "_s}));
}

void SupportTest::firstLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::newRow("fewer lines") << "a\nb" << 3 << "a\nb";
    QTest::newRow("as many lines") << "a\nb\nc" << 3 << "a\nb\nc";
    // Exactly one line left over takes the singular "Zeile".
    QTest::newRow("one more") << "a\nb\nc\nd" << 3 << "a\nb\nc\n… und 1 weitere Zeile";
    // Six lines less the two shown leave four for the closing line, which comes on top of count.
    QTest::newRow("many more") << "a\nb\nc\nd\ne\nf" << 2 << "a\nb\n… und 4 weitere Zeilen";
    // Three lines, the middle one empty, less the one shown leave two.
    QTest::newRow("an empty line counts") << "a\n\nc" << 1 << "a\n… und 2 weitere Zeilen";
    // An empty text stays empty and gets no closing line.
    QTest::newRow("nothing") << "" << 2 << "";
}

void SupportTest::firstLines() {
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, shown);
    QCOMPARE(QString::fromStdString(squamora::FirstLines(text.toStdString(), std::size_t(count))), shown);
}

void SupportTest::handlerEdgeShowsErrors() {
    QStringList errors;
    // Takes the error boxes that RunHandler raises, which would otherwise open and wait for a key.
    const squamora::ScopedBoxSink sink(
        [&](squamora::BoxKind, const std::string& text) { errors << QString::fromStdString(text); });
    bool rest = false;
    // Neither the program's own exception nor a standard one may leave RunHandler: each becomes
    // one box text with a full stop added, and the handlers after it still run.
    squamora::RunHandler([&] { throw squamora::EConvertError("'x' ist kein gültiger Gleitkommawert"); });
    squamora::RunHandler([&] { throw std::runtime_error("kaputt"); });
    squamora::RunHandler([&] { rest = true; });
    QCOMPARE(errors, (QStringList{u"'x' ist kein gültiger Gleitkommawert."_s, u"kaputt."_s}));
    QVERIFY(rest);
}

void SupportTest::helpDocumentOpenedWhenPresent() {
    const DesktopRecorder desktop;
    QTemporaryDir folder;
    // Noted so that the process can leave the temporary folder again at the end.
    const QString before = QDir::currentPath();
    // Without a program folder as argument, the document is looked for in the working directory.
    QDir::setCurrent(folder.path());

    squamora::LaunchHelpDocument();  // missing: nothing happens
    QVERIFY(desktop.opened.isEmpty());

    // An empty file is enough, as the launch depends on the document being there and not on what
    // it holds.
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
    // The members are initialized in this order and build on each other: programFolder needs tree,
    // and document needs programFolder.
    QTemporaryDir tree;
    QString programFolder = tree.filePath(u"bin"_s);
    // Cleaned because the tests compare paths as text: a relative part such as "../doc" would
    // otherwise stay in it as "bin/../doc".
    QString document = QDir::cleanPath(programFolder + u"/"_s +
                                       QString::fromUtf8(SQUAMORA_HELP_FROM_PROGRAM) + u"/squamora.htm"_s);
    QTemporaryDir workingDirectory;
    // Read before the constructor's body changes the working directory.
    QString before = QDir::currentPath();

    InstalledProgram() {
        QDir().mkpath(programFolder);
        // The document's folder need not lie below the program's, so each is made on its own.
        QDir().mkpath(QFileInfo(document).path());
        QFile file(document);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the help document");
        QDir::setCurrent(workingDirectory.path());
    }
    // Runs before the members are destroyed, so the process has left workingDirectory when that
    // folder is deleted.
    ~InstalledProgram() { QDir::setCurrent(before); }
};

void SupportTest::helpDocumentFromTheInstalledFolder() {
    const DesktopRecorder desktop;
    InstalledProgram program;

    // The working directory is still empty, so the search goes on to the installed document.
    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), program.document);
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(program.document)});

    // The working directory's document comes first.
    QFile inWorkingDirectory(u"squamora.htm"_s);
    // The relative name lands in the working directory that InstalledProgram has set.
    QVERIFY(inWorkingDirectory.open(QIODevice::WriteOnly));
    inWorkingDirectory.close();
    const QString first = QDir(program.workingDirectory.path()).absoluteFilePath(u"squamora.htm"_s);
    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), first);
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened.last(), QUrl::fromLocalFile(first));

    // Neither: nothing is opened.
    QVERIFY(inWorkingDirectory.remove());
    QVERIFY(QFile::remove(program.document));
    // With both documents gone the path is empty, and the count of two below is that of the
    // earlier launches.
    QCOMPARE(squamora::HelpDocumentPath(program.programFolder), QString());
    squamora::LaunchHelpDocument(program.programFolder);
    QCOMPARE(desktop.opened.size(), 2);
}

// Sets an environment variable, or unsets it for an empty value, for the scope.
class ScopedVariable {
public:
    // The old value is read in the initializer list, before Set overwrites it.
    ScopedVariable(const char* name, const QByteArray& value) : FName(name), FBefore(qgetenv(name)) {
        Set(value);
    }
    ~ScopedVariable() { Set(FBefore); }

private:
    void Set(const QByteArray& value) {
        // qgetenv gives an empty array for an unset variable, so the destructor unsets again what
        // was not set before.
        if (value.isEmpty())
            qunsetenv(FName);
        else
            qputenv(FName, value);
    }
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char* FName;
    QByteArray FBefore;
};

void SupportTest::helpDocumentThatNothingOpens() {
    QTemporaryDir noPrograms;
    // An empty folder as the whole PATH leaves no opener to be found. The browser variables are
    // unset too, since Qt would also try the programs they name.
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
    // The failed launch is reported as a message, not as an error, and gives the full path so that
    // the user can open the document by hand.
    QCOMPARE(boxes,
             QStringList{u"message: Das Hilfedokument lässt sich nicht öffnen: Für HTML-Dateien ist kein "
                         u"Programm eingerichtet.\nSie können es selbst in einem Browser öffnen:\n"_s +
                         program.document});

    // Where there is no document, nothing is said either.
    QVERIFY(QFile::remove(program.document));
    squamora::LaunchHelpDocument(program.programFolder);
    // Still the one box from the first launch.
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
    // The script writes its first argument without a line break, so the file holds exactly the
    // address it was given. The target is quoted in case the temporary path contains blanks.
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(opened) + "\"\n");
    opener.close();
    // Without the right to execute, the script would be passed over in the search for an opener.
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The script's folder comes first so that it wins over an installed opener of the same name.
    const ScopedVariable path("PATH", QFile::encodeName(programs.path()) + ":/usr/bin:/bin");
    const ScopedVariable browser("BROWSER", {});
    const ScopedVariable defaultBrowser("DEFAULT_BROWSER", {});
    QStringList boxes;
    const squamora::ScopedBoxSink sink(
        [&](squamora::BoxKind, const std::string& text) { boxes << QString::fromStdString(text); });
    InstalledProgram program;

    squamora::LaunchHelpDocument(program.programFolder);
    // The opener runs as a process of its own, so the test waits. It waits for content, since the
    // shell creates the file empty before printf writes to it.
    QTRY_VERIFY(QFileInfo(opened).size() > 0);
    QFile record(opened);
    QVERIFY(record.open(QIODevice::ReadOnly));
    // Compared as URLs, so that a different spelling of the same address does not matter.
    QCOMPARE(QUrl(QString::fromUtf8(record.readAll())), QUrl::fromLocalFile(program.document));
    // A launch that worked shows no box.
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(SupportTest)
#include "support_test.moc"
