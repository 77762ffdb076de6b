/*
 * Builds the settings tabs from the settings table: each setting becomes a popup box, switch or
 * radio button with the object name the table gives it, and is recorded with its control in
 * m_bound. Colour settings go to m_colours and out through colourChoiceChanged. Other settings
 * outside the modes are written into m_record for the current mode and announced by
 * displaySwitched. Mode settings are read back from all controls at once by refresh, which
 * m_loadingSettings mutes while SettingsToPbs fills the controls. Texts are kept untranslated and
 * passed through tr on each language change.
 */
#include "appearance/SettingsScreen.h"

#include "appearance/PopupBox.h"
#include "appearance/SettingEdits.h"
#include "widgets/ActionList.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Sets the buttons of a radio group in turn from their flags: setting one selects it and
// clears the others, clearing one may leave the group without a selection.
void setRadioFlags(QButtonGroup* group, const QList<QRadioButton*>& buttons,
                   const QList<bool>& flags)
{
    // Exclusivity is lifted because an exclusive group will not uncheck its checked button, and a
    // cleared flag must be able to leave the group with none selected.
    group->setExclusive(false);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        // Flags apply in order, so the last set flag wins: flags {true, true, false} leave only
        // the second button selected.
        if (flags[i]) {
            for (QRadioButton* button : buttons)
                button->setChecked(button == buttons[i]);
        } else {
            buttons[i]->setChecked(false);
        }
    }
    group->setExclusive(true);
}

// A form of labelled popup boxes, each box as wide as its items.
QFormLayout* newForm(QWidget* host)
{
    auto* form = new QFormLayout(host);
    // Each box keeps its own width instead of stretching to the width of the form.
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return form;
}

} // namespace

SettingsScreen::SettingsScreen(DataRecord& record, ActionList& actions, QWidget* parent)
    : QTabWidget(parent), m_record(record), m_actions(actions)
{
    setObjectName(QStringLiteral("TabControl2"));
    setTabPosition(QTabWidget::South);

    // The pages are built before any value is shown, because showSettings and showSwitchesOf walk
    // m_bound, which the build fills.
    buildBothPage();
    buildFormPage("tbManually", QT_TR_NOOP("Manually"), SettingPage::Manually);
    buildFormPage("tbAuto", QT_TR_NOOP("Auto"), SettingPage::Auto);
    buildViewPage();

    // The controls open on the first-run settings; the window copies them into every mode.
    const DataRecord defaults = defaultDataRecord();
    showSettings(defaults.Settings[0]);
    showSwitchesOf(defaults);
    retranslate();
    // Connected last, so showing the defaults above triggers none of the edit hooks.
    connectRefreshHooks();
}

QWidget* SettingsScreen::addPage(const char* objectName, const char* title)
{
    auto* page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(objectName));
    addTab(page, QString());
    // The title is kept untranslated at the same index as its tab, so retranslate can set tab i
    // from m_pageTitles[i]. Until then the tab text is empty.
    m_pageTitles.append(title);
    return page;
}

void SettingsScreen::addPopup(QFormLayout* form, const Setting& setting)
{
    auto* box = new QComboBox(form->parentWidget());
    // The table's control name becomes the object name, which settingControl and the partner
    // lookup in applyPairRule search for later.
    box->setObjectName(QString::fromLatin1(setting.control));
    fillPopupBox(box, setting.items);
    auto* caption = new QLabel(form->parentWidget());
    caption->setBuddy(box);
    m_labels.append({caption, setting.label});
    // The box reads its value; its list is named by the label.
    m_names.append({box->view(), setting.label});
    if (setting.tip) {
        // The tip goes on both the caption and the box, so hovering over either shows it.
        m_tips.append({caption, setting.tip});
        m_tips.append({box, setting.tip});
    }
    bind(setting, box);
    // Without a unit the box sits alone in its row. With a unit, a label named after the control
    // with Unit appended follows the box.
    if (!setting.unit) {
        form->addRow(caption, box);
        return;
    }
    auto* field = new QHBoxLayout;
    field->addWidget(box);
    auto* unitLabel = new QLabel(form->parentWidget());
    unitLabel->setObjectName(QString::fromLatin1(setting.control) + QStringLiteral("Unit"));
    m_labels.append({unitLabel, setting.unit});
    field->addWidget(unitLabel);
    form->addRow(caption, field);
}

void SettingsScreen::addSwitch(QLayout* layout, const Setting& setting)
{
    auto* box = new QCheckBox(layout->parentWidget());
    box->setObjectName(QString::fromLatin1(setting.control));
    m_buttons.append({box, setting.label});
    if (setting.tip)
        m_tips.append({box, setting.tip});
    bind(setting, box);
    layout->addWidget(box);
}

QRadioButton* SettingsScreen::addRadio(QLayout* layout, QButtonGroup* group, const Setting& setting)
{
    auto* button = new QRadioButton(layout->parentWidget());
    button->setObjectName(QString::fromLatin1(setting.control));
    group->addButton(button);
    m_buttons.append({button, setting.label});
    if (setting.tip)
        m_tips.append({button, setting.tip});
    bind(setting, button);
    layout->addWidget(button);
    return button;
}

void SettingsScreen::bind(const Setting& setting, QWidget* control)
{
    // The setting is kept by address, so the table entry must live as long as the screen.
    m_bound.append({&setting, control});
}

void SettingsScreen::addPopups(QFormLayout* form, SettingPage page)
{
    for (const Setting& setting : settingsTable()) {
        if (setting.page == page && setting.kind == SettingControl::PopupBox)
            addPopup(form, setting);
    }
}

void SettingsScreen::addSwitches(QLayout* layout, SettingPage page)
{
    for (const Setting& setting : settingsTable()) {
        if (setting.page == page && setting.kind == SettingControl::Switch)
            addSwitch(layout, setting);
    }
}

void SettingsScreen::addRadioGroups(QBoxLayout* columns, SettingPage page)
{
    QList<const SettingGroup*> groups;
    // Each group is collected once, in the order its first button appears in the table; that order
    // sets the columns from left to right.
    for (const Setting& setting : settingsTable()) {
        if (setting.page == page && setting.kind == SettingControl::RadioButton &&
            !groups.contains(setting.group))
            groups.append(setting.group);
    }
    QList<QVBoxLayout*> columnLayouts;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        auto* column = new QWidget(columns->parentWidget());
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        columns->addWidget(column, 0, Qt::AlignTop);
        columnLayouts.append(layout);
    }
    // All columns are added before the stretch, so they sit together at the left.
    columns->addStretch();
    // Every heading is added before any button, so each column opens with its group's heading.
    for (qsizetype i = 0; i < groups.size(); ++i)
        addHeading(columnLayouts[i], groups[i]->heading);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // The button group is owned by the screen rather than by a widget, and is named after the
        // table's group.
        auto* group = new QButtonGroup(this);
        group->setObjectName(QString::fromLatin1(groups[i]->name));
        QList<Bound> buttons;
        for (const Setting& setting : settingsTable()) {
            if (setting.page == page && setting.group == groups[i])
                buttons.append({&setting, addRadio(columnLayouts[i], group, setting)});
        }
        // The buttons are kept per group, in table order, so showSettings can set each group as a
        // whole through setRadioFlags.
        m_radioGroups.append({group, buttons});
    }
}

void SettingsScreen::addHeading(QLayout* layout, const char* text)
{
    auto* heading = new QLabel(layout->parentWidget());
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    m_labels.append({heading, text});
    layout->addWidget(heading);
}

QPushButton* SettingsScreen::addActionButton(QLayout* layout, const char* name, Operation id)
{
    auto* button = new QPushButton(layout->parentWidget());
    button->setObjectName(QString::fromLatin1(name));
    // The operation's English caption and tip are stored like the other texts and translated by
    // retranslate.
    m_buttons.append({button, operationInfo(id).caption.english});
    m_tips.append({button, operationInfo(id).tip.english});
    // A click runs the operation id through the shared m_actions.
    connect(button, &QPushButton::clicked, this, [this, id] { m_actions.execute(id); });
    layout->addWidget(button);
    return button;
}

void SettingsScreen::buildBothPage()
{
    QWidget* page = addPage("tbBoth", QT_TR_NOOP("Both"));
    auto* layout = new QVBoxLayout(page);

    auto* formHost = new QWidget(page);
    QFormLayout* form = newForm(formHost);
    // With no margins, the boxes line up with the switches and radio columns added to the same
    // page layout.
    form->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(formHost);
    addPopups(form, SettingPage::Both);
    // Switches go straight into the page layout, below the form.
    addSwitches(layout, SettingPage::Both);

    auto* groups = new QWidget(page);
    auto* columns = new QHBoxLayout(groups);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(24);
    addRadioGroups(columns, SettingPage::Both);
    layout->addWidget(groups);
    layout->addStretch();
}

void SettingsScreen::buildFormPage(const char* objectName, const char* title, SettingPage page)
{
    // A form page holds only the popup boxes the table lists for it.
    addPopups(newForm(addPage(objectName, title)), page);
}

void SettingsScreen::buildViewPage()
{
    QWidget* page = addPage("tbView", QT_TR_NOOP("View"));
    auto* layout = new QVBoxLayout(page);

    const auto addRow = [&](const char* name) {
        auto* row = new QWidget(page);
        row->setObjectName(QString::fromLatin1(name));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(row);
        return rowLayout;
    };

    // A hidden row's switch keeps the state read from the settings file: the learner cannot
    // change it.
    for (const Setting& setting : settingsTable()) {
        if (setting.page != SettingPage::View)
            continue;
        // Each View setting gets its own row, named by the table's row field, holding one switch.
        QHBoxLayout* row = addRow(setting.row);
        addSwitch(row, setting);
        if (setting.rowHidden)
            row->parentWidget()->hide();
    }

    // The two view buttons follow all the switch rows and are held to the left by the stretch.
    QHBoxLayout* buttonsRow = addRow("recViewButtons");
    addActionButton(buttonsRow, "Button1", Operation::TopView);
    addActionButton(buttonsRow, "Button2", Operation::BottomView);
    buttonsRow->addStretch();
    layout->addStretch();
}

void SettingsScreen::connectRefreshHooks()
{
    for (const Bound& bound : std::as_const(m_bound)) {
        // Colour edits are applied to a copy. The signal goes out only when the choice really
        // differs, so showColourChoice writing equal values emits nothing.
        if (isColourSetting(*bound.setting)) {
            onSettingEdited(bound.control, this, [this, bound] {
                ColourChoice chosen = m_colours;
                // The current value is passed as stored and is kept when a box shows no number.
                const int stored = settingValue(m_colours, *bound.setting);
                setSettingValue(chosen, *bound.setting,
                                shownSettingValue(bound.control, *bound.setting, stored));
                if (chosen == m_colours)
                    return;
                m_colours = chosen;
                emit colourChoiceChanged(m_colours);
            });
            continue;
        }
        // These settings are written into m_record for the current mode at once and announced,
        // without waiting for refresh, even while m_loadingSettings is set.
        if (!isModeSetting(*bound.setting)) {
            onSettingEdited(bound.control, this, [this, bound] {
                const int stored = settingValue(m_record, *bound.setting, m_mode);
                setSettingValue(m_record, *bound.setting, m_mode,
                                shownSettingValue(bound.control, *bound.setting, stored));
                emit displaySwitched();
            });
            continue;
        }
        // Selecting a radio button also clears another: the record follows the selection. A
        // paired box mends its pair before the record is refreshed.
        const auto* radio = qobject_cast<const QRadioButton*>(bound.control);
        onSettingEdited(bound.control, this, [this, bound, radio] {
            // A selection fires a toggle on the newly checked button and on the cleared one. Only
            // the checked button's toggle goes on, so the record is refreshed once.
            if (m_loadingSettings || (radio && !radio->isChecked()))
                return;
            // With MendPartnerAndFocusIt the mended box also takes the focus.
            if (bound.setting->pairRule != PairRule::None)
                applyPairRule(bound, bound.setting->pairRule == PairRule::MendPartnerAndFocusIt);
            refresh();
        });
    }
}

void SettingsScreen::PbsToSettings(TSettings& settings)
{
    // While SettingsToPbs fills the controls, some still show the previous mode. Reading them then
    // would mix two modes into settings.
    if (m_loadingSettings)
        return;
    for (const Bound& bound : std::as_const(m_bound)) {
        // Only mode settings live in TSettings; the others are written by their own hooks.
        if (isModeSetting(*bound.setting)) {
            const int stored = settingValue(settings, *bound.setting);
            setSettingValue(settings, *bound.setting,
                            shownSettingValue(bound.control, *bound.setting, stored));
        }
    }
    // Emitted on every read, whether or not the delay changed.
    emit delaySelected(settings.DelayInMilliseconds);
}

void SettingsScreen::SettingsToPbs(const TSettings& settings)
{
    // The flag mutes the mode hooks and PbsToSettings while the controls change one by one. The
    // refresh at the end reads all of them once.
    m_loadingSettings = true;
    showSettings(settings);
    // A record from outside the program may hold a pair at "0"; with it every card would
    // count as learnt at its first Next.
    for (const Bound& bound : std::as_const(m_bound)) {
        if (bound.setting->pairRule != PairRule::None)
            applyPairRule(bound, false);
    }
    m_loadingSettings = false;
    refresh();
}

void SettingsScreen::loadMode(int mode)
{
    // A mode out of range is ignored, leaving m_mode and the controls unchanged.
    if (mode < 0 || mode >= ModeCount)
        return;
    // m_mode is set first because the refresh at the end of SettingsToPbs writes into
    // m_record.Settings[m_mode].
    m_mode = mode;
    SettingsToPbs(m_record.Settings[mode]);
}

void SettingsScreen::showDisplaySwitches()
{
    showSwitchesOf(m_record);
}

void SettingsScreen::showSwitchesOf(const DataRecord& record)
{
    for (const Bound& bound : std::as_const(m_bound)) {
        // These values are also taken for m_mode, so they follow the current mode.
        if (!isModeSetting(*bound.setting) && !isColourSetting(*bound.setting))
            showValue(bound, settingValue(record, *bound.setting, m_mode));
    }
}

// The choice is taken before the switches show it, so that showing it is no change.
void SettingsScreen::showColourChoice(const ColourChoice& choice)
{
    m_colours = choice;
    for (const Bound& bound : std::as_const(m_bound)) {
        if (isColourSetting(*bound.setting))
            showValue(bound, settingValue(m_colours, *bound.setting));
    }
}

void SettingsScreen::showSettings(const TSettings& settings)
{
    for (const Bound& bound : std::as_const(m_bound)) {
        // Radio buttons are skipped here and set group by group below, because an exclusive group
        // could not be cleared one button at a time.
        if (!isModeSetting(*bound.setting) || bound.setting->kind == SettingControl::RadioButton)
            continue;
        showValue(bound, settingValue(settings, *bound.setting));
    }
    for (const auto& [group, buttons] : std::as_const(m_radioGroups)) {
        QList<QRadioButton*> radios;
        QList<bool> flags;
        for (const Bound& bound : buttons) {
            radios.append(qobject_cast<QRadioButton*>(bound.control));
            // Any nonzero stored value selects the button.
            flags.append(settingValue(settings, *bound.setting) != 0);
        }
        setRadioFlags(group, radios, flags);
    }
}

void SettingsScreen::showValue(const Bound& bound, int value)
{
    // A combo box takes the number through IntToPb. Any other bound control is a button, checked
    // when the value is nonzero.
    if (auto* box = qobject_cast<QComboBox*>(bound.control))
        IntToPb(value, box);
    else
        qobject_cast<QAbstractButton*>(bound.control)->setChecked(value != 0);
}

void SettingsScreen::applyPairRule(const Bound& paired, bool giveFocus)
{
    const auto* box = qobject_cast<const QComboBox*>(paired.control);
    auto* partner = findChild<QComboBox*>(QLatin1StringView(paired.setting->partner));
    if (!partner)
        qFatal("no partner %s of %s", paired.setting->partner, paired.setting->control);
    const QString zero = QStringLiteral("0");
    // Nothing is mended unless both boxes read "0". For example, 0 with 3 is left alone, while 0
    // with 0 sets the target to 1.
    if (box->currentText() != zero || partner->currentText() != zero)
        return;
    // MendItself sets the edited box itself; any other rule sets the partner.
    QComboBox* target = paired.setting->pairRule == PairRule::MendItself
                            ? qobject_cast<QComboBox*>(paired.control)
                            : partner;
    IntToPb(1, target);
    if (giveFocus)
        target->setFocus();
}

void SettingsScreen::refresh()
{
    // Skipped while loading, because SettingsToPbs calls refresh again once the flag is cleared.
    if (m_loadingSettings)
        return;
    PbsToSettings(m_record.Settings[m_mode]);
    // ShowPhonetic is announced on every refresh, whether or not it changed.
    emit showPhoneticRefreshed(m_record.Settings[m_mode].ShowPhonetic);
}

void SettingsScreen::retranslate()
{
    // Every stored text is translated in this class's context on each call, so a language change
    // needs only this pass.
    for (int i = 0; i < m_pageTitles.size(); ++i)
        setTabText(i, tr(m_pageTitles[i]));
    for (const auto& [label, text] : std::as_const(m_labels))
        label->setText(tr(text));
    for (const auto& [button, text] : std::as_const(m_buttons))
        button->setText(tr(text));
    for (const auto& [widget, tip] : std::as_const(m_tips))
        widget->setToolTip(tr(tip));
    for (const auto& [widget, name] : std::as_const(m_names))
        widget->setAccessibleName(tr(name));
}

void SettingsScreen::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QTabWidget::changeEvent(event);
}
