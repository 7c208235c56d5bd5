#pragma once

#include <string>

namespace DB_Bus_Requirement {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Bus_Requirement
