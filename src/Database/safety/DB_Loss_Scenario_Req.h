#pragma once

#include <string>

namespace DB_Loss_Scenario_Req {

// Creation statement of the table.
std::string create_table();

}  // namespace DB_Loss_Scenario_Req
