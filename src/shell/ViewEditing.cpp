/*
 * Keeps the card screen's two halves, question on top and answer below, in step with the stored
 * view of each learning mode. ShowBackgrounds paints both halves from the backgrounds folder and
 * the current mode's view, and editHalf opens the view editor on one half. The editor's OK writes
 * the picture file, the stored view and the screen in turn, then asks for a save. The current mode
 * is always the mode list's index, which selects the entry in record.Views.
 */
#include "shell/ViewEditing.h"

#include "appearance/FormOpenPictureDialog.h"
#include "appearance/ViewEditor.h"
#include "cardscreen/CardScreen.h"
#include "save/SaveScheduler.h"
#include "settings/BackgroundPictureFile.h"
#include "settings/Backgrounds.h"
#include "settings/SettingsRecord.h"
#include "widgets/ActionList.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/TiledPanel.h"

#include <QComboBox>

void ViewEditing::ShowBackgrounds()
{
    // The same index picks the view in record.Views and the picture files, so it must be a valid
    // index into Views.
    const int mode = m_parts.modes.currentIndex();
    const ShownBackgrounds shown =
        ::ShowBackgrounds(m_parts.backgroundsDir, mode, m_parts.record.Views[mode]);
    // A colour choice sets the colour; otherwise a picture is set only if one was loaded, so a
    // half whose picture is null keeps what it showed before.
    const auto apply = [](TiledPanel* half, const ShownHalf& shownHalf) {
        if (shownHalf.choice.source == BackgroundChoice::Source::Colour)
            half->setColour(shownHalf.choice.colour);
        else if (!shownHalf.picture.isNull())
            half->setPicture(QPixmap::fromImage(shownHalf.picture));
    };
    apply(m_parts.card.recQuestion(), shown.top);
    apply(m_parts.card.recAnswer(), shown.bottom);
    // The errors of both halves go into one box, one line each.
    if (!shown.errors().isEmpty())
        showError(&m_parts.window, shown.errors().join(QLatin1Char('\n')));
}

ViewEditing::ViewEditing(const Parts& parts) : m_parts(parts)
{
    ActionList& actions = m_parts.actions;
    actions.handle(Operation::TopView, [this] { editHalf(ScreenHalf::Top); });
    actions.handle(Operation::BottomView, [this] { editHalf(ScreenHalf::Bottom); });
    actions.handle(Operation::ViewOK, [this] { ViewOK0Execute(); });
    actions.handle(Operation::ViewCancel, [this] { m_parts.editor.hide(); });
    actions.handle(Operation::BackgroundFromFile, [this] { FromFile00Execute(); });
}

void ViewEditing::editHalf(ScreenHalf half)
{
    m_parts.editor.setHalf(half);
    TView look = m_parts.record.Views[m_parts.modes.currentIndex()];
    m_parts.card.GetView(look);
    ViewEditor& editor = m_parts.editor;
    // ItsAboutTop reads the half that setHalf set just above, so setHalf must come first.
    editor.TopBottom(
        *(editor.ItsAboutTop() ? m_parts.card.recQuestion() : m_parts.card.recAnswer()), look);
    editor.show();
    editor.raise();
}

void ViewEditing::FromFile00Execute()
{
    // The picked picture goes only to the editor's preview; nothing is stored until OK.
    m_parts.pictureDialog.MyShow(&m_parts.window, [this](const QImage& picture) {
        m_parts.editor.takePicture(QPixmap::fromImage(picture));
    });
}

// The half's picture file is written or deleted first: when that fails, the play screen and
// the stored view are unchanged and the editor stays open.
void ViewEditing::ViewOK0Execute()
{
    ViewEditor& editor = m_parts.editor;
    const int mode = m_parts.modes.currentIndex();
    const ScreenHalf half = editor.half();
    const bool top = half == ScreenHalf::Top;
    const TiledPanel* preview = editor.recView();
    // The preview's fill decides every step below: a picture fill writes the half's file, and a
    // colour fill removes that file.
    const bool picture = preview->fill() == TiledPanel::Fill::Picture;
    const QString file = BackGroundFile(m_parts.backgroundsDir, mode, half);
    if (picture)
        BackgroundPictureFile::write(file, preview->picture().toImage());
    else
        BackgroundPictureFile::remove(file);

    CardScreen& card = m_parts.card;
    TiledPanel* target = top ? card.recQuestion() : card.recAnswer();
    TView& stored = m_parts.record.Views[mode];
    (top ? stored.TopTexture : stored.BottomTexture) = picture;
    if (picture) {
        target->setPicture(preview->picture());
    } else {
        target->setColour(preview->colour());
        (top ? stored.TopColor : stored.BottomColor) = preview->colour().rgba();
    }
    target->setFill(preview->fill());
    // The view as now stored goes through the card screen and the editor's preview texts, then
    // back to the card screen, so the edited texts are applied along with the background.
    TView look = stored;
    card.GetView(look);
    editor.previewTexts(look);
    card.SetView(look);
    editor.hide();
    // Asks for a save soon after, as every change to what the save writes does.
    m_parts.saveScheduler.changed();
}
