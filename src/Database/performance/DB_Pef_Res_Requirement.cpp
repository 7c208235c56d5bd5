#include "Database/performance/DB_Pef_Res_Requirement.h"

#include <stdexcept>

namespace DB_Pef_Res_Requirement {

std::string create_table()
{
    return "CREATE TABLE pef_res_requirement (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "requirement TEXT, "
           "id_component INTEGER, "
           "id_resource INTEGER, "
           "id_project INTEGER, "
           "FOREIGN KEY (id_component) REFERENCES components (id), "
           "FOREIGN KEY (id_resource) REFERENCES pef_resource (id), "
           "FOREIGN KEY (id_project) REFERENCES project (id))";
}

std::optional<int> insert_to_db(const QString&, int, int, int)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&)
{
    throw std::logic_error("not built yet");
}

void delete_(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Pef_Req_Resource> select_by_controller(int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Pef_Res_Requirement
