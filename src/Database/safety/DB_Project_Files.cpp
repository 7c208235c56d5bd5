#include "Database/safety/DB_Project_Files.h"

namespace DB_Project_Files {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS project_files (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_project INTEGER NOT NULL, "
           "identification TEXT NOT NULL, "
           "file_path TEXT NOT NULL, "
           "creation_date TEXT NOT NULL, "
           "order_file INTEGER NOT NULL DEFAULT 1, "
           "FOREIGN KEY (id_project) REFERENCES projects (id))";
}

}  // namespace DB_Project_Files
