#include "Database/performance/DB_Saf_Pef_Requirement.h"

namespace DB_Saf_Pef_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_saf_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_saf_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_saf_requirement) REFERENCES saf_loss_scenario_req (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

}  // namespace DB_Saf_Pef_Requirement
