// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Stands in for the desktop's opener of files while it lives: what the
// program asks the desktop to open is recorded instead of opened.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QTemporaryDir>
#include <QUrl>

class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    DesktopRecorder() {
        using namespace Qt::StringLiterals;
        QDesktopServices::setUrlHandler(u"file"_s, this, "open");
    }
    ~DesktopRecorder() override {
        using namespace Qt::StringLiterals;
        QDesktopServices::unsetUrlHandler(u"file"_s);
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// A help document in a folder of its own, which is the working directory
// while the fixture lives, with the desktop's opener recorded.
class HelpDocumentAtHand {
public:
    HelpDocumentAtHand() {
        QFile document(DocumentPath());
        if (!document.open(QIODevice::WriteOnly) || document.write("<!DOCTYPE html><title>Hilfe</title>") < 0)
            qFatal("cannot write the help document");
        document.close();
        if (!QDir::setCurrent(FFolder.path()))
            qFatal("cannot enter the help document's folder");
    }
    ~HelpDocumentAtHand() { QDir::setCurrent(FPrevious); }

    QString DocumentPath() const {
        using namespace Qt::StringLiterals;
        return FFolder.filePath(u"squamora.htm"_s);
    }
    // Whether the url names the document, by whatever path.
    bool IsTheDocument(const QUrl& url) const {
        return QFileInfo(url.toLocalFile()).canonicalFilePath() ==
               QFileInfo(DocumentPath()).canonicalFilePath();
    }
    const QList<QUrl>& Opened() const { return FDesktop.opened; }

private:
    QTemporaryDir FFolder;
    QString FPrevious = QDir::currentPath();
    DesktopRecorder FDesktop;
};
