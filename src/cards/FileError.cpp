/*
 * Turns a failed file operation into one line of text for the learner. whatFailed gives each
 * operation's untranslated wording, and wording joins the path, that wording and the reason. Both
 * the constructor and message() call wording. So what() holds the text in the language current
 * when the error was made, while message() rewords it in the language current when it is asked.
 */
#include "cards/FileError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// QT_TRANSLATE_NOOP only marks the text for the translation tools and yields it unchanged;
// translate() in wording looks it up when the message is worded.
const char* whatFailed(FileError::Operation operation)
{
    switch (operation) {
    case FileError::Operation::Read:
        return QT_TRANSLATE_NOOP("FileError", "cannot read the file");
    case FileError::Operation::Write:
        return QT_TRANSLATE_NOOP("FileError", "cannot write the file");
    case FileError::Operation::Copy:
        return QT_TRANSLATE_NOOP("FileError", "cannot copy the file");
    case FileError::Operation::Move:
        return QT_TRANSLATE_NOOP("FileError", "cannot move the file");
    case FileError::Operation::Delete:
        return QT_TRANSLATE_NOOP("FileError", "cannot delete the file");
    case FileError::Operation::CreateFolder:
        return QT_TRANSLATE_NOOP("FileError", "cannot create the folder");
    case FileError::Operation::ShowPicture:
        return QT_TRANSLATE_NOOP("FileError", "cannot show the picture");
    case FileError::Operation::SavePicture:
        return QT_TRANSLATE_NOOP("FileError", "cannot save the picture");
    // Worded apart in wording, with the file name instead of the path, so it has no text here.
    case FileError::Operation::ImportWordList:
        break;
    }
    return "";
}

QString wording(FileError::Operation operation, const QString& path, const QString& reason)
{
    QString text;
    if (operation == FileError::Operation::ImportWordList)
        text =
            QCoreApplication::translate("FileError", "%1 is not a word list: it is not a text file")
                .arg(QFileInfo(path).fileName());
    else
        text = QDir::toNativeSeparators(path) + QLatin1String(": ") +
               QCoreApplication::translate("FileError", whatFailed(operation));
    // The reason follows either form, the word list one included.
    if (!reason.isEmpty())
        text += QLatin1String(": ") + reason;
    return text;
}

} // namespace

FileError::FileError(Operation operation, const QString& path, const QString& reason)
    : std::runtime_error(wording(operation, path, reason).toStdString()), m_operation(operation),
      m_path(path), m_reason(reason)
{}

QString FileError::message() const
{
    return wording(m_operation, m_path, m_reason);
}

QString FileError::noPicture()
{
    return QCoreApplication::translate("FileError", "there is no picture");
}

QString FileError::pictureTooLarge(int width, int height, int allowedSide)
{
    // %3 appears twice and the last arg fills both, so 4000, 3000 and 2048 give "4000 × 3000
    // pixels, more than 2048 × 2048 allowed".
    return QCoreApplication::translate("FileError",
                                       "the picture is %1 × %2 pixels, more than %3 × %3 allowed")
        .arg(width)
        .arg(height)
        .arg(allowedSide);
}
