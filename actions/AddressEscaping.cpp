#include "AddressEscaping.h"

#include <QStringView>

namespace {

bool isHexDigit(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// A '%' with two hexadecimal digits after it is an escape already present.
bool isEscapeAt(QStringView text, qsizetype i) {
    return text[i] == u'%' && i + 2 < text.size() && isHexDigit(text[i + 1]) && isHexDigit(text[i + 2]);
}

// Appends the character (or surrogate pair) at i as %XX escapes of its UTF-8
// bytes; returns how many UTF-16 units it took.
qsizetype appendEscaped(QString& out, QStringView text, qsizetype i) {
    const qsizetype length =
        (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
    const QByteArray utf8 = text.mid(i, length).toUtf8();
    for (const char byte : utf8)
        out += QStringLiteral("%%1").arg(static_cast<unsigned char>(byte), 2, 16, QLatin1Char('0')).toUpper();
    return length;
}

template <typename KeepPredicate> QString percentEncode(QStringView text, KeepPredicate keep) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (isEscapeAt(text, i)) {
            out += text.mid(i, 3);
            i += 3;
        } else if (keep(text[i])) {
            out += text[i];
            ++i;
        } else {
            i += appendEscaped(out, text, i);
        }
    }
    return out;
}

// Path, document and query: control characters, space, everything above ASCII
// and the characters unsafe in a URL are escaped; the query keeps '+'.
bool keepInPath(QChar c) {
    const char16_t code = c.unicode();
    if (code < 33 || code >= 127)
        return false;
    return !QStringView(u"*<>#%\"{}|\\^[]`+").contains(c);
}

bool keepInQuery(QChar c) {
    return c == u'+' || keepInPath(c);
}

// RFC 2396: unreserved characters, marks and reserved characters.
bool keepInAddress(QChar c) {
    const char16_t code = c.unicode();
    if ((code >= u'A' && code <= u'Z') || (code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9'))
        return true;
    return QStringView(u"-_.!~*'();/?:&=+$,@").contains(c);
}

// Scheme names are ASCII: letters compare without regard to ASCII case only
// (Unicode folding would take "httpſ" for "https").
bool isScheme(QStringView scheme, QLatin1StringView name) {
    if (scheme.size() != name.size())
        return false;
    for (qsizetype i = 0; i < scheme.size(); ++i) {
        char16_t c = scheme[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != name[i].unicode())
            return false;
    }
    return true;
}

QString defaultPort(const QString& scheme) {
    if (isScheme(scheme, QLatin1StringView("http")))
        return QStringLiteral("80");
    if (isScheme(scheme, QLatin1StringView("https")))
        return QStringLiteral("443");
    if (isScheme(scheme, QLatin1StringView("ftp")))
        return QStringLiteral("21");
    return {};
}

// Backslashes become slashes from after the scheme's ":" (and a following
// pair of slashes or backslashes) up to the first "?" or "#" after that point.
QString slashesForBackslashes(QString text) {
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return text;
    qsizetype from = colon + 1;
    if (text.mid(from, 2) == u"//" || text.mid(from, 2) == u"\\\\")
        from += 2;
    qsizetype to = text.size();
    for (const QChar stop : {QChar(u'?'), QChar(u'#')}) {
        const qsizetype at = text.indexOf(stop, from);
        if (at >= 0 && at < to)
            to = at;
    }
    for (qsizetype i = from; i < to; ++i) {
        if (text[i] == u'\\')
            text[i] = u'/';
    }
    return text;
}

} // namespace

QString EscapeWebAddress(const QString& address) {
    const QString text = slashesForBackslashes(address);

    const qsizetype schemeEnd = text.indexOf(u"://");
    if (schemeEnd <= 0)
        throw EAddressError("Protocol field is empty");
    const QString scheme = text.left(schemeEnd);
    QString rest = text.mid(schemeEnd + 3);

    QString query;
    if (const qsizetype question = rest.indexOf(u'?'); question >= 0) {
        query = rest.mid(question + 1);
        rest.truncate(question);
        if (const qsizetype hash = query.indexOf(u'#'); hash >= 0)
            query.truncate(hash); // the fragment is not sent
    } else if (const qsizetype hash = rest.indexOf(u'#'); hash >= 0) {
        rest.truncate(hash);
    }

    const qsizetype slash = rest.indexOf(u'/');
    QString authority = slash >= 0 ? rest.left(slash) : rest;
    const QString afterAuthority = slash >= 0 ? rest.mid(slash + 1) : QString();
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority.remove(0, at + 1); // user information is not sent

    QString host;
    QString port;
    bool ipv6 = false;
    // Only a host written in brackets is an IPv6 host.
    const qsizetype close = authority.startsWith(u'[') ? authority.indexOf(u']') : -1;
    if (close > 0) {
        ipv6 = true;
        host = authority.mid(1, close - 1);
        const qsizetype colon = authority.indexOf(u':', close + 1);
        port = colon >= 0 ? authority.mid(colon + 1) : QString();
    } else {
        const qsizetype colon = authority.indexOf(u':');
        host = colon >= 0 ? authority.left(colon) : authority;
        port = colon >= 0 ? authority.mid(colon + 1) : QString();
    }
    if (host.isEmpty())
        throw EAddressError("Host field is empty");

    const qsizetype lastSlash = afterAuthority.lastIndexOf(u'/');
    const QString path = u'/' + afterAuthority.left(lastSlash + 1);
    const QString document = afterAuthority.mid(lastSlash + 1);

    QString result = scheme + QStringLiteral("://") + (ipv6 ? u'[' + host + u']' : host);
    if (!port.isEmpty() && port != defaultPort(scheme))
        result += u':' + port;
    result += percentEncode(path, keepInPath);
    result += percentEncode(document, keepInPath);
    if (!query.isEmpty())
        result += u'?' + percentEncode(query, keepInQuery);
    return result;
}

QString EscapeAddress(const QString& address) {
    return percentEncode(address, keepInAddress);
}
