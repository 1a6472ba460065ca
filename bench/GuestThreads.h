#pragma once

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <vector>

// Threads with an event loop each for the copies that join a host, so that
// each copy hears the network and plays on when its own thread is free, as
// in a process of its own, and not after every other copy's turn.
class CGuestThreads
{
public:
    explicit CGuestThreads(int nThreads);
    ~CGuestThreads();
    CGuestThreads(const CGuestThreads&) = delete;
    CGuestThreads& operator=(const CGuestThreads&) = delete;

    int Count() const { return static_cast<int>(m_threads.size()); }
    // Runs make on thread i's loop; an object it makes with Context(i) as its
    // parent lives on that thread and is deleted there by Stop.
    void RunOn(int i, std::function<void()> make);
    QObject* Context(int i) { return m_threads[static_cast<std::size_t>(i)]->pContext; }
    // Deletes what each thread made, on that thread, and ends the threads.
    void Stop();

private:
    struct Worker
    {
        QThread thread;
        QObject* pContext = nullptr;
    };
    std::vector<std::unique_ptr<Worker>> m_threads;
};
