/*
 * Carries out the back step as a chain of checks, each of which handles one state and returns, so
 * that one press undoes only the topmost thing on screen. The last step in the chain raises the
 * farewell panel, and a back step while that panel shows closes the program. mayClose turns
 * automatic mode off and saves; when the save fails, the learner's answer decides whether closing
 * goes ahead.
 */
#include "shell/BackAndClose.h"

#include "engine/ReviewSession.h"
#include "shell/FileLauncher.h"
#include "shell/WindowSave.h"
#include "widgets/ActionList.h"
#include "widgets/MessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QWidget>

void BackAndClose::GoBack()
{
    // A back step while the farewell panel shows is taken as the wish to leave.
    if (m_parts.farewell.isVisible()) {
        closeProgram();
        return;
    }
    // The panels are tried in list order, top first, and only the first visible one is hidden.
    for (QWidget* panel : std::as_const(m_parts.panels)) {
        if (panel->isVisible()) {
            panel->hide();
            return;
        }
    }
    // A checked full-screen action means full-screen mode is on; executing the action once more
    // leaves it.
    if (m_parts.actions.action(Operation::FullScreen)->isChecked()) {
        m_parts.actions.execute(Operation::FullScreen);
        return;
    }
    if (m_parts.review.isRunning()) {
        m_parts.review.leave();
        return;
    }
    if (m_parts.tabs.currentWidget() != &m_parts.playTab) {
        m_parts.tabs.setCurrentWidget(&m_parts.playTab);
        return;
    }
    m_parts.farewell.show();
    m_parts.farewell.raise();
}

void BackAndClose::closeProgram()
{
    // The program ends only when the window accepted the close; a refused close keeps it running.
    if (m_parts.window.close())
        QCoreApplication::quit();
}

bool BackAndClose::mayClose()
{
    // Automatic mode is turned off before the save, whether or not the close then goes ahead.
    m_parts.cbAuto.setChecked(false);
    if (m_parts.save.saveAtEnd() ||
        MessageBoxes::askYesNo(
            &m_parts.window,
            QCoreApplication::translate("BackAndClose",
                                        "Your changes could not be saved. Close anyway?"))) {
        // This is reached also when the save failed but the learner chose to close.
        m_parts.save.closedAfterSave();
        return true;
    }
    return false;
}

bool BackAndClose::openManual()
{
    const QString& manual = m_parts.manual;
    // A missing file is caught here, so the message names the path instead of depending on the
    // launcher's result.
    if (QFileInfo::exists(manual) && TFileLauncher::OpenHtmlFile(manual))
        return true;
    MessageBoxes::showMessage(
        &m_parts.window,
        QCoreApplication::translate("BackAndClose", "The manual could not be opened: %1")
            .arg(QDir::toNativeSeparators(manual)));
    return false;
}

void BackAndClose::openManualAndClose()
{
    if (openManual())
        closeProgram();
}
