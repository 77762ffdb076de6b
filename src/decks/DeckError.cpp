#include "decks/DeckError.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString wording(const QString& path, const char* what, const QStringList& args)
{
    QString text = QCoreApplication::translate("DeckError", what);
    for (const QString& arg : args)
        text = text.arg(arg);
    // Only the file's name is shown, without its folders.
    return QFileInfo(path).fileName() + QLatin1String(": ") + text;
}

} // namespace

DeckError::DeckError(const QString& path, const char* what, const QStringList& args)
    : std::runtime_error(wording(path, what, args).toStdString()), m_path(path), m_what(what),
      m_args(args)
{}

QString DeckError::message() const
{
    return wording(m_path, m_what, m_args);
}

void DeckError::damagedPackage(const QString& path)
{
    // Both helpers throw on every call.
    throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the package is damaged"));
}

void DeckError::packageTooLarge(const QString& path)
{
    throw DeckError(path, QT_TRANSLATE_NOOP("DeckError",
                                            "the package unpacks to more than it may hold"));
}
