/*
 * A QTranslator that gives the Russian text for the program's English source texts. It looks them
 * up in a hash filled at construction from two built-in tables and from the captions and tips of
 * the operation catalogue. Selecting Russian installs it together with a second translator that
 * holds Qt's own Russian texts, and selecting English removes both, so tr() then returns the
 * English source unchanged. The context, disambiguation and plural count of a lookup are ignored,
 * so an English text has the same Russian text everywhere. select() delivers the language change
 * before it returns, so callers can read translated texts at once.
 */
#include "shell/InterfaceLanguage.h"

#include "widgets/Operations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// One pair of UTF-8 literals: the English source text, exactly as the code passes it to tr(), and
// its Russian text.
struct Row
{
    // The key of the lookup; it must match the tr() argument character for character, or the text
    // stays English.
    const char* english;
    // Any %1, %2… placeholders are kept as they are. They may appear in a different order from the
    // English, because arg() fills them by number, not by position.
    const char* russian;
};

// Every English text of the window that has a Russian text, in the order the table was drawn up.
// The Russian "ОК" is written in Cyrillic letters.
constexpr Row russianTable[] = {
    {"Times for Questions when automatically", "Вопросы"},
    {"Times for Answers when automatically", "Ответы"},
    {"Play", "Учим"},
    {"Settings", "Настройки"},
    {"Both", "Оба"},
    {"Simultaneously", "Одновременно"},
    {"Randomly", "Случайно"},
    {"Answers first", "Сначала ответы"},
    {"Number of cards", "Количество карточек"},
    {"Phonetic also from dictionary", "Транскрипция также из словаря"},
    {"Show phonetic", "Показывать транскрипцию"},
    {"Vibration", "Вибрация"},
    {"Answer to clipboard", "Ответы в буфер"},
    {"Questions and answers", "Вопросы и ответы"},
    {"Question to clipboard", "Вопросы в буфер"},
    {"Questions always", "Вопросы всегда"},
    {"Nothing", "Ничего"},
    {"Manually", "Вручную"},
    {"Maximum when simultanously", "Максимум когда вместе"},
    {"When remember Answers", "Когда помним Ответы"},
    {"Maximum for Answers", "Максимум для Ответов"},
    {"When remember Questions", "Когда помним Вопросы"},
    {"Maximum for Questions", "Максимум для Вопросов"},
    {"Delay of reminder", "Задержка напоминания"},
    {"Auto", "Авто"},
    {"Delay in mSeconds", "Задержка в миллисекундах"},
    {"When simultanously", "Когда одновременно"},
    {"Times for Answers", "Раз для Ответов"},
    {"Times for Questions", "Раз для Вопросов"},
    {"View", "Вид"},
    {"Top", "Верх"},
    {"Bottom", "Низ"},
    {"Dictionaries", "Словари"},
    {"Mix", "Перемешать"},
    {"Sort", "Сортировать"},
    {"Delete", "Удалить"},
    {"Learnt Today", "Выучено сегодня"},
    {"Learnt", "Выучено"},
    {"From file...", "Из файла..."},
    {"Copy", "Копировать"},
    {"...", "..."},
    {"Learning", "Заучивание"},
    {"Repeating", "Повторение"},
    {"Repeating2", "Повторение2"},
    {"?", "?"},
    {"OK", "ОК"},
    {"Cancel", "Отмена"},
    {"Next", "Следующий"},
    {"Remind", "Напомнить"},
    {"Side learnt", "Сторона выучена"},
    {"Full screen", "Полный экран"},
    {"Source", "Источник"},
    {"See", "Просмотр"},
    {"Look", "Просмотреть"},
    {"Edit", "Редактировать"},
    {"New", "Новое слово"},
    {"Show indicators", "Показывать индикаторы"},
    {"Vibration when learnt", "Вибрация когда выучено"},
    {"Questions first", "Сначала вопросы"},
    {"View it", "Просмотр"},
    {"Mixed", "Перемешано"},
    {"Select dictionary to learn", "Выберите словарь для заучивания"},
    {"Are you sure?", "Вы уверены?"},
    {"Not vocabula!", "Не словарная статья!"},
    {"There are no proper lines in this file", "Нет правильных строк в этом словаре"},
    {"Sorted", "Отсортировано"},
    {"No words in dictionary", "Нет слов в словаре"},
    {"Answers to clipboard", "Ответы в буфер"},
    {"Questions to clipboard", "Вопросы в буфер"},
    {"Site", "Сайт"},
    {"Back", "Назад"},
    {"By our method!", "По нашей методике!"},
    {"Learnt Now", "Выучено Сейчас"},
    {"Show RightToLeft checkbox", "Показывать галочку СправаНалево"},
    {"Swap", "Вопросы <-> Ответы"},
    {"Font", "Шрифт"},
    {"Background", "Фон"},
    {"Show Phonetic checkbox", "Показать галочку Транскрипции"},
};

// Texts added to the window since the table above was drawn up. The captions and tips of the
// window's operations are in their catalogue.
constexpr Row addedRussianRows[] = {
    {"Saved as UTF-8", "Сохранено в UTF-8"},
    {"1 line that is not a card was left out", "1 строка, не являющаяся карточкой, не сохранена"},
    {"%1 lines that are not cards were left out",
     "Не сохранено строк, не являющихся карточками: %1"},
    {"the original is in %1", "оригинал — в %1"},
    {"This file has no card lines, but most of its lines are two fields. Make them into cards, "
     "first field = second field?",
     "В этом файле нет карточек, но большинство его строк состоит из двух полей. Сделать из них "
     "карточки: первое поле = второе поле?"},
    {"Your changes could not be saved. Close anyway?",
     "Не удалось сохранить изменения. Всё равно закрыть?"},
    {"Edit card", "Изменить карточку"},
    {"New card", "Новая карточка"},
    {"question = answer // comment [transcription]",
     "вопрос = ответ // комментарий [транскрипция]"},
    {"A card needs a question and an answer around \"=\".",
     "Карточке нужны вопрос и ответ по обе стороны от «=»."},
    {"Sides swapped", "Стороны обменены"},
    {"Copied to %1", "Скопировано в %1"},
    {"%1: %2 cards", "%1: карточек %2"},
    {"All learnt cards: %1", "Все выученные карточки: %1"},
    {"Learnt since the start: %1", "Выучено с начала: %1"},
    {"The manual could not be opened: %1", "Не удалось открыть руководство: %1"},
    {"The Vocadrill manual", "Руководство Vocadrill"},
    {"Goodbye", "До свидания"},
    {"Choose a dictionary on the Dictionaries tab, then tap an upper corner of this screen for the "
     "first card.",
     "Выберите словарь на вкладке «Словари», затем коснитесь верхнего угла этого экрана, чтобы "
     "увидеть первую карточку."},
    {"Double-click to mark this side as learnt",
     "Дважды щёлкните, чтобы отметить сторону как выученную"},
    {"The open dictionary", "Открытый словарь"},
    {"Time since the start", "Время с начала работы"},
    {"Cards in this dictionary", "Карточек в этом словаре"},
    {"Cards learnt since the start", "Карточек выучено с начала работы"},
    {"Cards learnt from this dictionary; double-click to reset",
     "Карточек выучено из этого словаря; двойной щелчок — сбросить"},
    {"Help and the interface language", "Справка и язык интерфейса"},
    {"Which side is asked", "Какая сторона спрашивается"},
    {"What goes to the clipboard", "Что копируется в буфер"},
    {"Deleted: %1. Ctrl+Z brings it back.", "Удалено: %1. Ctrl+Z вернёт карточку."},
    {"Learnt: %1. Ctrl+Z brings it back.", "Выучено: %1. Ctrl+Z вернёт карточку."},
    {"Replaced: %1. Ctrl+Z brings it back.", "Заменено: %1. Ctrl+Z вернёт карточку."},
    {"Nothing to bring back", "Нечего возвращать"},
    {"Brought back: %1", "Возвращено: %1"},
    {"Tap an upper corner of this screen for the first card.",
     "Коснитесь верхнего угла этого экрана, чтобы увидеть первую карточку."},
    {"Pictures (*.jpg *.jpeg *.png *.bmp);;All files (*)",
     "Рисунки (*.jpg *.jpeg *.png *.bmp);;Все файлы (*)"},
    // The progress view.
    {"Cards learnt per day, last %1 days", "Карточек выучено за день, последние %1 дн."},
    {"All dictionaries", "Все словари"},
    {"Open dictionary", "Открытый словарь"},
    {"Days learnt in a row: %1", "Дней занятий подряд: %1"},
    {"No dictionary is open.", "Словарь не открыт."},
    // Saying the side shown.
    {"No speech engine is installed: the cards cannot be spoken",
     "Синтезатор речи не установлен: карточки нельзя произнести"},
    {"No audio device was found: the cards cannot be spoken",
     "Звуковое устройство не найдено: карточки нельзя произнести"},
    // Long work on the dictionary.
    {"Working on the dictionary…", "Идёт работа со словарём…"},
    {"Please wait until the work on the dictionary ends",
     "Подождите, пока закончится работа со словарём"},
    // Removals kept per dictionary, and Learnt or Delete on a card the dictionary does not hold.
    {"%1 was removed from the dictionary %2: open it, and Ctrl+Z brings it back there",
     "«%1» убрано из словаря «%2»: откройте его, и там Ctrl+Z вернёт карточку"},
    {"This card is not in the open dictionary: nothing was taken out",
     "Этой карточки нет в открытом словаре: ничего не убрано"},
    // The learning history: the progress view's totals and tips, a history file not read whole.
    {"Last %1 days, all dictionaries: %2 cards shown, %3 learnt, %4 min",
     "Последние %1 дн., все словари: показано карточек %2, выучено %3, минут %4"},
    {"%1, last %2 days: %3 cards shown, %4 learnt, %5 min; %6 cards in the dictionary",
     "%1, последние %2 дн.: показано карточек %3, выучено %4, минут %5; карточек в словаре: %6"},
    {"%1 — %2: %3 cards shown, %4 learnt, %5 min",
     "%1 — %2: показано карточек %3, выучено %4, минут %5"},
    {"Cards shown, all dictionaries", "Показано карточек, все словари"},
    {"The learning history %1 could not be read whole. The file as it was is kept as %2.",
     "Историю занятий %1 не удалось прочитать целиком. Файл в прежнем виде сохранён как %2."},
    {"The learning history %1 could not be read whole, nor kept aside: this run's learning is "
     "not written to it.",
     "Историю занятий %1 не удалось ни прочитать целиком, ни отложить: занятия этого запуска в "
     "неё не записываются."},
    // The card screen of an open dictionary without cards.
    {"This dictionary has no cards. Add one with New on the \"...\" panel, or choose another "
     "dictionary on the Dictionaries tab.",
     "В этом словаре нет карточек. Добавьте карточку кнопкой «Новое слово» на панели «...» или "
     "выберите другой словарь на вкладке «Словари»."},
    // Tips, units and messages of the tiles, the settings, pictures, folders and the import.
    {"How many cards at the top of the dictionary take turns on the card screen",
     "Сколько карточек из начала словаря сменяют друг друга на экране карточек"},
    {"Show the transcription at the bottom of the answer half",
     "Показывать транскрипцию внизу половины ответа"},
    {"For a card without a transcription of its own, take one from the phonetic dictionary",
     "Для карточки без своей транскрипции брать её из фонетического словаря"},
    {"Play a sound when a card is learnt", "Подавать звуковой сигнал, когда карточка выучена"},
    {"The question is asked until it is known, then the answer",
     "Сначала спрашивается вопрос, пока он не выучен, затем ответ"},
    {"The answer is asked until it is known, then the question",
     "Сначала спрашивается ответ, пока он не выучен, затем вопрос"},
    {"Either side at random, weighed by the two \"When remember\" numbers",
     "Любая сторона наугад, с весами двух чисел «Когда помним»"},
    {"Both sides are shown at once", "Обе стороны показываются сразу"},
    {"Each question shown is copied to the clipboard",
     "Каждый показанный вопрос копируется в буфер обмена"},
    {"Each answer shown is copied to the clipboard",
     "Каждый показанный ответ копируется в буфер обмена"},
    {"Each side shown is copied to the clipboard",
     "Каждая показанная сторона копируется в буфер обмена"},
    {"The question is copied to the clipboard, also when the answer is asked",
     "Вопрос копируется в буфер обмена, даже когда спрашивается ответ"},
    {"The clipboard is left alone", "Буфер обмена не меняется"},
    {"times in a row", "раз подряд"},
    {"shows", "показов"},
    {"ms", "мс"},
    {"The question is known after this many shows in a row without the reminder",
     "Вопрос выучен после стольких показов подряд без напоминания"},
    {"The answer is known after this many shows in a row without the reminder",
     "Ответ выучен после стольких показов подряд без напоминания"},
    {"The question is done after this many shows, also with reminders",
     "Вопрос пройден после стольких показов, даже с напоминаниями"},
    {"The answer is done after this many shows, also with reminders",
     "Ответ пройден после стольких показов, даже с напоминаниями"},
    {"With both sides shown at once, the card is learnt after this many shows",
     "Когда обе стороны показываются сразу, карточка выучена после стольких показов"},
    {"Before the next card, the hidden side is shown for this long; 0: not at all",
     "Перед следующей карточкой скрытая сторона показывается столько времени; 0 — не "
     "показывается"},
    {"How long each step of automatic mode lasts",
     "Сколько длится один шаг автоматического режима"},
    {"In automatic mode the question is done after this many shows",
     "В автоматическом режиме вопрос пройден после стольких показов"},
    {"In automatic mode the answer is done after this many shows",
     "В автоматическом режиме ответ пройден после стольких показов"},
    {"In automatic mode with both sides shown at once, the card is learnt after this many shows",
     "В автоматическом режиме, когда обе стороны показываются сразу, карточка выучена после "
     "стольких показов"},
    {"Show the counters of the card at the bottom left of the card screen",
     "Показывать счётчики карточки внизу слева на экране карточек"},
    {"System colours", "Системные цвета"},
    {"The card screen takes the text and background colours of the desktop's theme in place of "
     "those of the view",
     "Экран карточек берёт цвета текста и фона из темы рабочего стола вместо цветов вида"},
    {"there is no picture", "рисунка нет"},
    {"the picture is %1 × %2 pixels, more than %3 × %3 allowed",
     "рисунок размером %1 × %2 пикселей, а допустимо не больше %3 × %3"},
    {"cannot create the folder", "не удаётся создать папку"},
    {"Word lists and decks (*.txt *.csv *.tsv *.apkg *.colpkg *.kvtml *.cards);;Text files "
     "(*.txt);;CSV and TSV files (*.csv *.tsv);;Anki packages (*.apkg *.colpkg);;KDE vocabulary "
     "files (*.kvtml);;Mnemosyne cards (*.cards);;All files (*.* *)",
     "Списки слов и колоды (*.txt *.csv *.tsv *.apkg *.colpkg *.kvtml *.cards);;Текстовые файлы "
     "(*.txt);;Файлы CSV и TSV (*.csv *.tsv);;Пакеты Anki (*.apkg *.colpkg);;Словари KDE "
     "(*.kvtml);;Карточки Mnemosyne (*.cards);;Все файлы (*.* *)"},
    // A word the speech engine failed on; deleted dictionaries kept; files that are not text.
    {"This word could not be spoken", "Это слово не удалось произнести"},
    {"This word could not be spoken: %1", "Это слово не удалось произнести: %1"},
    {"%1 is in the trash. Ctrl+Z on the Dictionaries tab brings it back.",
     "«%1» в корзине. Ctrl+Z на вкладке «Словари» вернёт словарь."},
    {"%1 was moved to %2. Ctrl+Z on the Dictionaries tab brings it back.",
     "«%1» перемещён в %2. Ctrl+Z на вкладке «Словари» вернёт словарь."},
    {"No deleted dictionary to bring back", "Нет удалённого словаря, который можно вернуть"},
    {"%1 is not a word list: it is not a text file",
     "«%1» — не список слов: это не текстовый файл"},
    // The review of learnt cards.
    {"Review (%1 due)", "Повторить (%1)"},
    {"Due: %1", "Повторить: %1"},
    {"Learnt cards of this dictionary due for review today; click to review them",
     "Выученные карточки этого словаря, которые пора повторить сегодня; щёлкните, чтобы повторить"},
    {"No card of this dictionary is due for review today",
     "Сегодня в этом словаре нет карточек, которые пора повторить"},
    {"Remind: forgot\nNext: knew it\nLearnt: easy",
     "Напомнить: забыл\nСледующий: помню\nВыучено: легко"},
    {"The review has ended", "Повторение закончено"},
    {"Reviews due, next %1 days", "Повторения на ближайшие %1 дней"},
    {"Cards due for review", "Карточек к повторению"},
    {"No reviews yet", "Повторений ещё не было"},
    {"Reviews remembered: %1% (%2 of %3)", "Вспомнено при повторении: %1% (%2 из %3)"},
    {"%1 lines of the review schedule %2 could not be read and are left out. The file as it was "
     "is kept as %3.",
     "Не удалось прочитать строк расписания повторений %2: %1; они пропущены. Файл в прежнем "
     "виде сохранён как %3."},
    {"%1 lines of the review schedule %2 could not be read, nor the file kept aside: this run's "
     "reviews are not written to it.",
     "Не удалось прочитать строк расписания повторений %2: %1, а файл не удалось отложить: "
     "повторения этого запуска в него не записываются."},
    // What could not be done to a file.
    {"cannot read the file", "не удаётся прочитать файл"},
    {"cannot write the file", "не удаётся записать файл"},
    {"cannot copy the file", "не удаётся скопировать файл"},
    {"cannot move the file", "не удаётся переместить файл"},
    {"cannot delete the file", "не удаётся удалить файл"},
    {"cannot show the picture", "не удаётся показать рисунок"},
    {"cannot save the picture", "не удаётся сохранить рисунок"},
    // The preview of a deck's import, and the export of a dictionary.
    {"Import %1", "Импорт: %1"},
    {"%1: counting the cards…", "%1: карточки считаются…"},
    {"Notes skipped: %1 (%2)", "Пропущено заметок: %1 (%2)"},
    {"Sounds not brought over: %1", "Не перенесено звуков: %1"},
    {"Pictures not brought over: %1", "Не перенесено рисунков: %1"},
    {"(none)", "(нет)"},
    {"Question:", "Вопрос:"},
    {"Answer:", "Ответ:"},
    {"Comment:", "Комментарий:"},
    {"Transcription:", "Транскрипция:"},
    {"One dictionary for each deck (%1)", "Отдельный словарь для каждой колоды (%1)"},
    {"One dictionary for all decks", "Один словарь для всех колод"},
    {"Name of the new dictionary:", "Имя нового словаря:"},
    {"The first %1 cards:", "Первые карточки (%1):"},
    {"The cards:", "Карточки:"},
    {"Import", "Импортировать"},
    {"Anki package (*.apkg);;KDE vocabulary file (*.kvtml)",
     "Пакет Anki (*.apkg);;Словарь KDE (*.kvtml)"},
    {"Export the dictionary", "Экспорт словаря"},
    {"Exported to %1", "Экспортировано в %1"},
    // Other programs' decks: what is wrong with one, why notes were left out, the names of
    // formats and of fields that a deck does not name.
    {"the file is larger than %1 MB", "файл больше %1 МБ"},
    {"this is no deck of a format that can be imported",
     "это не колода ни одного из форматов, которые можно импортировать"},
    {"the package is damaged", "пакет повреждён"},
    {"the package unpacks to more than it may hold",
     "пакет распаковывается в больший объём, чем допустимо"},
    {"the package's collection is damaged", "коллекция в пакете повреждена"},
    {"the package's collection is missing", "в пакете нет коллекции"},
    {"the SQLite driver of Qt is not installed", "драйвер SQLite для Qt не установлен"},
    {"the file declares entities, which are refused",
     "файл объявляет сущности XML, а такие файлы не принимаются"},
    {"the file is damaged", "файл повреждён"},
    {"the file is damaged: %1", "файл повреждён: %1"},
    {"a field is too long", "слишком длинное поле"},
    {"an empty note", "пустая запись"},
    {"no question", "нет вопроса"},
    {"no answer", "нет ответа"},
    {"Field %1", "Поле %1"},
    {"Language %1", "Язык %1"},
    {"%1: pronunciation", "%1: произношение"},
    {"%1: comment", "%1: комментарий"},
    {"Question", "Вопрос"},
    {"Answer", "Ответ"},
    {"Pronunciation", "Произношение"},
    {"Notes", "Примечания"},
    {"Anki package", "Пакет Anki"},
    {"Anki text", "Текст Anki"},
    {"SuperMemo Q&A text", "Текст вопросов и ответов SuperMemo"},
    {"Mnemosyne cards", "Карточки Mnemosyne"},
    // The card screen as a screen reader says it.
    {"Question: %1", "Вопрос: %1"},
    {"Answer: %1", "Ответ: %1"},
    {"Transcription: %1", "Транскрипция: %1"},
    {"No card", "Карточки нет"},
    {"%1, learnt", "%1, выучена"},
    {"Both sides shown together: %1", "Обе стороны показаны вместе: %1"},
    {"Question side: remembered in a row %1, shown %2",
     "Сторона вопроса: вспомнена подряд %1, показана %2"},
    {"Answer side: remembered in a row %1, shown %2",
     "Сторона ответа: вспомнена подряд %1, показана %2"},
    {"Question side: shown %1", "Сторона вопроса: показана %1"},
    {"Answer side: shown %1", "Сторона ответа: показана %1"},
    // The status line's fields as a screen reader names them.
    {"Dictionary: %1", "Словарь: %1"},
    {"Time since the start: %1", "Время с начала работы: %1"},
    {"Cards in this dictionary: %1", "Карточек в этом словаре: %1"},
    {"Cards learnt since the start: %1", "Карточек выучено с начала работы: %1"},
    {"Cards learnt from this dictionary: %1", "Карточек выучено из этого словаря: %1"},
    // Controls that show a sign or nothing, as a screen reader names them.
    {"Help", "Справка"},
    {"Card actions", "Действия с карточкой"},
    {"The question right to left", "Вопрос справа налево"},
    {"Show the transcription", "Показывать транскрипцию"},
    {"Colour of the counters", "Цвет счётчиков"},
    {"Double-click to switch the colour of the counters",
     "Двойной щелчок переключает цвет счётчиков"},
    {"Close the program", "Закрыть программу"},
    {"Learning mode", "Режим заучивания"},
    {"List", "Список"},
    {"Bold", "Жирный"},
    {"Italic", "Курсив"},
    {"Text size", "Размер текста"},
    {"Text colour", "Цвет текста"},
    {"Transcription: bold", "Транскрипция: жирный"},
    {"Transcription: italic", "Транскрипция: курсив"},
    {"Transcription: text size", "Транскрипция: размер текста"},
    {"Transcription: text colour", "Транскрипция: цвет текста"},
    {"Background colour", "Цвет фона"},
    {"Background picture %1", "Фоновый рисунок %1"},
    {"Enter or Space takes it as the background", "Enter или Пробел делает его фоном"},
    // The list of keys on the help screen.
    {"Keys", "Клавиши"},
    {"Every key of the window", "Все клавиши окна"},
    {"Keys on the card screen", "Клавиши на экране карточек"},
    {"Keys everywhere", "Клавиши везде"},
    {"Tab, Shift+Tab — to the next or the previous control",
     "Tab, Shift+Tab — к следующему или предыдущему элементу"},
    {"Enter, Space — press the control with the focus", "Enter, Пробел — нажать элемент с фокусом"},
    {"Escape — back: close the screen or panel on top",
     "Escape — назад: закрыть верхний экран или панель"},
};

} // namespace

// The hash is filled once here and never changed afterwards; select() only decides whether lookups
// into it answer.
InterfaceLanguage::InterfaceLanguage(QObject* parent) : QTranslator(parent)
{
    // Reserves room for every row of both tables plus a caption and a tip per operation. That is
    // an upper bound, because operations without Russian texts add nothing.
    m_russian.reserve(std::size(russianTable) + std::size(addedRussianRows) +
                      2 * operationCatalogue().size());
    // insert replaces an existing key, so when the same English text appears in more than one
    // source, the source added last decides its Russian text.
    const auto add = [this](const auto& table) {
        for (const Row& row : table)
            m_russian.insert(QString::fromUtf8(row.english), QString::fromUtf8(row.russian));
    };
    // Both tables come first and the catalogue last, so a catalogue caption or tip wins over a
    // table row with the same English text.
    add(russianTable);
    add(addedRussianRows);
    // Each operation gives up to two entries, its caption and its tip. A text whose Russian string
    // is empty is skipped and stays English.
    for (const OperationInfo& info : operationCatalogue())
        for (const OperationText& text : {info.caption, info.tip})
            if (*text.russian)
                m_russian.insert(QString::fromUtf8(text.english), QString::fromUtf8(text.russian));
    // Qt's own texts (the buttons of message boxes and file dialogs) from the distribution's
    // translations; without them those texts stay English.
    (void)m_qtRussian.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

// Takes both translators out of the application, so it holds no pointer to them once they are
// destroyed. Removing a translator that was never installed only returns false.
InterfaceLanguage::~InterfaceLanguage()
{
    QCoreApplication::removeTranslator(this);
    QCoreApplication::removeTranslator(&m_qtRussian);
}

bool InterfaceLanguage::select(const QString& name)
{
    // An unknown name changes nothing: the current language stays selected and the caller gets
    // false.
    if (name != English && name != Russian)
        return false;
    const bool russian = name == Russian;
    // Selecting the language already in use returns at once: nothing is reinstalled and no
    // LanguageChange is sent.
    if (russian == m_russianSelected)
        return true;
    // The program's table is installed last, so that it is asked before Qt's own. Other threads
    // translate too; the flag changes only while this translator is out of the application.
    if (russian) {
        // The flag is set before installation, so this translator already answers Russian as soon
        // as any thread can reach it.
        m_russianSelected = true;
        // Qt asks the most recently installed translator first, so installing Qt's translator
        // before this one puts the program's table in front of it.
        QCoreApplication::installTranslator(&m_qtRussian);
        QCoreApplication::installTranslator(this);
    } else {
        // Removal runs in the opposite order from installation, and the flag is cleared only after
        // this translator is out of the application.
        QCoreApplication::removeTranslator(this);
        QCoreApplication::removeTranslator(&m_qtRussian);
        // From here translate() returns an empty string for every text, so each tr() falls back to
        // its English source.
        m_russianSelected = false;
    }
    // The application posts the language change to its windows; deliver it now, so that every
    // text, the message labels included, reads in the new language when select() returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // True whether the language changed or was already selected; false is returned only for an
    // unknown name.
    return true;
}

QString InterfaceLanguage::name() const
{
    // Reports the constant that select() compared against, so passing the result back to select()
    // is accepted and changes nothing.
    return m_russianSelected ? Russian : English;
}

// Only the source text matters; the context, disambiguation and plural count are ignored. For
// example, with Russian selected, tr("Back") in any class gives "Назад".
QString InterfaceLanguage::translate(const char*, const char* sourceText, const char*, int) const
{
    // An empty result tells Qt that this translator has no text, so Qt asks the next installed
    // translator or keeps the source. The check also guards against a null source text.
    if (!m_russianSelected || !sourceText)
        return {};
    // A text that is not in the hash gives a null QString, so a missing row leaves that one text
    // in English rather than failing.
    return m_russian.value(QString::fromUtf8(sourceText));
}

// Reports that it holds translations even though it never loads a file, which the base class would
// otherwise count as empty.
bool InterfaceLanguage::isEmpty() const
{
    return false;
}
