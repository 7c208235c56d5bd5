#pragma once

#include <string>

namespace DB_Actions {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Actions
