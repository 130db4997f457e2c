// Surroundings of each test program's own, set up before any test runs: a
// temporary folder made under a name no one else holds (mkdtemp), which
// holds a home and a runtime folder (where tmux puts its servers' sockets),
// and a sound setup that reaches no sound server; the folder is removed
// when the program ends. So no test writes into the tester's home (shell
// history, sound-server files) or leaves sockets in /tmp, and no beep of a
// test sounds on the tester's speakers. Its name is short: the row-25
// notes that tests compare show paths below it whole.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string made_root() {
    const char* temporary = std::getenv("TMPDIR");
    std::string name = std::string(temporary && *temporary ? temporary : "/tmp") + "/tests-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        std::perror(("cannot make the tests' own folder " + name).c_str());
        std::exit(1);
    }
    return name;
}

void make_folder(const fs::path& path, mode_t mode) {
    if (::mkdir(path.c_str(), mode) != 0 || ::chmod(path.c_str(), mode) != 0) {
        std::perror(("cannot make the tests' own folder " + path.string()).c_str());
        std::exit(1);
    }
}

class OwnSurroundings {
  public:
    // The temporary folder is open to all, as /tmp is: a test that runs
    // as root hands folders in it to a normal user.
    OwnSurroundings() : m_root(made_root()), m_maker(::getpid()) {
        ::chmod(m_root.c_str(), 01777);
        make_folder(m_root / "home", 0700);
        make_folder(m_root / "run", 0700);
        set("TMPDIR", m_root);
        set("HOME", m_root / "home");
        set("HISTFILE", m_root / "home" / ".bash_history");
        set("XDG_RUNTIME_DIR", m_root / "run");
        set("TMUX_TMPDIR", m_root / "run");
        // ALSA's library reads a configuration that names no device, so
        // the beeps ring the bell as on a machine without sound. A test
        // that sets a configuration of its own and unsets it afterwards
        // still reaches no sound server (none answers there, and none is
        // started in its place) and no sound card (none has that name).
        const fs::path no_devices = m_root / "alsa.conf";
        if (std::FILE* file = std::fopen(no_devices.c_str(), "w")) {
            std::fclose(file);
        }
        set("ALSA_CONFIG_PATH", no_devices);
        set("PULSE_SERVER", "unix:" + (m_root / "run" / "no-sound-server").string());
        ::setenv("ALSA_CARD", "no-such-card", 1);
        // The folders that the XDG rules put in the home.
        for (const char* name :
             {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
            ::unsetenv(name);
        }
    }
    // Only in the program that made it, not in a child that a test forked
    // and that ends by exit(). A process that the tests started may still
    // write into it for a moment (a shell its history), so the removal is
    // tried again for a while.
    ~OwnSurroundings() {
        if (::getpid() != m_maker) {
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::error_code error;
        while (fs::remove_all(m_root, error),
               error && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    OwnSurroundings(const OwnSurroundings&) = delete;
    OwnSurroundings& operator=(const OwnSurroundings&) = delete;

  private:
    static void set(const char* name, const fs::path& value) { ::setenv(name, value.c_str(), 1); }

    fs::path m_root;
    pid_t m_maker;
};

const OwnSurroundings own_surroundings;

}  // namespace
