#pragma once

#include <QString>

// The program's ways out: each builds one address, escapes it and hands it to
// the desktop. Errors in a web link (EAddressError) leave the function;
// nothing is opened then.

// Opens a web page. An empty text, or a link key left untranslated (it begins
// with "URL"), opens nothing.
void launchBrowserWithURL(const QString& text);

// Opens a new mail: "mailto:" recipient, then "?subject=" when subject or body
// is given, then "&body=" when the body is given. Parts may carry escapes.
void Email(const QString& recipient, const QString& subject, const QString& body);

// Hands a telephone number to the dialler.
void Call(const QString& number);
