#pragma once

#include <string>

namespace DB_Hazards {

std::string create_table_hazards();

std::string create_table_hazards_losses();

}  // namespace DB_Hazards
