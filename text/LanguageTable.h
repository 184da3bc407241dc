#pragma once

#include <QHash>
#include <QString>

#include <optional>

// One language: rows from a base text (the English text the window is built with) to the
// text shown. Stored one row a line, "base=translation", split at the first '='.
class TLanguageTable {
public:
    static TLanguageTable fromStoredText(const QString& stored);

    // The translation of exactly this base text (case-sensitive, untrimmed).
    std::optional<QString> find(const QString& baseText) const;
    qsizetype size() const { return m_rows.size(); }

private:
    QHash<QString, QString> m_rows;
};
