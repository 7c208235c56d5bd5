#pragma once

#include "Database/DB.h"
#include "Objects/security/Stride_Priority.h"

#include <string>
#include <vector>

namespace DB_Sec_Stride_Priority {

// Creation statement of the table.
std::string create_table();

// Writes the reference rows again (insert or replace), one transaction per row.
void insert_stride(SQLite::Database& connection);

using DB::create_connection;
using DB::insert_to_db;

// Ascending id: the dialog maps combo position p to priority p + 1.
std::vector<Stride_Priority> select_all();

}  // namespace DB_Sec_Stride_Priority
