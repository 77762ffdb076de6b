/*
 * Connects the learning mode list, the settings screen's signals and the card screen's ticks to
 * the learning engine and the record. On a change of mode, the mode being left first gets its view
 * back from the card screen. Then the record, the settings screen and the card screen are pointed
 * at the new mode, and last the engine rereads its settings.
 */
#include "shell/ModeAndSettings.h"

#include "appearance/SettingsScreen.h"
#include "cardscreen/CardScreen.h"
#include "cardscreen/GestureLayer.h"
#include "engine/LearningEngine.h"
#include "engine/SettingChoices.h"
#include "settings/SettingsRecord.h"
#include "shell/ViewEditing.h"

#include <QCheckBox>
#include <QComboBox>

ModeAndSettings::ModeAndSettings(const Parts& parts, QObject* parent)
    : QObject(parent), m_parts(parts)
{}

void ModeAndSettings::connectControls()
{
    const QComboBox* modes = &m_parts.modes;
    connect(modes, &QComboBox::currentIndexChanged, this, &ModeAndSettings::cbLearningChange);
    const SettingsScreen* settings = &m_parts.settings;
    // Changes to the delay and to the phonetic display only need the engine to reread its
    // settings; display switches go through switchesChanged instead.
    const auto settingsChanged = [this] { m_parts.engine.SettingsChanged(); };
    connect(settings, &SettingsScreen::delaySelected, this, settingsChanged);
    connect(settings, &SettingsScreen::showPhoneticRefreshed, this, settingsChanged);
    connect(settings, &SettingsScreen::displaySwitched, this, &ModeAndSettings::switchesChanged);
    // Run once here so the engine starts from the switches as they stand, not only after the first
    // change.
    switchesChanged();

    // The card screen's ticks.
    connect(m_parts.gestures.cbRightToLeft, &QCheckBox::clicked, this,
            [this](bool ticked) { m_parts.engine.setRightToLeftTicked(ticked); });
    connect(m_parts.gestures.cbPhonetic, &QCheckBox::clicked, this, [this](bool ticked) {
        m_parts.engine.setPhoneticTicked(ticked);
        // The settings screen is refreshed from the settings of the mode the list shows, after the
        // engine has taken the tick.
        m_parts.settings.SettingsToPbs(m_parts.record.Settings[m_parts.modes.currentIndex()]);
    });
}

void ModeAndSettings::switchesChanged()
{
    m_parts.engine.SwitchesChanged();
}

void ModeAndSettings::cbLearningChange(int index)
{
    // A list with no current item reports -1; that index, and any index past the modes, is
    // ignored.
    if (index < 0 || index >= ModeCount)
        return;
    DataRecord& record = m_parts.record;
    // The card screen's view is taken back into the mode being left only when the mode really
    // changes, so choosing the same mode again leaves its stored view as it is.
    if (record.LearningMode != index)
        m_parts.card.GetView(currentView(record));
    record.LearningMode = index;
    m_parts.settings.loadMode(index);
    m_parts.card.SetView(record.Views[index]);
    m_parts.views.ShowBackgrounds();
    m_parts.engine.SettingsChanged();
}
