// Web-address escaping and address escaping, on the input read as UTF-8.
// Properties:
// - only the documented error leaves EscapeWebAddress ("Protocol field is
//   empty", "Host field is empty"); EscapeAddress never fails;
// - what they encode comes out as printable ASCII: the whole mail or
//   telephone address, and the path, document and query of a web address;
// - escaping an escaped address again changes nothing, except for a web
//   address whose host or port holds a '#' or a backslash (the splitting
//   rules look for those first).
#include "AddressEscaping.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void fail(const char* what, const QString& text, const QString& result = {}) {
    std::fprintf(stderr, "%s: \"%s\" -> \"%s\"\n", what, text.left(200).toUtf8().constData(),
                 result.left(200).toUtf8().constData());
    std::abort();
}

bool printableAscii(QStringView text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x21 || c.unicode() > 0x7E)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    const QString address = EscapeAddress(text);
    if (!printableAscii(address))
        fail("address escaping left a character unescaped", text, address);
    if (EscapeAddress(address) != address)
        fail("address escaping changed an escaped address", text, address);

    QString web;
    try {
        web = EscapeWebAddress(text);
    } catch (const EAddressError& error) {
        if (std::strcmp(error.what(), "Protocol field is empty") != 0 &&
            std::strcmp(error.what(), "Host field is empty") != 0)
            fail("an undocumented error", text);
        return 0;
    }
    // The escaped path begins at the first '/' after the scheme's "://".
    const qsizetype start = web.indexOf(QStringLiteral("://")) + 3;
    const qsizetype slash = web.indexOf(u'/', start);
    if (start < 3 || slash < 0)
        fail("a web address without its path", text, web);
    const QStringView authority = QStringView(web).mid(start, slash - start);
    if (!printableAscii(QStringView(web).mid(slash)))
        fail("web-address escaping left a character unescaped", text, web);
    if (authority.contains(u'#') || authority.contains(u'\\'))
        return 0;
    QString twice;
    try {
        twice = EscapeWebAddress(web);
    } catch (const EAddressError&) {
        fail("an escaped web address no longer splits", text, web);
    }
    if (twice != web)
        fail("web-address escaping changed an escaped address", text, twice);
    return 0;
}
