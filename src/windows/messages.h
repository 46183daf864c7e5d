// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The program's boxes, all modal and titled "Squamora": the message box
// (ShowMessage, ShowMessageFmt: no icon, one "OK" for Enter and Esc), the
// error box (stop icon, one OK) that shows an error which left an event
// handler, and the question box (AskYesNo). While a BoxSink is installed the
// message and error boxes go to it instead of the screen, and while a
// QuestionSink is installed the questions go to that, so tests read their
// texts, answer the questions, and nothing waits for a person.

#include <functional>
#include <string>
#include <string_view>

#include "fishing_types.h"
#include "numtext.h"

namespace squamora {

enum class BoxKind { Message, Error };

// Receives each box's kind and the text it would show, line breaks as "\n".
using BoxSink = std::function<void(BoxKind kind, const std::string& text)>;

// Diverts every box to sink for its own lifetime.
class ScopedBoxSink {
public:
    explicit ScopedBoxSink(BoxSink sink);
    ~ScopedBoxSink();
    ScopedBoxSink(const ScopedBoxSink&) = delete;
    ScopedBoxSink& operator=(const ScopedBoxSink&) = delete;

private:
    BoxSink FPrevious;
};

// Receives each question and its details and gives the answer: true for "Ja".
using QuestionSink = std::function<bool(const std::string& question, const std::string& details)>;

// Diverts every question to sink for its own lifetime.
class ScopedQuestionSink {
public:
    explicit ScopedQuestionSink(QuestionSink sink);
    ~ScopedQuestionSink();
    ScopedQuestionSink(const ScopedQuestionSink&) = delete;
    ScopedQuestionSink& operator=(const ScopedQuestionSink&) = delete;

private:
    QuestionSink FPrevious;
};

// The text as the message box shows it: each "\r\n" one line break.
std::string MessageBoxText(std::string_view text);

// Both return when the box has been closed.
void ShowMessage(std::string_view text);
// Shows message by the full-stop rule of ErrorBoxText.
void ShowErrorBox(const std::string& message);

// Asks the question with "&Ja" and "&Nein", "&Nein" the default button and
// the answer of Esc and the close box, so that no single slip says yes; the
// details (lines such as the rows concerned) stand below the question, at
// most kMaxDetailLines of them, the rest counted. True when the answer is "Ja".
inline constexpr std::size_t kMaxDetailLines = 12;
// Asked before a catch unusual for its species goes into the log.
inline constexpr std::string_view kUnusualCatchQuestion =
    "Dieser Fang ist ungewöhnlich. Trotzdem ins Fangbuch?";
bool AskYesNo(const std::string& question, const std::string& details = {});

// The first count lines of text and, where there are more, a last line
// that counts the rest ("… und 5 weitere Zeilen").
std::string FirstLines(std::string_view text, std::size_t count);

template <typename... Args>
void ShowMessageFmt(std::string_view format, const Args&... args) {
    ShowMessage(Format(format, args...));
}

// Runs an event handler's body. An error that leaves it ends the handler and
// is shown in the error box; the program goes on.
template <typename Body>
void RunHandler(Body&& body) {
    try {
        body();
    } catch (const Exception& error) {
        ShowErrorBox(error.Message());
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    }
}

}  // namespace squamora
