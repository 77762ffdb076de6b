/*
 * Exports a dictionary's lines for another trainer. The learner picks the target in a save dialog
 * suggested in the home folder. On a LongWork thread, the card lines are filtered and written by
 * the writer that matches the file's extension. done then runs with the path.
 */
#include "dictionaries/DictionaryExport.h"

#include "cards/CardLine.h"
#include "decks/AnkiPackageWriter.h"
#include "decks/KvtmlWriter.h"
#include "widgets/FilePicker.h"
#include "widgets/LongWork.h"

#include <QDir>
#include <QFileInfo>

QString DictionaryExport::Filter()
{
    return tr("Anki package (*.apkg);;KDE vocabulary file (*.kvtml)");
}

DictionaryExport::DictionaryExport(LongWork& longWork, QObject* parent)
    : QObject(parent), m_longWork(longWork), m_picker(std::make_unique<SystemFilePicker>())
{}

DictionaryExport::~DictionaryExport() = default;

void DictionaryExport::setFilePicker(std::unique_ptr<FilePicker> picker)
{
    m_picker = std::move(picker);
}

void DictionaryExport::run(QWidget* parent, const QString& name, const ChunkedLines& lines,
                           const std::function<void(const QString& path)>& done)
{
    // The suggestion always ends in ".apkg", matching the filter's first entry.
    const QString suggested = QDir::home().filePath(name + QLatin1String(".apkg"));
    const QString path = m_picker->pickNewFile(parent, suggested, Filter());
    // An empty path means the dialog was cancelled, so nothing is written and done does not run.
    if (path.isEmpty())
        return;
    m_longWork.run(
        [path, name, lines] {
            QStringList cards;
            // Only the lines that IsVocabula accepts are written as cards.
            for (const QString& line : lines)
                if (IsVocabula(line))
                    cards.append(line);
            // The extension is compared case-insensitively, so "x.KVTML" is written as KVTML. Any
            // other extension gets an Anki package.
            if (QFileInfo(path).suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0)
                KvtmlWriter::write(path, name, cards);
            else
                AnkiPackageWriter::write(path, name, cards);
        },
        [path, done] { done(path); });
}
