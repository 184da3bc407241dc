#pragma once

#include <QString>

#include <stdexcept>

// An address that cannot be taken apart ("Protocol field is empty",
// "Host field is empty").
class EAddressError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Web links: the address is taken apart (scheme, user information, host,
// port, path, document, query, fragment) and put together again with path,
// document and query percent-encoded; user information, fragment and the
// scheme's default port are dropped, an empty path becomes "/". Escapes
// already present are kept. Throws EAddressError.
QString EscapeWebAddress(const QString& address);

// Mail and telephone addresses: the characters RFC 2396 allows in a URL and
// escapes already present pass; everything else becomes upper-case UTF-8
// escapes.
QString EscapeAddress(const QString& address);
