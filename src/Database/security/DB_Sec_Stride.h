#pragma once

#include "Database/DB.h"

#include <string>

namespace DB_Sec_Stride {

// Creation statement of the table.
std::string create_table();

// Writes the reference rows again (insert or replace), one transaction per row.
void insert_stride(SQLite::Database& connection);

using DB::create_connection;
using DB::insert_to_db;

}  // namespace DB_Sec_Stride
