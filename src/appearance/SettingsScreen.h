#pragma once

#include "settings/SettingsRecord.h"
#include "settings/SettingsTable.h"
#include "widgets/Operations.h"

#include <QList>
#include <QTabWidget>

class ActionList;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QFormLayout;
class QLabel;
class QLayout;
class QPushButton;
class QRadioButton;

// The settings tab, built from the table of settings: pages "Both", "Manually" and "Auto" edit
// the learning settings of the selected mode and keep that mode's record equal to what they
// show; page "View" holds the global display switches, kept equal to the record in the same
// way, and the buttons of the view editor.
class SettingsScreen : public QTabWidget
{
    Q_OBJECT

public:
    // record is the window's settings record; the controls edit its Settings[mode()] and its
    // display switches.
    SettingsScreen(DataRecord& record, ActionList& actions, QWidget* parent = nullptr);

    // Copies what the controls show into settings and reports the automatic-mode delay.
    // Does nothing while a record is being loaded into the controls.
    void PbsToSettings(TSettings& settings);
    // Shows settings in the controls. A pair of boxes left both at "0" is mended as the pair
    // rules do, then the selected mode's record is refreshed from the controls.
    void SettingsToPbs(const TSettings& settings);

    // The mode switch: from now on the controls edit Settings[mode], and show it at once.
    // An index outside the modes is ignored.
    void loadMode(int mode);
    int mode() const { return m_mode; }

    // Shows the record's display switches in the controls of page "View".
    void showDisplaySwitches();

    // The choice of the card screen's colours that page "View" shows, and showing another.
    ColourChoice colourChoice() const { return m_colours; }
    void showColourChoice(const ColourChoice& choice);

signals:
    // The automatic-mode delay the settings now select, in milliseconds.
    void delaySelected(int milliseconds);
    // A settings control of the selected mode changed; the play screen's phonetic check box
    // follows "Show phonetic".
    void showPhoneticRefreshed(bool on);
    // A display switch of page "View" changed, and the record holds its new state.
    void displaySwitched();
    // The learner changed the choice of the card screen's colours.
    void colourChoiceChanged(const ColourChoice& choice);

protected:
    void changeEvent(QEvent* event) override;

private:
    // A setting of the table and the control that edits it here.
    struct Bound
    {
        const Setting* setting;
        QWidget* control;
    };

    QWidget* addPage(const char* objectName, const char* title);
    // A labelled popup box with its tip on label and box, and the unit of its numbers after
    // it when it has one.
    void addPopup(QFormLayout* form, const Setting& setting);
    void addSwitch(QLayout* layout, const Setting& setting);
    QRadioButton* addRadio(QLayout* layout, QButtonGroup* group, const Setting& setting);
    // A button that executes the operation, with its caption and tip.
    QPushButton* addActionButton(QLayout* layout, const char* name, Operation id);
    // A bold line over a group of controls.
    void addHeading(QLayout* layout, const char* text);
    // The popup boxes and the switches of a page, in the order of the table.
    void addPopups(QFormLayout* form, SettingPage page);
    void addSwitches(QLayout* layout, SettingPage page);
    // A column for each group of radio buttons of a page, under its heading.
    void addRadioGroups(QBoxLayout* columns, SettingPage page);
    void bind(const Setting& setting, QWidget* control);

    void buildBothPage();
    void buildFormPage(const char* objectName, const char* title, SettingPage page);
    void buildViewPage();
    void connectRefreshHooks();

    static void showValue(const Bound& bound, int value);
    void showSettings(const TSettings& settings);
    void showSwitchesOf(const DataRecord& record);
    // Applies the pair rule of a paired box: when it and its partner both show "0", the rule's
    // target shows "1".
    void applyPairRule(const Bound& paired, bool giveFocus);
    void refresh();
    void retranslate();

    DataRecord& m_record;
    ColourChoice m_colours;
    ActionList& m_actions;
    int m_mode = 0;
    bool m_loadingSettings = false;

    QList<Bound> m_bound;
    QList<QPair<QButtonGroup*, QList<Bound>>> m_radioGroups;

    QList<QPair<QLabel*, const char*>> m_labels;
    QList<QPair<QAbstractButton*, const char*>> m_buttons;
    QList<QPair<QWidget*, const char*>> m_tips;
    // Controls named for a screen reader by a text of the table.
    QList<QPair<QWidget*, const char*>> m_names;
    QList<const char*> m_pageTitles;
};
