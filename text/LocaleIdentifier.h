#pragma once

#include <QString>

#include <functional>
#include <optional>

// The user's locale as language_REGION ("pl_PL"), or none when the platform
// offers no locale information. Normally QLocale::system().name().
std::optional<QString> currentLocaleIdentifier();

// Replaces where the identifier comes from (tests); an empty function restores
// the system's.
using LocaleIdentifierSource = std::function<std::optional<QString>()>;
void setLocaleIdentifierSource(LocaleIdentifierSource source);
