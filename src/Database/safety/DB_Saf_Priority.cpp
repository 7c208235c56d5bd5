#include "Database/safety/DB_Saf_Priority.h"

#include <stdexcept>

namespace DB_Saf_Priority {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS saf_priority (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

void insert_priority(SQLite::Database& /*connection*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Saf_Priority
