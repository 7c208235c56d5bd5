#pragma once

#include <string>

namespace DB_Variables {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Variables
