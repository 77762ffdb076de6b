#include "widgets/FocusFrame.h"

#include <QAbstractScrollArea>

void frameFocusOf(QAbstractScrollArea& view)
{
    // The rule names the view's class, so that its scroll bars keep their own look; the frame
    // keeps its width, so the text does not move when the focus comes.
    view.setStyleSheet(QStringLiteral("%1 { border: 2px solid palette(mid); }"
                                      "%1:focus { border: 2px solid palette(highlight); }")
                           .arg(QLatin1String(view.metaObject()->className())));
}
