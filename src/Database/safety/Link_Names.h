#pragma once

#include "Database/DB.h"

#include <QString>

// The name texts of control actions and variables: what the editors list.
namespace Link_Names {

// The item's name, then " (<source> -> <destination>)" for each link that
// carries it, in the order of the carried rows; a link whose end is gone drops
// out. carried_column is "id_act" or "id_var", a constant name.
QString with_links(DB::Scope& scope, const char* carried_column, int id, const QString& name);

}  // namespace Link_Names
