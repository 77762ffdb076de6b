/*
 * Runs a deck import in two steps on LongWork. start reads the deck on a worker thread and, on the
 * main thread, shows an error, hands the file to noDeck or opens a DeckPreview. When the preview
 * is accepted, accepted builds the chosen dictionaries and writes them on the worker, waiting
 * first for any work still running, and opens the first path written. write writes every
 * dictionary or, on a FileError, none of them.
 */
#include "dictionaries/DeckImport.h"

#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "cards/TextImport.h"
#include "decks/DeckError.h"
#include "decks/DeckReading.h"
#include "widgets/ErrorBoundary.h"
#include "widgets/LongWork.h"

#include <QFile>

#include <optional>

namespace {

// A deck as read, nothing for a file that is no deck, or why it could not be read.
struct ReadDeck
{
    // Carries the worker's result to the main thread: neither member set means the file is no
    // deck.
    std::optional<Deck> deck;
    std::optional<DeckError> error;
};

} // namespace

DeckImport::DeckImport(QString dictDir, LongWork& longWork, QObject* parent)
    : QObject(parent), m_dictDir(std::move(dictDir)), m_longWork(longWork)
{}

void DeckImport::start(QWidget* parent, const QString& path, const OpenDictionary& open,
                       const NoDeck& noDeck)
{
    m_longWork.run<ReadDeck>(
        [path] {
            ReadDeck read;
            try {
                // Only DeckError is turned into a message here.
                read.deck = DeckReading::readIfDeck(path);
            } catch (const DeckError& error) {
                read.error = error;
            }
            return read;
        },
        [this, parent, path, open, noDeck](ReadDeck read) {
            // An error is checked first, then whether a deck was found.
            if (read.error)
                showError(parent, read.error->message());
            else if (!read.deck)
                noDeck();
            else
                showPreview(parent, *std::move(read.deck), path, open);
        });
}

void DeckImport::showPreview(QWidget* parent, Deck deck, const QString& path,
                             const OpenDictionary& open)
{
    m_preview = new DeckPreview(std::move(deck), path, parent);
    // The preview deletes itself when closed, and the QPointer member then reads null.
    m_preview->setAttribute(Qt::WA_DeleteOnClose);
    // The preview is captured by value, so a later start that replaces m_preview does not change
    // which preview this slot reads.
    connect(m_preview, &QDialog::accepted, this, [this, open, preview = m_preview] {
        accepted(preview->deck(), preview->choice(), open);
    });
    m_preview->open();
}

// Work that started while the preview was shown ends first. The card lines are made on the
// worker thread with the writing.
void DeckImport::accepted(const Deck& deck, const DeckPreview::Choice& choice,
                          const OpenDictionary& open)
{
    // While other work runs, the same call is made again once it ends; the single-shot connection
    // is dropped after firing, and a call that finds LongWork busy again simply waits again.
    if (m_longWork.busy()) {
        connect(
            &m_longWork, &LongWork::ended, this,
            [this, deck, choice, open] { accepted(deck, choice, open); }, Qt::SingleShotConnection);
        return;
    }
    m_longWork.run<QStringList>(
        [deck, choice, dictDir = m_dictDir] {
            return write(DeckPreview::dictionariesOf(deck, choice), dictDir);
        },
        [open](const QStringList& written) {
            // When no dictionary was written, nothing is opened.
            if (!written.isEmpty())
                open(written.first());
        });
}

QStringList DeckImport::write(const QList<DeckPreview::NewDictionary>& dictionaries,
                              const QString& dictDir)
{
    QStringList written;
    try {
        for (const DeckPreview::NewDictionary& dictionary : dictionaries) {
            const QString target =
                TextImport::freeTarget(dictionary.name + QLatin1String(".txt"), dictDir);
            TextFile::writeLines(target, dictionary.lines);
            written.append(target);
        }
    } catch (const FileError&) {
        // Removes every dictionary written before the one that failed, then rethrows the same
        // FileError.
        for (const QString& path : written)
            QFile::remove(path);
        throw;
    }
    return written;
}
