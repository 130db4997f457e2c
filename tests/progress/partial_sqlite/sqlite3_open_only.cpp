// A stand-in for SQLite's library that has the first of the functions the
// progress database uses and none of the others, for the test of a
// library that lacks one.
extern "C" int sqlite3_open_v2(const char*, void**, int, const char*) {
    return 1;
}
