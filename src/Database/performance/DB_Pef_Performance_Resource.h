#pragma once

#include "Database/DB.h"
#include "Objects/Performance/Pef_Requirement.h"

#include <string>
#include <vector>

namespace DB_Pef_Performance_Resource {

// Creation statement of the table.
std::string create_table();

// Writes the reference rows again (insert or replace), one transaction per row.
void insert_into(SQLite::Database& connection);

using DB::create_connection;
using DB::insert_to_db;

// The seven resources with id and name; onto_name stays empty.
std::vector<Pef_Resource> select_all();

}  // namespace DB_Pef_Performance_Resource
