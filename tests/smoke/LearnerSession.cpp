// A short learning session in the real window, over a program folder that a learner uses, so
// that the program itself writes every file that such use leaves there. The learner chooses the
// desktop's colours for the card screen (kept at once), picks a picture for the top half of the
// card screen, opens a dictionary, imports a word list of another program's form, learns a card
// of it and closes the window, which saves at once: the settings record, the picture and the two
// remembered folders, the dictionary rewritten in the program's form with its backup and the
// notice of the new form for the next start, the learnt list, the progress store and the
// learning history with its seconds. Run by the smoke tests of the installed program, offscreen.
//
//   vocadrill_learner_session <program folder> <scratch folder outside it>

#include "appearance/FormOpenPictureDialog.h"
#include "cards/DictionaryStore.h"
#include "dictionaries/FormOpenTxtDialog.h"
#include "shell/FormVocadrill.h"

#include "FakeFilePicker.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "learner session: %s\n", what);
    std::_Exit(1);
}

void expect(bool condition, const char* what)
{
    if (!condition)
        fail(what);
}

// A word list as another program leaves one: UTF-8 without a mark, LF line ends, and a title
// line that is not a card.
QString writeWordList(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Own words.txt");
    QFile file(path);
    expect(file.open(QIODevice::WriteOnly) &&
               file.write("My words\nown = своё\nfriend = друг\nhouse = дом\n") > 0,
           "the word list to import could not be written");
    return path;
}

QString writePicture(const QString& folder)
{
    const QString path = folder + QStringLiteral("/Leaves.png");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    expect(picture.save(path), "the picture to pick could not be written");
    return path;
}

// A click on the window's child of that name, which must be in sight.
void clickChild(TFormVocadrill& window, const char* name)
{
    QWidget* child = WindowTest::child<QWidget>(window, name);
    const QByteArray unseen = name + QByteArrayLiteral(" is not in sight");
    expect(child->isVisible(), unseen.constData());
    expect(WindowTest::clickAt(window, WindowTest::centreOf(window, *child)) == child,
           unseen.constData());
}

// A click on the tick of the window's switch of that name, which turns it over.
void clickSwitch(TFormVocadrill& window, const char* name)
{
    auto* box = WindowTest::child<QCheckBox>(window, name);
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect tick = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    const bool wasChecked = box->isChecked();
    WindowTest::clickAt(window, box->mapTo(&window, tick.center()));
    expect(box->isChecked() != wasChecked, "the switch did not turn over");
}

// A click on the header of the settings tab's page of that name.
void openSettingsPage(TFormVocadrill& window, const char* name)
{
    auto* pages = WindowTest::child<QTabWidget>(window, "TabControl2");
    const QRect header =
        pages->tabBar()->tabRect(pages->indexOf(WindowTest::child<QWidget>(window, name)));
    WindowTest::clickAt(window, pages->tabBar()->mapTo(&window, header.center()));
}

// A click on the item of the dictionaries' list that shows name.
void clickListItem(TFormVocadrill& window, const QString& name)
{
    auto* list = WindowTest::child<QListWidget>(window, "lbDicts");
    const QList<QListWidgetItem*> items = list->findItems(name, Qt::MatchExactly);
    expect(items.size() == 1, "the dictionary is not listed");
    WindowTest::clickAt(window,
                        list->viewport()->mapTo(&window, list->visualItemRect(items[0]).center()));
}

// The dictionary of that file name is open, and stays open while what the window had queued
// runs.
void waitForOpen(TFormVocadrill& window, const QString& fileName)
{
    const auto open = [&] { return QFileInfo(window.store().MyDictPath).fileName() == fileName; };
    expect(QTest::qWaitFor(open, 20000), "the dictionary did not open");
    QTest::qWait(300);
    expect(open(), "another dictionary opened");
}

// A key as the system delivers it, to the widget with the keyboard.
void press(Qt::Key key)
{
    QTest::keyClick(QApplication::focusWidget(), key);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr,
                     "usage: vocadrill_learner_session <program folder> <scratch folder>\n");
        return 2;
    }
    const QString program = QString::fromLocal8Bit(argv[1]);
    const QString scratch = QString::fromLocal8Bit(argv[2]);
    const QString documents = scratch + QStringLiteral("/documents");
    expect(QDir().mkpath(documents), "no documents folder");
    // A question or a message box would wait for an answer that never comes.
    QTimer::singleShot(60000, [] { fail("the session did not end within a minute"); });

    TFormVocadrill window({program, documents});
    window.show();
    QApplication::setActiveWindow(&window);
    expect(QTest::qWaitForWindowActive(&window), "the window did not become active");

    // "Top" on the settings tab's page "View" opens the view editor; "From file..." there takes
    // the picture.
    fakePicker(window.FormOpenPictureDialog(), {writePicture(scratch)});
    WindowTest::openTab(window, 1);
    openSettingsPage(window, "tbView");
    clickSwitch(window, "SwitchSystemColours");
    clickChild(window, "Button1");
    clickChild(window, "recFromFile");
    clickChild(window, "btViewOK");

    // A dictionary clicked in the list opens; "From file..." there imports the word list and
    // opens the copy.
    WindowTest::openTab(window, 2);
    clickListItem(window, QStringLiteral("500 common words"));
    waitForOpen(window, "500 common words.txt");
    fakePicker(window.FormOpenTxtDialog(), {writeWordList(scratch)});
    clickChild(window, "btFromFile");
    waitForOpen(window, "Own words.txt");

    // On the card screen: a card, a second one over a second later, and that one learnt.
    WindowTest::openTab(window, 0);
    press(Qt::Key_Right);
    QTest::qWait(1100);
    press(Qt::Key_Right);
    press(Qt::Key_Return);
    expect(window.store().LearntSL.count() == 1, "no card was learnt");

    // Closed within the seconds before the save that follows a change, so that the close saves
    // the rewritten dictionary and leaves the notice of its new form for the next start.
    window.close();
    expect(!window.isVisible(), "the window did not close");
    return 0;
}
