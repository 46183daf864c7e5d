// The message box, the error box, the edge of an event handler and the
// help-document launch.

#include "helplaunch.h"
#include "messages.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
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

// Receives the documents that the desktop would open.
class DocumentCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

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
    DocumentCatcher desktop;
    QDesktopServices::setUrlHandler(u"file"_s, &desktop, "open");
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
    QDesktopServices::unsetUrlHandler(u"file"_s);
}

QTEST_MAIN(SupportTest)
#include "support_test.moc"
