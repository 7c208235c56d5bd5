#pragma once

#include "Database/DB.h"

#include <string>

// The step-4 priorities; the start-up creates the table and leaves it empty.
namespace DB_Saf_Priority {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Writes High, Medium and Low (insert or replace), one transaction per row.
// The start-up does not call it.
void insert_priority(SQLite::Database& connection);

using DB::insert_to_db;

}  // namespace DB_Saf_Priority
