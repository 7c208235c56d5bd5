#pragma once

#include "Database/DB.h"

#include <string>

// The link kinds; the start-up writes their rows (DB::insert_actions) and
// nothing reads them.
namespace DB_Actions {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Actions
