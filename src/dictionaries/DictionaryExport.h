#pragma once

#include "cards/ChunkedLines.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class FilePicker;
class LongWork;
class QWidget;

// The export of a dictionary for another trainer: the learner names the file in the save
// dialog, as an Anki package (.apkg) or a KDE vocabulary file (.kvtml), and the dictionary's
// cards are written there on a worker thread.
class DictionaryExport : public QObject
{
    Q_OBJECT

public:
    // The save dialog's filter in the interface language, the Anki package first.
    static QString Filter();

    DictionaryExport(LongWork& longWork, QObject* parent = nullptr);
    ~DictionaryExport() override;

    void setFilePicker(std::unique_ptr<FilePicker> picker);

    // Asks over parent where to export the dictionary called name, whose lines are given, then
    // writes its cards there in the format of the file's extension and runs done with the path.
    // Cancelling writes nothing; a failed write is shown and leaves no file behind.
    void run(QWidget* parent, const QString& name, const ChunkedLines& lines,
             const std::function<void(const QString& path)>& done);

private:
    LongWork& m_longWork;
    std::unique_ptr<FilePicker> m_picker;
};
