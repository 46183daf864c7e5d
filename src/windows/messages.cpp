// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// Puts messages, errors and questions into modal boxes, or hands them to a sink while one is
// installed. Two function-local statics hold the current sinks, one for messages and errors, one
// for questions, and an empty one means the screen. The scoped objects swap a sink in and put the
// former one back at their end, so nested ones must end in the reverse order of their start.
BoxSink& InstalledSink() {
    static BoxSink sink;
    return sink;
}

QuestionSink& InstalledQuestionSink() {
    static QuestionSink sink;
    return sink;
}

void ShowBox(QMessageBox::Icon icon, const std::string& text) {
    QMessageBox box(icon, u"Squamora"_s, QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

bool ShowQuestion(const std::string& question, const std::string& details) {
    const std::string text =
        details.empty() ? question : question + "\n\n" + FirstLines(details, kMaxDetailLines);
    QMessageBox box(QMessageBox::Question, u"Squamora"_s, QString::fromStdString(text));
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(u"&Ja"_s, QMessageBox::YesRole);
    QPushButton* no = box.addButton(u"&Nein"_s, QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    // Esc and the close box count as the escape button, so they give false here like a click on
    // "Nein".
    return box.clickedButton() == yes;
}

}  // namespace

ScopedQuestionSink::ScopedQuestionSink(QuestionSink sink)
    : FPrevious(std::exchange(InstalledQuestionSink(), std::move(sink))) {}

ScopedQuestionSink::~ScopedQuestionSink() {
    InstalledQuestionSink() = std::move(FPrevious);
}

ScopedBoxSink::ScopedBoxSink(BoxSink sink) : FPrevious(std::exchange(InstalledSink(), std::move(sink))) {}

ScopedBoxSink::~ScopedBoxSink() {
    InstalledSink() = std::move(FPrevious);
}

std::string MessageBoxText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "\r" with a "\n" behind it is dropped: "a\r\nb" becomes "a\nb", while a lone "\r"
        // stays. The length test keeps the look ahead from running past the end.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;  // the "\n" that follows makes the line break
        shown += text[i];
    }
    return shown;
}

void ShowMessage(std::string_view text) {
    const std::string shown = MessageBoxText(text);
    if (InstalledSink())
        InstalledSink()(BoxKind::Message, shown);
    else
        ShowBox(QMessageBox::NoIcon, shown);
}

void ShowErrorBox(const std::string& message) {
    const std::string shown = ErrorBoxText(message);
    if (InstalledSink())
        InstalledSink()(BoxKind::Error, shown);
    else
        ShowBox(QMessageBox::Critical, shown);
}

bool AskYesNo(const std::string& question, const std::string& details) {
    // A sink gets the details in full; the cut to kMaxDetailLines belongs to the box on the
    // screen.
    if (InstalledQuestionSink())
        return InstalledQuestionSink()(question, details);
    return ShowQuestion(question, details);
}

std::string FirstLines(std::string_view text, std::size_t count) {
    std::size_t kept = 0;  // where the kept lines end
    for (std::size_t line = 0; line < count; ++line) {
        // The first search starts at 0, since kept does not stand on a line break yet; later ones
        // start just behind the last break found.
        const std::size_t end = text.find('\n', line == 0 ? 0 : kept + 1);
        if (end == std::string_view::npos)
            return std::string(text);
        kept = end;
    }
    const std::string_view rest = text.substr(kept + 1);
    // The last line has no break of its own, hence the 1 added. For "a\nb\nc\nd" and a count of 2,
    // kept is 3, the rest "c\nd" has one break, and 2 further lines are reported.
    const auto more = std::count(rest.begin(), rest.end(), '\n') + 1;
    return std::string(text.substr(0, kept)) +
           (more == 1 ? "\n… und 1 weitere Zeile"
                      : Format("\n… und %s weitere Zeilen", std::to_string(more)));
}

}  // namespace squamora
