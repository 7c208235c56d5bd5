#include "Database/safety/DB_Project_Files.h"

#include <stdexcept>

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

int insert_control_srtucture_file(int /*id_project*/, const QString& /*file_path*/, const QString& /*creation_date*/, int /*order_file*/)
{
    throw std::logic_error("not built yet");
}

void delete_file(int /*id_project*/, int /*order_file*/)
{
    throw std::logic_error("not built yet");
}

QString select_images_by_project(int /*id_project*/, int /*order_file*/)
{
    throw std::logic_error("not built yet");
}

}  // namespace DB_Project_Files
