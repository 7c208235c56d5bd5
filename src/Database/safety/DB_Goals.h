#pragma once

#include <string>

namespace DB_Goals {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Goals
