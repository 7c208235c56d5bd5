// "STRIDE Report" on screen: the physical links, then every analysed
// controller's flows with their trust-boundary flag and recommendations.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "app.h"

#include <QScrollArea>

namespace {

void floor(Floor& f)
{
    const DB::Params project{f.id_project()};
    Plain::Screen_Report r;
    // The query matches on the project id, so it returns at most one row; if the project is
    // missing, the report starts with no title block.
    f.each("SELECT name, description, begin_date FROM projects WHERE id = ?", project,
           [&](const SQLite::Statement& row) {
               r.title14("STRIDE analysis of " + column_text(row, 0));
               r.text12(column_text(row, 1));
               r.text12("Begin date: " + column_text(row, 2));
           });
    r.subtitle12("\nPhysical and empty links: ");
    QStringList omitted;
    // Lists links whose source and destination pair has id_thing 2 to 3 or 3 to 4 and that carry
    // no link variables. GROUP BY merges links with the same name pair into one line, and
    // min(l.id) keeps them in the order each pair first appeared.
    f.each("SELECT s.name, d.name FROM components_links l "
           "JOIN components s ON s.id = l.id_component_src "
           "JOIN components d ON d.id = l.id_component_dst "
           "WHERE s.id_project = ?1 AND d.id_project = ?1 AND NOT EXISTS "
           "(SELECT 1 FROM components_links_var v WHERE v.id_link = l.id) "
           "AND ((s.id_thing = 2 AND d.id_thing = 3) OR (s.id_thing = 3 AND d.id_thing = 4)) "
           "GROUP BY s.name, d.name, s.id_thing, d.id_thing ORDER BY min(l.id)",
           project, [&](const SQLite::Statement& row) {
               omitted << "\t" + column_text(row, 0) + " -> " + column_text(row, 1);
           });
    r.text11(omitted.join("\n"));

    // Flows and recommendations are fetched once, before the controller loop. `next` is a cursor
    // shared across controller rows: it moves only while flows match the current controller, so
    // flows must come grouped by controller in the same id order as the query below.
    const std::vector<Plain::Flow> flows = Plain::flows(f, 0);
    const auto recommendations = Plain::stride_recommendations(f, 0);
    size_t next = 0;
    f.each("SELECT id, name FROM components WHERE id_thing = 1 AND id_project = ? "
           "AND is_external_component = 0 AND is_human = 0 ORDER BY id",
           project, [&](const SQLite::Statement& row) {
               const int controller = row.getColumn(0).getInt();
               r.subtitle12("\n" + column_text(row, 1));
               for (; next < flows.size() && flows[next].id_controller == controller; ++next) {
                   const Plain::Flow& flow = flows[next];
                   r.text12(Plain::flow_label(flow));
                   r.text12(flow.is_bound_trust == 1 ? "Is in a boundary trust: YES"
                                                     : "Is in a boundary trust: NO");
                   const auto found = recommendations.find(flow.id);
                   // A flow with no entry in the map reports zero recommendations and prints none.
                   const size_t count = found == recommendations.end() ? 0 : found->second.size();
                   r.text11("\tNumber of recommendations: " + QString::number(count) + "\n");
                   for (size_t i = 0; i < count; ++i) {
                       const Plain::Stride_Recommendation& rec = found->second[i];
                       // Recommendations are numbered from 1 within each flow, in the order the
                       // map's vector holds them.
                       r.text11("\tRec " + QString::number(i + 1) + ": Priority " + rec.priority +
                                "\n\tComponent/Link: " + rec.about + "\n\tSTRIDE Element: " +
                                rec.stride + "\n\tAnalysed as DFD Element: " + rec.dfd +
                                "\n\tTitle: " + rec.title + "\n\tDescription: " + rec.description +
                                "\n\tRecommendation: " + rec.justification +
                                "\n\tMechanism: " + rec.mechanism + "\n");
                   }
               }
           });
    // The report is filled completely before it is shown in the page's scroll area.
    r.show(*f.form().scrollArea_stride_report);
}

// Describes the page: its title, the pair {1, 2}, a loader that opens security tab 2, the builder
// above and the widget names the page uses.
Page_Family make()
{
    return {"STRIDE Report",
            {1, 2},
            [](MainWindow& window) { window.load_tabwidget_security(2); },
            floor,
            {"scrollArea_stride_report"}};
}

// A namespace-scope constant, so the page is registered during static initialisation, before main
// runs.
const Page_Family_Registration registration(make);

}  // namespace
