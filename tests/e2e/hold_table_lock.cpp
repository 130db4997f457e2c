// Holds the lock on a top-ten table as another game would, for the
// end-to-end tests: takes it, says "locked" on standard output, keeps it
// for the seconds asked for and lets it go by ending.
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "console/files/file_lock.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hold_table_lock TABLE SECONDS\n";
        return 2;
    }
    const console::FileLock lock(argv[1]);
    if (!lock.held()) {
        std::cerr << "cannot lock " << argv[1] << "\n";
        return 1;
    }
    std::cout << "locked" << std::endl;
    std::this_thread::sleep_for(std::chrono::seconds(std::atoi(argv[2])));
    return 0;
}
