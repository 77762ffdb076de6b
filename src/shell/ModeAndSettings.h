#pragma once

#include <QObject>

class CardScreen;
class GestureLayer;
class LearningEngine;
class QComboBox;
class SettingsScreen;
class ViewEditing;
struct DataRecord;

// The learning mode list, the settings screen's switches and the card screen's ticks, kept in
// step with the record and the engine.
class ModeAndSettings : public QObject
{
    Q_OBJECT

public:
    struct Parts
    {
        const QComboBox& modes; // the learning mode list
        SettingsScreen& settings;
        const GestureLayer& gestures; // the card screen's ticks
        CardScreen& card;
        DataRecord& record;
        LearningEngine& engine;
        ViewEditing& views; // the backgrounds of the mode chosen
    };

    ModeAndSettings(const Parts& parts, QObject* parent);

    void connectControls();
    // The record's mode follows the list at once, so that the engine, the settings screen and
    // the card screen all read the chosen mode's settings and view from the next event on. The
    // view of the mode left keeps its zoomed text sizes.
    void cbLearningChange(int index);

private:
    void switchesChanged();

    Parts m_parts;
};
