#pragma once

#include "Database/DB.h"

#include <QString>

#include <string>

// The three control-structure picture slots of a project.
namespace DB_Project_Files {

using DB::create_connection;

// Creation statement of the table.
std::string create_table();

// Makes the file the picture of the slot (1..3), replacing the one there;
// returns the new row id.
int insert_control_srtucture_file(int id_project, const QString& file_path,
                                  const QString& creation_date, int order_file);
// Empties the slot; the file on disk is the caller's.
void delete_file(int id_project, int order_file);
// Stored path of the slot's picture, or the empty text.
QString select_images_by_project(int id_project, int order_file);

}  // namespace DB_Project_Files
