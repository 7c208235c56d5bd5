#pragma once

#include <string>

namespace DB_Assumptions {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Assumptions
