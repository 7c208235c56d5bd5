#include "Database/safety/DB_Loss_Scenario_Req.h"

#include <stdexcept>

namespace DB_Loss_Scenario_Req {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS saf_loss_scenario_req (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_controller INTEGER NOT NULL, "
           "id_uca INTEGER NOT NULL, "
           "id_project INTEGER NOT NULL, "
           "id_comp_cause INTEGER NOT NULL, "
           "id_comp_src INTEGER NOT NULL, "
           "id_comp_dst INTEGER NOT NULL, "
           "requirement TEXT NOT NULL, "
           "cause TEXT NOT NULL, "
           "id_priority INTEGER DEFAULT 1 REFERENCES saf_priority (id), "
           "mechanism TEXT DEFAULT '', "
           "performance_req TEXT DEFAULT '', "
           "classification TEXT DEFAULT '', "
           "FOREIGN KEY (id_controller) REFERENCES components (id), "
           "FOREIGN KEY (id_uca) REFERENCES saf_uca (id), "
           "FOREIGN KEY (id_project) REFERENCES projects (id), "
           "FOREIGN KEY (id_comp_cause) REFERENCES components (id), "
           "FOREIGN KEY (id_comp_src) REFERENCES components (id), "
           "FOREIGN KEY (id_comp_dst) REFERENCES components (id))";
}

QString collapse_white_space(const QString&)
{
    throw std::logic_error("not built yet");
}

int insert(const Loss_Scenario_Req&)
{
    throw std::logic_error("not built yet");
}

int update(int, const QString&, const QString&, const QString&, const QString&)
{
    throw std::logic_error("not built yet");
}

void delete_by_id(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Loss_Scenario_Req> select_all_requirements_by_project_uca(int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Loss_Scenario_Req> select_requirements_by_controller_uca(int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<Loss_Scenario_Req> select_requirements_by_controller_resource(int, int)
{
    throw std::logic_error("not built yet");
}

std::vector<int> select_id_requirement_by_uca(int)
{
    throw std::logic_error("not built yet");
}

std::vector<Loss_Scenario_Req> select_all(int)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Loss_Scenario_Req
