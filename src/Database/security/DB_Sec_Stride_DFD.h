#pragma once

#include "Database/DB.h"
#include "Objects/security/Stride_DFD.h"

#include <string>
#include <vector>

namespace DB_Sec_Stride_DFD {

// Creation statement of the table.
std::string create_table();

// Writes the reference rows again (insert or replace), one transaction per row.
void insert_stride(SQLite::Database& connection);

using DB::create_connection;
using DB::insert_to_db;

std::vector<Stride_DFD> select_all();

}  // namespace DB_Sec_Stride_DFD
