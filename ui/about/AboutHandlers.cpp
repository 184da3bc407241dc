// The about page: the shop's web site, a ready-made mail and a call.
#include "uTarvik.h"

#include "ShopSettings.h"
#include "uAdditional.h"
#include "uTarvikString.h"

void TfrmTarvik::actWWWExecute() {
    launchBrowserWithURL(QString::fromUtf8(kShopWebSite));
}

void TfrmTarvik::actMailExecute() {
    // Line breaks and the indent go in already escaped; the launcher keeps them.
    const QString body = MailHello + QStringLiteral("%0D%0A") + QStringLiteral("%20%20%20%20") + MailBody +
                         QStringLiteral("%0D%0A") + QStringLiteral("%0D%0A") + MailBye;
    Email(MailRecipient, MailSubject, body);
}

void TfrmTarvik::actCallExecute() {
    Call(QString::fromUtf8(kShopTelephone));
}
