#include "shell/ActionsPanel.h"

#include "widgets/ActionList.h"
#include "widgets/ClickableText.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

ActionsPanel::ActionsPanel(ActionList& actions, QWidget* parent)
    : QWidget(parent), m_actions(actions)
{
    setObjectName(QStringLiteral("recActions"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral(
        "#recActions { background: #2b3a4a; border: 3px solid #d8dde3; }"
        "ClickableText { background: #f4f1ea; color: #1d2733; border: 1px solid #9aa6b2;"
        " border-radius: 6px; padding: 2px 6px; }"
        "ClickableText:hover { background: #ffffff; }"
        "ClickableText:focus { border: 3px solid #1d6fd6; }"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(9, 9, 9, 9);
    auto* strip = new QHBoxLayout;
    strip->addStretch();
    auto* cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("Button3"));
    connect(cancel, &QPushButton::clicked, this,
            [this] { m_actions.execute(Operation::CancelActions); });
    strip->addWidget(cancel);
    outer->addLayout(strip);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    // Upper block: Next over Remind at both sides; Side learnt, Full screen, Learnt between.
    // The tiles are made in reading order, row by row from the left, which Tab follows.
    grid->addWidget(tile("tileNextLeft", Operation::Next), 0, 0, 3, 1);
    grid->addWidget(tile("tileSideLearnt", Operation::SideLearnt), 0, 1, 2, 1);
    grid->addWidget(tile("tileNextRight", Operation::Next), 0, 2, 3, 1);
    grid->addWidget(tile("tileFullScreen", Operation::FullScreen), 2, 1, 2, 1);
    grid->addWidget(tile("tileRemindLeft", Operation::Remind), 3, 0, 3, 1);
    grid->addWidget(tile("tileRemindRight", Operation::Remind), 3, 2, 3, 1);
    grid->addWidget(tile("tileLearnt", Operation::Learnt), 4, 1, 2, 1);
    // Lower block: one wide row per card command.
    grid->addWidget(tile("tileEdit", Operation::Edit), 6, 0, 1, 3);
    grid->addWidget(tile("tileDelete", Operation::Delete), 7, 0, 1, 3);
    grid->addWidget(tile("tileNew", Operation::New), 8, 0, 1, 3);
    grid->addWidget(tile("tileUndo", Operation::Undo), 9, 0, 1, 3);
    grid->addWidget(tile("tileSay", Operation::Say), 10, 0, 1, 3);
    for (int row = 0; row < 6; ++row)
        grid->setRowStretch(row, 64 / 6 * 10);
    // The lower rows share the height that four rows had, so the upper block keeps its place.
    for (int row = 6; row < 11; ++row)
        grid->setRowStretch(row, 4 * (36 / 3 * 10) / 5);
    grid->setColumnStretch(0, 296);
    grid->setColumnStretch(1, 415);
    grid->setColumnStretch(2, 288);
    outer->addLayout(grid, 1);

    m_singleClick.setObjectName(QStringLiteral("tmSideLearntHint"));
    m_singleClick.setSingleShot(true);
    m_singleClick.setInterval(QApplication::doubleClickInterval());
    connect(&m_singleClick, &QTimer::timeout, this,
            [this] { emit hint(tr("Double-click to mark this side as learnt")); });

    retranslate();
    connect(&m_actions, &ActionList::retranslated, this, &ActionsPanel::retranslate);
}

// A tile acts as the catalogue says: on a click, on a double click after a hint for a single
// one, or on the release of the pointer.
ClickableText* ActionsPanel::tile(const QString& objectName, Operation id)
{
    auto* text = new ClickableText(this);
    text->setObjectName(objectName);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // Chosen by the keyboard, a tile acts at once: the double click guards only against a stray
    // tap.
    text->setPressable(true);
    connect(text, &ClickableText::activated, this, [this, id] {
        if (operationInfo(id).tile == TilePress::Release)
            m_actions.execute(id);
        else
            m_actions.runHandler(id);
    });
    switch (operationInfo(id).tile) {
    case TilePress::DoubleClick:
        // The wait starts at each press, as the system's double click is timed from press to
        // press; the release that ends a double click starts nothing.
        connect(text, &ClickableText::pressed, &m_singleClick, qOverload<>(&QTimer::start));
        connect(text, &ClickableText::doubleClicked, this, [this, id] {
            m_singleClick.stop();
            m_actions.runHandler(id);
        });
        break;
    case TilePress::Release:
        connect(text, &ClickableText::released, this, [this, id] { m_actions.execute(id); });
        connect(text, &ClickableText::doubleClicked, this,
                [this, id] { m_actions.runHandler(id); });
        break;
    case TilePress::Click:
        connect(text, &ClickableText::clicked, this, [this, id] { m_actions.runHandler(id); });
        break;
    }
    m_tiles.append({text, id});
    return text;
}

void ActionsPanel::retranslate()
{
    for (const auto& [text, id] : std::as_const(m_tiles)) {
        const QAction* action = m_actions.action(id);
        text->setText(action->text());
        text->setToolTip(action->toolTip());
    }
    findChild<QPushButton*>(QStringLiteral("Button3"))
        ->setText(m_actions.action(Operation::CancelActions)->text());
    fitTileTexts();
}

void ActionsPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTileTexts();
}

void ActionsPanel::fitTileTexts()
{
    constexpr qreal largest = 18;
    constexpr qreal smallest = 6;
    QFont font = this->font();
    const auto fits = [&font, this] {
        const QFontMetrics metrics(font);
        for (const auto& [text, id] : std::as_const(m_tiles)) {
            const QRect room = text->contentsRect();
            const QRect needed =
                metrics.boundingRect(room, int(text->alignment()) | Qt::TextWordWrap, text->text());
            if (!room.contains(needed))
                return false;
        }
        return true;
    };
    qreal size = largest;
    font.setPointSizeF(size);
    while (size > smallest && !fits()) {
        size -= 0.5;
        font.setPointSizeF(size);
    }
    for (const auto& [text, id] : std::as_const(m_tiles))
        text->setFont(font);
}
