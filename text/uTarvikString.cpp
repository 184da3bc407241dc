/*
 * Holds the link and message texts in one private struct and publishes them as read-only
 * references. InitStrings fills each field with the translation of its own name, so it has to run
 * after the language table is activated. Before that the texts are empty, and a later change of
 * table reaches them only through another call.
 */
#include "uTarvikString.h"

#include "Translate.h"

namespace {
struct LinkAndMessageStrings {
    QString URLPellor, URLFizzane, URLKremaxM, URLKremaxA, URLDravion, URLLumedraC;
    QString MailHello, MailBody, MailBye, MailRecipient, MailSubject;
    QString URLRefr, URLSO2, URLBrix, URLCNM, URLKMW, URLOe, URLBlg, URLAlk;
};

LinkAndMessageStrings strings;
} // namespace

// Each reference stays bound to its field, so what InitStrings assigns later shows through it; a
// copy taken earlier stays empty.
const QString& URLPellor = strings.URLPellor;
const QString& URLFizzane = strings.URLFizzane;
const QString& URLKremaxM = strings.URLKremaxM;
const QString& URLKremaxA = strings.URLKremaxA;
const QString& URLDravion = strings.URLDravion;
const QString& URLLumedraC = strings.URLLumedraC;
const QString& MailHello = strings.MailHello;
const QString& MailBody = strings.MailBody;
const QString& MailBye = strings.MailBye;
const QString& MailRecipient = strings.MailRecipient;
const QString& MailSubject = strings.MailSubject;
const QString& URLRefr = strings.URLRefr;
const QString& URLSO2 = strings.URLSO2;
const QString& URLBrix = strings.URLBrix;
const QString& URLCNM = strings.URLCNM;
const QString& URLKMW = strings.URLKMW;
const QString& URLOe = strings.URLOe;
const QString& URLBlg = strings.URLBlg;
const QString& URLAlk = strings.URLAlk;

void InitStrings() {
    // The key has to match a base text of the table exactly, case included. Without a row the
    // field ends up holding the key, so an untranslated MailBody reads "MailBody".
    auto fill = [](QString& target, const char* key) { target = Translate(QString::fromLatin1(key)); };
    fill(strings.URLPellor, "URLPellor");
    fill(strings.URLFizzane, "URLFizzane");
    fill(strings.URLKremaxM, "URLKremaxM");
    fill(strings.URLKremaxA, "URLKremaxA");
    fill(strings.URLDravion, "URLDravion");
    fill(strings.URLLumedraC, "URLLumedraC");
    fill(strings.MailHello, "MailHello");
    fill(strings.MailBody, "MailBody");
    fill(strings.MailBye, "MailBye");
    fill(strings.MailRecipient, "MailRecipient");
    fill(strings.MailSubject, "MailSubject");
    fill(strings.URLRefr, "URLRefr");
    fill(strings.URLSO2, "URLSO2");
    fill(strings.URLBrix, "URLBrix");
    fill(strings.URLCNM, "URLCNM");
    fill(strings.URLKMW, "URLKMW");
    fill(strings.URLOe, "URLOe");
    fill(strings.URLBlg, "URLBlg");
    fill(strings.URLAlk, "URLAlk");
}
