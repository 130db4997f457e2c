// The worker thread of a file operation, and the eventfd that tells its end.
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

namespace console {

FileWorker::Completion::Completion() : fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (!fd.is_open()) {
        throw std::runtime_error(std::string("cannot wait for a file: ") + std::strerror(errno));
    }
}

void FileWorker::Completion::signal() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(fd.get(), &one, sizeof one);
}

// The thread starts with every signal blocked: the mask is inherited, so
// it is set around the start and put back at once.
FileWorker::FileWorker(std::shared_ptr<FileWork> work) {
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        m_thread = std::thread([work, completion = m_completion] {
            work->run();
            completion->signal();
        });
    } catch (const std::system_error&) {
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        work->run();
        m_completion->signal();
        return;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

FileWorker::~FileWorker() {
    if (!m_thread.joinable()) {
        return;
    }
    if (m_finished) {
        m_thread.join();
    } else {
        m_thread.detach();
    }
}

bool FileWorker::finished() {
    std::uint64_t count = 0;
    if (!m_finished && ::read(fd(), &count, sizeof count) == sizeof count) {
        m_finished = true;
    }
    return m_finished;
}

}  // namespace console
