#pragma once

#include "Database/DB.h"
#include "Objects/Hazard.h"
#include "Objects/Saf_UCA.h"
#include "Objects/Var_Values_Aux.h"

#include <QString>

#include <string>
#include <vector>

// Unsafe control actions of step 3, with their context and hazard rows.
namespace DB_UCA {

std::string create_table_saf_uca_type();

std::string create_table_UCA();

std::string create_table_saf_uca_hazards();

std::string create_table_saf_uca_context();

// Writes the UCA-type reference rows again, on a connection of its own.
void insert_saf_uca_time();
// The same on the given connection (the start-up's, inside its transaction).
void insert_saf_uca_time(SQLite::Database& connection);

using DB::create_connection;
using DB::insert_to_db;

// A rule UCA: one context row per value of every entry. Returns the new id.
int insert(int id_controller, int id_uca_type, int id_control_action,
           const std::vector<Var_Values_Aux>& context, const std::vector<Hazard>& hazards,
           const QString& origin, bool is_hazardous);

// A cell UCA: one context row per (variable, value) pair. Returns the new id.
int insert_from_cell(int id_controller, int id_uca_type, int id_control_action,
                     const std::vector<Var_Name_Val>& context, const std::vector<Hazard>& hazards,
                     const QString& origin, bool is_hazardous);

// Sets the description; returns 0.
int update(int id_uca, const QString& description);

std::vector<Saf_UCA_Type> select_all_saf_uca_type();

// One group named "UCA Type" holding every type, in the same order as
// select_all_saf_uca_type.
std::vector<Saf_UCA_Type_Comp> select_all_saf_uca_type_COMP();

// An empty origin filters on the hazardous flag only.
std::vector<Saf_UCA> select_all_saf_uca_by_control_action_filtering(int id_control_action,
                                                                    const QString& origin,
                                                                    bool is_hazardous);
std::vector<Saf_UCA> select_all_saf_uca_by_controller_filtering(int id_controller,
                                                                const QString& origin,
                                                                bool is_hazardous);

// Context pairs; a variable or value that is gone reads "VAR_ERR" / "VAL_ERR".
std::vector<Saf_UCA_Context> select_all_saf_uca_context_by_uca(int id_uca);

// Hazard links whose hazard still exists, with its current display number.
std::vector<Saf_UCA_Hazard> select_all_saf_uca_hazard_by_uca(int id_uca);

std::vector<int> select_id_uca_by_control_action(int id_control_action);

// Hazardous UCAs of the project's analysed controllers, by controller name.
std::vector<Saf_UCA> select_all(int id_project);

// Deletes the UCA with its recommendations, hazard and context rows.
void delete_(int id_uca);

void delete_by_control_action(int id_control_action);

// The UCA as one sentence, or "" when it cannot be read.
QString select_string_uca_by_id(int id_uca);

}  // namespace DB_UCA
