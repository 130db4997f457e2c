// What a folder can hold in the place of a data file (a FIFO, a socket, a
// folder, links to devices, a huge sparse file), and ways to run part of a
// test as a normal user, or as several at once: the tests run as root in
// CI, where permissions would not count.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

enum class FileKind { fifo, socket, folder, null_device_link, zero_device_link, terminal_link };

struct SpecialFile {
    const char* label;
    FileKind kind;
    // A file name that tells the kind.
    std::string name() const { return "kind-" + std::to_string(static_cast<int>(kind)); }
};

inline const std::vector<SpecialFile>& special_files() {
    static const std::vector<SpecialFile> kinds = {
        {"FIFO", FileKind::fifo},
        {"socket", FileKind::socket},
        {"folder", FileKind::folder},
        {"link to /dev/null", FileKind::null_device_link},
        {"link to /dev/zero", FileKind::zero_device_link},
        {"link to /dev/tty", FileKind::terminal_link},
    };
    return kinds;
}

// The socket stays bound (and so in place) while its descriptor is open;
// the descriptor is left open for the rest of the test program.
inline void make_socket(const std::filesystem::path& path) {
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (descriptor < 0 ||
        ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error("cannot make a socket at " + path.string());
    }
}

inline void make_special_file(const std::filesystem::path& path, FileKind kind) {
    switch (kind) {
        case FileKind::fifo:
            if (::mkfifo(path.c_str(), 0666) != 0) {
                throw std::runtime_error("cannot make a FIFO at " + path.string());
            }
            return;
        case FileKind::socket:
            make_socket(path);
            return;
        case FileKind::folder:
            std::filesystem::create_directory(path);
            return;
        case FileKind::null_device_link:
            std::filesystem::create_symlink("/dev/null", path);
            return;
        case FileKind::zero_device_link:
            std::filesystem::create_symlink("/dev/zero", path);
            return;
        case FileKind::terminal_link:
            std::filesystem::create_symlink("/dev/tty", path);
            return;
    }
}

// A file of `size` bytes that takes no room on the disk.
inline void make_sparse_file(const std::filesystem::path& path, std::uintmax_t size) {
    std::filesystem::remove(path);
    { std::ofstream(path, std::ios::binary) << "\"A\",1,0,0\r\n"; }
    std::filesystem::resize_file(path, size);
}

inline bool running_as_root() {
    return ::geteuid() == 0;
}

// The user a root test runs as for the part where permissions count.
inline uid_t normal_user_id() {
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_uid : 65534;
}
inline gid_t normal_group_id() {
    const passwd* entry = ::getpwnam("nobody");
    return entry ? entry->pw_gid : 65534;
}

// Hands a file or folder to the user `as_normal_user` runs as.
inline void give_to_normal_user(const std::filesystem::path& path) {
    if (running_as_root() && ::chown(path.c_str(), normal_user_id(), normal_group_id()) != 0) {
        throw std::runtime_error("cannot give " + path.string() + " to the normal user");
    }
}

// A user that part of a test runs as when the tests run as root: by
// default the normal user with no group beyond its own; a test may name
// another user id (a classmate) and groups (a class's).
struct TestUser {
    uid_t uid = normal_user_id();
    gid_t gid = normal_group_id();
    std::vector<gid_t> groups;
};

// In a child process: becomes `user` (as setpriv does) when the tests run
// as root; false when that fails.
inline bool become(const TestUser& user) {
    return !running_as_root() || (::setgroups(user.groups.size(), user.groups.data()) == 0 &&
                                  ::setgid(user.gid) == 0 && ::setuid(user.uid) == 0);
}

// What a child process wrote into `descriptor` until it closed it.
inline std::string read_report(int descriptor) {
    std::string result;
    char block[256];
    ssize_t count = 0;
    while ((count = ::read(descriptor, block, sizeof block)) > 0) {
        result.append(block, static_cast<std::size_t>(count));
    }
    ::close(descriptor);
    return result;
}

// The end of a child process that ran a test's body: its report written,
// the process ended without the parent's exit handlers.
[[noreturn]] inline void end_child(int report, const std::function<std::string()>& body,
                                   const TestUser& user) {
    std::string result;
    if (!become(user)) {
        result = "cannot drop root";
    } else {
        try {
            result = body();
        } catch (const std::exception& error) {
            result = std::string("exception: ") + error.what();
        }
    }
    [[maybe_unused]] const auto written = ::write(report, result.data(), result.size());
    ::_exit(0);
}

inline std::string child_outcome(pid_t child, std::string result) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child process failed";
    }
    return result;
}

// Runs `body` in a child process as `user` (see TestUser); the test's own
// user runs it when the tests do not run as root. Returns what `body`
// returned ("" for success, else what went wrong), or why the child failed.
inline std::string as_user(const TestUser& user, const std::function<std::string()>& body) {
    int report[2];
    if (::pipe(report) != 0) {
        return "no pipe";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        end_child(report[1], body, user);
    }
    ::close(report[1]);
    return child_outcome(child, read_report(report[0]));
}

inline std::string as_normal_user(const std::function<std::string()>& body) {
    return as_user(TestUser{}, body);
}

// Runs `body(0)` to `body(count - 1)` at once, each in a child process of
// its own as the normal user: every child waits until all are there, so
// that they start together. Returns "" or, for each child that failed, its
// number and what went wrong.
inline std::string as_normal_users_at_once(int count, const std::function<std::string(int)>& body) {
    int start[2];
    if (::pipe(start) != 0) {
        return "no pipe";
    }
    std::vector<std::pair<pid_t, int>> children;
    for (int n = 0; n < count; ++n) {
        int report[2];
        if (::pipe(report) != 0) {
            return "no pipe";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            ::close(report[0]);
            char go = 0;
            [[maybe_unused]] const auto waited = ::read(start[0], &go, 1);  // until all are there
            end_child(
                report[1], [&body, n] { return body(n); }, TestUser{});
        }
        ::close(report[1]);
        children.emplace_back(child, report[0]);
    }
    ::close(start[0]);
    ::close(start[1]);
    std::string failures;
    for (std::size_t n = 0; n < children.size(); ++n) {
        const std::string result =
            child_outcome(children[n].first, read_report(children[n].second));
        if (!result.empty()) {
            failures += "game " + std::to_string(n) + ": " + result + "\n";
        }
    }
    return failures;
}

}  // namespace test_support
