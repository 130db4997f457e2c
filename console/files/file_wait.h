// A file operation that the program waits for. Opening, reading or writing
// a data file can keep the program waiting for as long as the file system
// takes (a network folder that does not answer); the back end runs such an
// operation so that the signals that stop the program are still answered
// meanwhile. An operation owns everything it works on, since a signal may
// end the program while it is still under way, after the caller has gone.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace console {

// One file operation, as the back end runs it.
class FileWork {
  public:
    virtual ~FileWork() = default;

    // Runs the operation once; whatever it throws is kept for the caller.
    void run() noexcept {
        try {
            perform();
        } catch (...) {
            m_failure = std::current_exception();
        }
    }

    void rethrow_failure() const {
        if (m_failure) {
            std::rethrow_exception(m_failure);
        }
    }

  private:
    virtual void perform() = 0;

    std::exception_ptr m_failure;
};

// An operation and the result it gives.
template <typename Operation>
class FileTask final : public FileWork {
  public:
    using Result = std::invoke_result_t<Operation&>;

    explicit FileTask(Operation operation) : m_operation(std::move(operation)) {}

    Result take_result() {
        rethrow_failure();
        if constexpr (!std::is_void_v<Result>) {
            return std::move(*m_result);
        }
    }

  private:
    void perform() override {
        if constexpr (std::is_void_v<Result>) {
            m_operation();
        } else {
            m_result.emplace(m_operation());
        }
    }

    struct Nothing {};
    Operation m_operation;
    std::optional<std::conditional_t<std::is_void_v<Result>, Nothing, Result>> m_result;
};

// Who runs a file operation and returns once it has ended: the back end's
// Backend::wait_for_file, which answers the stop signals meanwhile.
using FileWait = std::function<void(const std::shared_ptr<FileWork>&)>;

// Runs the operation at once, on the caller's thread.
inline void run_at_once(const std::shared_ptr<FileWork>& work) {
    work->run();
}

}  // namespace console
