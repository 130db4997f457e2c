// The thread that runs the file operations, so that the program can wait
// for each one's end in poll() beside the signal pipe. One thread serves
// the whole run: it is started with the first operation and then waits for
// the next, so that an operation costs a hand-over instead of a thread's
// start and end. The worker takes no signals: they all go to the program's
// own thread, which acts on them.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "console/files/descriptor.h"
#include "console/files/file_wait.h"

namespace console {

class FileWorker {
  public:
    FileWorker();
    // Stops and joins an idle worker. One still under way is let go with
    // what it owns; the program is then ending, and its end ends the worker.
    ~FileWorker();
    FileWorker(const FileWorker&) = delete;
    FileWorker& operator=(const FileWorker&) = delete;

    // Hands the operation to the worker, which is started the first time;
    // where no thread can be started, it runs at once. One operation at a
    // time: the caller waits for its end before it starts the next.
    void start(std::shared_ptr<FileWork> work);

    // Readable once the operation last started has ended.
    int fd() const { return m_shared->done.get(); }
    bool finished();

  private:
    // What the program's thread and the worker share; the worker keeps it
    // for as long as it runs, also once it has been let go.
    struct Shared {
        Shared();
        Shared(const Shared&) = delete;
        Shared& operator=(const Shared&) = delete;
        void tell_done() const;
        std::mutex lock;
        std::condition_variable wake;
        std::shared_ptr<FileWork> next;  // guarded by lock
        bool stop = false;               // guarded by lock
        Descriptor done;
    };

    static void serve(const std::shared_ptr<Shared>& shared);
    bool start_thread();

    std::shared_ptr<Shared> m_shared = std::make_shared<Shared>();
    std::thread m_thread;
    bool m_under_way = false;
};

}  // namespace console
