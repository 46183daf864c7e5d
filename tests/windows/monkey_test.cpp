// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// A monkey at the program's windows: the windows are built as at start-up,
// with settings files that hold good and bad entries, and get random user
// events from a fixed seed (keys, text, clicks, menu choices, selector
// changes, closes and re-opens). After every event the test checks what must
// always hold. Message boxes are shown and answered as a user would answer
// them, file dialogs are cancelled; the help document goes to a recorder
// instead of the desktop. Nothing is written but the catch log (and Qt's
// own file dialog's history).
//
// MONKEY_SEED and MONKEY_EVENTS choose the run of randomRun; with
// MONKEY_MINUTES it runs seed after seed, from MONKEY_SEED on, until the
// minutes are up. A failure names the seed and the event, so that the run can
// be repeated, and MONKEY_TRACE prints every event (for a run that the
// sanitizers end).
//
// A seed makes the same run every time, alone or after other seeds: each
// starts with no catch log, an empty clipboard and the pointer in the same
// place; time passes only as the seed's pauses between events say (the test
// holds the clock, see virtual_clock.h), on a day that the seed chooses; and
// windows and fields are told apart by the order in which they were made,
// never by their addresses. Each seed's line at its end carries a digest of
// its events, which two runs of the seed must share.

#include "catalogue.h"
#include "decimalseparator.h"
#include "desktop_recorder.h"
#include "fishing.h"
#include "fpenv.h"
#include "inifile.h"
#include "locale_separator.h"
#include "logbook.h"
#include "logbook_location.h"
#include "numtext.h"
#include "programwindows.h"
#include "stringlist.h"
#include "virtual_clock.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHashSeed>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleHints>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <ranges>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The settings file beside the program and the user's own, with entries that
// the program must take and entries that it must survive.
const QByteArray BesideSettings =
    "[K-Faktor]\n"
    "St\xc3\xb6r=1,05\n"
    "Zope=1.05\n"
    "Mar\xc3\xa4ne=0\n"
    "eine Zeile ohne Gleichheitszeichen\n"
    "Riese=1E300\n"
    "Zwerg=0,0000000001\n"
    "Minus=-1,2\n"
    "Leer=\n"
    "Aal=9,99\n";
const QByteArray UserSettings =
    "[K-Faktor]\n"
    "Karpfen=1,7\n"
    "Barsch=abc\n";

// A temporary home, configuration folder and working directory for the
// whole run, so that anything the program writes lands where the test sees it.
class Sandbox {
public:
    Sandbox() {
        if (!FRoot.isValid())
            qFatal("no temporary folder");
        for (const char* folder : {"home/.config", "home/.cache", "home/.local/share", "program", "work"})
            QDir(FRoot.path()).mkpath(QString::fromLatin1(folder));
        qputenv("HOME", Path(u"home"_s).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", Path(u"home/.config"_s).toLocal8Bit());
        qputenv("XDG_CACHE_HOME", Path(u"home/.cache"_s).toLocal8Bit());
        qputenv("XDG_DATA_HOME", Path(u"home/.local/share"_s).toLocal8Bit());
        qputenv("XDG_STATE_HOME", Path(u"home/.local/state"_s).toLocal8Bit());
        Write(BesideSettingsPath(), BesideSettings);
        Write(QString::fromStdString(squamora::UserSettingsFileName()), UserSettings);
        Write(HelpDocumentPath(), "<html><body>Hilfe</body></html>\n");
        if (!QDir::setCurrent(Path(u"work"_s)))
            qFatal("cannot enter the working directory");
    }

    QString Path(const QString& relative) const { return FRoot.filePath(relative); }
    QString BesideSettingsPath() const { return Path(u"program/squamora.ini"_s); }
    QString HelpDocumentPath() const { return Path(u"work/squamora.htm"_s); }

    // Every folder and file under the sandbox with a digest of its content,
    // but for what the windows may write.
    QMap<QString, QByteArray> TreeWithoutAllowedWrites() const {
        QMap<QString, QByteArray> tree = Tree();
        const QStringList allowed = AllowedWrites();
        tree.remove(QFileInfo(allowed.constFirst()).path());
        for (const QString& file : allowed)
            tree.remove(file);
        // The log window's layout, with its folders.
        for (const QString& layout : {u"home/.local/state"_s, u"home/.local/state/squamora"_s,
                                      u"home/.local/state/squamora/logwindow.ini"_s})
            tree.remove(layout);
        return tree;
    }

    // What the windows wrote removed, so that the next run starts as the
    // first did.
    void ForgetAllowedWrites() const {
        for (const QString& file : AllowedWrites())
            QFile::remove(Path(file));
    }

    // Every folder and file under the sandbox with a digest of its content.
    QMap<QString, QByteArray> Tree() const {
        QMap<QString, QByteArray> tree;
        QDirIterator it(FRoot.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo entry = it.nextFileInfo();
            QByteArray digest = "folder";
            if (!entry.isDir()) {
                QFile file(entry.filePath());
                digest = file.open(QIODevice::ReadOnly)
                             ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()
                             : "unreadable";
            }
            tree.insert(QDir(FRoot.path()).relativeFilePath(entry.filePath()), digest);
        }
        return tree;
    }

private:
    // The catch log (in a folder of its own, with the files that SQLite keeps
    // beside it), and the folders last visited that Qt's own file dialog
    // keeps in QtProject.conf; relative to the sandbox, the log first.
    QStringList AllowedWrites() const {
        const QString log =
            QDir(FRoot.path())
                .relativeFilePath(QFile::decodeName(QByteArray::fromStdString(squamora::LogbookFileName())));
        QStringList files;
        for (const QString& companion : {u""_s, u"-wal"_s, u"-shm"_s, u"-journal"_s})
            files << log + companion;
        return files << u"home/.config/QtProject.conf"_s;
    }

    static void Write(const QString& path, const QByteArray& content) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write a fixture");
    }

    QTemporaryDir FRoot;
};

Sandbox* TheSandbox = nullptr;

// The run that is going on, for a sanitizer that ends the process.
quint64 RunningSeed = 0;
int RunningEvent = 0;

#if defined(__SANITIZE_ADDRESS__)
void SayWhichRun() {
    fprintf(stderr, "monkey: seed %llu, event %d; repeat with MONKEY_SEED=%llu MONKEY_EVENTS=%d\n",
            RunningSeed, RunningEvent, RunningSeed, RunningEvent);
}
#endif

// A moment of the machine's real time, which the test's clock does not stop.
class RealDeadline {
public:
    static RealDeadline Forever() { return RealDeadline(std::chrono::nanoseconds::max()); }
    static RealDeadline In(std::chrono::minutes minutes) {
        return RealDeadline(virtual_clock::RealTime() + minutes);
    }
    bool HasExpired() const { return virtual_clock::RealTime() >= FEnd; }

private:
    explicit RealDeadline(std::chrono::nanoseconds end) : FEnd(end) {}
    std::chrono::nanoseconds FEnd;
};

// What randomRun does, from the environment: MONKEY_EVENTS events from
// MONKEY_SEED, or, given MONKEY_MINUTES, seed after seed with that many
// events each until the time is up.
struct RunPlan {
    quint64 firstSeed = 1;
    int events = 3000;
    int minutes = 0;

    static RunPlan FromEnvironment() {
        RunPlan plan;
        if (qEnvironmentVariableIsSet("MONKEY_SEED"))
            plan.firstSeed = qgetenv("MONKEY_SEED").toULongLong();
        if (qEnvironmentVariableIsSet("MONKEY_EVENTS"))
            plan.events = qEnvironmentVariableIntValue("MONKEY_EVENTS");
        plan.minutes = qEnvironmentVariableIntValue("MONKEY_MINUTES");
        return plan;
    }

    // Qt Test ends any test function after five minutes, as though it hung.
    // A monkey run is allowed what it was asked for: its minutes and five
    // more for the last seed's end, or for a run counted in events, a time
    // per event far above what the sanitizer build takes on a busy machine.
    // Past that it has hung after all. In milliseconds, as Qt Test takes it.
    int TimeLimit() const {
        using namespace std::chrono_literals;
        const std::chrono::milliseconds limit =
            minutes > 0 ? std::chrono::minutes(minutes) + 5min : std::max(events, 0) * 50ms + 5min;
        return int(std::min<std::chrono::milliseconds::rep>(limit.count(), INT_MAX));
    }
};

class Random {
public:
    explicit Random(quint64 seed) : FEngine(seed) {}
    int Below(int n) { return n <= 1 ? 0 : int(FEngine() % quint64(n)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }
    template <typename T>
    const T& Pick(const QList<T>& items) {
        return items.at(Below(int(items.size())));
    }

private:
    std::mt19937_64 FEngine;
};

QString StateRow(const QLineEdit& length, const QLineEdit& weight, const QPushButton& gewicht,
                 const QPushButton& laenge) {
    const auto flag = [](const QLineEdit& field) { return field.isReadOnly() ? u"ro"_s : u"rw"_s; };
    const auto onOff = [](const QPushButton& button) { return button.isEnabled() ? u"on"_s : u"off"_s; };
    return QStringList{flag(length), flag(weight), onOff(gewicht), onOff(laenge)}.join(u' ');
}

// The states the entry-state rules can reach: length field, weight field,
// "&Gewicht", "&Länge".
const QStringList ReachableStates = {
    u"rw rw off off"_s,  // start, "&Reset", surface click
    u"rw ro on off"_s,   // change of the length field
    u"ro rw off on"_s,   // change of the weight field
    u"rw ro off off"_s,  // surface click after a change of the length field
    u"ro rw off off"_s,  // surface click after a change of the weight field
    u"rw rw off on"_s,   // after "&Gewicht"
    u"rw rw on off"_s,   // after "&Länge"
};

// The files and folders that are new, changed or gone.
QStringList Changes(const QMap<QString, QByteArray>& before, const QMap<QString, QByteArray>& after) {
    QStringList changed;
    for (auto entry = after.begin(); entry != after.end(); ++entry)
        if (before.value(entry.key()) != entry.value())
            changed << entry.key();
    for (auto entry = before.begin(); entry != before.end(); ++entry)
        if (!after.contains(entry.key()))
            changed << entry.key();
    return changed;
}

// The day on which a seed's run is used, noon, spread over four years with
// a leap day, so that the calendar shows every kind of month.
QDateTime DayOf(quint64 seed) {
    quint64 mixed = seed + 0x9E3779B97F4A7C15ULL;  // as SplitMix64 mixes
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    mixed ^= mixed >> 31;
    return QDateTime(QDate(2025, 1, 1).addDays(qint64(mixed % 1461)), QTime(12, 0), QTimeZone::utc());
}

// The order in which the widgets were made, which is the same in every run
// of a seed, unlike their addresses.
const char* const BirthProperty = "monkeyBirth";

// How often a menu has been shown, for the answers to each showing.
const char* const ShowingProperty = "monkeyShowing";

quint64 BirthOf(const QObject& widget) {
    return widget.property(BirthProperty).toULongLong();
}

bool ShowsInfOrNan(const QString& text) {
    static const QRegularExpression word(u"\\b(inf|nan)\\b"_s, QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// A number text the engine reads and writes back unchanged.
bool IsEngineNumber(const QString& text) {
    try {
        const std::string number = text.toStdString();
        const char separator = squamora::DecimalSeparator();
        return squamora::FloatToStr(squamora::StrToFloat(number, separator), separator) == number;
    } catch (...) {
        return false;
    }
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void clockInTheTestsHand();
    void widgetsNumberedAtBirth();
    void newFieldAtAFormerAddress();
    void cellEditorWatchedFromItsBirth();
    void menuOpenedByAPress();
    void randomRun();
    void knownFindings_data();
    void knownFindings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(quint64 seed, int events, RealDeadline deadline = RealDeadline::Forever());
    void BeginSeed(quint64 seed);
    void Start();
    void Pause();
    QString Act();
    bool EndsTheProgram(const QObject& target);
    QString Check();
    QString CheckMainWindow();
    QString CheckFields();
    QString Report(const QString& problem) const;
    QString Trace() const;

    QList<QWidget*> ShownWindows() const;
    QWindow* KeyWindow() const;
    QString AltLetters() const;
    void WatchUserEdits();
    void Watch(QLineEdit& field, const QString& given);
    QString UserText(QLineEdit* field) const;
    QString TypedTexts() const;

    QString PressKey();
    void ClickKey(QWindow* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers);
    void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void Click(QWindow* window, Qt::MouseButton button, QPoint point, int times = 1);
    void LetGo();
    QString TypeText();
    QString ClickSomewhere();
    QString ClickControl();
    QString ChooseMenuItem();
    QString ChangeSelector();
    QString SwitchWindow();
    QString CloseWindow();
    QString CopyElsewhere();

    void AnswerBox(QPointer<QMessageBox> box, int attempt);
    void AnswerMenu(QPointer<QMenu> menu, int showing, bool mustHaveClosed);

    squamora::StringList FCatalogue;
    DesktopRecorder FHelp;
    std::unique_ptr<Random> FRandom;
    // What the user last made each field hold, by typing, pasting, cutting or
    // undoing, by the field's birth: a field may go at any event (the editor
    // of a table's cell), and a new one may take its address.
    struct Watched {
        QPointer<QLineEdit> field;
        QString typed;
    };
    std::map<quint64, Watched> FUserText;
    quint64 FBirths = 0;
    // Widgets made since the last event started inside a window on show,
    // as the editor of a table's cell: watched once they are shown.
    QSet<QObject*> FBornIntoShownWindow;
    // The mouse button pressed and not yet let go, where it was pressed.
    struct HeldButton {
        QPointer<QWindow> window;
        QPointF local;
        QPointF global;
        Qt::MouseButton button = Qt::NoButton;
    };
    HeldButton FHeld;
    // The seed's events and the boxes' texts, as the run's fingerprint.
    QCryptographicHash FTrace{QCryptographicHash::Sha256};
    std::deque<QString> FRecent;
    QStringList FBoxes;
    QString FAnswerProblem;
    quint64 FSeed = 0;
    int FEvent = 0;
    int FRestarts = 0;
    std::unique_ptr<squamora::ProgramWindows> FProgram;
};

void MonkeyTest::initTestCase() {
    squamora::StringList defaults;
    squamora::FillDefaults(defaults, squamora::DecimalSeparator());
    squamora::LoadFactors(FCatalogue, defaults,
                          {squamora::IniFile(TheSandbox->BesideSettingsPath().toStdString()),
                           squamora::IniFile(TForm1::SettingsFileOfUser())});
    qApp->installEventFilter(this);
}

void MonkeyTest::cleanupTestCase() {
    FProgram.reset();
    qApp->removeEventFilter(this);
}

// The run's time is the test's: it stands still while the machine's runs
// on, and moves, with Qt's timers, as far as the test moves it, from noon of
// the seed's day.
void MonkeyTest::clockInTheTestsHand() {
    using namespace std::chrono_literals;
    virtual_clock::StartDay(DayOf(5));
    QCOMPARE(QDateTime::currentDateTimeUtc(), DayOf(5));
    QElapsedTimer elapsed;
    elapsed.start();
    bool fired = false;
    QTimer::singleShot(1500, Qt::PreciseTimer, this, [&fired] { fired = true; });
    const std::chrono::nanoseconds realStart = virtual_clock::RealTime();
    QThread::msleep(20);
    QVERIFY(virtual_clock::RealTime() - realStart >= 20ms);
    virtual_clock::Advance(1499ms);
    QCoreApplication::processEvents();
    QVERIFY(!fired);
    virtual_clock::Advance(1ms);
    QCoreApplication::processEvents();
    QVERIFY(fired);
    QCOMPARE(elapsed.elapsed(), 1500);
    QCOMPARE(QDateTime::currentDateTimeUtc(), DayOf(5).addMSecs(1500));
}

// Widgets are numbered in the order they are made, which the run's choices
// go by where they would otherwise go by addresses.
void MonkeyTest::widgetsNumberedAtBirth() {
    QWidget window;
    QLineEdit field(&window);
    QVERIFY(BirthOf(window) > 0);
    QCOMPARE(BirthOf(field), BirthOf(window) + 1);
}

// A field destroyed and a new one made at its address: the new one is
// watched from its start, with nothing of the old one's text.
void MonkeyTest::newFieldAtAFormerAddress() {
    QWidget window;
    alignas(QLineEdit) std::byte place[sizeof(QLineEdit)];
    auto* former = new (place) QLineEdit(&window);
    WatchUserEdits();
    QTest::keyClicks(former, u"1e308"_s);
    QCOMPARE(UserText(former), u"1e308"_s);
    former->~QLineEdit();
    auto* field = new (place) QLineEdit(&window);
    WatchUserEdits();
    QCOMPARE(UserText(field), QString());
    QTest::keyClicks(field, u"inf"_s);
    QCOMPARE(UserText(field), u"inf"_s);
    field->~QLineEdit();
}

// The editor that a key press opens on a cell takes the key before the
// event is over: it is watched from its birth, with the cell's text as what
// it was given, so that it holds the key as typed; one opened by F2 holds
// the cell's text as given.
void MonkeyTest::cellEditorWatchedFromItsBirth() {
    QTableWidget table(1, 1);
    table.setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    table.setItem(0, 0, new QTableWidgetItem(u"inf"_s));
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    table.setCurrentCell(0, 0);
    WatchUserEdits();
    QTest::keyClicks(&table, u"7"_s);
    auto* editor = table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(editor->text(), u"7"_s);
    QCOMPARE(UserText(editor), u"7"_s);
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!table.viewport()->findChild<QLineEdit*>());

    WatchUserEdits();
    QTest::keyClick(&table, Qt::Key_F2);
    editor = table.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QCOMPARE(UserText(editor), u"inf"_s);
    QTest::keyClicks(editor, u"x"_s);
    QCOMPARE(UserText(editor), editor->text());
    FUserText.clear();
}

// A press that opens a menu with an event loop of its own, the month's in
// the date's calendar of "Fang bewerten": the monkey lets go of the button
// before it answers, and the menu opens once and closes at the answer that
// closes it, whichever of Escape or a month each seed picks.
void MonkeyTest::menuOpenedByAPress() {
    for (quint64 seed = 1; seed <= 10; ++seed) {
        BeginSeed(seed);
        Start();
        FProgram->Main().findChild<QAction*>(u"FangBewerten"_s)->trigger();
        QCoreApplication::processEvents();
        QWidget* catchWindow = FProgram->Main().findChild<QWidget*>(u"CatchWindow"_s);
        QVERIFY(catchWindow && catchWindow->isVisible());
        const QDateEdit& date = *catchWindow->findChild<QDateEdit*>(u"EditDatum"_s);
        Click(catchWindow->windowHandle(), Qt::LeftButton,
              date.mapTo(catchWindow, QPoint(date.width() - 4, date.height() / 2)));
        QWidget* calendar = QApplication::activePopupWidget();
        QVERIFY(calendar);
        const QWidget& month = *calendar->findChild<QWidget*>(u"qt_calendar_monthbutton"_s);
        int shown = 0;
        connect(calendar->findChild<QMenu*>(), &QMenu::aboutToShow, this, [&shown] { ++shown; });
        Click(calendar->windowHandle(), Qt::LeftButton, month.mapTo(calendar, month.rect().center()));
        QCOMPARE(shown, 1);
        QCOMPARE(FAnswerProblem, QString());
        QCOMPARE(QApplication::activePopupWidget(), calendar);
    }
    FProgram.reset();
}

void MonkeyTest::randomRun() {
    const RunPlan plan = RunPlan::FromEnvironment();
    if (plan.minutes <= 0) {
        Run(plan.firstSeed, plan.events);
        return;
    }
    // The last seed stops at the deadline, with the checks at its end.
    const RealDeadline deadline = RealDeadline::In(std::chrono::minutes(plan.minutes));
    for (quint64 seed = plan.firstSeed; !deadline.HasExpired() && !QTest::currentTestFailed(); ++seed)
        Run(seed, plan.events, deadline);
}

// Runs that once failed, each with the fault it found. The first three found
// theirs while the runs still went by the machine's clock; the same seeds
// make other runs now, and stay as seeds that once went deep.
void MonkeyTest::knownFindings_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("events");
    // The catch window took a focus change while it was being destroyed.
    QTest::newRow("catch window ends with the program") << quint64(17) << 3000;
    // Typed text went on into a context menu that its first character had closed.
    QTest::newRow("text typed into a menu it closes") << quint64(2001) << 2200;
    // Alt closed a context menu, and the key went on to its destroyed window.
    QTest::newRow("key after its modifier closed a menu") << quint64(1000) << 800;
    // A double click on the month of the date's calendar answered its menu
    // with the button still down; the release's move then opened it anew.
    QTest::newRow("menu opened by a press") << quint64(5000) << 12674;
}

void MonkeyTest::knownFindings() {
    QFETCH(quint64, seed);
    QFETCH(int, events);
    Run(seed, events);
}

void MonkeyTest::Run(quint64 seed, int events, RealDeadline deadline) {
    BeginSeed(seed);
    const QMap<QString, QByteArray> treeBefore = TheSandbox->TreeWithoutAllowedWrites();
    Start();
    // The pointer where every seed's run finds it: over the main window's
    // corner (a null point would mean the middle).
    QTest::mouseMove(FProgram->Main().windowHandle(), QPoint(2, 2));
    QTest::mouseMove(FProgram->Main().windowHandle(), QPoint(1, 1));
    for (FEvent = 1; FEvent <= events && !deadline.HasExpired(); ++FEvent) {
        RunningSeed = FSeed;
        RunningEvent = FEvent;
        WatchUserEdits();
        FRecent.push_back(Act());
        FTrace.addData(FRecent.back().toUtf8() + '\n');
        if (qEnvironmentVariableIsSet("MONKEY_TRACE"))
            qInfo("%d: %s", FEvent, qPrintable(FRecent.back()));
        if (FRecent.size() > 12)
            FRecent.pop_front();
        QCoreApplication::processEvents();
        Pause();
        const QString problem = Check();
        if (!problem.isEmpty())
            QFAIL(qPrintable(Report(problem)));
        if (FEvent % 500 == 0)
            if (const QStringList written = Changes(treeBefore, TheSandbox->TreeWithoutAllowedWrites());
                !written.isEmpty())
                QFAIL(qPrintable(Report(u"written to disk: "_s + written.join(u", "_s))));
    }
    FProgram.reset();
    FUserText.clear();
    QCoreApplication::processEvents();
    QCOMPARE(TheSandbox->TreeWithoutAllowedWrites(), treeBefore);
    // Whatever the windows did to the log, it is a sound one.
    squamora::Logbook log(squamora::LogbookFileName());
    const squamora::Outcome<std::vector<squamora::Catch>> catches = log.List();
    QVERIFY2(catches, catches ? "" : catches.Problem().message.c_str());
    for (const QUrl& url : std::as_const(FHelp.opened))
        QCOMPARE(url, QUrl::fromLocalFile(TheSandbox->HelpDocumentPath()));
    // Past Qt Test's count of messages, which the offscreen platform's
    // warnings use up in a long run.
    fprintf(
        stderr,
        "monkey: seed %llu on %s: %d events, %d starts, %lld boxes answered, %lld help launches, trace %s\n",
        seed, qPrintable(DayOf(seed).date().toString(Qt::ISODate)), FEvent - 1, FRestarts + 1,
        qlonglong(FBoxes.size()), qlonglong(FHelp.opened.size()), qPrintable(Trace()));
}

// All that a seed's run depends on, as it was for the process's first seed.
void MonkeyTest::BeginSeed(quint64 seed) {
    FSeed = seed;
    FRandom = std::make_unique<Random>(seed);
    FRecent.clear();
    FBoxes.clear();
    FHelp.opened.clear();
    FAnswerProblem.clear();
    FRestarts = 0;
    FTrace.reset();
    // What the last seed left pending fires now, a minute later.
    virtual_clock::StartDay(DayOf(seed));
    QCoreApplication::processEvents();
    TheSandbox->ForgetAllowedWrites();
    QGuiApplication::clipboard()->clear();
}

// The user's pause after an event: mostly short, now and then long enough
// for what Qt does after a delay (the click of a button's accelerator after
// 0.1 s, a tooltip after 0.7 s, the end of a triple click or of a search
// typed into a list after 0.4 s, the calendar's taking a typed date after
// 1.5 s). What falls due meanwhile happens now, as part of the event.
void MonkeyTest::Pause() {
    const int dice = FRandom->Below(100);
    const int pause = dice < 70   ? FRandom->Below(200)
                      : dice < 95 ? FRandom->Between(200, 1000)
                                  : FRandom->Between(1000, 3000);
    virtual_clock::Advance(std::chrono::milliseconds(pause));
    QCoreApplication::processEvents();
}

// The first digits of the digest of the seed's events so far.
QString MonkeyTest::Trace() const {
    return QString::fromLatin1(FTrace.result().toHex().left(16));
}

// Starts the program anew, as after the user closed it.
void MonkeyTest::Start() {
    FProgram.reset();
    FUserText.clear();
    // The windows as the program's main block makes them.
    FProgram = std::make_unique<squamora::ProgramWindows>(TheSandbox->BesideSettingsPath().toStdString(),
                                                          TForm1::SettingsFileOfUser());
    FProgram->ShowMain();
    QCoreApplication::processEvents();
}

QString MonkeyTest::Report(const QString& problem) const {
    QString report = u"seed %1, event %2: %3\nlast events:\n"_s.arg(FSeed).arg(FEvent).arg(problem);
    for (const QString& line : FRecent)
        report += u"  "_s + line + u'\n';
    report += u"trace %1; repeat with MONKEY_SEED=%2 MONKEY_EVENTS=%3"_s.arg(Trace()).arg(FSeed).arg(FEvent);
    return report;
}

// Fields that the program may have made since the last event start with
// no user text of their own, those of the report window with what the log
// keeps of the angler (which an earlier run may have typed); those it
// destroyed are forgotten. A field made inside a window on show, the editor
// of a table's cell, is watched already when it is shown, before a key that
// opened it reaches it, with the cell's text as given.
void MonkeyTest::WatchUserEdits() {
    FBornIntoShownWindow.clear();
    std::erase_if(FUserText, [](const auto& entry) { return entry.second.field.isNull(); });
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QLineEdit* field : window->findChildren<QLineEdit*>())
            Watch(*field, field->window()->inherits("squamora::ReportWindow") ? field->text() : QString());
}

// From now on the field's user text is what the user makes it hold; until
// then, what the program gave it.
void MonkeyTest::Watch(QLineEdit& field, const QString& given) {
    const quint64 birth = BirthOf(field);
    if (FUserText.count(birth))
        return;
    FUserText[birth] = {&field, given};
    connect(&field, &QLineEdit::textEdited, this, [this, birth](const QString& text) {
        if (const auto watched = FUserText.find(birth); watched != FUserText.end())
            watched->second.typed = text;
    });
}

QString MonkeyTest::UserText(QLineEdit* field) const {
    const auto watched = FUserText.find(BirthOf(*field));
    return watched == FUserText.end() || watched->second.field != field ? QString() : watched->second.typed;
}

QString MonkeyTest::TypedTexts() const {
    QStringList texts;
    for (const auto& [birth, watched] : FUserText)
        if (const QLineEdit* field = watched.field)
            texts << u"%1 of %2 \"%3\" (shows \"%4\")"_s.arg(
                field->objectName(), field->window()->objectName(), watched.typed, field->text());
    return texts.join(u", "_s);
}

// In an order of their own, so that a seed always makes the same run: by
// class and name, and windows of one class and name by birth.
QList<QWidget*> MonkeyTest::ShownWindows() const {
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowHandle() && window->windowType() != Qt::ToolTip)
            shown.append(window);
    const auto key = [](const QWidget* window) {
        return std::pair(QString::fromLatin1(window->metaObject()->className()) + u' ' + window->objectName(),
                         BirthOf(*window));
    };
    std::sort(shown.begin(), shown.end(), [&key](QWidget* a, QWidget* b) { return key(a) < key(b); });
    return shown;
}

// Where the platform would deliver a key: the open popup, else the active
// window. Asked of the widgets, not of QGuiApplication::focusWindow(): after a
// restart that may still name a destroyed window of the previous program.
QWindow* MonkeyTest::KeyWindow() const {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    for (QWidget* window : ShownWindows())
        if (window->isActiveWindow())
            return window->windowHandle();
    return FProgram->Main().windowHandle();
}

// The accelerator letters of the shown windows' controls and menus.
QString MonkeyTest::AltLetters() const {
    QString letters;
    const auto take = [&letters](const QString& caption) {
        const qsizetype at = caption.indexOf(u'&');
        if (at >= 0 && at + 1 < caption.size() && caption.at(at + 1).isLetter())
            letters += caption.at(at + 1).toLower();
    };
    for (QWidget* window : ShownWindows()) {
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
            take(button->text());
        for (QLabel* label : window->findChildren<QLabel*>())
            take(label->text());
        for (QAction* action : window->findChildren<QAction*>())
            take(action->text());
        for (QMenu* menu : window->findChildren<QMenu*>())
            take(menu->title());
    }
    return letters + u"xq"_s;  // and two that nothing claims
}

QString MonkeyTest::Act() {
    const int dice = FRandom->Below(100);
    if (dice < 36)
        return PressKey();
    if (dice < 46)
        return TypeText();
    if (dice < 61)
        return ClickSomewhere();
    if (dice < 76)
        return ClickControl();
    if (dice < 82)
        return ChooseMenuItem();
    if (dice < 88)
        return ChangeSelector();
    if (dice < 93)
        return SwitchWindow();
    if (dice < 97)
        return CloseWindow();
    return CopyElsewhere();
}

// The user ends the program now and then, not at every other step, so that
// a run gets deep into the windows' states. Enter on "&Beenden" and its
// accelerator still end it at their own rate.
bool MonkeyTest::EndsTheProgram(const QObject& target) {
    const bool ends = &target == &FProgram->Main() || target.objectName() == u"Beenden"_s ||
                      target.objectName() == u"Beenden2"_s;
    return ends && FRandom->Chance(90);
}

// A key pressed and released, between the presses and releases of its
// modifiers, one event at a time as a keyboard sends them. Any of them may
// close and destroy the window (Alt closes a popup, Enter a box); what
// follows then reaches no window. QTest's own key click would send the key
// on to the destroyed window.
void MonkeyTest::ClickKey(QWindow* window, Qt::Key key, const QString& text,
                          Qt::KeyboardModifiers modifiers) {
    static const std::pair<Qt::KeyboardModifier, Qt::Key> modifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt}};
    const QPointer<QWindow> target(window);
    const auto send = [&target](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                                const QString& typed) {
        if (!target)
            return;
        qt_handleKeyEvent(target, type, code, held, typed);
        QCoreApplication::processEvents();
    };
    Qt::KeyboardModifiers held = modifiers & Qt::KeypadModifier;
    for (const auto& [modifier, modifierKey] : modifierKeys)
        if (modifiers & modifier) {
            send(QEvent::KeyPress, modifierKey, held, {});
            held |= modifier;
        }
    send(QEvent::KeyPress, key, modifiers, text);
    send(QEvent::KeyRelease, key, modifiers, text);
    for (const auto& [modifier, modifierKey] : std::views::reverse(modifierKeys))
        if (modifiers & modifier) {
            held &= ~modifier;
            send(QEvent::KeyRelease, modifierKey, held, {});
        }
}

// The same, with the text that the key types by itself.
void MonkeyTest::ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const char ascii = QTest::keyToAscii(key);
    ClickKey(window, key, ascii ? QString(QLatin1Char(ascii)) : QString(), modifiers);
}

// A click, or two as a double click, as a mouse makes them: the button
// pressed and let go at one place. A press may open a menu with an event
// loop of its own (a tool button's, such as the month in the date's
// calendar); the user lets go of the button before answering it, which
// LetGo does then. QTest's click would answer the menu with the button
// still down and release it only when the menu has closed, after a move to
// the press's place that, with the button down, presses the tool button
// again and opens its menu anew.
void MonkeyTest::Click(QWindow* window, Qt::MouseButton button, QPoint point, int times) {
    const QPointer<QWindow> target(window);
    const QPointF global = window->mapToGlobal(QPointF(point));
    ++QTest::lastMouseTimestamp;
    for (int time = 0; time < times && target; ++time) {
        FHeld = {target, QPointF(point), global, button};
        qt_handleMouseEvent(target, QPointF(point), global, button, button, QEvent::MouseButtonPress, {},
                            QTest::lastMouseTimestamp);
        LetGo();
    }
    // As QTest does it: the next click is no double click with this one.
    QTest::lastMouseTimestamp += QGuiApplication::styleHints()->mouseDoubleClickInterval();
    QCoreApplication::processEvents();
}

// The held button let go where it was pressed. Sent to no window where the
// press destroyed its own, so that Qt knows the button is up.
void MonkeyTest::LetGo() {
    if (FHeld.button == Qt::NoButton)
        return;
    const HeldButton held = std::exchange(FHeld, {});
    qt_handleMouseEvent(held.window, held.local, held.global, Qt::NoButton, held.button,
                        QEvent::MouseButtonRelease, {}, QTest::lastMouseTimestamp);
}

QString MonkeyTest::PressKey() {
    struct Key {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Key> keys = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_F1, {}, "F1"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, {}, "End"},
        {Qt::Key_PageUp, {}, "PageUp"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
        {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
        {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
        {Qt::Key_Comma, Qt::KeypadModifier, "keypad separator"},
    };
    QWindow* window = KeyWindow();
    const QString where = window->objectName().isEmpty() ? window->title() : window->objectName();
    if (FRandom->Chance(20)) {
        const QString letters = AltLetters();
        const QChar letter = letters.at(FRandom->Below(int(letters.size())));
        // Qt's key codes of Latin-1 letters are their capitals' code points.
        ClickKey(window, Qt::Key(letter.toUpper().unicode()), QString(letter), Qt::AltModifier);
        return u"Alt+%1 in %2"_s.arg(letter, where);
    }
    if (FRandom->Chance(40)) {
        static const QString characters = u"0123456789,.,.-e"_s;
        const QChar character = characters.at(FRandom->Below(int(characters.size())));
        ClickKey(window, QTest::asciiToKey(character.toLatin1()), QString(character), {});
        return u"key %1 in %2"_s.arg(character, where);
    }
    const Key& key = FRandom->Pick(keys);
    ClickKey(window, key.key, key.modifiers);
    return u"key %1 in %2"_s.arg(QLatin1StringView(key.name), where);
}

QString MonkeyTest::TypeText() {
    static const QStringList pieces = {
        u"1"_s,  u"42"_s,    u"0"_s,         u","_s,     u"."_s,   u"-"_s,      u"e"_s,
        u"E5"_s, u"1e308"_s, u"999999999"_s, u"inf"_s,   u"nan"_s, u"\u00e4"_s, u"x"_s,
        u" "_s,  u"1,5"_s,   u"2.5"_s,       u"0,001"_s, u"+"_s,   u"00"_s,
    };
    QString text;
    const int count = 1 + FRandom->Below(6);
    for (int i = 0; i < count; ++i)
        text += FRandom->Pick(pieces);
    // Each character goes where the focus is by then: one of them may have
    // closed the window that took the one before (a menu picks an item).
    for (const QChar character : std::as_const(text))
        ClickKey(KeyWindow(), Qt::Key_unknown, QString(character), {});
    return u"text \"%1\""_s.arg(text);
}

QString MonkeyTest::ClickSomewhere() {
    QList<QWidget*> windows = ShownWindows();
    if (QWidget* popup = QApplication::activePopupWidget(); popup && FRandom->Chance(60))
        windows = {popup};
    QWidget* window = FRandom->Pick(windows);
    const QPoint point(FRandom->Below(window->width()), FRandom->Below(window->height()));
    const int kind = FRandom->Below(10);
    const QString what = window->objectName();
    if (kind < 6)
        Click(window->windowHandle(), Qt::LeftButton, point);
    else if (kind < 8)
        Click(window->windowHandle(), Qt::LeftButton, point, 2);
    else
        Click(window->windowHandle(), Qt::RightButton, point);
    static const char* kinds[] = {"click", "click",        "click",        "click",       "click",
                                  "click", "double click", "double click", "right click", "right click"};
    return u"%1 at %2,%3 in %4"_s.arg(QLatin1StringView(kinds[kind])).arg(point.x()).arg(point.y()).arg(what);
}

// A click on a control, so that buttons and fields are hit more often than
// the window's surface would let them be.
QString MonkeyTest::ClickControl() {
    QList<QWidget*> controls;
    for (QWidget* window : ShownWindows())
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->isVisible() && !control->isWindow() && control->width() > 0 && control->height() > 0)
                controls.append(control);
    if (controls.isEmpty())
        return ClickSomewhere();
    QWidget* control = FRandom->Pick(controls);
    if (EndsTheProgram(*control))
        return PressKey();
    QWidget* window = control->window();
    const QPoint inside(FRandom->Below(control->width()), FRandom->Below(control->height()));
    const QPoint point = control->mapTo(window, inside);
    const bool twice = FRandom->Chance(15);
    Click(window->windowHandle(), Qt::LeftButton, point, twice ? 2 : 1);
    return u"%1 on %2 (%3) in %4"_s.arg(twice ? u"double click"_s : u"click"_s, control->objectName(),
                                        QLatin1StringView(control->metaObject()->className()),
                                        window->objectName());
}

QString MonkeyTest::ChooseMenuItem() {
    QList<QAction*> items;
    for (QMenu* menu : FProgram->Main().menuBar()->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && !action->menu())
                items.append(action);
    if (items.isEmpty() || !FProgram->Main().isVisible())
        return PressKey();
    QAction* item = FRandom->Pick(items);
    if (EndsTheProgram(*item))
        return PressKey();
    const QString name = item->objectName();
    item->trigger();
    return u"menu item %1"_s.arg(name);
}

// As a choice from a selector's list.
QString MonkeyTest::ChangeSelector() {
    QList<QComboBox*> selectors;
    for (QWidget* window : ShownWindows())
        for (QComboBox* selector : window->findChildren<QComboBox*>())
            if (selector->isEnabled())
                selectors.append(selector);
    if (selectors.isEmpty())
        return PressKey();
    QComboBox* selector = FRandom->Pick(selectors);
    const int index = FRandom->Below(selector->count());
    selector->setCurrentIndex(index);
    return u"select %1 in %2"_s.arg(index).arg(selector->window()->objectName());
}

QString MonkeyTest::SwitchWindow() {
    QWidget* window = FRandom->Pick(ShownWindows());
    window->activateWindow();
    return u"activate %1"_s.arg(window->objectName());
}

// The close box; closing the main window ends the program, which the user
// then starts again.
QString MonkeyTest::CloseWindow() {
    QWidget* window = FRandom->Pick(ShownWindows());
    if (EndsTheProgram(*window))
        return PressKey();
    const QString name = window->objectName();
    window->close();
    return u"close %1"_s.arg(name);
}

// Text copied in another program, for the next paste.
QString MonkeyTest::CopyElsewhere() {
    static const QStringList texts = {u"12"_s,    u"3,75"_s, u"1.5"_s,   u"-7"_s,   u"abc"_s,
                                      u"1e400"_s, u"0,0"_s,  u""_s,      u" 5 "_s,  u"12345678901234567890"_s,
                                      u"inf"_s,   u"NaN"_s,  u"1,2,3"_s, u"\n8\n"_s};
    const QString text = FRandom->Pick(texts);
    QGuiApplication::clipboard()->setText(text);
    return u"clipboard \"%1\""_s.arg(text);
}

QString MonkeyTest::Check() {
    if (!FAnswerProblem.isEmpty())
        return std::exchange(FAnswerProblem, QString());
    if (QApplication::activeModalWidget())
        return u"a modal window is still open"_s;
    if (!FProgram->Main().isVisible()) {
        if (FProgram->Main().isMinimized())
            return u"the main window was minimized"_s;
        ++FRestarts;
        Start();
    }
    if (QString problem = CheckMainWindow(); !problem.isEmpty())
        return problem;
    return CheckFields();
}

QString MonkeyTest::CheckMainWindow() {
    TForm1& main = FProgram->Main();
    auto& names = *main.findChild<QComboBox*>(u"ComboBoxNames"_s);
    auto& kFactor = *main.findChild<QLineEdit*>(u"EditKFactor"_s);
    auto& length = *main.findChild<QLineEdit*>(u"EditLeng"_s);
    auto& weight = *main.findChild<QLineEdit*>(u"EditGewi"_s);
    auto& gewicht = *main.findChild<QPushButton*>(u"Gewicht"_s);
    auto& laenge = *main.findChild<QPushButton*>(u"Laenge"_s);
    if (names.count() != int(FCatalogue.Count()))
        return u"the selector holds %1 species"_s.arg(names.count());
    if (!kFactor.isReadOnly())
        return u"the K-factor field is editable"_s;
    if (const int index = names.currentIndex(); index >= 0 && !kFactor.text().isEmpty()) {
        QString expected;
        try {
            expected = QString::fromStdString(
                squamora::FloatToStr(squamora::GetKFactor(FCatalogue, names.itemText(index).toStdString(),
                                                          squamora::DecimalSeparator()),
                                     squamora::DecimalSeparator()));
        } catch (...) {
        }
        if (kFactor.text() != expected)
            return u"the K-factor field shows \"%1\" for %2, not \"%3\""_s.arg(
                kFactor.text(), names.itemText(index), expected);
    }
    for (QLineEdit* field : {&length, &weight}) {
        const QString text = field->text();
        if (!text.isEmpty() && text != UserText(field) && !IsEngineNumber(text))
            return u"%1 holds \"%2\", which nobody typed and the engine does not read back"_s.arg(
                field->objectName(), text);
    }
    const QString state = StateRow(length, weight, gewicht, laenge);
    if (!ReachableStates.contains(state))
        return u"entry state \"%1\" is no row of the table"_s.arg(state);
    return {};
}

// Where a field lies: the classes and names of the widgets around it.
QString PlaceOf(const QWidget& field) {
    QStringList chain;
    for (const QWidget* w = field.parentWidget(); w != nullptr; w = w->parentWidget())
        chain << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    return chain.join(u" < "_s);
}

// Every text on show in every window: no "inf" or "nan" that the user did
// not type, and a text field of the other windows holds what the user
// typed. The fields inside a date field and a selector show what was
// chosen, and a field that edits a cell of a table shows the cell (which
// it was given at its birth) or what was typed into it.
QString MonkeyTest::CheckFields() {
    WatchUserEdits();  // the windows the last event made
    const auto showsAChoice = [](const QLineEdit& field) {
        QObject* parent = field.parent();
        return qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent) ||
               (parent && qobject_cast<QAbstractItemView*>(parent->parent()));
    };
    for (QWidget* window : ShownWindows()) {
        for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
            const QString text = field->text();
            const bool typed = text == UserText(field);
            if (!typed && ShowsInfOrNan(text))
                return u"%1 (in %3) shows \"%2\""_s.arg(field->objectName(), text, PlaceOf(*field));
            if (window != &FProgram->Main() && !text.isEmpty() && !typed && !showsAChoice(*field))
                return u"%1 of %2 holds \"%3\", which the user did not type (\"%4\")"_s.arg(
                    field->objectName(), window->objectName(), text, UserText(field));
        }
        for (QLabel* label : window->findChildren<QLabel*>())
            if (ShowsInfOrNan(label->text()))
                return u"%1 shows \"%2\""_s.arg(label->objectName(), label->text());
    }
    return {};
}

// Boxes and context menus run their own event loop; they are answered from
// inside it, as the user would answer them.
bool MonkeyTest::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Create && watched->isWidgetType()) {
        watched->setProperty(BirthProperty, ++FBirths);
        // Still a bare widget here: what it is shows once it is made.
        if (static_cast<QWidget*>(watched)->window()->isVisible())
            FBornIntoShownWindow.insert(watched);
    }
    if (event->type() == QEvent::Show && FBornIntoShownWindow.remove(watched))
        if (auto* field = qobject_cast<QLineEdit*>(watched))
            Watch(*field, field->text());
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            FBoxes << box->text();
            FTrace.addData(box->text().toUtf8() + '\n');
            // A box may quote what the user typed: "inf" or "nan" in it
            // counts only where the user typed no such word.
            QString typed;
            for (const auto& [birth, field] : FUserText)
                typed += field.typed + u' ';
            static const QRegularExpression word(u"\\b(inf|nan)\\b"_s,
                                                 QRegularExpression::CaseInsensitiveOption);
            for (const QRegularExpressionMatch& found : word.globalMatch(box->text()))
                if (!typed.contains(found.captured(), Qt::CaseInsensitive) && FAnswerProblem.isEmpty())
                    FAnswerProblem = u"a box shows \"%1\"; typed: %2"_s.arg(box->text(), TypedTexts());
            QTimer::singleShot(0, box, [this, box = QPointer(box)] { AnswerBox(box, 0); });
        } else if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
            QTimer::singleShot(0, dialog, [dialog = QPointer(dialog)] {
                if (dialog)
                    dialog->reject();
            });
        } else if (auto* modal = qobject_cast<QDialog*>(watched); modal &&
                                                                  modal->windowModality() != Qt::NonModal &&
                                                                  !qobject_cast<QProgressDialog*>(modal)) {
            // A dialog of the program's own, as "Angeltag ohne Fang…": cancelled as well.
            QTimer::singleShot(0, modal, [modal = QPointer(modal)] {
                if (modal)
                    modal->reject();
            });
        } else if (auto* menu = qobject_cast<QMenu*>(watched)) {
            const int showing = menu->property(ShowingProperty).toInt() + 1;
            menu->setProperty(ShowingProperty, showing);
            QTimer::singleShot(0, menu,
                               [this, menu = QPointer(menu), showing] { AnswerMenu(menu, showing, false); });
        }
    }
    return QObject::eventFilter(watched, event);
}

void MonkeyTest::AnswerBox(QPointer<QMessageBox> box, int attempt) {
    if (!box || !box->isVisible())
        return;
    LetGo();
    if (attempt == 5) {
        if (FAnswerProblem.isEmpty())
            FAnswerProblem = u"the box \"%1\" does not close"_s.arg(box->text());
        box->done(0);
        return;
    }
    QAbstractButton* ok = box->buttons().value(0);
    switch (FRandom->Below(5)) {
        case 0:
            ClickKey(box->windowHandle(), Qt::Key_Return);
            break;
        case 1:
            ClickKey(box->windowHandle(), Qt::Key_Escape);
            break;
        case 2:
            if (ok)
                Click(box->windowHandle(), Qt::LeftButton, ok->mapTo(box, ok->rect().center()));
            break;
        case 3:
            ClickKey(box->windowHandle(), Qt::Key_Space);  // the focus is on OK
            break;
        default:
            box->close();  // the close box
            break;
    }
    QTimer::singleShot(0, box, [this, box, attempt] { AnswerBox(box, attempt + 1); });
}

// A context menu has its own event loop; one that the menu bar opened takes
// the monkey's events like any window. Escape closes it, and so does a click
// on an item that is enabled and opens no menu of its own; a click on a
// disabled item leaves it open, as it should, and the user goes on. A menu
// closed and shown anew (a double click on a tool button) gets new answers.
void MonkeyTest::AnswerMenu(QPointer<QMenu> menu, int showing, bool mustHaveClosed) {
    if (!menu || !menu->isVisible() || QThread::currentThread()->loopLevel() == 0 ||
        menu->property(ShowingProperty).toInt() != showing)
        return;
    LetGo();
    if (mustHaveClosed) {
        FAnswerProblem = u"a context menu does not close"_s;
        menu->close();
        return;
    }
    QList<QAction*> items;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isVisible())
            items.append(action);
    bool closes = true;
    if (items.isEmpty() || FRandom->Chance(30)) {
        ClickKey(menu->windowHandle(), Qt::Key_Escape);
    } else {
        QAction* item = FRandom->Pick(items);
        closes = item->isEnabled() && !item->menu();
        Click(menu->windowHandle(), Qt::LeftButton, menu->actionGeometry(item).center());
    }
    QTimer::singleShot(0, menu, [this, menu, showing, closes] { AnswerMenu(menu, showing, closes); });
}

int main(int argc, char* argv[]) {
    // Before anything reads the time or makes a hash: Qt's own hashed sets
    // then keep their order from run to run.
    virtual_clock::Take();
    QHashSeed::setDeterministicGlobalSeed();
    Sandbox sandbox;
    TheSandbox = &sandbox;
    // As the program's main block starts.
    QApplication application(argc, argv);
    squamora::SetFloatingPointSettings();
    QApplication::setApplicationName(u"Squamora"_s);
    QTranslator qtTexts;
    if (qtTexts.load(u"qtbase_de"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);
    squamora::SetDecimalSeparator(squamora::DecimalSeparatorFromEnvironment());
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(SayWhichRun);
#endif
    // Read by Qt Test when the first test function starts; a limit given
    // from outside stays.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(RunPlan::FromEnvironment().TimeLimit()));
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "monkey_test.moc"
