/*
 * Runs a second SQLite connection on its own thread. That thread executes the given BEGIN, signals
 * through a promise, sleeps hold_ms and commits. The constructor blocks until the BEGIN has run
 * and, if it failed, joins the thread and rethrows.
 */
#include "support/HeldLock.h"

#include <SQLiteCpp/Database.h>

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <string>

HeldLock::HeldLock(const char* begin, int hold_ms, const QString& file)
{
    auto taken = std::make_shared<std::promise<void>>();
    std::future<void> ready = taken->get_future();
    // Opened here: the working folder may change while the lock is held.
    auto db = std::make_shared<SQLite::Database>(file.toStdString(), SQLite::OPEN_READWRITE);
    // The connection and the promise are shared with the thread so they outlive the constructor's
    // frame.
    thread_ = std::thread([db, begin = std::string(begin), hold_ms, taken] {
        try {
            db->exec(begin);
        } catch (...) {
            taken->set_exception(std::current_exception());
            return;
        }
        taken->set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(hold_ms));
        db->exec("COMMIT");
    });
    try {
        ready.get();
    } catch (...) {
        thread_.join();
        throw;
    }
}

HeldLock::~HeldLock()
{
    // Joining here makes destruction wait until the hold ends and COMMIT has run.
    thread_.join();
}
