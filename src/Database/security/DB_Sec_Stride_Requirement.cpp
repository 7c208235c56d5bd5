#include "Database/security/DB_Sec_Stride_Requirement.h"

namespace DB_Sec_Stride_Requirement {

std::string create_table()
{
    return "CREATE TABLE sec_stride_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "title TEXT, "
           "description TEXT, "
           "justification TEXT, "
           "id_priority INTEGER NOT NULL, "
           "id_component INTEGER, "
           "id_link INTEGER NOT NULL, "
           "id_dfd INTEGER NOT NULL, "
           "id_stride INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_dfd) REFERENCES sec_stride_dfd (id), "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_priority) REFERENCES sec_stride_priority (id), "
           "FOREIGN KEY (id_stride) REFERENCES sec_stride (id))";
}

}  // namespace DB_Sec_Stride_Requirement
