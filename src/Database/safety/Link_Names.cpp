#include "Database/safety/Link_Names.h"

#include <string>

namespace Link_Names {

QString with_links(DB::Scope& scope, const char* carried_column, int id, const QString& name)
{
    QString text = name;
    scope.select(std::string("SELECT s.name, d.name FROM components_links_var clv "
                             "INNER JOIN components_links l ON l.id = clv.id_link "
                             "INNER JOIN components s ON s.id = l.id_component_src "
                             "INNER JOIN components d ON d.id = l.id_component_dst "
                             "WHERE clv.") +
                     carried_column + " = ? ORDER BY clv.id",
                 {id},
                 [&](const DB::Row& r) { text += " (" + r.text(0) + " -> " + r.text(1) + ")"; });
    return text;
}

}  // namespace Link_Names
