// Connections and statements over the SQLite library loaded at run time.
#include "progress/store/connection.h"

namespace progress {

// Opens a database file, runs SQL on it and hands rows back as C++ values, turning SQLite's
// failure codes into DatabaseErrors. Queries go from prepare() through bind() to step(), and the
// column readers hold good only while step() has last returned true. A Statement keeps a reference
// to its Connection, so the Connection must outlive it.
Connection::Connection(const SqliteLibrary& sqlite, const std::filesystem::path& file,
                       OpenMode mode, std::chrono::milliseconds busy_timeout)
    : m_sqlite(sqlite) {
    const int flags = mode == OpenMode::read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    const int result = m_sqlite.open_v2(file.c_str(), &m_handle, flags, nullptr);
    if (result != SQLITE_OK) {
        // Copied before the close, which frees the handle that owns the text. The close is needed
        // here because a constructor that throws gets no destructor call.
        const std::string message =
            m_handle != nullptr ? m_sqlite.errmsg(m_handle) : m_sqlite.errstr(result);
        m_sqlite.close_v2(m_handle);
        // The low byte is the primary code: 517 (SQLITE_BUSY_SNAPSHOT) becomes 5, SQLITE_BUSY.
        throw DatabaseError(result & 0xff, message);
    }
    m_sqlite.busy_timeout(m_handle, static_cast<int>(busy_timeout.count()));
}

Connection::~Connection() {
    m_sqlite.close_v2(m_handle);
}

// The message is that of the handle's latest call, so this must run before another call on the
// connection replaces it.
void Connection::fail(int result) const {
    throw DatabaseError(result & 0xff, m_sqlite.errmsg(m_handle));
}

void Connection::execute(const char* sql) {
    if (const int result = m_sqlite.exec(m_handle, sql, nullptr, nullptr, nullptr);
        result != SQLITE_OK) {
        fail(result);
    }
}

void Connection::roll_back() noexcept {
    m_sqlite.exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement Connection::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int result = m_sqlite.prepare_v2(m_handle, sql.data(), static_cast<int>(sql.size()),
                                           &statement, nullptr);
    if (result != SQLITE_OK) {
        m_sqlite.finalize(statement);
        fail(result);
    }
    return Statement(*this, statement);
}

std::optional<std::int64_t> Connection::query_number(std::string_view sql) {
    Statement statement = prepare(sql);
    // No row and a NULL both give nothing; max() over an empty table, for one, returns a single
    // row holding NULL.
    if (!statement.step() || statement.is_null(0)) {
        return std::nullopt;
    }
    return statement.number(0);
}

Statement::~Statement() {
    sqlite().finalize(m_statement);
}

void Statement::check(int result) const {
    if (result != SQLITE_OK) {
        m_connection.fail(result);
    }
}

Statement& Statement::bind(int index, std::int64_t value) {
    check(sqlite().bind_int64(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, double value) {
    check(sqlite().bind_double(m_statement, index, value));
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT has SQLite copy the text at once, so a caller's temporary may be gone
    // before step().
    check(sqlite().bind_text(m_statement, index, value.data(), static_cast<int>(value.size()),
                             SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::bind_null(int index) {
    check(sqlite().bind_null(m_statement, index));
    return *this;
}

bool Statement::step() {
    const int result = sqlite().step(m_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result != SQLITE_DONE) {
        m_connection.fail(result);
    }
    return false;
}

void Statement::run() {
    while (step()) {
    }
    // Bound values survive a reset, so the next run need bind only what changes.
    reset();
}

void Statement::reset() {
    check(sqlite().reset(m_statement));
}

bool Statement::is_null(int column) const {
    return type(column) == SQLITE_NULL;
}

int Statement::type(int column) const {
    return sqlite().column_type(m_statement, column);
}

// SQLite converts what is no integer: NULL reads as 0 and the text "12ab" as 12, so callers that
// care look at type() first.
std::int64_t Statement::number(int column) const {
    return sqlite().column_int64(m_statement, column);
}

double Statement::real(int column) const {
    return sqlite().column_double(m_statement, column);
}

std::string Statement::text(int column) const {
    const auto* characters = sqlite().column_text(m_statement, column);
    // Asked after column_text, which may convert the value and so change its length in bytes.
    const int length = sqlite().column_bytes(m_statement, column);
    return characters != nullptr
               ? std::string(reinterpret_cast<const char*>(characters), static_cast<size_t>(length))
               : std::string();
}

}  // namespace progress
