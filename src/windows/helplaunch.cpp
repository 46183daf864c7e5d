#include "helplaunch.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace squamora {

// The document is handed over as a file URL, never as a command line, so its
// name cannot turn into a command. The desktop's handler takes no arguments.
void LaunchHelpDocument() {
    const QFileInfo document(QDir::current(), u"squamora.htm"_s);
    if (!document.isFile())
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(document.absoluteFilePath()));
}

}  // namespace squamora
