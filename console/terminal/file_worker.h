// A file operation on a thread of its own, so that the program can wait for
// its end in poll() beside the signal pipe. The worker takes no signals:
// they all go to the program's own thread, which acts on them.
#pragma once

#include <memory>
#include <thread>

#include "console/files/descriptor.h"
#include "console/files/file_wait.h"

namespace console {

class FileWorker {
  public:
    // Starts the operation; where no thread can be started, it runs at once.
    explicit FileWorker(std::shared_ptr<FileWork> work);
    // Joins a worker that has finished. One still under way is let go with
    // what it owns; the program is then ending, and its end ends the worker.
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    // Readable once the operation has ended.
    int fd() const { return m_completion->fd.get(); }
    bool finished();

  private:
    struct Completion {
        Completion();
        Completion(const Completion&) = delete;
        Completion& operator=(const Completion&) = delete;
        void signal() const;
        Descriptor fd;
    };

    std::shared_ptr<Completion> m_completion = std::make_shared<Completion>();
    std::thread m_thread;
    bool m_finished = false;
};

}  // namespace console
