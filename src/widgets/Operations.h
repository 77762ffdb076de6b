#pragma once

#include <QString>

#include <array>
#include <optional>
#include <span>

// The window's operations, each declared once in the catalogue (Operations.cpp): everything the
// window needs to know of an operation but the code that carries it out, which the class of its
// subject binds with ActionList::handle().
enum class Operation
{
    // The learning commands of the card screen, its taps, strokes, keys and tiles.
    Next,
    Remind,
    SideLearnt,
    FullScreen,
    Learnt,
    // Automatic mode on or off.
    Automatic,
    // The card commands.
    Delete,
    Say,
    Edit,
    New,
    Undo,
    EditOK,
    NewOK,
    // A stroke of no known shape.
    Nothing,
    // The actions panel and the list viewer.
    Actions,
    CancelActions,
    CloseViewer,
    // The dictionary commands; those with a button on the Dictionaries tab in its order.
    Mix,
    Sort,
    DeleteDictionary,
    ImportFile,
    ExportDictionary,
    ViewDictionary,
    ViewLearnt,
    LearntToday,
    CopyDictionary,
    Swap,
    Progress,
    Review,
    UndoDeleteDictionary,
    // The look of the halves.
    TopView,
    BottomView,
    ViewOK,
    ViewCancel,
    BackgroundFromFile,
};

// A text in English, the language the window is written in, and in Russian.
struct OperationText
{
    const char* english = "";
    const char* russian = "";
};

// When an operation may run; the window tells its actions which conditions hold.
enum class EnabledWhen
{
    Always,
    // A dictionary is highlighted in the list of the Dictionaries tab.
    DictionarySelected,
};

// How the operation's tile on the actions panel acts, where it has one.
enum class TilePress
{
    Click,
    // A double click acts; a single click asks for a hint that says so.
    DoubleClick,
    // The release of the pointer on the tile acts, and so does a double click.
    Release,
};

struct OperationInfo
{
    Operation id;
    // The QAction's objectName, by which tests and the screenshot tour find it.
    const char* name;
    OperationText caption;
    OperationText tip;
    // It changes the dictionary, so it is refused while long work on the dictionary runs.
    bool changesDictionary = false;
    EnabledWhen enabledWhen = EnabledWhen::Always;
    // The keys that run it on the card screen while automatic mode is off (Qt::Key, 0: none). A
    // letter key acts by its letter in a Latin layout, by its place in any other.
    std::array<int, 2> keys{};
    // It is switched on and off, as full-screen mode.
    bool checkable = false;
    TilePress tile = TilePress::Click;
    // The objectName of its button on the Dictionaries tab, or null.
    const char* dictionariesButton = nullptr;
    // Assistive technology may run it on the card screen, as an action named by its English
    // caption.
    bool cardScreenAction = false;
};

// Every operation, in the order of the enum.
std::span<const OperationInfo> operationCatalogue();
const OperationInfo& operationInfo(Operation id);
// The operation whose QAction has this objectName.
std::optional<Operation> operationNamed(const QString& name);
