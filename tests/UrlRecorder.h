#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's URL opener (QDesktopServices::setUrlHandler):
// records the exact bytes of every address handed over.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QByteArray> opened;
public slots:
    void open(const QUrl& url) { opened << url.toEncoded(); }
};
