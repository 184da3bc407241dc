/*
 * Parses stored language text into a hash and looks base texts up in it.
 */
#include "LanguageTable.h"

#include <QStringList>

TLanguageTable TLanguageTable::fromStoredText(const QString& stored) {
    TLanguageTable table;
    const QStringList lines = stored.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // With CRLF line ends the '\r' would otherwise stay at the end of the translation.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue; // blank line, or no base text
        // "a=b=c" maps "a" to "b=c"; a repeated base text keeps its last row.
        table.m_rows.insert(line.left(equals), line.mid(equals + 1));
    }
    return table;
}

std::optional<QString> TLanguageTable::find(const QString& baseText) const {
    const auto row = m_rows.constFind(baseText);
    if (row == m_rows.constEnd())
        return std::nullopt;
    return *row;
}
