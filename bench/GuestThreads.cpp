/*
 * Starts event-loop threads, posts work to them through a context object living on each, and ends
 * them one after another in Stop.
 */
#include "GuestThreads.h"

#include <QCoreApplication>

CGuestThreads::CGuestThreads(int nThreads)
{
    for (int i = 0; i < nThreads; ++i) {
        auto pWorker = std::make_unique<Worker>();
        pWorker->pContext = new QObject;
        pWorker->pContext->moveToThread(&pWorker->thread);
        pWorker->thread.start();
        m_threads.push_back(std::move(pWorker));
    }
}

CGuestThreads::~CGuestThreads()
{
    Stop();
}

void CGuestThreads::RunOn(int i, std::function<void()> make)
{
    // Queued, so RunOn returns before make has run; whatever make captures by reference must still
    // exist when the loop gets to it.
    QMetaObject::invokeMethod(Context(i), std::move(make), Qt::QueuedConnection);
}

void CGuestThreads::Stop()
{
    QThread* pMain = QCoreApplication::instance()->thread();
    for (const auto& pWorker : m_threads) {
        // Skipping ended threads lets the destructor call Stop again; a blocking call to a loop
        // that no longer runs would never return.
        if (!pWorker->thread.isRunning())
            continue;
        QObject* pContext = pWorker->pContext;
        // Handed back to the main thread, empty, so that it can be deleted there.
        QMetaObject::invokeMethod(
            pContext,
            [pContext, pMain] {
                qDeleteAll(pContext->children());
                pContext->moveToThread(pMain);
            },
            Qt::BlockingQueuedConnection);
        pWorker->thread.quit();
        pWorker->thread.wait();
        delete pContext;
        pWorker->pContext = nullptr;
    }
}
