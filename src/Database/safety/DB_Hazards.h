#pragma once

#include "Database/DB.h"
#include "Objects/Hazard.h"

#include <string>
#include <vector>

namespace DB_Hazards {

using DB::create_connection;

std::string create_table_hazards();

std::string create_table_hazards_losses();

// Inserts the hazard, one link row per entry of list_of_loss (tied to the new
// row id), then renumbers the project's hazards; returns the new row id.
int insert_to_hazards(const Hazard& hazard);
// Writes id_project, id_hazard and id_loss of the link; returns its row id.
int insert_to_hazard_losses(const Hazard_Loss& link);
// Sets description and edited date and replaces the link rows.
void update_hazard(const Hazard& hazard);
// Deletes the hazard with its link rows, then renumbers.
void delete_hazard(const Hazard& hazard);
// Numbers the project's hazards 1..n in creation order.
void update_hazard_id(int id_project);
// By display number, each with its links to existing losses ordered by the
// losses' display numbers.
std::vector<Hazard> select_all_hazards_by_project(int id_project);

}  // namespace DB_Hazards
