#pragma once

#include <QObject>
#include <QStringList>
#include <QtCore/private/qhooks_p.h>

#include <mutex>
#include <unordered_set>

// The QObjects made since this counter was and still alive, seen through the
// hooks Qt keeps for debugging tools. One at a time.
class LiveObjectCount
{
public:
    LiveObjectCount()
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        Live().clear();
        m_previousAdd = qtHookData[QHooks::AddQObject];
        m_previousRemove = qtHookData[QHooks::RemoveQObject];
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Added);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Removed);
    }

    ~LiveObjectCount()
    {
        qtHookData[QHooks::AddQObject] = m_previousAdd;
        qtHookData[QHooks::RemoveQObject] = m_previousRemove;
    }

    LiveObjectCount(const LiveObjectCount&) = delete;
    LiveObjectCount& operator=(const LiveObjectCount&) = delete;

    // Class and object names of the survivors but those of the given classes,
    // sorted, for comparing and for a failure message.
    QStringList Survivors(const QStringList& ignoredClasses = {}) const
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        QStringList names;
        for (const QObject* object : Live()) {
            const QString className = QString::fromLatin1(object->metaObject()->className());
            if (!ignoredClasses.contains(className))
                names << className + " '" + object->objectName() + "'";
        }
        names.sort();
        return names;
    }

    // What Qt keeps for reuse and lets go of in its own time: the idle threads
    // of its thread pool (30 s), and gesture objects.
    static QStringList QtPools()
    {
        return {"QThreadPoolThread", "QEventDispatcherGlib", "QEventDispatcherUNIX", "QPanGesture",
                "QPinchGesture",     "QSwipeGesture",        "QTapGesture",          "QTapAndHoldGesture"};
    }

private:
    static std::mutex& Mutex()
    {
        static std::mutex mutex;
        return mutex;
    }
    static std::unordered_set<QObject*>& Live()
    {
        static std::unordered_set<QObject*> live;
        return live;
    }
    static void Added(QObject* object)
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        Live().insert(object);
    }
    static void Removed(QObject* object)
    {
        const std::lock_guard<std::mutex> lock(Mutex());
        Live().erase(object);
    }

    quintptr m_previousAdd = 0;
    quintptr m_previousRemove = 0;
};
