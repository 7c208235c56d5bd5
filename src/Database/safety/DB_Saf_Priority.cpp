#include "Database/safety/DB_Saf_Priority.h"

namespace DB_Saf_Priority {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS saf_priority (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL)";
}

}  // namespace DB_Saf_Priority
