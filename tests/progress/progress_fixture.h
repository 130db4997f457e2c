// A private folder for each test's progress database, the store options
// that point into it, and direct SQL on the file for setting up the cases
// the programs never make themselves (a newer schema, a held lock).
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../support/temp_folder.h"
#include "progress/store/connection.h"
#include "progress/store/progress_store.h"

namespace progress {

namespace fs = std::filesystem;

class ProgressFixture : public ::testing::Test {
  public:
    void SetUp() override {
        m_folder = test_support::unique_temp_folder("progress");
        // Open to every user, so that a test that drops its privileges can
        // reach what lies inside.
        fs::permissions(m_folder, fs::perms::owner_all | fs::perms::group_read |
                                      fs::perms::group_exec | fs::perms::others_read |
                                      fs::perms::others_exec);
        m_options.file = state_home() / "typing-tutors" / "progress.db";
        m_options.busy_timeout = std::chrono::milliseconds(200);
    }
    void TearDown() override { remove_folder(); }

    // What XDG_STATE_HOME would name.
    fs::path state_home() const { return m_folder / "state"; }
    const fs::path& folder() const { return m_folder; }
    const StoreOptions& options() const { return m_options; }
    StoreOptions& options() { return m_options; }

    static const SqliteLibrary& sqlite() {
        std::string why;
        const SqliteLibrary* library = load_sqlite(sqlite_file_name, why);
        if (library == nullptr) {
            throw std::runtime_error(why);
        }
        return *library;
    }

    // A connection of the test's own to the database file, which must exist.
    std::unique_ptr<Connection> connect() const {
        return std::make_unique<Connection>(sqlite(), m_options.file, OpenMode::read_write,
                                            std::chrono::milliseconds(0));
    }

    void put_file(const std::string& bytes) const {
        fs::create_directories(m_options.file.parent_path());
        std::ofstream(m_options.file, std::ios::binary) << bytes;
    }

    std::string file_bytes() const {
        std::ifstream in(m_options.file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

  private:
    void remove_folder() {
        std::error_code ignored;
        // Folders a test made read-only must be opened again to be removed.
        for (auto it = fs::recursive_directory_iterator(m_folder, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored)) {
            fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(m_folder, ignored);
    }

    fs::path m_folder;
    StoreOptions m_options;
};

}  // namespace progress
