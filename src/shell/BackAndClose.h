#pragma once

#include <QList>
#include <QString>

class ActionList;
class QCheckBox;
class QTabWidget;
class QWidget;
class ReviewSession;
class WindowSave;

// The back step (Escape, the Back key) and closing the program with its last save.
class BackAndClose
{
public:
    struct Parts
    {
        QWidget& window;
        WindowSave& save;
        ActionList& actions;
        QTabWidget& tabs;
        QWidget& playTab;
        QCheckBox& cbAuto; // automatic mode, off while the window closes
        ReviewSession& review; // left by the back step
        QWidget& farewell;
        // The panels the back step closes, the one on top first.
        QList<QWidget*> panels;
        QString manual; // the program's manual, an HTML file
    };

    explicit BackAndClose(const Parts& parts) : m_parts(parts) {}

    // Closes the top panel, leaves full-screen mode, leaves the review, goes back to the card
    // screen, or offers the farewell panel, the first of these that applies.
    void GoBack();
    // Closes the window and, when it closed, ends the program.
    void closeProgram();
    // Closing saves, so nothing learnt since the last save is lost. When the save fails the
    // learner decides whether to close all the same.
    bool mayClose();
    // Opens the program's manual in the browser; when it cannot, says so and returns false.
    bool openManual();
    // The farewell panel's link: the manual opens and the program closes, or the learner is told
    // why it did not open and the program stays.
    void openManualAndClose();

private:
    Parts m_parts;
};
