#pragma once

#include "Database/DB.h"

#include <string>

namespace DB_UCA {

std::string create_table_saf_uca_type();

std::string create_table_UCA();

std::string create_table_saf_uca_hazards();

std::string create_table_saf_uca_context();

// Writes the UCA-type reference rows again, on a connection of its own.
void insert_saf_uca_time();

using DB::create_connection;
using DB::insert_to_db;

}  // namespace DB_UCA
