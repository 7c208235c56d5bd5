#pragma once

#include "Database/DB.h"
#include "Objects/security/Stride_Requirement.h"
#include "Objects/security/Stride_control.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

// STRIDE recommendations made for one link: for its source, its destination or
// the link itself.
namespace DB_Sec_Stride_Requirement {

// Creation statement of the table.
std::string create_table();

using DB::create_connection;

// id_component -1 stands for the link itself (stored as NULL). A database
// error is printed and gives no value: nothing was stored.
std::optional<int> insert_to_db(const QString& title, const QString& description,
                                const QString& justification, const QString& mechanism,
                                int id_priority, int id_component, int id_link, int id_dfd,
                                int id_stride, int id_project, const QString& control);

// Returns 0. A control text of no value leaves the stored one as it is (an
// older database may hold countermeasure names there).
int update(int id, const QString& title, const QString& description, const QString& justification,
           const QString& mechanism, int id_priority, const std::optional<QString>& control,
           const QString& performance_req);

// Deletes the recommendation with its import and per-resource rows.
void delete_(int id);

// Component recommendations, then the link's own, each by category.
std::vector<Stride_Requirement> select_by_id_link(int id_link);

// The stored ";"-joined control text as a list of selected controls.
std::vector<Stride_control> list_control_organizer(const QString& control);

}  // namespace DB_Sec_Stride_Requirement
