#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include <sys/types.h>
#include <unistd.h>

// The files a running process holds open, as the system names them: a file made to replace
// another is its folder and "#<inode> (deleted)" until it takes its name.
inline QStringList openFiles(pid_t pid)
{
    const QString folder = QStringLiteral("/proc/%1/fd/").arg(pid);
    QStringList open;
    for (const QString& fd : QDir(folder).entryList(QDir::AllEntries | QDir::System |
                                                    QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t size =
            ::readlink(QFile::encodeName(folder + fd).constData(), target, sizeof target);
        if (size > 0)
            open.append(QFile::decodeName(QByteArray(target, size)));
    }
    return open;
}
