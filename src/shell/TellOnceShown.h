#pragma once

#include <QString>

#include <functional>

class QWidget;

// Tells the learner something found while the window was being built, in a box over the window
// once it is up and active: text is asked for then, so that it is in the interface language of
// that moment.
void tellOnceShown(QWidget& window, std::function<QString()> text);
