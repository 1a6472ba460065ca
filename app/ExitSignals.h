#pragma once

#include <QObject>

class QSocketNotifier;

// Turns SIGTERM, SIGHUP and SIGINT (kill, a logout without a session manager,
// Ctrl+C in the terminal the game was started from) into a Qt signal, so that the program can end as at File > Exit and
// keep what it saves at exit. The handler only writes a byte to a pipe that the event loop watches. One per process.
class CExitSignals : public QObject
{
    Q_OBJECT

public:
    explicit CExitSignals(QObject* parent = nullptr);
    ~CExitSignals() override;

signals:
    void exitRequested();

private:
    void OnPipeReadable();

    QSocketNotifier* m_pNotifier = nullptr;
};
