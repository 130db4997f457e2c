// The one place that loads SQLite. A library once loaded stays loaded: the
// statements of a run hold pointers into it.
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

bool resolve_all(void* handle, SqliteLibrary& l, std::string& why) {
    return resolve(handle, "sqlite3_open_v2", l.open_v2, why) &&
           resolve(handle, "sqlite3_close_v2", l.close_v2, why) &&
           resolve(handle, "sqlite3_busy_timeout", l.busy_timeout, why) &&
           resolve(handle, "sqlite3_exec", l.exec, why) &&
           resolve(handle, "sqlite3_prepare_v2", l.prepare_v2, why) &&
           resolve(handle, "sqlite3_finalize", l.finalize, why) &&
           resolve(handle, "sqlite3_reset", l.reset, why) &&
           resolve(handle, "sqlite3_step", l.step, why) &&
           resolve(handle, "sqlite3_bind_int64", l.bind_int64, why) &&
           resolve(handle, "sqlite3_bind_double", l.bind_double, why) &&
           resolve(handle, "sqlite3_bind_text", l.bind_text, why) &&
           resolve(handle, "sqlite3_bind_null", l.bind_null, why) &&
           resolve(handle, "sqlite3_column_type", l.column_type, why) &&
           resolve(handle, "sqlite3_column_int64", l.column_int64, why) &&
           resolve(handle, "sqlite3_column_double", l.column_double, why) &&
           resolve(handle, "sqlite3_column_text", l.column_text, why) &&
           resolve(handle, "sqlite3_column_bytes", l.column_bytes, why) &&
           resolve(handle, "sqlite3_errmsg", l.errmsg, why) &&
           resolve(handle, "sqlite3_errcode", l.errcode, why) &&
           resolve(handle, "sqlite3_errstr", l.errstr, why);
}

}  // namespace

const SqliteLibrary* load_sqlite(std::string_view file_name, std::string& why) {
    static std::mutex lock;
    static std::map<std::string, SqliteLibrary, std::less<>> loaded;
    const std::scoped_lock guard(lock);
    if (const auto found = loaded.find(file_name); found != loaded.end()) {
        return &found->second;
    }
    const std::string name(file_name);
    void* handle = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = ::dlerror();
        why = "the SQLite library " + name + " cannot be loaded" +
              (error != nullptr ? std::string(" (") + error + ")" : std::string());
        return nullptr;
    }
    SqliteLibrary library{};
    if (std::string missing; !resolve_all(handle, library, missing)) {
        why = "the SQLite library " + name + " cannot be used: " + missing;
        return nullptr;
    }
    return &loaded.emplace(name, library).first->second;
}

}  // namespace progress
