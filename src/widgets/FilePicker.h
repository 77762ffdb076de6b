#pragma once

#include <QString>

class QWidget;

// The modal file dialogs through which the learner picks one existing file, or names a file to
// write. The program uses the system's; tests pass one that answers with a chosen path.
class FilePicker
{
public:
    virtual ~FilePicker() = default;

    // Runs the dialog over parent, starting in startFolder (the system chooses when it is
    // empty), with a Qt name filter whose first entry is preselected. Returns the picked
    // file's path, or empty when the learner cancelled.
    virtual QString pickFile(QWidget* parent, const QString& startFolder,
                             const QString& filter) = 0;

    // Runs the save dialog over parent, offering suggested, with a Qt name filter whose first
    // entry is preselected. Returns the path to write, which ends in an extension of the filter
    // chosen when the learner typed none, or empty when the learner cancelled.
    virtual QString pickNewFile(QWidget* parent, const QString& suggested,
                                const QString& filter) = 0;
};

// The system's file dialogs, QFileDialog.
class SystemFilePicker : public FilePicker
{
public:
    QString pickFile(QWidget* parent, const QString& startFolder, const QString& filter) override;
    QString pickNewFile(QWidget* parent, const QString& suggested, const QString& filter) override;
};
