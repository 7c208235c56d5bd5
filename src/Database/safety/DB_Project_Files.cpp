/*
 * Stores the paths of a project's control-structure pictures, one per order_file slot. Each row is
 * tagged with a fixed identification text, and every query here matches on that tag. Inserting
 * into a slot first deletes the row the slot held. Reads take the oldest remaining row of the
 * slot.
 */
#include "Database/safety/DB_Project_Files.h"

namespace DB_Project_Files {

namespace {

// Every row the system writes carries it; rows with another one are not ours.
const char* const identification = "STPA_2";

}  // namespace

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

int insert_control_srtucture_file(int id_project, const QString& file_path,
                                  const QString& creation_date, int order_file)
{
    DB::Scope scope;
    // Clearing the slot first keeps one row per slot. delete_file runs its own scope and commit
    // before the insert.
    delete_file(id_project, order_file);
    const int id =
        scope.insert("INSERT INTO project_files "
                     "(id_project, identification, file_path, creation_date, order_file) "
                     "VALUES (?, ?, ?, ?, ?)",
                     {id_project, identification, file_path, creation_date, order_file});
    scope.commit();
    return id;
}

void delete_file(int id_project, int order_file)
{
    DB::Scope scope;
    // Because the match includes identification, rows written with another tag are left untouched.
    scope.exec(
        "DELETE FROM project_files WHERE id_project = ? AND identification = ? AND order_file = ?",
        {id_project, identification, order_file});
    scope.commit();
}

QString select_images_by_project(int id_project, int order_file)
{
    DB::Scope scope;
    QString path("");
    // ORDER BY id LIMIT 1 picks the oldest row if a slot holds more than one. When nothing
    // matches, path stays empty.
    scope.select(
        "SELECT file_path FROM project_files "
        "WHERE id_project = ? AND identification = ? AND order_file = ? ORDER BY id LIMIT 1",
        {id_project, identification, order_file}, [&](const DB::Row& r) { path = r.text(0); });
    return path;
}

}  // namespace DB_Project_Files
