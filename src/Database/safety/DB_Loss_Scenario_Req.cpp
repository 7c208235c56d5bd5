#include "Database/safety/DB_Loss_Scenario_Req.h"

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

}  // namespace DB_Loss_Scenario_Req
