/*
 * Imports a picked or given file as a dictionary. OK0Execute sends a deck to DeckImport, whose
 * fallback reads the file as a word list. A word list is checked to be text, copied into the
 * dictionaries folder, and read for another program's fields. If the learner agrees, the copy is
 * rewritten as cards and then opened. Long files do their copy, read and write on LongWork
 * threads, with each step continuing in the callback of the one before. The remembered folder is
 * loaded before each import, set to the picked file's folder, and saved only after open returns.
 */
#include "dictionaries/FormOpenTxtDialog.h"

#include "cards/ExportedFields.h"
#include "cards/FileError.h"
#include "cards/TextFile.h"
#include "cards/TextImport.h"
#include "decks/DeckReading.h"
#include "widgets/FilePicker.h"
#include "widgets/LongWork.h"

namespace {

// A file that is not text is refused before anything is copied.
QString copyIfText(const QString& picked, const QString& dictDir, const LegacyEncoding& encoding)
{
    // The check comes before the copy, so a refused file leaves nothing in the dictionaries
    // folder.
    if (!TextImport::isText(picked, encoding))
        throw FileError(FileError::Operation::ImportWordList, picked);
    return TextImport::copyIntoDictionaries(picked, dictDir);
}

} // namespace

QString TFormOpenTxtDialog::Filter()
{
    return tr("Word lists and decks (*.txt *.csv *.tsv *.apkg *.colpkg *.kvtml *.cards);;Text "
              "files (*.txt);;CSV and TSV files (*.csv *.tsv);;Anki packages (*.apkg *.colpkg);;"
              "KDE vocabulary files (*.kvtml);;Mnemosyne cards (*.cards);;All files (*.* *)");
}

TFormOpenTxtDialog::TFormOpenTxtDialog(QString dictDir, const QString& txtNamePath,
                                       LongWork& longWork, QObject* parent)
    : QObject(parent), m_dictDir(std::move(dictDir)), m_folder(txtNamePath),
      m_picker(std::make_unique<SystemFilePicker>()), m_longWork(longWork),
      m_deckImport(m_dictDir, longWork)
{}

TFormOpenTxtDialog::~TFormOpenTxtDialog() = default;

void TFormOpenTxtDialog::setFilePicker(std::unique_ptr<FilePicker> picker)
{
    m_picker = std::move(picker);
}

void TFormOpenTxtDialog::MyShow(QWidget* parent, const OpenDictionary& open,
                                const AskToMakeCards& ask)
{
    // Loading first lets the pick start in the folder saved by an earlier run.
    m_folder.load();
    const QString picked = m_picker->pickFile(parent, m_folder.startFolder(), Filter());
    if (!picked.isEmpty())
        OK0Execute(parent, picked, open, ask);
}

void TFormOpenTxtDialog::importFile(QWidget* parent, const QString& path,
                                    const OpenDictionary& open, const AskToMakeCards& ask)
{
    m_folder.load();
    OK0Execute(parent, path, open, ask);
}

// A deck goes to its preview; any other file, also one whose beginning read as a deck but
// which, read whole, is none (a long word list may begin as fields and hold card lines further
// on), is a word list.
void TFormOpenTxtDialog::OK0Execute(QWidget* parent, const QString& picked,
                                    const OpenDictionary& open, const AskToMakeCards& ask)
{
    FileName = picked;
    // The folder is only set here; openCopy saves it after a successful open.
    m_folder.pick(picked);
    if (DeckReading::isDeck(picked)) {
        // On success DeckImport hands over the path of the dictionary it made, which is opened.
        // Its fallback imports the same file as a word list.
        m_deckImport.start(
            parent, picked, [this, open](const QString& made) { openCopy(made, open); },
            [this, picked, open, ask] { importWordList(picked, open, ask); });
        return;
    }
    importWordList(picked, open, ask);
}

// A long word list is copied and read on a worker thread; its cards, if any, are written on one.
void TFormOpenTxtDialog::importWordList(const QString& picked, const OpenDictionary& open,
                                        const AskToMakeCards& ask)
{
    // A short file is copied, read and possibly rewritten directly on the calling thread.
    if (!LongWork::isLongFile(picked)) {
        const QString target = copyIfText(picked, m_dictDir, programLegacyEncoding());
        finishImport(target, ExportedFields::cardsOf(TextFile::readLines(target)), open, ask);
        return;
    }
    m_longWork.run<ReadCopy>(
        [picked, dictDir = m_dictDir, encoding = programLegacyEncoding()] {
            const QString target = copyIfText(picked, dictDir, encoding);
            return ReadCopy{target, ExportedFields::cardsOf(TextFile::readLines(target, encoding))};
        },
        [this, open, ask](const ReadCopy& copy) {
            finishImport(copy.target, copy.cards, open, ask);
        });
}

void TFormOpenTxtDialog::finishImport(const QString& target,
                                      const std::optional<QStringList>& cards,
                                      const OpenDictionary& open, const AskToMakeCards& ask)
{
    // The learner is asked only when the copy holds another program's fields. Without them, or on
    // a No, the copy opens unchanged.
    if (!cards || !ask()) {
        openCopy(target, open);
        return;
    }
    // The length is checked on the copy, which is the file about to be rewritten.
    if (!LongWork::isLongFile(target)) {
        TextFile::writeLines(target, *cards);
        openCopy(target, open);
        return;
    }
    // The cards are copied into the task, because the optional they come from may not outlive this
    // call.
    m_longWork.run([target, cards = *cards] { TextFile::writeLines(target, cards); },
                   [this, target, open] { openCopy(target, open); });
}

void TFormOpenTxtDialog::openCopy(const QString& target, const OpenDictionary& open)
{
    open(target);
    // When open throws, this line is not reached, and the folder stays unsaved.
    m_folder.save();
}
