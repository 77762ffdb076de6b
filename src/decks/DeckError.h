#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// A deck that cannot be taken in: damaged, of a kind not read, or built to harm (too large
// once unpacked, entity tricks). message() says so in the interface language of the moment:
// "<file name>: <what is wrong>".
class DeckError : public std::runtime_error
{
public:
    // what is an English text marked with QT_TRANSLATE_NOOP("DeckError", ...); its %1, %2 ...
    // take args in order.
    DeckError(const QString& path, const char* what, const QStringList& args = {});

    // A package whose archive or compressed member is damaged, or unpacks to more than the
    // bounds allow.
    [[noreturn]] static void damagedPackage(const QString& path);
    [[noreturn]] static void packageTooLarge(const QString& path);

    QString path() const { return m_path; }
    QString message() const;

private:
    QString m_path;
    const char* m_what;
    QStringList m_args;
};
