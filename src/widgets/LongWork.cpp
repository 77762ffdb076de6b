#include "widgets/LongWork.h"

#include "cards/ThreadHandoff.h"
#include "widgets/ErrorBoundary.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPromise>
#include <QThreadPool>

#include <algorithm>
#include <exception>

namespace {

constexpr int barDelayMs = 300;
constexpr qsizetype releaseSlice = 20000;
// The key under which the interface thread and the worker hand each other the work.
const char handoff = 0;

} // namespace

LongWork::LongWork(QWidget& window)
    : QObject(&window), m_window(window), m_bar(new QFrame(&window)), m_caption(new QLabel(m_bar))
{
    m_bar->setObjectName(QStringLiteral("recLongWork"));
    m_bar->setFrameShape(QFrame::StyledPanel);
    m_bar->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(m_bar);
    row->addWidget(m_caption);
    auto* progress = new QProgressBar(m_bar);
    progress->setRange(0, 0);
    row->addWidget(progress, 1);
    m_bar->hide();
    m_barDelay.setSingleShot(true);
    m_barDelay.setInterval(barDelayMs);
    connect(&m_barDelay, &QTimer::timeout, this, &LongWork::showBar);
    connect(&m_watcher, &QFutureWatcher<void>::finished, this, &LongWork::end);
}

// The worker only reads its own copies, but it must not outlive the program's statics.
LongWork::~LongWork()
{
    m_watcher.waitForFinished();
    if (busy())
        QGuiApplication::restoreOverrideCursor();
}

bool LongWork::isLongFile(const QString& path)
{
    return QFileInfo(path).size() >= longFileBytes;
}

void LongWork::release(ChunkedLines lines)
{
    ++m_releasing;
    freeSlice(std::make_shared<ChunkedLines>(std::move(lines)));
}

void LongWork::freeSlice(const std::shared_ptr<ChunkedLines>& lines)
{
    lines->truncate(std::max<qsizetype>(0, lines->size() - releaseSlice));
    if (lines->isEmpty())
        --m_releasing;
    else
        QTimer::singleShot(0, this, [this, lines] { freeSlice(lines); });
}

void LongWork::start(const std::function<void()>& compute, std::function<void()> apply,
                     std::function<void()> failed)
{
    // A failure on the worker is shown on this thread, where the apply step would have run.
    auto failure = std::make_shared<std::exception_ptr>();
    m_apply = [apply = std::move(apply), failed = std::move(failed), failure] {
        ThreadHandoff::takeOver(&handoff);
        if (*failure) {
            if (failed)
                failed();
            std::rethrow_exception(*failure);
        }
        apply();
    };
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    m_barDelay.start();
    emit started();
    auto done = std::make_shared<QPromise<void>>();
    done->start();
    m_watcher.setFuture(done->future());
    std::function<void()> work = [compute, failure, done, hold = m_hold] {
        ThreadHandoff::takeOver(&handoff);
        try {
            holdAt(hold, WorkerPoint::AfterSnapshot);
            compute();
        } catch (...) {
            *failure = std::current_exception();
        }
        holdAt(hold, WorkerPoint::BeforeDeliver);
        ThreadHandoff::handOver(&handoff);
        done->finish();
    };
    ThreadHandoff::handOver(&handoff);
    QThreadPool::globalInstance()->start(std::move(work));
}

void LongWork::waitFor(QFuture<void> running, std::function<void()> apply)
{
    start([running]() mutable { running.waitForFinished(); }, std::move(apply), {});
}

// An apply step may start the next work (an import goes on to open the copy): that ends too.
// The learner's input waits meanwhile, so that nothing starts beside the work being finished.
void LongWork::finish()
{
    if (!busy())
        return;
    QEventLoop loop;
    connect(this, &LongWork::ended, &loop, &QEventLoop::quit);
    while (busy()) {
        showBar();
        // No event loop may run once the program quits its own: the wait is then plain.
        if (loop.exec(QEventLoop::ExcludeUserInputEvents) < 0) {
            m_watcher.waitForFinished();
            end();
        }
    }
}

void LongWork::end()
{
    if (!busy())
        return;
    const std::function<void()> apply = std::exchange(m_apply, {});
    m_barDelay.stop();
    m_bar->hide();
    QGuiApplication::restoreOverrideCursor();
    runGuarded(&m_window, apply);
    if (!busy())
        emit ended();
}

// The bar lies along the bottom of the window, over whatever is shown there.
void LongWork::showBar()
{
    m_caption->setText(tr("Working on the dictionary…"));
    const int height = m_bar->sizeHint().height();
    m_bar->setGeometry(0, m_window.height() - height, m_window.width(), height);
    m_bar->show();
    m_bar->raise();
}
