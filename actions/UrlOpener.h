#pragma once

#include <QString>

// Hands an escaped address to the desktop without waiting and without looking
// at the result. The bytes are taken as they are (no second encoding); a text
// that is no valid URL opens nothing. A "tel://" address goes out as the
// standard "tel:" URI, the form diallers and Qt accept.
void OpenEscapedAddress(const QString& escaped);
