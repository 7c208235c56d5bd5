#include "Database/performance/DB_Saf_Pef_Requirement.h"

#include <stdexcept>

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

std::optional<int> insert_to_db(const QString&, int, int, int, int)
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

std::vector<Pef_Saf_Resource> select_by_requirement(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Pef_Saf_Resource> select_by_requirement_without_connection(DB::Scope&, int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Saf_Pef_UCA> load_saf_pef_uca_type()
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Saf_Pef_Requirement
