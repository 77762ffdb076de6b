#include "cards/KeptAside.h"

#include "cards/FileNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace KeptAside {

// Builds "<name> unreadable <time>" beside the file and tries ".txt", then numbered names from 2,
// until one is free. It then moves or copies the file there, returning empty when that fails.
QString keep(const QString& path, Way way, const QDateTime& now)
{
    const QFileInfo file(path);
    const QString stem =
        file.dir().filePath(file.completeBaseName() + QLatin1String(" unreadable ") +
                            now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")));
    QString aside = stem + QLatin1String(".txt");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = NumberedTxtName(stem, n);
    const bool kept = way == Way::Move ? QFile::rename(path, aside) : QFile::copy(path, aside);
    return kept ? aside : QString();
}

} // namespace KeptAside
