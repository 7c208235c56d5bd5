/*
 * Supplies the creation statement for the actions table, whose rows point at a source and a
 * destination in things and carry three required names.
 */
#include "Database/safety/DB_Actions.h"

namespace DB_Actions {

std::string create_table()
{
    return "CREATE TABLE IF NOT EXISTS actions (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "source INTEGER NOT NULL, "
           "destiny INTEGER NOT NULL, "
           "name TEXT NOT NULL, "
           "name_ontology TEXT NOT NULL, "
           "name_link TEXT NOT NULL, "
           "FOREIGN KEY (source) REFERENCES things (id), "
           "FOREIGN KEY (destiny) REFERENCES things (id))";
}

}  // namespace DB_Actions
