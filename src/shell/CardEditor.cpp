/*
 * Builds a dark panel with a column: an upper bar, a large text field, and a lower bar. Each bar
 * has a Cancel button that only hides the panel and a confirm button that executes one operation
 * in the action list. open records the purpose, and the purpose selects EditOK or NewOK for both
 * buttons and for Enter. retranslate runs when the editor opens and whenever the action list is
 * retranslated, so the captions follow both the purpose and the language.
 */
#include "shell/CardEditor.h"

#include "widgets/ActionList.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

CardEditor::CardEditor(ActionList& actions, QWidget* parent) : QWidget(parent), m_actions(actions)
{
    setObjectName(QStringLiteral("recWord"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#recWord { background: #2b3a4a; }"
                                 "QPushButton { font-size: 16pt; padding: 6px 18px; }"
                                 "#lbWordTitle { color: white; font-size: 16pt; }"));

    auto* column = new QVBoxLayout(this);
    // Builds one bar and records both of its buttons, so that retranslate sets the captions on the
    // upper and the lower bar alike.
    const auto bar = [this, column](const char* cancelName, QWidget* middle,
                                    const char* confirmName) {
        auto* row = new QHBoxLayout;
        auto* cancel = new QPushButton(this);
        cancel->setObjectName(QLatin1String(cancelName));
        connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
        auto* ok = new QPushButton(this);
        ok->setObjectName(QLatin1String(confirmName));
        connect(ok, &QPushButton::clicked, this, &CardEditor::confirm);
        row->addWidget(cancel);
        // The upper bar puts the title between its buttons with stretch 1; the lower bar has no
        // middle widget and gets a stretch instead, which pushes its buttons to the edges.
        if (middle)
            row->addWidget(middle, 1);
        else
            row->addStretch();
        row->addWidget(ok);
        column->addLayout(row);
        m_cancelButtons.append(cancel);
        m_confirmButtons.append(ok);
    };

    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lbWordTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    bar("btWordCancel", m_title, "btWordOK1");
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("MemoWord"));
    m_memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A card line holds no tab: Tab goes on to the buttons.
    m_memo->setTabChangesFocus(true);
    QFont font = m_memo->font();
    font.setPointSize(34);
    m_memo->setFont(font);
    // The editor filters the field's own key presses, so that Return confirms instead of starting
    // a new line.
    m_memo->installEventFilter(this);
    column->addWidget(m_memo, 1);
    bar("btWordCancel2", nullptr, "btWordOK3");

    retranslate();
    connect(&m_actions, &ActionList::retranslated, this, &CardEditor::retranslate);
}

void CardEditor::open(Purpose purpose, const QString& text)
{
    m_purpose = purpose;
    // The title and the confirm caption depend on m_purpose, so they are set again after it
    // changes.
    retranslate();
    m_memo->setPlainText(text);
    show();
    raise();
    m_memo->setFocus();
    // The caret is moved after setPlainText, so that it sits at the text's start.
    m_memo->moveCursor(QTextCursor::Start);
}

// The text as typed, without the conversions of toPlainText(): a no-break space stays one.
// Paragraphs are separated by U+2029.
QString CardEditor::text() const
{
    return m_memo->document()->toRawText();
}

bool CardEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and keypad Enter both confirm, whatever the modifiers. Returning true keeps the
        // key from the field, so no line break is ever typed into a card.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            return true;
        }
    }
    // Every other event, and every event for another object, goes to the base class.
    return QWidget::eventFilter(watched, event);
}

Operation CardEditor::confirmOperation() const
{
    return m_purpose == Purpose::New ? Operation::NewOK : Operation::EditOK;
}

void CardEditor::confirm()
{
    m_actions.execute(confirmOperation());
}

void CardEditor::retranslate()
{
    for (QPushButton* cancel : std::as_const(m_cancelButtons))
        cancel->setText(tr("Cancel"));
    m_title->setText(m_purpose == Purpose::New ? tr("New card") : tr("Edit card"));
    m_memo->setPlaceholderText(tr("question = answer // comment [transcription]"));
    m_memo->setAccessibleName(m_title->text());
    m_memo->setAccessibleDescription(m_memo->placeholderText());
    // The confirm buttons carry the bound action's own caption. Before the first open, m_purpose
    // is Edit, so the buttons read as EditOK.
    const QString caption = m_actions.action(confirmOperation())->text();
    for (QPushButton* button : std::as_const(m_confirmButtons))
        button->setText(caption);
}
