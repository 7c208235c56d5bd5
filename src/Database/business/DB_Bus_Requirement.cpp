#include "Database/business/DB_Bus_Requirement.h"

namespace DB_Bus_Requirement {

std::string create_table()
{
    return "CREATE TABLE bus_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "mechanism TEXT, "
           "id_component INTEGER, "
           "id_project INTEGER, "
           "performance_req TEXT, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

}  // namespace DB_Bus_Requirement
