// SPDX-License-Identifier: MIT

#include "messages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <utility>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

BoxSink& InstalledSink() {
    static BoxSink sink;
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

}  // namespace

ScopedBoxSink::ScopedBoxSink(BoxSink sink) : previous_(std::exchange(InstalledSink(), std::move(sink))) {}

ScopedBoxSink::~ScopedBoxSink() {
    InstalledSink() = std::move(previous_);
}

std::string MessageBoxText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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

}  // namespace squamora
