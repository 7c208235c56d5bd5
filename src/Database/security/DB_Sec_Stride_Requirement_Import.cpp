/*
 * Records which links a STRIDE recommendation has been imported into, and renders those links as
 * "source -> destination" lines for display. The two select functions share links_text and differ
 * only by an extra filter.
 */
#include "Database/security/DB_Sec_Stride_Requirement_Import.h"

#include <QStringList>

namespace DB_Sec_Stride_Requirement_Import {

std::string create_table()
{
    return "CREATE TABLE sec_stride_requirement_import (id INTEGER PRIMARY KEY AUTOINCREMENT, "
           "id_link INTEGER NOT NULL, "
           "id_req_imported INTEGER NOT NULL, "
           "FOREIGN KEY (id_link) REFERENCES components_links (id), "
           "FOREIGN KEY (id_req_imported) REFERENCES sec_stride_requirement (id))";
}

namespace {

// extra is spliced in before ORDER BY and must end with a space. params bind id_req first, then
// extra's placeholders. The inner joins drop an import row whose link, or either end component of
// it, is gone.
QString links_text(const std::string& extra, const DB::Params& params)
{
    DB::Scope scope;
    QStringList lines;
    scope.select(
        "SELECT src.name, dst.name FROM sec_stride_requirement_import i "
        "JOIN components_links l ON l.id = i.id_link "
        "JOIN components src ON src.id = l.id_component_src "
        "JOIN components dst ON dst.id = l.id_component_dst "
        "WHERE i.id_req_imported = ? " +
            extra + "ORDER BY i.id",
        params, [&](const DB::Row& r) { lines << r.text(0) + QStringLiteral(" -> ") + r.text(1); });
    // No matching rows gives "None link"; otherwise there is one line per import row, in creation
    // order.
    return lines.isEmpty() ? QStringLiteral("None link") : lines.join(QLatin1Char('\n'));
}

}  // namespace

QString select_links_with_id_req(int id_req)
{
    return links_text("", {id_req});
}

QString select_links_with_id_req_except(int id_req, int id_link)
{
    // For example, a requirement imported into links 1 and 2, queried except link 2, gives only
    // link 1's line.
    return links_text("AND i.id_link <> ? ", {id_req, id_link});
}

void delete_link_req(int id_link, int id_req)
{
    DB::Scope scope;
    // Removes only this link's import of the requirement; the requirement itself and its other
    // imports stay.
    scope.exec("DELETE FROM sec_stride_requirement_import "
               "WHERE id_link = ? AND id_req_imported = ?",
               {id_link, id_req});
    scope.commit();
}

}  // namespace DB_Sec_Stride_Requirement_Import
