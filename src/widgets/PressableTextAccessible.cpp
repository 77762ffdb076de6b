/*
 * Presents each pressable ClickableText to assistive technology as a button: install() registers,
 * once, a factory that builds the interface. Its Name falls back to the widget's text, and its
 * press action queues ClickableText::press.
 */
#include "widgets/PressableTextAccessible.h"

#include "widgets/ClickableText.h"

namespace {

QAccessibleInterface* pressableTextInterface(const QString& className, QObject* object)
{
    // For any other class this returns null, leaving the object to Qt's other interfaces.
    if (className != QLatin1String("ClickableText"))
        return nullptr;
    auto* text = static_cast<ClickableText*>(object);
    // A ClickableText that is not pressable gets no interface from this factory.
    return text->isPressable() ? new PressableTextAccessible(text) : nullptr;
}

} // namespace

PressableTextAccessible::PressableTextAccessible(ClickableText* text)
    : QAccessibleWidget(text, QAccessible::Button)
{}

QString PressableTextAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<const ClickableText*>(widget())->text();
    return QAccessibleWidget::text(t);
}

QStringList PressableTextAccessible::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void PressableTextAccessible::doAction(const QString& name)
{
    if (name != pressAction()) {
        QAccessibleWidget::doAction(name);
        return;
    }
    // Pressed after the request has been answered: a press may open or close a screen.
    auto* text = static_cast<ClickableText*>(widget());
    QMetaObject::invokeMethod(text, &ClickableText::press, Qt::QueuedConnection);
}

void PressableTextAccessible::install()
{
    // A function-local static runs its initialiser only once, so repeated calls install the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(pressableTextInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
