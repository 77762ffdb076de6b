/*
 * Decides and loads what each half of the play screen shows. Without a texture, a half shows the
 * view's plain colour. With one, it shows the mode's picture file under the backgrounds folder, or
 * a preset tile from resources when that file is absent. chooseBackground picks the source and
 * decodePicture reads it within limits on size and memory. ShowBackgrounds does both for the top
 * and the bottom half, keeping each half's error apart.
 */
#include "settings/Backgrounds.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

#include <mutex>

// The preset tiles live in a resource of a static library: registering it here makes the
// linker keep it.
static void registerPresetResources()
{
    Q_INIT_RESOURCE(presets);
}

namespace {

int knownMode(int mode)
{
    // -1 gives 0, while a mode in range stays as it is, so every path and preset belongs to a
    // known mode.
    return mode >= 0 && mode < ModeCount ? mode : 0;
}

} // namespace

QString BackGroundFile(const QString& backgroundsDir, int mode, ScreenHalf half)
{
    const QString name =
        half == ScreenHalf::Top ? QStringLiteral("Top.jpg") : QStringLiteral("Bottom.jpg");
    // Mode 1 and Top give <backgroundsDir>/1/Top.jpg, in the platform's separators.
    return QDir::toNativeSeparators(
        QDir(backgroundsDir).filePath(QString::number(knownMode(mode)) + QLatin1Char('/') + name));
}

QString BackGroundTopFile(const QString& backgroundsDir, int mode)
{
    return BackGroundFile(backgroundsDir, mode, ScreenHalf::Top);
}

QString BackGroundBottomFile(const QString& backgroundsDir, int mode)
{
    return BackGroundFile(backgroundsDir, mode, ScreenHalf::Bottom);
}

QString presetPicturePath(int tile)
{
    static std::once_flag registered;
    // The resource is registered on the first preset asked for, once, from whichever thread asks
    // first.
    std::call_once(registered, registerPresetResources);
    // Tile 3 gives ":/presets/rec03.png": two digits, padded with a zero.
    return QStringLiteral(":/presets/rec%1.png").arg(tile, 2, 10, QLatin1Char('0'));
}

int presetTileFor(int mode, ScreenHalf half)
{
    const bool top = half == ScreenHalf::Top;
    switch (knownMode(mode)) {
    case 1:
        return top ? 3 : 4;
    case 2:
        return 5;
    default:
        return top ? 1 : 2;
    }
}

BackgroundChoice chooseBackground(const QString& backgroundsDir, int mode, const TView& view,
                                  ScreenHalf half)
{
    const bool top = half == ScreenHalf::Top;
    // The half's texture flag decides first: without it the colour is used, and no file is looked
    // at.
    if (!(top ? view.TopTexture : view.BottomTexture))
        return {BackgroundChoice::Source::Colour,
                QColor::fromRgba(top ? view.TopColor : view.BottomColor),
                {}};

    const QString file = BackGroundFile(backgroundsDir, mode, half);
    // A picture file for the mode wins over the preset. Only its presence is checked here, not
    // whether it decodes.
    if (QFileInfo::exists(file))
        return {BackgroundChoice::Source::File, {}, file};
    return {BackgroundChoice::Source::Preset, {}, presetPicturePath(presetTileFor(mode, half))};
}

DecodedPicture decodePicture(const QString& path)
{
    // The limit is process-wide in Qt; every picture the program decodes goes through here.
    QImageReader::setAllocationLimit(PictureAllocationLimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);

    // size() reads only the header, so a picture too large is refused before any pixel is decoded.
    const QSize size = reader.size();
    if (size.width() > MaxPictureSide || size.height() > MaxPictureSide)
        return {{},
                FileError(FileError::Operation::ShowPicture, path,
                          FileError::pictureTooLarge(size.width(), size.height(), MaxPictureSide))};

    QImage image;
    if (!reader.read(&image))
        return {{}, FileError(FileError::Operation::ShowPicture, path, reader.errorString())};
    return {image, {}};
}

QStringList ShownBackgrounds::errors() const
{
    QStringList list;
    for (const ShownHalf* half : {&top, &bottom})
        if (!half->error.isEmpty())
            list << half->error;
    return list;
}

ShownBackgrounds ShowBackgrounds(const QString& backgroundsDir, int mode, const TView& view)
{
    const auto show = [&](ScreenHalf which) {
        ShownHalf half{chooseBackground(backgroundsDir, mode, view, which), {}, {}};
        // A colour half decodes nothing. A file or preset that fails leaves picture null and keeps
        // the error's words.
        if (half.choice.source != BackgroundChoice::Source::Colour) {
            DecodedPicture decoded = decodePicture(half.choice.picturePath);
            half.picture = std::move(decoded.image);
            if (decoded.error)
                half.error = decoded.error->message();
        }
        return half;
    };
    return {show(ScreenHalf::Top), show(ScreenHalf::Bottom)};
}
