#pragma once

#include "Database/DB.h"
#include "Objects/Loss.h"

#include <string>
#include <vector>

namespace DB_Losses {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Inserts the loss and renumbers the project's losses; returns the new row id.
int insert_to_losses(const Loss& loss);
// Sets description and edited date.
void update_loss(const Loss& loss);
// Deletes the loss and renumbers; the hazard links to it stay behind.
void delete_loss(const Loss& loss);
// By display number.
std::vector<Loss> select_all_losses_by_project(int id_project);

// Numbers the project's losses 1..n in creation order.
void update_loss_id(int id_project);

}  // namespace DB_Losses
