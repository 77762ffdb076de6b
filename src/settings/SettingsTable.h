#pragma once

#include "settings/ColourChoice.h"
#include "settings/SettingsRecord.h"

#include <QList>

#include <variant>

// Where a setting's control lives. The pages of the settings screen also say in which way of
// learning the setting acts: "Both" in manual and automatic mode, "Manually" and "Auto" in one
// of them, "View" on the card screen's display. The controls of the other places are built by
// those parts of the window, under the names the table gives.
enum class SettingPage
{
    Both,
    Manually,
    Auto,
    View,
    TopBar,
    CardScreen,
};

// The kind of control that edits a setting.
enum class SettingControl
{
    PopupBox,
    Switch,
    RadioButton,
    ModeList,
    Tick,
};

// The rule of a pair of popup boxes that must not both show "0": when a change leaves both at
// "0", the partner or the changed box itself is set to "1"; the partner may take the focus.
enum class PairRule
{
    None,
    MendPartner,
    MendPartnerAndFocusIt,
    MendItself,
};

// How reading the settings file restores a setting.
enum class SettingLoad
{
    AsStored,
    // A stored value outside the setting's items reads as its default.
    InItemsOrDefault,
    // Written, but never read back: the setting keeps the value it held.
    NotRestored,
};

// A group of radio buttons: selecting one clears the others.
struct SettingGroup
{
    const char* name;
    const char* heading;
};

// The field of the settings record that holds a setting: one of each learning mode's, or one of
// the whole record. The record's layout is fixed, so a new setting of each mode takes one of the
// reserved fields, a number (Integer1 ..) or a byte (Boolean0 ..) that holds 0 or 1. The choice
// of the card screen's colours lies outside the record, in a file of its own.
using SettingField = std::variant<qint32 TSettings::*, bool TSettings::*, quint8 TSettings::*,
                                  qint32 DataRecord::*, bool DataRecord::*, bool ColourChoice::*>;

// One setting. Its value is an integer; a Boolean one is 0 or 1.
struct Setting
{
    // The object name of its control.
    const char* control;
    SettingControl kind;
    SettingPage page;
    SettingField field;
    // The values it may take, in the order its popup box lists them.
    QList<int> items;
    // The first-run value.
    int defaultValue;
    const char* label = nullptr;
    const char* tip = nullptr;
    // The unit written after a popup box.
    const char* unit = nullptr;
    // A radio button's group.
    const SettingGroup* group = nullptr;
    // A paired popup box's partner, by its control's name, and the rule of the pair.
    const char* partner = nullptr;
    PairRule pairRule = PairRule::None;
    // The row that holds a control of the "View" page, and whether the row is hidden, so that
    // the learner cannot change the setting.
    const char* row = nullptr;
    bool rowHidden = false;
    SettingLoad load = SettingLoad::AsStored;
};

// Every setting the learner's controls edit, in the order of the record's fields, and last the
// choice of the card screen's colours, which has a file of its own. The settings
// screen builds its controls from it, the record's defaults and the reading of the settings file
// follow it, the window asks for a save after a change of any of these controls, and the save
// gathers those whose controls are not the settings screen's. The order of the bytes in the file
// is the codec's, not this table's. A new setting is a row here, and its
// label and tip in the interface language's table.
const QList<Setting>& settingsTable();

// Sets every setting of record, in every mode, to its default.
void applySettingDefaults(DataRecord& record);

// Whether the setting's control is one of the settings screen's, which keeps the record equal to
// what it shows.
bool isOnSettingsScreen(const Setting& setting);

// Whether each learning mode holds its own value of the setting.
bool isModeSetting(const Setting& setting);
// Whether the setting is kept in the colour choice's file, not in the record; the record's
// functions below leave it alone.
bool isColourSetting(const Setting& setting);

// The value of a setting of each mode in settings; 0 for a setting of the whole record.
int settingValue(const TSettings& settings, const Setting& setting);
// Sets a setting of each mode in settings; a setting of the whole record is left alone.
void setSettingValue(TSettings& settings, const Setting& setting, int value);
// The value of a setting in record; one of each mode is read from the mode given.
int settingValue(const DataRecord& record, const Setting& setting, int mode);
void setSettingValue(DataRecord& record, const Setting& setting, int mode, int value);
// The value of a setting of the colour choice; 0 for any other.
int settingValue(const ColourChoice& choice, const Setting& setting);
void setSettingValue(ColourChoice& choice, const Setting& setting, int value);
