/*
 * Wraps the few operating-system services the program calls directly, with a Windows branch and a
 * POSIX branch chosen at compile time. It reads the last system error code and turns it into a
 * cause a user can understand, tells whether a running program holds a file open, and routes
 * Ctrl-C and termination requests to one callback. On POSIX those signals are blocked and
 * collected by a thread of their own; on Windows the C signal handler passes them on.
 */
#include "Platform.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <pthread.h>
#endif

using namespace Qt::StringLiterals;

namespace core::platform {

#ifdef Q_OS_WIN

int lastSystemError()
{
    return static_cast<int>(GetLastError());
}

QString fileFailureCause(int code)
{
    switch (code) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return u"disco cheio"_s;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return u"sem permissão de gravação"_s;
    case ERROR_PATH_NOT_FOUND: return u"a pasta não existe"_s;
    default: return {};
    }
}

// Windows refuses to delete a file another program holds open: there is nothing to ask.
bool fileHeldByRunningProgram(const QString&)
{
    return false;
}

namespace {
void (*g_onSignal)(int) = nullptr;

// Windows runs the handlers of console signals on a thread of their own already.
void forwardSignal(int number)
{
    // The handler is installed again before the callback runs, because the C runtime may reset a
    // signal to its default handling once delivered, and a second Ctrl-C would then end the
    // process.
    std::signal(number, forwardSignal);
    g_onSignal(number);
}
}  // namespace

void watchTerminationSignals(void (*onSignal)(int))
{
    g_onSignal = onSignal;
    std::signal(SIGINT, forwardSignal);
    std::signal(SIGTERM, forwardSignal);
}

#else

int lastSystemError()
{
    return errno;
}

QString fileFailureCause(int code)
{
    switch (code) {
    case ENOSPC:
    case EDQUOT: return u"disco cheio"_s;
    case EACCES:
    case EPERM:
    case EROFS: return u"sem permissão de gravação"_s;
    case ENOENT: return u"a pasta não existe"_s;
    default: return {};
    }
}

// Every open file of every process we may look at is a link under /proc/<pid>/fd.
bool fileHeldByRunningProgram(const QString& path)
{
    // The canonical path resolves links so it can match the link targets under /proc. It is empty
    // when the file does not exist, and such a file is held by no one.
    const QString target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return false;
    const QDir proc(u"/proc"_s);
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only numeric entries of /proc are processes.
        if (!pid.front().isDigit())
            continue;
        const QDir descriptors(proc.filePath(pid + u"/fd"_s));
        for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
            if (descriptor.symLinkTarget() == target)
                return true;
    }
    return false;
}

void watchTerminationSignals(void (*onSignal)(int))
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Blocking in the calling thread is inherited by threads created later, so the signals reach
    // only sigwait below.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // The thread keeps its own copy of the set and is detached, so it waits for signals for the
    // life of the process.
    std::thread([signals, onSignal] {
        for (;;) {
            int number = 0;
            if (sigwait(&signals, &number) == 0)
                onSignal(number);
        }
    }).detach();
}

#endif

}  // namespace core::platform
