#pragma once

#include <string>

namespace DB_Projects {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Projects
