#pragma once

#include <QString>

// Link and message strings: the translations of fixed keys in the language
// chosen at start. A link key without a row keeps the key itself ("URL..."),
// which the launcher takes as no link. Read-only once InitStrings has run.
extern const QString& URLPellor;
extern const QString& URLFizzane;
extern const QString& URLKremaxM;
extern const QString& URLKremaxA;
extern const QString& URLDravion;
extern const QString& URLLumedraC;
extern const QString& MailHello;
extern const QString& MailBody;
extern const QString& MailBye;
extern const QString& MailRecipient;
extern const QString& MailSubject;
extern const QString& URLRefr;
extern const QString& URLSO2;
extern const QString& URLBrix;
extern const QString& URLCNM;
extern const QString& URLKMW;
extern const QString& URLOe;
extern const QString& URLBlg;
extern const QString& URLAlk;

void InitStrings();
