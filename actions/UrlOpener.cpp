/*
 * Parses escaped text strictly and passes valid URLs to the desktop.
 */
#include "UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

void OpenEscapedAddress(const QString& escaped) {
    QString address = escaped;
    if (address.startsWith(u"tel://"))
        address.replace(0, 6, QStringLiteral("tel:"));
    const QUrl url = QUrl::fromEncoded(address.toUtf8(), QUrl::StrictMode);
    if (!url.isValid())
        return;
    QDesktopServices::openUrl(url);
}
