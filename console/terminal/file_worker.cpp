// The file worker's thread, its hand-over and the eventfd that tells each
// operation's end.
#include "console/terminal/file_worker.h"

#include <signal.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

namespace console {

FileWorker::Shared::Shared() : done(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!done.is_open()) {
        throw std::runtime_error(std::string("cannot wait for a file: ") + std::strerror(errno));
    }
}

void FileWorker::Shared::tell_done() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(done.get(), &one, sizeof one);
}

FileWorker::FileWorker() = default;

FileWorker::~FileWorker() {
    if (!m_thread.joinable()) {
        return;
    }
    {
        const std::lock_guard guard(m_shared->lock);
        m_shared->stop = true;
    }
    m_shared->wake.notify_one();
    if (m_under_way && !finished()) {
        m_thread.detach();
    } else {
        m_thread.join();
    }
}

// The operation goes out of the worker's hands before its end is told, so
// that what it owns is let go on the worker, as the operation ends.
void FileWorker::serve(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        std::shared_ptr<FileWork> work;
        {
            std::unique_lock guard(shared->lock);
            shared->wake.wait(guard, [&] { return shared->stop || shared->next; });
            if (!shared->next) {
                return;
            }
            work = std::move(shared->next);
        }
        work->run();
        work.reset();
        shared->tell_done();
    }
}

// The thread starts with every signal blocked: the mask is inherited, so
// it is set around the start and put back at once.
bool FileWorker::start_thread() {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        m_thread = std::thread([shared = m_shared] { serve(shared); });
    } catch (const std::system_error&) {
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return m_thread.joinable();
}

void FileWorker::start(std::shared_ptr<FileWork> work) {
    m_under_way = true;
    if (!m_thread.joinable() && !start_thread()) {
        work->run();
        m_shared->tell_done();
        return;
    }
    {
        const std::lock_guard guard(m_shared->lock);
        m_shared->next = std::move(work);
    }
    m_shared->wake.notify_one();
}

bool FileWorker::finished() {
    std::uint64_t count = 0;
    if (m_under_way && ::read(fd(), &count, sizeof count) == sizeof count) {
        m_under_way = false;
    }
    return !m_under_way;
}

}  // namespace console
