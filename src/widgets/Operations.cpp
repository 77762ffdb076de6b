/*
 * Keeps every operation's fixed description in one constexpr table with one OperationInfo row per
 * enum value: English and Russian captions and tips, keys, tile behaviour and Dictionaries-tab
 * button names. A compile-time check proves that row i holds the operation whose enum value is i.
 * That lets operationInfo reach a row by indexing instead of searching. operationCatalogue hands
 * out the whole table as a read-only span, and operationNamed finds a row by its objectName with a
 * linear search. The table is never written, so the three functions need no setup and can be
 * called in any order.
 */
#include "widgets/Operations.h"

#include <QtGlobal>

#include <algorithm>

namespace {

using enum Operation;

// Each operation once, in the order of the enum. The Russian "ОК" is written in Cyrillic letters.
constexpr OperationInfo catalogue[] = {
    {.id = Next,
     .name = "Next0",
     .caption = {"Next", "Следующий"},
     .tip = {"The next card", "Следующая карточка"},
     .changesDictionary = true,
     .keys = {Qt::Key_Right},
     .cardScreenAction = true},
    {.id = Remind,
     .name = "Remind0",
     .caption = {"Remind", "Напомнить"},
     .tip = {"Show the other side", "Показать другую сторону"},
     .changesDictionary = true,
     .keys = {Qt::Key_Space, Qt::Key_Down},
     .cardScreenAction = true},
    {.id = SideLearnt,
     .name = "SideLearnt0",
     .caption = {"Side learnt", "Сторона выучена"},
     .tip = {"This side is learnt (double-click)", "Эта сторона выучена (двойной щелчок)"},
     .changesDictionary = true,
     .keys = {Qt::Key_Up},
     .tile = TilePress::DoubleClick,
     .cardScreenAction = true},
    {.id = FullScreen,
     .name = "FullScreen0",
     .caption = {"Full screen", "Полный экран"},
     .tip = {"Full screen on or off", "Полный экран: включить или выключить"},
     .keys = {Qt::Key_F11},
     .checkable = true,
     .tile = TilePress::Release},
    {.id = Learnt,
     .name = "Learnt0",
     .caption = {"Learnt", "Выучено"},
     .tip = {"The card is learnt: it is removed from the dictionary and added to the learnt list",
             "Карточка выучена: она убирается из словаря и добавляется в список выученных"},
     .changesDictionary = true,
     .keys = {Qt::Key_Return, Qt::Key_Enter},
     .cardScreenAction = true},
    // A, by its place in a layout without Latin letters; any key switches the mode off again.
    {.id = Automatic,
     .name = "Auto0",
     .caption = {"Auto", "Авто"},
     .tip = {"Automatic mode: the cards change by themselves. A or a click switches it on, any "
             "key or a click switches it off",
             "Автоматический режим: карточки сменяются сами. A или щелчок включает его, любая "
             "клавиша или щелчок выключает"},
     .keys = {Qt::Key_A}},
    {.id = Delete,
     .name = "Delete0",
     .caption = {"Delete", "Удалить"},
     .tip = {"Delete this card from the dictionary", "Удалить эту карточку из словаря"},
     .changesDictionary = true},
    {.id = Say,
     .name = "Say0",
     .caption = {"Say", "Произнести"},
     .tip = {"Say the side shown (S)", "Произнести показанную сторону (S)"},
     .keys = {Qt::Key_S},
     .cardScreenAction = true},
    {.id = Edit,
     .name = "Edit0",
     .caption = {"Edit", "Редактировать"},
     .tip = {"Edit this card", "Изменить эту карточку"},
     .changesDictionary = true,
     .keys = {Qt::Key_F2}},
    {.id = New,
     .name = "New0",
     .caption = {"New", "Новое слово"},
     .tip = {"Add a new card (N)", "Добавить новую карточку (N)"},
     .changesDictionary = true,
     .keys = {Qt::Key_N}},
    {.id = Undo,
     .name = "Undo0",
     .caption = {"Undo", "Вернуть"},
     .tip = {"Bring back the last card removed (Ctrl+Z)",
             "Вернуть последнюю убранную карточку (Ctrl+Z)"},
     .changesDictionary = true},
    {.id = EditOK,
     .name = "WordOK",
     .caption = {"OK", "ОК"},
     .tip = {"Keep the changed card", "Сохранить изменённую карточку"},
     .changesDictionary = true},
    {.id = NewOK,
     .name = "WordNewOK",
     .caption = {"OK", "ОК"},
     .tip = {"Add the card to the dictionary", "Добавить карточку в словарь"},
     .changesDictionary = true},
    // Its caption is shown nowhere.
    {.id = Nothing,
     .name = "Nothing0",
     .caption = {"Nothing0", ""},
     .tip = {"A stroke of no known shape: nothing happens",
             "Штрих неизвестной формы: ничего не происходит"}},
    // Its button shows "..." in both languages.
    {.id = Actions,
     .name = "Actions0",
     .caption = {"Actions", ""},
     .tip = {"Actions: the card commands as tiles", "Действия: команды для карточки плитками"}},
    {.id = CancelActions,
     .name = "CancelActions0",
     .caption = {"Cancel", "Отмена"},
     .tip = {"Close the actions panel", "Закрыть панель действий"}},
    {.id = CloseViewer,
     .name = "OK00",
     .caption = {"OK", "ОК"},
     .tip = {"Close the list", "Закрыть список"}},
    {.id = Mix,
     .name = "Mix00",
     .caption = {"Mix", "Перемешать"},
     .tip = {"Mix the cards of the open dictionary", "Перемешать карточки открытого словаря"},
     .changesDictionary = true,
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btMix"},
    {.id = Sort,
     .name = "Sort00",
     .caption = {"Sort", "Сортировать"},
     .tip = {"Sort the cards of the open dictionary", "Отсортировать карточки открытого словаря"},
     .changesDictionary = true,
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btSort"},
    {.id = DeleteDictionary,
     .name = "Delete00",
     .caption = {"Delete", "Удалить"},
     .tip = {"Delete the open dictionary (Ctrl+Z brings it back)",
             "Удалить открытый словарь (Ctrl+Z вернёт его)"},
     .changesDictionary = true,
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btDelete"},
    {.id = ImportFile,
     .name = "FromFile0",
     .caption = {"From file...", "Из файла..."},
     .tip = {"Make a dictionary from a word list", "Создать словарь из списка слов"},
     .changesDictionary = true,
     .dictionariesButton = "btFromFile"},
    // It reads the open dictionary as it is, so long work on it need not end first.
    {.id = ExportDictionary,
     .name = "Export0",
     .caption = {"Export...", "Экспорт..."},
     .tip = {"Save the open dictionary for another trainer: as an Anki package or a KDE "
             "vocabulary file",
             "Сохранить открытый словарь для другой программы: как пакет Anki или словарь KDE"},
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btExport"},
    {.id = ViewDictionary,
     .name = "Look00",
     .caption = {"View it", "Просмотр"},
     .tip = {"Show the cards of the open dictionary", "Показать карточки открытого словаря"},
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btView00"},
    {.id = ViewLearnt,
     .name = "Learnt00",
     .caption = {"Learnt", "Выучено"},
     .tip = {"Show all learnt cards", "Показать все выученные карточки"},
     .dictionariesButton = "btLearnt00"},
    // Its button reads "Learnt Now".
    {.id = LearntToday,
     .name = "LearntToday0",
     .caption = {"Learnt Today", "Выучено сегодня"},
     .tip = {"Show the cards learnt since the start",
             "Показать карточки, выученные с начала работы"},
     .dictionariesButton = "btLearntToday"},
    {.id = CopyDictionary,
     .name = "Copy00",
     .caption = {"Copy", "Копировать"},
     .tip = {"Copy the open dictionary", "Копировать открытый словарь"},
     .changesDictionary = true,
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btCopy00"},
    {.id = Swap,
     .name = "Swap0",
     .caption = {"Swap", "Вопросы <-> Ответы"},
     .tip = {"Swap the questions and answers of the open dictionary",
             "Поменять местами вопросы и ответы открытого словаря"},
     .changesDictionary = true,
     .enabledWhen = EnabledWhen::DictionarySelected,
     .dictionariesButton = "btSwap00"},
    {.id = Progress,
     .name = "Progress0",
     .caption = {"Progress", "Прогресс"},
     .tip = {"The cards learnt per day", "Выученные карточки по дням"},
     .dictionariesButton = "btProgress"},
    // Its caption on the Dictionaries tab also tells the due count, "Review (3 due)".
    {.id = Review,
     .name = "Review0",
     .caption = {"Review", "Повторить"},
     .tip = {"Review the learnt cards of the open dictionary that are due today",
             "Повторить выученные карточки открытого словаря, которые пора повторить сегодня"},
     .changesDictionary = true,
     .dictionariesButton = "btReview"},
    // Ctrl+Z on the Dictionaries tab; its caption is shown nowhere.
    {.id = UndoDeleteDictionary,
     .name = "UndoDelete00",
     .caption = {"", ""},
     .tip = {"Bring back the last dictionary deleted (Ctrl+Z on the Dictionaries tab)",
             "Вернуть последний удалённый словарь (Ctrl+Z на вкладке «Словари»)"},
     .changesDictionary = true},
    {.id = TopView,
     .name = "Top0",
     .caption = {"Top", "Верх"},
     .tip = {"The look of the question half: background, font and colour",
             "Вид половины вопроса: фон, шрифт и цвет"}},
    {.id = BottomView,
     .name = "Bottom0",
     .caption = {"Bottom", "Низ"},
     .tip = {"The look of the answer half: background, font and colour",
             "Вид половины ответа: фон, шрифт и цвет"}},
    {.id = ViewOK,
     .name = "ViewOK0",
     .caption = {"OK", "ОК"},
     .tip = {"Keep the look of the half", "Сохранить вид половины"}},
    {.id = ViewCancel,
     .name = "ViewCancel0",
     .caption = {"Cancel", "Отмена"},
     .tip = {"Leave the look of the half as it was", "Оставить вид половины прежним"}},
    {.id = BackgroundFromFile,
     .name = "FromFile00",
     .caption = {"From file...", "Из файла..."},
     .tip = {"A picture from a file as the background", "Рисунок из файла в качестве фона"}},
};

// Returns false at the first row whose id differs from its position, so a row added, dropped or
// moved in the middle of the table stops the build. Example: with the Mix and Sort rows swapped,
// row 17 would hold Sort, whose value is 18, and the check fails at i = 17. Being constexpr lets
// the static_assert below run it while compiling.
constexpr bool inTheOrderOfTheEnum()
{
    // The loop runs over the table's length, not the enum's. An enum value added after the last
    // row passes this check and is caught only by operationInfo at run time.
    for (std::size_t i = 0; i < std::size(catalogue); ++i)
        if (catalogue[i].id != Operation(i))
            return false;
    return true;
}
// Evaluated at compile time only, so it costs nothing at run time; its message states the rule to
// keep when editing the table.
static_assert(inTheOrderOfTheEnum(), "one row per operation, in the order of the enum");

} // namespace

std::span<const OperationInfo> operationCatalogue()
{
    // The span covers all rows of the table, which has static storage, so the span stays valid for
    // the whole run. The order check means callers may index it with std::size_t(id).
    return catalogue;
}

const OperationInfo& operationInfo(Operation id)
{
    // An enum class value converts to its underlying integer. A negative one, made by a cast,
    // wraps to a huge std::size_t and so also fails the bound check below; for example,
    // Operation(-1) becomes SIZE_MAX.
    const auto index = std::size_t(id);
    // qFatal ends the program, so callers get either a reference into the table or no return at
    // all. One past BackgroundFromFile would report "Operation 35 has no row in the catalogue".
    if (index >= std::size(catalogue))
        qFatal("Operation %zu has no row in the catalogue", index);
    // No search is needed because of the order check: the row at this index has this id.
    return catalogue[index];
}

std::optional<Operation> operationNamed(const QString& name)
{
    // QLatin1String wraps the row's char pointer without converting it, and the comparison with
    // the QString is exact and case-sensitive. "Learnt00" gives ViewLearnt, while "learnt00" and
    // "Learnt000" give nothing. Rows are tried in enum order, so if two rows ever shared a name
    // the earlier one would win.
    const auto found = std::ranges::find_if(
        catalogue, [&name](const OperationInfo& info) { return name == QLatin1String(info.name); });
    // An empty or unknown name lands here. Operation::Nothing is a real operation with its own
    // name, "Nothing0", so callers must test the optional rather than read Nothing as not found.
    if (found == std::end(catalogue))
        return std::nullopt;
    return found->id;
}
