#pragma once

#include <functional>

class QObject;
class QWidget;
struct Setting;

// The control of a setting among window's children. A setting without one is a fault of the
// table of settings: the program stops, naming it.
QWidget* settingControl(const QWidget& window, const Setting& setting);

// The value a setting's control shows: the mode list its index, a popup box its number, or stored
// when its text is none, a button 1 when it is checked.
int shownSettingValue(const QWidget* control, const Setting& setting, int stored);

// Calls edited, within context's life, after each change of what a setting's control holds: the
// selection of a popup box or of the mode list, the state of a switch, a radio button or a tick.
// A control of another kind is a fault of the table of settings: the program stops, naming it.
void onSettingEdited(QWidget* control, const QObject* context, std::function<void()> edited);
