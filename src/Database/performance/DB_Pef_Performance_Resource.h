#pragma once

#include "Database/DB.h"

#include <string>

namespace DB_Pef_Performance_Resource {

// Creation statement of the table.
std::string create_table();

// Writes the reference rows again (insert or replace), one transaction per row.
void insert_into(SQLite::Database& connection);

using DB::insert_to_db;

}  // namespace DB_Pef_Performance_Resource
