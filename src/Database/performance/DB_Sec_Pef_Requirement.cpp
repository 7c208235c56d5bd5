#include "Database/performance/DB_Sec_Pef_Requirement.h"

namespace DB_Sec_Pef_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_sec_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_sec_requirement INTEGER, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_sec_requirement) REFERENCES sec_stride_requirement (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

}  // namespace DB_Sec_Pef_Requirement
