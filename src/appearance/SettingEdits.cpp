/*
 * Links a setting from the settings table to its control in a window, found by the object name the
 * table gives it. The control is read or watched by its kind: a combo box or an abstract button. A
 * name that matches no control, or a control of another kind, stops the program with qFatal.
 */
#include "appearance/SettingEdits.h"

#include "appearance/PopupBox.h"
#include "settings/SettingsTable.h"

#include <QAbstractButton>
#include <QComboBox>

QWidget* settingControl(const QWidget& window, const Setting& setting)
{
    auto* control = window.findChild<QWidget*>(QLatin1StringView(setting.control));
    if (!control)
        qFatal("no control for the setting %s", setting.control);
    return control;
}

int shownSettingValue(const QWidget* control, const Setting& setting, int stored)
{
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        // For the mode list the index itself is the value. Other boxes hold numbers as text and
        // are read through PbToInt.
        if (setting.kind == SettingControl::ModeList)
            return box->currentIndex();
        PbToInt(box, stored);
        return stored;
    }
    // Precondition: a control that is not a combo box is an abstract button.
    return qobject_cast<const QAbstractButton*>(control)->isChecked() ? 1 : 0;
}

void onSettingEdited(QWidget* control, const QObject* context, std::function<void()> edited)
{
    if (const auto* box = qobject_cast<const QComboBox*>(control)) {
        QObject::connect(box, &QComboBox::currentIndexChanged, context, std::move(edited));
        return;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        QObject::connect(button, &QAbstractButton::toggled, context, std::move(edited));
        return;
    }
    qFatal("no setting control of a known kind: %s",
           control ? qPrintable(control->objectName()) : "none");
}
