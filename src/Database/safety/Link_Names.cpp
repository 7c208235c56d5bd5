/*
 * Builds the texts that editors list for control actions or variables: each item's name followed
 * by one suffix per link that carries it. The suffixes for all items come from a single joined
 * query over components_links_var.
 */
#include "Database/safety/Link_Names.h"

#include <string>

namespace LinkNames {

QStringList with_links(DB::Scope& scope, const char* carried_column, std::vector<Item> items)
{
    DB::Owners<Item> owners(items, [](const Item& item) { return item.id; });
    // With no items there is no IN list, so the query is skipped and the names come back
    // unchanged.
    if (!owners.empty())
        scope.select(std::string("SELECT clv.") + carried_column +
                         ", s.name, d.name FROM components_links_var clv "
                         "INNER JOIN components_links l ON l.id = clv.id_link "
                         "INNER JOIN components s ON s.id = l.id_component_src "
                         "INNER JOIN components d ON d.id = l.id_component_dst "
                         "WHERE clv." +
                         carried_column + " IN " + DB::ID_LIST + " ORDER BY clv." + carried_column +
                         ", clv.id",
                     {owners.id_list()}, [&](const DB::Row& r) {
                         // Every item with this id gets the suffix, in carried-row order. "speed"
                         // carried by two links becomes "speed (A -> B) (C -> D)".
                         owners.each(r.integer(0), [&](Item& item) {
                             item.name += " (" + r.text(1) + " -> " + r.text(2) + ")";
                         });
                     });
    QStringList texts;
    for (const Item& item : items)
        texts << item.name;
    return texts;
}

}  // namespace LinkNames
