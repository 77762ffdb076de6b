/*
 * Holds the table describing every setting the learner edits, plus accessors that read and write a
 * setting's value through the pointer to member its row stores. The table is built once, on first
 * request. The accessors dispatch on which alternative the row's field variant holds, so one row
 * can drive a mode's TSettings, the whole DataRecord or the ColourChoice without the caller
 * knowing which. Values cross these functions as int, with Booleans and reserved bytes normalised
 * to 0 or 1.
 */
#include "settings/SettingsTable.h"

#include <QtGlobal>

namespace {

// Lists every integer from first to last inclusive, in ascending order; first > last gives an
// empty list. For example, numbers(1, 15) has 15 entries, 1 to 15, and numbers(0, 20) has 21.
QList<int> numbers(int first, int last)
{
    QList<int> values;
    for (int value = first; value <= last; ++value)
        values.append(value);
    return values;
}

// This is the shared item list of every on/off row; each row copies it into its own items.
const QList<int> offOn{0, 1};

// The groups live at namespace scope because rows keep only a pointer to them, and that pointer
// must stay valid as long as the table does. The name is a plain identifier, while the heading is
// marked for translation in the "SettingsScreen" context.
const SettingGroup orderGroup{"GroupMain",
                              QT_TRANSLATE_NOOP("SettingsScreen", "Which side is asked")};
const SettingGroup clipboardGroup{
    "GroupClipboard", QT_TRANSLATE_NOOP("SettingsScreen", "What goes to the clipboard")};

// Every string given to a row goes through QT_TRANSLATE_NOOP, which returns the source text
// unchanged and only marks it for translation. Labels, tips and units are therefore translated
// where they are shown, with the "SettingsScreen" context.
QList<Setting> buildTable()
{
    using enum SettingPage;
    using enum SettingControl;
    // These unit strings are shared by several popup boxes; each such row stores the same pointer.
    const char* inARow = QT_TRANSLATE_NOOP("SettingsScreen", "times in a row");
    const char* shows = QT_TRANSLATE_NOOP("SettingsScreen", "shows");
    const char* ms = QT_TRANSLATE_NOOP("SettingsScreen", "ms");
    // Designated initializers must follow Setting's declaration order, so a row that skips label
    // or tip still names its later members in that order, and unnamed members keep their defaults.
    // Paired rows name each other as partner and carry the same rule, such as MendPartner on both
    // When remember boxes. Each radio group has exactly one default of 1: Questions first in one,
    // Nothing in the other. LearningMode's items, 0 to ModeCount - 1, are what decodeDataRecord
    // checks a stored mode against.
    return {
        {.control = "pbNumberOfCards",
         .kind = PopupBox,
         .page = Both,
         .field = &TSettings::NumberOfCards,
         .items = numbers(1, 15),
         .defaultValue = 7,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Number of cards"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "How many cards at the top of the dictionary take turns on the card screen")},
        {.control = "pbWhenRememberQuestions",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::WhenRememberQuestions,
         .items = numbers(0, 10),
         .defaultValue = 3,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "When remember Questions"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "The question is known after this many shows in a row without the reminder"),
         .unit = inARow,
         .partner = "pbWhenRememberAnswers",
         .pairRule = PairRule::MendPartner},
        {.control = "pbWhenRememberAnswers",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::WhenRememberAnswers,
         .items = numbers(0, 10),
         .defaultValue = 3,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "When remember Answers"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "The answer is known after this many shows in a row without the reminder"),
         .unit = inARow,
         .partner = "pbWhenRememberQuestions",
         .pairRule = PairRule::MendPartner},
        {.control = "pbMaximumForQuestions",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::MaximumForQuestions,
         .items = numbers(0, 20),
         .defaultValue = 10,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Maximum for Questions"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen", "The question is done after this many shows, also with reminders"),
         .unit = shows,
         .partner = "pbMaximumForAnswers",
         .pairRule = PairRule::MendItself},
        {.control = "pbMaximumForAnswers",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::MaximumForAnswers,
         .items = numbers(0, 20),
         .defaultValue = 10,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Maximum for Answers"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "The answer is done after this many shows, also with reminders"),
         .unit = shows,
         .partner = "pbMaximumForQuestions",
         .pairRule = PairRule::MendItself},
        {.control = "pbDelayInMilliseconds",
         .kind = PopupBox,
         .page = Auto,
         .field = &TSettings::DelayInMilliseconds,
         .items = {50,   100,  150,  200,  250,  300,   400,   500,   600,   700,   800,
                   900,  1000, 1200, 1400, 1600, 1800,  2000,  2500,  3000,  3500,  4000,
                   5000, 6000, 7000, 8000, 9000, 10000, 12000, 14000, 16000, 18000, 20000},
         .defaultValue = 2500,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Delay in mSeconds"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "How long each step of automatic mode lasts"),
         .unit = ms},
        {.control = "pbTimesForQuestions",
         .kind = PopupBox,
         .page = Auto,
         .field = &TSettings::TimesForQuestions,
         .items = numbers(0, 20),
         .defaultValue = 4,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Times for Questions"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "In automatic mode the question is done after this many shows"),
         .unit = shows,
         .partner = "pbTimesForAnswers",
         .pairRule = PairRule::MendPartnerAndFocusIt},
        {.control = "pbTimesForAnswers",
         .kind = PopupBox,
         .page = Auto,
         .field = &TSettings::TimesForAnswers,
         .items = numbers(0, 20),
         .defaultValue = 4,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Times for Answers"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "In automatic mode the answer is done after this many shows"),
         .unit = shows,
         .partner = "pbTimesForQuestions",
         .pairRule = PairRule::MendPartnerAndFocusIt},
        {.control = "pbWhenSimultaneously0",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::WhenSimultaneously0,
         .items = numbers(1, 20),
         .defaultValue = 12,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Maximum when simultanously"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "With both sides shown at once, the card is learnt after this many shows"),
         .unit = shows},
        {.control = "pbWhenSimultaneously00",
         .kind = PopupBox,
         .page = Auto,
         .field = &TSettings::WhenSimultaneously00,
         .items = numbers(1, 20),
         .defaultValue = 8,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "When simultanously"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "In automatic mode with both sides shown at once, the card is learnt "
             "after this many shows"),
         .unit = shows},
        {.control = "rbQuestionsFirst",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::QuestionsFirst,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Questions first"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "The question is asked until it is known, then the answer"),
         .group = &orderGroup},
        {.control = "rbAnswersFirst",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::AnswersFirst,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Answers first"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "The answer is asked until it is known, then the question"),
         .group = &orderGroup},
        {.control = "rbRandomly",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::Randomly,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Randomly"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "Either side at random, weighed by the two \"When remember\" numbers"),
         .group = &orderGroup},
        {.control = "rbSimultaneously",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::Simultaneously,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Simultaneously"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "Both sides are shown at once"),
         .group = &orderGroup},
        {.control = "SwitchShowPhonetic",
         .kind = Switch,
         .page = Both,
         .field = &TSettings::ShowPhonetic,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Show phonetic"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen",
                                  "Show the transcription at the bottom of the answer half")},
        {.control = "SwitchTakeFromDict",
         .kind = Switch,
         .page = Both,
         .field = &TSettings::TakeFromDict,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Phonetic also from dictionary"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen", "For a card without a transcription of its own, take one from the "
                               "phonetic dictionary")},
        {.control = "SwitchVibration",
         .kind = Switch,
         .page = Both,
         .field = &TSettings::Vibration,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Vibration when learnt"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "Play a sound when a card is learnt")},
        {.control = "rbQ",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::ClipboardQ,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Questions to clipboard"),
         .tip =
             QT_TRANSLATE_NOOP("SettingsScreen", "Each question shown is copied to the clipboard"),
         .group = &clipboardGroup},
        {.control = "rbA",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::ClipboardA,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Answers to clipboard"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "Each answer shown is copied to the clipboard"),
         .group = &clipboardGroup},
        {.control = "rbQA",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::ClipboardQA,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Questions and answers"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "Each side shown is copied to the clipboard"),
         .group = &clipboardGroup},
        {.control = "rbQAlways",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::ClipboardQAlways,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Questions always"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "The question is copied to the clipboard, also when the answer is asked"),
         .group = &clipboardGroup},
        {.control = "rbNothing",
         .kind = RadioButton,
         .page = Both,
         .field = &TSettings::ClipboardNothing,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Nothing"),
         .tip = QT_TRANSLATE_NOOP("SettingsScreen", "The clipboard is left alone"),
         .group = &clipboardGroup},
        {.control = "pbDelayOfHint",
         .kind = PopupBox,
         .page = Manually,
         .field = &TSettings::DelayOfHint,
         .items = {0, 100, 200, 300, 400, 500, 700, 1000, 1500, 2000},
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Delay of reminder"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "Before the next card, the hidden side is shown for this long; 0: not at all"),
         .unit = ms},
        {.control = "cbLearning",
         .kind = SettingControl::ModeList,
         .page = TopBar,
         .field = &DataRecord::LearningMode,
         .items = numbers(0, ModeCount - 1),
         .defaultValue = 0,
         .load = SettingLoad::InItemsOrDefault},
        {.control = "cbRightToLeft",
         .kind = Tick,
         .page = CardScreen,
         .field = &DataRecord::RightToLeftTicked,
         .items = offOn,
         .defaultValue = 1},
        {.control = "SwitchShowRightToLeftCheckBox",
         .kind = Switch,
         .page = View,
         .field = &DataRecord::ShowRightToLeftCheckBox,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Show RightToLeft checkbox"),
         .row = "recShowRightToLeft",
         .rowHidden = true},
        {.control = "SwitchShowPhoneticCheckBox",
         .kind = Switch,
         .page = View,
         .field = &DataRecord::ShowPhoneticCheckBox,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Show Phonetic checkbox"),
         .row = "recShowPhoneticCheckBox",
         .rowHidden = true,
         .load = SettingLoad::NotRestored},
        {.control = "SwitchShowIndicators",
         .kind = Switch,
         .page = View,
         .field = &DataRecord::ShowIndicators,
         .items = offOn,
         .defaultValue = 1,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "Show indicators"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "Show the counters of the card at the bottom left of the card screen"),
         .row = "recShowIndicators"},
        {.control = "cbPhonetic",
         .kind = Tick,
         .page = CardScreen,
         .field = &DataRecord::PhoneticTicked,
         .items = offOn,
         .defaultValue = 0,
         .load = SettingLoad::NotRestored},
        // Kept outside the record, in the colour choice's file.
        {.control = "SwitchSystemColours",
         .kind = Switch,
         .page = View,
         .field = &ColourChoice::SystemColours,
         .items = offOn,
         .defaultValue = 0,
         .label = QT_TRANSLATE_NOOP("SettingsScreen", "System colours"),
         .tip = QT_TRANSLATE_NOOP(
             "SettingsScreen",
             "The card screen takes the text and background colours of the desktop's theme "
             "in place of those of the view"),
         .row = "recSystemColours"},
    };
}

} // namespace

// The table is built on the first call. C++ initialises a function-local static once, even when
// first calls race, and the returned reference stays valid until the program exits.
const QList<Setting>& settingsTable()
{
    static const QList<Setting> table = buildTable();
    return table;
}

// Every setting is written, record-wide ones included. A colour row falls through both record
// accessors into the TSettings setter, which ignores it, so the colour choice is left unchanged
// here.
void applySettingDefaults(DataRecord& record)
{
    for (const Setting& setting : settingsTable()) {
        // A record-wide setting gets the same value on each pass, ModeCount times in all. Only a
        // mode setting lands in a different Settings[mode] each pass.
        for (int mode = 0; mode < ModeCount; ++mode)
            setSettingValue(record, setting, mode, setting.defaultValue);
    }
}

// Rows on TopBar and CardScreen give false here; their controls belong to other parts of the
// window.
bool isOnSettingsScreen(const Setting& setting)
{
    return setting.page == SettingPage::Both || setting.page == SettingPage::Manually ||
           setting.page == SettingPage::Auto || setting.page == SettingPage::View;
}

// True for a pointer to any TSettings member, whatever its type. Record-wide and colour rows give
// false, so decodeDataRecord checks them only once.
bool isModeSetting(const Setting& setting)
{
    return std::holds_alternative<qint32 TSettings::*>(setting.field) ||
           std::holds_alternative<bool TSettings::*>(setting.field) ||
           std::holds_alternative<quint8 TSettings::*>(setting.field);
}

bool isColourSetting(const Setting& setting)
{
    // Only a ColourChoice member qualifies; the record's accessors treat such a row as a no-op or
    // a 0.
    return std::holds_alternative<bool ColourChoice::*>(setting.field);
}

// Returns 1 or 0 for a colour row and 0 for any other row, so an off colour switch and a
// non-colour row read the same.
int settingValue(const ColourChoice& choice, const Setting& setting)
{
    if (const auto* flag = std::get_if<bool ColourChoice::*>(&setting.field))
        return choice.*(*flag) ? 1 : 0;
    return 0;
}

// Any non-zero value sets the flag; 2, for example, gives true. Rows of other kinds are ignored.
void setSettingValue(ColourChoice& choice, const Setting& setting, int value)
{
    if (const auto* flag = std::get_if<bool ColourChoice::*>(&setting.field))
        choice.*(*flag) = value != 0;
}

// The get_if tests run in order and at most one matches, since a variant holds a single
// alternative.
int settingValue(const TSettings& settings, const Setting& setting)
{
    // A qint32 comes back unchanged, so a popup box can hold a stored number outside its items;
    // only InItemsOrDefault rows are corrected on reading.
    if (const auto* number = std::get_if<qint32 TSettings::*>(&setting.field))
        return settings.*(*number);
    if (const auto* flag = std::get_if<bool TSettings::*>(&setting.field))
        return settings.*(*flag) ? 1 : 0;
    // A reserved byte read from a file may hold any value; it counts as on when it is not 0.
    if (const auto* byte = std::get_if<quint8 TSettings::*>(&setting.field))
        return settings.*(*byte) != 0 ? 1 : 0;
    // Record-wide and colour rows reach this point.
    return 0;
}

// The byte branch stores exactly 0 or 1. A value of 5, for example, writes 1, which matches how
// settingValue reads the byte back.
void setSettingValue(TSettings& settings, const Setting& setting, int value)
{
    // A qint32 member is stored as given, with no check against the row's items.
    if (const auto* number = std::get_if<qint32 TSettings::*>(&setting.field))
        settings.*(*number) = value;
    else if (const auto* flag = std::get_if<bool TSettings::*>(&setting.field))
        settings.*(*flag) = value != 0;
    else if (const auto* byte = std::get_if<quint8 TSettings::*>(&setting.field))
        settings.*(*byte) = value != 0 ? 1 : 0;
}

// mode is ignored for record-wide rows but still indexes Settings for every other row, colour rows
// included. It must therefore be a valid index even when the result will be 0.
int settingValue(const DataRecord& record, const Setting& setting, int mode)
{
    // LearningMode and the window numbers are read directly from the record.
    if (const auto* number = std::get_if<qint32 DataRecord::*>(&setting.field))
        return record.*(*number);
    if (const auto* flag = std::get_if<bool DataRecord::*>(&setting.field))
        return record.*(*flag) ? 1 : 0;
    // Mode rows and colour rows land here; the TSettings overload returns 0 for a colour row.
    return settingValue(record.Settings[mode], setting);
}

// Writes a record-wide field directly and ignores mode. Otherwise it writes Settings[mode], where
// a colour row changes nothing.
void setSettingValue(DataRecord& record, const Setting& setting, int mode, int value)
{
    // A qint32 is stored as given, and a bool becomes value != 0, so 3 stores true.
    if (const auto* number = std::get_if<qint32 DataRecord::*>(&setting.field))
        record.*(*number) = value;
    else if (const auto* flag = std::get_if<bool DataRecord::*>(&setting.field))
        record.*(*flag) = value != 0;
    else
        setSettingValue(record.Settings[mode], setting, value);
}
