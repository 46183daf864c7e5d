// SPDX-License-Identifier: MIT

#pragma once
// The program's two boxes, both modal and titled "Squamora": the message box
// (ShowMessage, ShowMessageFmt: no icon, one "OK" for Enter and Esc) and the
// error box (stop icon, one OK) that shows an error which left an event
// handler. While a BoxSink is installed the boxes go to it instead of the
// screen, so tests read their texts and nothing waits for a person.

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
    BoxSink previous_;
};

// The text as the message box shows it: each "\r\n" one line break.
std::string MessageBoxText(std::string_view text);

// Both return when the box has been closed.
void ShowMessage(std::string_view text);
// Shows message by the full-stop rule of ErrorBoxText.
void ShowErrorBox(const std::string& message);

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
