#include "Database/safety/DB_Projects.h"

namespace DB_Projects {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS projects (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "name TEXT NOT NULL, "
           "description TEXT, "
           "begin_date TEXT NOT NULL, "
           "edited_date TEXT)";
}

}  // namespace DB_Projects
