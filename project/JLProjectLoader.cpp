/*
 * Runs JLJackloomProject::load on a one-thread pool and posts the Outcome back as a queued call on
 * this object, so the receiver runs on the loader's own thread. Each load first cancels the
 * previous one. Cancelling bumps m_generation and sets that read's shared flag, and the posted
 * call drops any outcome whose captured generation no longer matches.
 */
#include "JLProjectLoader.h"

#include "JLJackloomProject.h"

#include <QThread>

JLProjectLoader::JLProjectLoader(const JLApplicationContext *context, Receiver receive, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_receive(std::move(receive))
{
    // One worker at a time: a new read waits behind a cancelled read that is still running, rather
    // than running beside it.
    m_pool.setMaxThreadCount(1);
}

JLProjectLoader::~JLProjectLoader()
{
    // The worker's answer is posted to this object; it must not outlive it.
    cancel();
    m_pool.waitForDone();
}

void JLProjectLoader::cancel()
{
    // The generation bump is what stops delivery; the flag only asks the running read to stop
    // early.
    ++m_generation;
    if (m_cancelled)
        m_cancelled->store(true);
    m_busy = false;
}

void JLProjectLoader::load(const QString &path)
{
    cancel();
    m_busy = true;
    m_cancelled = std::make_shared<std::atomic_bool>(false);
    const std::shared_ptr<std::atomic_bool> cancelled = m_cancelled;
    const quint64 generation = m_generation;
    const JLApplicationContext *context = m_context;
    QThread *home = thread();
    m_pool.start([this, path, context, home, cancelled, generation] {
        auto outcome = std::make_shared<Outcome>();
        outcome->path = path;
        outcome->project =
            JLJackloomProject::load(context, path, &outcome->error, &outcome->unreadable, cancelled.get());
        // Made here, used there: the project joins the owner's thread before
        // it is handed over.
        if (outcome->project)
            outcome->project->moveToThread(home);
        QMetaObject::invokeMethod(
            this,
            [this, outcome, generation] {
                // A stale outcome is dropped here, and its project is destroyed along with the
                // shared outcome.
                if (generation != m_generation)
                    return;
                m_busy = false;
                m_receive(std::move(*outcome));
            },
            Qt::QueuedConnection);
    });
}
