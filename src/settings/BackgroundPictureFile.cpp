/*
 * Saves a picture as a JPEG at path, flattening any transparency first, and deletes such a file.
 * Each failure throws FileError.
 */
#include "settings/BackgroundPictureFile.h"

#include "cards/FileError.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

namespace BackgroundPictureFile {

QImage opaque(const QImage& picture)
{
    // JPEG has no alpha, so a picture with alpha is drawn over white and its see-through parts
    // come out white.
    if (!picture.hasAlphaChannel())
        return picture;
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, picture);
    return flat;
}

void write(const QString& path, const QImage& picture)
{
    if (picture.isNull())
        throw FileError(FileError::Operation::SavePicture, path, FileError::noPicture());
    // QSaveFile writes aside and replaces the file only on commit, so a failed write leaves the
    // old picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError(FileError::Operation::SavePicture, path, file.errorString());
    QImageWriter writer(&file, "jpg");
    writer.setQuality(JpegQuality);
    if (!writer.write(opaque(picture)))
        throw FileError(FileError::Operation::SavePicture, path, writer.errorString());
    if (!file.commit())
        throw FileError(FileError::Operation::SavePicture, path, file.errorString());
}

void remove(const QString& path)
{
    QFile file(path);
    // A file that is already gone is not an error.
    if (file.exists() && !file.remove())
        throw FileError(FileError::Operation::Delete, path, file.errorString());
}

} // namespace BackgroundPictureFile
