// export_apkg DICTIONARY PACKAGE: writes the cards of DICTIONARY to PACKAGE with the program's
// Anki package writer, under the dictionary's name, and prints each card's question and answer
// as the package holds them, parted by a tab, for the peer check to compare.

#include "cards/CardLine.h"
#include "cards/FileError.h"
#include "cards/FileNames.h"
#include "cards/TextFile.h"
#include "decks/AnkiPackageWriter.h"
#include "decks/CardFields.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() != 3) {
        err << "usage: export_apkg DICTIONARY PACKAGE\n";
        return 2;
    }
    try {
        QStringList cards;
        for (const QString& line : TextFile::readLines(arguments.at(1)))
            if (IsVocabula(line))
                cards << line;
        AnkiPackageWriter::write(arguments.at(2), BareFileName(arguments.at(1)), cards);
        for (const QString& line : cards) {
            const CardFields fields = CardFields::of(line);
            out << fields.question.toHtmlEscaped() << '\t' << fields.answer.toHtmlEscaped() << '\n';
        }
    } catch (const FileError& error) {
        err << error.message() << '\n';
        return 1;
    }
    return 0;
}
