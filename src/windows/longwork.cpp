// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "longwork.h"

#include "catch_workbook.h"
#include "logbook.h"
#include "messages.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <exception>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// The bar's steps: sizes of any kind (bytes, catches, pages) are shown in permille.
constexpr int kSteps = 1000;
// How often the bar takes the work's progress.
constexpr int kLookEveryMilliseconds = 100;

// What the work and the window share: written by the one, read by the other.
struct Shared {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> stop{false};
};

int StepOf(const Shared& shared) {
    const std::size_t total = shared.total;
    if (total == 0)
        return 0;
    return static_cast<int>(static_cast<double>(shared.done) / static_cast<double>(total) * kSteps);
}

// Keeps the user's input from the window while work runs there, also
// before the dialog shows: a catch edited or a second import started
// meanwhile would change what the work goes through.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* window) : FWindow(window) { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (FWindow == nullptr || !IsInput(event->type()))
            return false;
        auto* widget = qobject_cast<QWidget*>(receiver);
        return widget != nullptr && widget->window() == FWindow;
    }

private:
    static bool IsInput(QEvent::Type type) {
        switch (type) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
            case QEvent::Wheel:
            case QEvent::ContextMenu:
                return true;
            default:
                return false;
        }
    }

    QWidget* FWindow;
};

// Runs work, where it answers with an outcome, and gives that outcome.
template <typename T>
Outcome<T> AtLength(QWidget* parent, const QString& label,
                    const std::function<Outcome<T>(const Progress&)>& work) {
    std::optional<Outcome<T>> outcome;
    RunLongWork(parent, label, [&](const Progress& progress) { outcome.emplace(work(progress)); });
    return std::move(*outcome);
}

}  // namespace

void RunLongWork(QWidget* parent, const QString& label, const std::function<void(const Progress&)>& work) {
    Shared shared;
    std::exception_ptr thrown;
    const InputHold hold(parent != nullptr ? parent->window() : nullptr);
    QEventLoop loop;
    std::thread worker([&] {
        try {
            work([&shared](std::size_t done, std::size_t total) {
                shared.total = total;
                shared.done = done;
                return !shared.stop;
            });
        } catch (...) {
            thrown = std::current_exception();
        }
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });

    // Shown by itself once the work takes longer than the time given.
    QProgressDialog dialog(label, u"Abbrechen"_s, 0, kSteps, parent);
    dialog.setWindowTitle(u"Squamora"_s);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setMinimumDuration(kShowProgressAfterMilliseconds);
    dialog.setValue(0);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] {
        shared.stop = true;
        dialog.setLabelText(u"Wird abgebrochen …"_s);
    });
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, &dialog, [&] {
        if (!shared.stop)
            dialog.setValue(StepOf(shared));
    });
    look.start(kLookEveryMilliseconds);

    loop.exec();
    // Where the loop ended with the program, the work has not.
    shared.stop = true;
    worker.join();
    if (thrown)
        std::rethrow_exception(thrown);
}

Outcome<ImportPreview> PrepareImportAtLength(QWidget* parent, SharedLogbook& log,
                                             const std::string& csvFileName, char separator,
                                             const std::function<bool(const Catch&)>& unusual) {
    const std::string fileName = log.FileName();
    return AtLength<ImportPreview>(parent, u"Die Datei wird gelesen …"_s, [&](const Progress& progress) {
        Logbook own(fileName);
        return own.PrepareImport(csvFileName, separator, progress, unusual);
    });
}

Outcome<std::vector<Catch>> ImportAtLength(QWidget* parent, SharedLogbook& log,
                                           const ImportPreview& preview) {
    // What the window's log knows against writing holds for the work's too.
    if (Done writable = log.CanWrite(); !writable)
        return writable.Problem();
    const std::string fileName = log.FileName();
    Outcome<std::vector<Catch>> added = AtLength<std::vector<Catch>>(
        parent, u"Die Fänge werden importiert …"_s, [&](const Progress& progress) {
            Logbook own(fileName);
            return own.ImportCatches(preview, progress);
        });
    if (added)
        log.Imported();
    return added;
}

Done ExportCsvAtLength(QWidget* parent, std::vector<Catch> catches, const std::string& fileName,
                       char separator, const std::string& logFileName) {
    return AtLength<Nothing>(parent, u"Die Tabelle wird geschrieben …"_s, [&](const Progress& progress) {
        return ExportCsv(catches, fileName, separator, logFileName, progress);
    });
}

Done ExportWorkbookAtLength(QWidget* parent, std::vector<Catch> catches, const std::string& fileName) {
    return AtLength<Nothing>(parent, u"Die Arbeitsmappe wird geschrieben …"_s, [&](const Progress& progress) {
        return ExportWorkbook(catches, fileName, progress);
    });
}

Done BackUpAtLength(QWidget* parent, SharedLogbook& log, const std::string& targetFileName) {
    const std::string fileName = log.FileName();
    return AtLength<Nothing>(parent, u"Das Fangbuch wird gesichert …"_s, [&](const Progress& progress) {
        Logbook own(fileName);
        return own.BackUp(targetFileName, progress);
    });
}

void ShowProblem(const LogbookProblem& problem) {
    if (problem.kind != LogbookProblem::Kind::Cancelled)
        ShowMessage(problem.message);
}

}  // namespace squamora
