// The one place that loads SQLite. The loader counts the loads of a
// library, so one load's end unloads it only when no other holds it.
#include "progress/store/sqlite_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace progress {

namespace {

template <typename Function>
bool resolve(void* handle, const char* name, Function& function, std::string& why) {
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    if (function == nullptr) {
        why = std::string("it has no ") + name;
    }
    return function != nullptr;
}

bool resolve_all(void* handle, SqliteLibrary& library, std::string& why) {
#define PROGRESS_SQLITE_RESOLVE(member, symbol) &&resolve(handle, #symbol, library.member, why)
    return true PROGRESS_SQLITE_FUNCTIONS(PROGRESS_SQLITE_RESOLVE);
#undef PROGRESS_SQLITE_RESOLVE
}

// The library's handle, its functions resolved; nothing, with `why` saying
// so, when it cannot be loaded or used.
void* open_library(const std::string& name, SqliteLibrary& library, std::string& why) {
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        why = "the SQLite library " + name + " cannot be loaded" +
              (error != nullptr ? std::string(" (") + error + ")" : std::string());
        return nullptr;
    }
    if (std::string missing; !resolve_all(handle, library, missing)) {
        ::dlclose(handle);
        why = "the SQLite library " + name + " cannot be used: " + missing;
        return nullptr;
    }
    // No figures of SQLite's memory are read, and keeping them takes one
    // lock of the whole library for every allocation, which the class
    // report's readers would wait on each other for. Set before SQLite
    // starts up; where it has already started, it keeps its figures.
    library.config(SQLITE_CONFIG_MEMSTATUS, 0);
    return handle;
}

}  // namespace

const SqliteLibrary* load_sqlite(std::string_view file_name, std::string& why) {
    static std::mutex lock;
    static std::map<std::string, SqliteLibrary, std::less<>> loaded;
    const std::scoped_lock guard(lock);
    if (const auto found = loaded.find(file_name); found != loaded.end()) {
        return &found->second;
    }
    SqliteLibrary library;
    if (open_library(std::string(file_name), library, why) == nullptr) {
        return nullptr;
    }
    return &loaded.emplace(std::string(file_name), library).first->second;
}

SqliteLoad::SqliteLoad(std::string_view file_name, std::string& why)
    : m_handle(open_library(std::string(file_name), m_library, why)) {}

SqliteLoad::~SqliteLoad() {
    if (m_handle != nullptr) {
        ::dlclose(m_handle);
    }
}

}  // namespace progress
