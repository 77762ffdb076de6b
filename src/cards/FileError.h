#pragma once

#include <QString>
#include <stdexcept>

// A failed file operation: what was being done, to which file or folder, and why it failed,
// either the system's message or one of the program's own reasons below. message() puts it
// into words in the interface language of the moment; every file error the learner sees is
// worded there.
class FileError : public std::runtime_error
{
public:
    enum class Operation
    {
        Read,
        Write,
        Copy,
        Move,
        Delete,
        CreateFolder,
        ShowPicture,
        SavePicture,
        // A picked file refused as a word list, because it is not text: said with the file's
        // name alone, as the learner picked it.
        ImportWordList,
    };

    FileError(Operation operation, const QString& path, const QString& reason = {});

    Operation operation() const { return m_operation; }
    QString path() const { return m_path; }
    QString reason() const { return m_reason; }
    // "<path>: <what could not be done>: <reason>", the path with the system's separators and
    // without ": <reason>" when there is none; "<name> is not a word list: it is not a text
    // file" for ImportWordList.
    QString message() const;

    // The program's own reasons, in the interface language.
    static QString noPicture();
    static QString pictureTooLarge(int width, int height, int allowedSide);

private:
    Operation m_operation;
    QString m_path;
    QString m_reason;
};
