#pragma once

#include "support/ProgramTexts.h"

#include <QString>

#include <thread>

// Another program holding the database file for a while, as an sqlite3 shell
// would with BEGIN IMMEDIATE (writers wait) or BEGIN EXCLUSIVE (readers wait
// too). The lock is taken when the constructor returns and given up after
// `hold_ms`; the destructor waits for that.
class HeldLock {
public:
    HeldLock(const char* begin, int hold_ms, const QString& file = Program::kFile);
    ~HeldLock();
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    std::thread thread_;
};
