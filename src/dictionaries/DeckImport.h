#pragma once

#include "dictionaries/DeckPreview.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class LongWork;
class QWidget;

// Bringing in a deck of another program: the deck is read on a worker thread, its preview
// shown over the window, and once the learner accepts, the dictionaries chosen are written
// into the dictionaries folder under free names on a worker thread and the first one opens.
// Cancel writes nothing; the deck's file is only read.
class DeckImport : public QObject
{
    Q_OBJECT

public:
    // Opens a new dictionary by its path. Throws FileError when it cannot.
    using OpenDictionary = std::function<void(const QString& path)>;

    DeckImport(QString dictDir, LongWork& longWork, QObject* parent = nullptr);

    // Imports the file as a word list, for a file whose beginning looked like a deck but
    // which, read whole, is none.
    using NoDeck = std::function<void()>;

    // Reads the deck at path and shows its preview over parent. A deck that cannot be read is
    // said in a message box, and nothing is written; a file that is no deck goes to noDeck.
    void start(QWidget* parent, const QString& path, const OpenDictionary& open,
               const NoDeck& noDeck);

    // The preview while it is shown.
    DeckPreview* preview() const { return m_preview; }

    // Writes each dictionary under the first free name for it in dictDir and returns their
    // paths. When one cannot be written, those written before it are removed again and the
    // FileError is thrown.
    static QStringList write(const QList<DeckPreview::NewDictionary>& dictionaries,
                             const QString& dictDir);

private:
    void showPreview(QWidget* parent, Deck deck, const QString& path, const OpenDictionary& open);
    void accepted(const Deck& deck, const DeckPreview::Choice& choice, const OpenDictionary& open);

    QString m_dictDir;
    LongWork& m_longWork;
    QPointer<DeckPreview> m_preview;
};
