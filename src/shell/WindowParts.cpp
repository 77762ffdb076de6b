/*
 * Implements the few behaviours of the window's parts struct. Operations, the mode and the
 * full-screen state are read from the action list and the top bar. Messages go to the message
 * panel, and message texts to the message labels. Every pointer these use except longWork must be
 * set before they are called.
 */
#include "shell/WindowParts.h"

#include "dictionaries/DictionariesTab.h"
#include "shell/MessageLabels.h"
#include "shell/MessagePanel.h"
#include "shell/TopBar.h"
#include "widgets/ActionList.h"
#include "widgets/LongWork.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>

bool WindowParts::execute(Operation id) const
{
    return actions->execute(id);
}

int WindowParts::LearningMode() const
{
    return topBar->cbLearning()->currentIndex();
}

bool WindowParts::isFullScreen0() const
{
    return actions->action(Operation::FullScreen)->isChecked();
}

QString WindowParts::messageText(const QString& labelName) const
{
    return messageLabels->text(labelName);
}

// The message takes no pointer input, so it may stand over full-screen mode too.
void WindowParts::MyMessage(const QString& TheMessage) const
{
    messagePanel->MyMessage(TheMessage);
    // Raised after each message, so it stands over whatever layer was raised since.
    messagePanel->raise();
}

void WindowParts::listDictionaries() const
{
    const DictionaryStore::DictList list = store->LoadDictionaries();
    dictionaries->setItems(list.items, store->openFileName());
}

bool WindowParts::refusedWhileBusy() const
{
    // A null longWork counts as not busy.
    if (!longWork || !longWork->busy())
        return false;
    MyMessage(QCoreApplication::translate("WindowParts",
                                          "Please wait until the work on the dictionary ends"));
    return true;
}
