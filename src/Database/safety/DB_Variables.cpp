#include "Database/safety/DB_Variables.h"
#include "Database/DB.h"

namespace DB_Variables {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables();
}

}  // namespace DB_Variables
