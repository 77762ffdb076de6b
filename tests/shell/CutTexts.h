#pragma once

#include "widgets/ClickableText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

#include <functional>

// The texts of the window's tiles, buttons, lists and tabs that do not fit the room their
// widgets give them.
namespace CutTexts {

// A text a widget draws and the room its style gives that text, in the widget's coordinates.
struct DrawnText
{
    QString what;
    QString text;
    QRect room;
    int flags = Qt::AlignCenter;
};

inline QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

inline QList<DrawnText> buttonTexts(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (qobject_cast<QCheckBox*>(button)) {
        room = QStyle::SE_CheckBoxContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (qobject_cast<QRadioButton*>(button)) {
        room = QStyle::SE_RadioButtonContents;
        flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    } else if (!qobject_cast<QPushButton*>(button)) {
        return {};
    }
    return {{nameOf(button), button->text(), button->style()->subElementRect(room, &option, button),
             flags}};
}

// The room a closed popup box gives the text of its selected item.
inline QRect popupTextRoom(QComboBox* box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    option.frame = box->hasFrame();
    return box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                        QStyle::SC_ComboBoxEditField, box);
}

// Every item of a popup box, each as the closed box shows it when it is selected.
inline QList<DrawnText> popupTexts(QComboBox* box)
{
    const QRect room = popupTextRoom(box);
    QList<DrawnText> texts;
    for (int item = 0; item < box->count(); ++item)
        texts.append({nameOf(box), box->itemText(item), room, Qt::AlignLeft | Qt::AlignVCenter});
    return texts;
}

inline QList<DrawnText> tabTexts(QTabBar* bar)
{
    QList<DrawnText> texts;
    for (int tab = 0; tab < bar->count(); ++tab) {
        QStyleOptionTab option;
        option.initFrom(bar);
        option.shape = bar->shape();
        option.rect = bar->tabRect(tab);
        option.text = bar->tabText(tab);
        QRect room = bar->style()->subElementRect(QStyle::SE_TabBarTabText, &option, bar);
        // A tab scrolled out of the bar shows nothing.
        room = room.intersected(bar->rect());
        texts.append({nameOf(bar->parentWidget()), option.text, room,
                      Qt::AlignCenter | Qt::TextShowMnemonic});
    }
    return texts;
}

inline QList<DrawnText> tileTexts(ClickableText* tile)
{
    if (tile->text().isEmpty() || tile->textFormat() == Qt::RichText)
        return {};
    const int margin = tile->margin();
    const QRect room = tile->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = int(tile->alignment()) | (tile->wordWrap() ? Qt::TextWordWrap : 0);
    return {{nameOf(tile), tile->text(), room, flags}};
}

// The texts of the window's tiles and buttons that are shown now and do not fit their room,
// measured with each widget's own font.
inline QStringList cutTexts(QWidget& window)
{
    QStringList cut;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        QList<DrawnText> texts;
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts = buttonTexts(button);
        else if (auto* box = qobject_cast<QComboBox*>(widget))
            texts = popupTexts(box);
        else if (auto* bar = qobject_cast<QTabBar*>(widget))
            texts = tabTexts(bar);
        else if (auto* tile = qobject_cast<ClickableText*>(widget))
            texts = tileTexts(tile);
        for (const DrawnText& drawn : std::as_const(texts)) {
            if (drawn.text.isEmpty())
                continue;
            const QRect needed =
                widget->fontMetrics().boundingRect(drawn.room, drawn.flags, drawn.text);
            if (!drawn.room.contains(needed))
                cut << QStringLiteral("%1 \"%2\": needs %3 x %4, has %5 x %6")
                           .arg(drawn.what, drawn.text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(drawn.room.width())
                           .arg(drawn.room.height());
        }
    }
    return cut;
}

// Shows every tab and every settings page in turn, calls look with the name of each, and ends
// on the card tab.
inline void onEveryPage(QWidget& window, const std::function<void(const QString&)>& look)
{
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("TabControl1"));
    auto* settings = window.findChild<QTabWidget*>(QStringLiteral("TabControl2"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        look(tabs->currentWidget()->objectName());
    }
    tabs->setCurrentIndex(1);
    for (int page = 0; page < settings->count(); ++page) {
        settings->setCurrentIndex(page);
        look(settings->currentWidget()->objectName());
    }
    tabs->setCurrentIndex(0);
}

// The cut texts of every tab, every settings page and every panel laid over the window, each
// named after the screen that shows it.
inline QStringList cutOnEveryScreen(QWidget& window)
{
    QStringList cut;
    const auto look = [&](const QString& view) {
        for (const QString& text : cutTexts(window))
            cut << view + ": " + text;
    };
    onEveryPage(window, look);
    for (const char* panel : {"recMemo", "recViewMain", "recActions", "recWord", "recHelp",
                              "recAdvertisement", "recProgress"}) {
        auto* shown = window.findChild<QWidget*>(QLatin1String(panel));
        shown->show();
        look(QLatin1String(panel));
        shown->hide();
    }
    cut.removeDuplicates();
    return cut;
}

} // namespace CutTexts
