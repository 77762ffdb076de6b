#include "decks/DeckReading.h"

#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "decks/AnkiPackage.h"
#include "decks/DeckError.h"
#include "decks/DeckLimits.h"
#include "decks/DelimitedText.h"
#include "decks/Kvtml.h"
#include "decks/MnemosyneCards.h"
#include "decks/PackageArchive.h"
#include "decks/QaText.h"

#include <QFile>
#include <QFileInfo>

namespace DeckReading {

namespace {

// The largest text deck read: a word list of millions of lines stays well below it.
constexpr qint64 maxTextBytes = 256 * 1024 * 1024;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(FileError::Operation::Read, path, file.errorString());
    if (file.size() > maxTextBytes)
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "the file is larger than %1 MB"),
                        {QString::number(maxTextBytes / (1024 * 1024))});
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(FileError::Operation::Read, path, file.errorString());
    return bytes;
}

std::optional<Deck> textDeck(const QByteArray& bytes)
{
    const QString text = TextFile::textOf(bytes);
    if (auto deck = DelimitedText::ankiText(text))
        return deck;
    if (auto deck = QaText::read(text))
        return deck;
    return DelimitedText::fieldList(text);
}

// The beginning of a file, up to its last line break within the first 64 KB.
QByteArray beginning(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    constexpr qint64 size = 64 * 1024;
    QByteArray bytes = file.read(size);
    if (bytes.size() == size) {
        const qsizetype lineEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        if (lineEnd > 0)
            bytes.truncate(lineEnd + 1);
    }
    return bytes;
}

// A package, by its members; nothing for a zip of another kind.
std::optional<Deck> packageDeck(const QString& path)
{
    const PackageArchive archive(path);
    if (AnkiPackage::isPackage(archive))
        return AnkiPackage::read(archive, path);
    if (MnemosyneCards::isCards(archive))
        return MnemosyneCards::read(archive, path);
    return std::nullopt;
}

// Whether a package holds a deck, without unpacking it.
bool isPackageDeck(const QString& path)
{
    const PackageArchive archive(path);
    return AnkiPackage::isPackage(archive) || MnemosyneCards::isCards(archive);
}

// The deck read from the file whose beginning is given, by the kind that beginning tells.
std::optional<Deck> deckOf(const QString& path, const QByteArray& beginning)
{
    if (PackageArchive::looksLikeZip(beginning))
        return packageDeck(path);
    if (Kvtml::looksLikeKvtml(beginning))
        return Kvtml::read(fileBytes(path), path);
    return textDeck(fileBytes(path));
}

// Decks that no note is in are left out.
void dropEmptyDecks(Deck& deck)
{
    QList<int> newIndex(deck.deckNames.size(), -1);
    for (const DeckNote& note : std::as_const(deck.notes)) {
        if (note.deck >= 0 && note.deck < newIndex.size())
            newIndex[note.deck] = 0;
    }
    QStringList names;
    for (qsizetype i = 0; i < newIndex.size(); ++i) {
        if (newIndex[i] < 0)
            continue;
        newIndex[i] = int(names.size());
        names << deck.deckNames[i];
    }
    if (names.isEmpty())
        names << deck.deckNames.value(0);
    deck.deckNames = names;
    for (DeckNote& note : deck.notes)
        note.deck = std::max(0, newIndex.value(note.deck, 0));
}

} // namespace

// Judged by the file's beginning, so that a long word list is not read twice; a package by
// its members, a KVTML file by its root.
bool isDeck(const QString& path)
{
    const QByteArray start = beginning(path);
    try {
        if (PackageArchive::looksLikeZip(start))
            return isPackageDeck(path);
        if (Kvtml::looksLikeKvtml(start))
            return true;
        return textDeck(start).has_value();
    } catch (const DeckError&) {
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<Deck> readIfDeck(const QString& path)
{
    std::optional<Deck> deck = deckOf(path, beginning(path));
    if (!deck)
        return std::nullopt;
    if (deck->deckNames.isEmpty())
        deck->deckNames << QFileInfo(path).completeBaseName();
    dropEmptyDecks(*deck);
    // A deck without a name of its own goes by the file's.
    for (QString& name : deck->deckNames) {
        if (name.isEmpty())
            name = QFileInfo(path).completeBaseName();
    }
    return deck;
}

Deck read(const QString& path)
{
    std::optional<Deck> deck = readIfDeck(path);
    if (!deck)
        throw DeckError(path, QT_TRANSLATE_NOOP("DeckError", "this is no deck of a format that "
                                                             "can be imported"));
    return *std::move(deck);
}

} // namespace DeckReading
