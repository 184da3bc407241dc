/*
 * Builds web, mail and telephone addresses, escapes them and opens them through
 * OpenEscapedAddress.
 */
#include "uAdditional.h"

#include "AddressEscaping.h"
#include "UrlOpener.h"

void launchBrowserWithURL(const QString& text) {
    if (text.isEmpty() || text.startsWith(u"URL"))
        return;
    OpenEscapedAddress(EscapeWebAddress(text));
}

void Email(const QString& recipient, const QString& subject, const QString& body) {
    QString address = QStringLiteral("mailto:") + recipient;
    // A body alone still writes an empty subject: "?subject=&body=Hi".
    if (!subject.isEmpty() || !body.isEmpty())
        address += QStringLiteral("?subject=") + subject;
    if (!body.isEmpty())
        address += QStringLiteral("&body=") + body;
    OpenEscapedAddress(EscapeAddress(address));
}

void Call(const QString& number) {
    // EscapeAddress keeps ":" and "/", so OpenEscapedAddress still recognises this prefix.
    OpenEscapedAddress(EscapeAddress(QStringLiteral("tel://") + number));
}
