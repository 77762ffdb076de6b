/*
 * Builds the settings record of a first start and checks a stored window place against the
 * desktop.
 */
#include "settings/SettingsRecord.h"

#include "settings/SettingsTable.h"

namespace {

TView defaultView()
{
    TView v;
    v.TopColor = 0xFFE0E0E0;
    v.BottomColor = 0xFFE0E0E0;
    v.TopTexture = true;
    v.BottomTexture = true;
    v.QSize = 44;
    v.QColor = 0xFF5A0404;
    v.QStyles = StyleBold;
    v.ASize = 37;
    v.AColor = 0xFF201CAC;
    v.AStyles = 0;
    v.PSize = 30;
    v.PColor = 0xFF676772;
    v.PStyles = 0;
    return v;
}

} // namespace

DataRecord defaultDataRecord()
{
    DataRecord record;
    record.Views.fill(defaultView());
    // "Repeating2" has a dark preset picture, so its texts are white.
    record.Views[2].QColor = 0xFFFFFFFF;
    record.Views[2].AColor = 0xFFFFFFFF;
    applySettingDefaults(record);
    // Set after applySettingDefaults, so it stays false whatever that call sets.
    record.EnglishInterface = false;
    return record;
}

std::optional<QRect> storedGeometry(const DataRecord& record, const QRect& desktop)
{
    // Without the mark the window fields are not trusted, and the window takes no stored place.
    if (record.GeometryMark != StoredGeometryMark)
        return std::nullopt;
    const qint64 width = record.WindowWidth;
    const qint64 height = record.WindowHeight;
    // A window with no area, or one wider or taller than the desktop, is refused.
    if (width <= 0 || height <= 0 || width > desktop.width() || height > desktop.height())
        return std::nullopt;
    // The far edges are summed in 64 bits: stored fields may be anywhere in their range.
    const qint64 left = record.WindowLeft;
    const qint64 top = record.WindowTop;
    // The window must overlap the desktop. With a desktop whose left is 0, a window at left -300
    // and width 300 ends at 0 and is refused, while width 301 overlaps by one pixel and is kept.
    if (left + width <= desktop.left() || left > desktop.right() || top + height <= desktop.top() ||
        top > desktop.bottom())
        return std::nullopt;
    return QRect(record.WindowLeft, record.WindowTop, record.WindowWidth, record.WindowHeight);
}
