#include "Database/safety/DB_Variables_Values.h"
#include "Database/DB.h"

namespace DB_Variables_Values {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables_values();
}

}  // namespace DB_Variables_Values
