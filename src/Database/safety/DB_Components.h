#pragma once

#include <string>

namespace DB_Components {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Components
