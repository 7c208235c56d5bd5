// "Business" and "Conflict and reinforcement identification": the business
// requirements of the first analysed controller; its safety, security and
// business requirements on the first resource with every detail shown, and
// its controller-level resource requirements.
#include "Page_Family.h"

#include "app.h"

#include <QComboBox>
#include <QListWidget>

#include <memory>

namespace {

// The first analysed controller of the project bound as ?1.
const char* const FIRST_CONTROLLER =
    "(SELECT id FROM components WHERE id_thing = 1 AND id_project = ?1 AND "
    "is_external_component = 0 AND is_human = 0 ORDER BY id LIMIT 1)";

// Rows of one requirement and its resource requirements: column 0 the
// requirement's id, then `head` columns that make its lines, then the
// resource requirement's row as readable (1/0), resource name and text.
std::function<void(const SQLite::Statement&, QStringList&)> grouped(
    int head, std::function<QString(const SQLite::Statement&, int number)> lines)
{
    // The lambda captures by value and is not mutable, so the last requirement id sits behind a
    // shared pointer. The call can update it, and every copy of the returned function shares it.
    auto last = std::make_shared<long long>(0);
    return [=](const SQLite::Statement& row, QStringList& texts) {
        const long long id = row.getColumn(0).getInt64();
        // Rows must arrive ordered by requirement id, because a new entry starts on the first row
        // or when the id changes. Ids 7, 7, 9 give two entries, numbered 1 and 2, whatever the ids
        // themselves are.
        if (texts.isEmpty() || id != *last) {
            *last = id;
            texts << lines(row, texts.size() + 1);
        }
        // Column head + 1 is the readable flag from ROW_COLUMNS; with head 5 the flag is column 6,
        // the resource name column 7 and the text column 8. A row whose component or resource is
        // gone adds no line to the entry.
        if (row.getColumn(head + 1).getInt())
            texts.last() += QStringLiteral("\n") + column_text(row, head + 2) +
                            QStringLiteral(": ") + column_text(row, head + 3);
    };
}

// Starts with a comma so it follows the head columns, and ends with a space before FROM. The flag
// is 1 only when both left joins below found a row.
const char* const ROW_COLUMNS =
    ", c.id IS NOT NULL AND res.id IS NOT NULL, res.name, p.requirement ";
// Left joins keep a resource requirement whose component or resource no longer exists, so its
// requirement still gets an entry with only its head lines.
const char* const ROW_JOINS = "LEFT JOIN components c ON c.id = p.id_component "
                              "LEFT JOIN pef_resource res ON res.id = p.id_resource ";

// The names of the analysed controllers.
void controllers(Floor& f, QComboBox* combo)
{
    // Binds the project to the single placeholder; both floors call this for their controller
    // combo box.
    f.fill(combo,
           "SELECT name FROM components WHERE id_thing = 1 AND id_project = ? AND "
           "is_external_component = 0 AND is_human = 0 ORDER BY id",
           {f.id_project()},
           [](const SQLite::Statement& row, QStringList& texts) { texts << column_text(row, 0); });
}

void conflict_floor(Floor& f)
{
    Ui_MainWindow& ui = f.form();
    // ?1 is the project, which FIRST_CONTROLLER also reads, and ?2 is the resource id used by the
    // three requirement lists.
    const DB::Params params{f.id_project(), 1};  // the first resource, "Application"
    const std::string controller = FIRST_CONTROLLER;
    controllers(f, ui.combobox_conflict_controller);
    // Both resource combo boxes list every resource in id order, with no project filter.
    for (QComboBox* combo :
         {ui.combobox_conflict_resource, ui.combobox_conflict_resource_performance})
        f.fill(
            combo, "SELECT name FROM pef_resource ORDER BY id", {},
            [](const SQLite::Statement& row, QStringList& texts) { texts << column_text(row, 0); });
    // Only safety requirements of the first controller that are tied to resource ?2 appear, and
    // only while their UCA still exists. The 5 head columns run from the cause element's name to
    // the performance requirement.
    f.fill(ui.listwidget_saf_conflict_requirement,
           "SELECT r.id, cause.name, r.cause, r.requirement, r.mechanism, r.performance_req" +
               std::string(ROW_COLUMNS) +
               "FROM saf_loss_scenario_req r "
               "JOIN components src ON src.id = r.id_comp_src "
               "JOIN components dst ON dst.id = r.id_comp_dst "
               "JOIN components cause ON cause.id = r.id_comp_cause "
               "JOIN pef_saf_res_requirement p ON p.id_saf_requirement = r.id AND "
               "p.id_resource = ?2 " +
               ROW_JOINS + "WHERE r.id_controller = " + controller +
               " AND EXISTS (SELECT 1 FROM saf_uca u WHERE u.id = r.id_uca) ORDER BY r.id, p.id",
           params, grouped(5, [](const SQLite::Statement& row, int n) {
               return "R_Saf - " + QString::number(n) + ", causal factor originating element " +
                      column_text(row, 1) + "\nCause: " + column_text(row, 2) +
                      "\nRequirement: " + column_text(row, 3) +
                      "\nMechanism: " + column_text(row, 4) +
                      "\nPerformance Requirement: " + column_text(row, 5);
           }));
    // Component recommendations of the controller, then those of its links.
    f.fill(ui.listwidget_sec_conflict_requirement,
           "SELECT r.id, s.name, pr.name, r.description, r.justification, r.mechanism, "
           "r.performance_req" +
               std::string(ROW_COLUMNS) +
               "FROM (SELECT 0 AS grp, r.* FROM sec_stride_requirement r "
               "JOIN components_links l ON l.id = r.id_link "
               "JOIN components k ON k.id = r.id_component WHERE r.id_component = " +
               controller +
               " UNION ALL SELECT 1, r.* FROM sec_stride_requirement r "
               "JOIN components_links l ON l.id = r.id_link "
               "WHERE (l.id_component_src = " +
               controller + " OR l.id_component_dst = " + controller +
               ") AND r.id_component IS NULL) r "
               "JOIN sec_stride_priority pr ON pr.id = r.id_priority "
               "JOIN sec_stride_dfd d ON d.id = r.id_dfd "
               "JOIN sec_stride s ON s.id = r.id_stride "
               "JOIN pef_sec_res_requirement p ON p.id_sec_requirement = r.id AND "
               "p.id_resource = ?2 " +
               ROW_JOINS + "ORDER BY r.grp, r.id, p.id",
           params, grouped(6, [](const SQLite::Statement& row, int n) {
               // Recommendations on the controller's own component form group 0 and are listed
               // first; link-only ones with no component form group 1. No requirement is in both
               // groups, so grouping by id stays consistent across the union.
               return "R_Sec - " + QString::number(n) + ", threat class " + column_text(row, 1) +
                      " (Priority: " + column_text(row, 2) + ")\nCause: " + column_text(row, 3) +
                      "\nRequirement: " + column_text(row, 4) +
                      "\nMechanism: " + column_text(row, 5) +
                      "\nPerformance Requirement: " + column_text(row, 6);
           }));
    // Business requirements of the first controller for resource ?2, with three head columns
    // before the readable flag.
    f.fill(ui.listwidget_bus_conflict_requirement,
           "SELECT b.id, k.name, b.requirement, b.performance_req" + std::string(ROW_COLUMNS) +
               "FROM bus_requirement b JOIN components k ON k.id = b.id_component "
               "JOIN pef_bus_res_requirement p ON p.id_bus_requirement = b.id AND "
               "p.id_resource = ?2 " +
               ROW_JOINS + "WHERE b.id_component = " + controller +
               " AND b.id_project = ?1 ORDER BY b.id, p.id",
           params, grouped(3, [](const SQLite::Statement& row, int n) {
               return "R_Bus - " + QString::number(n) + ", business element " +
                      column_text(row, 1) + "\nRequirement: " + column_text(row, 2) +
                      "\nPerformance Requirement: " + column_text(row, 3);
           }));
    // One entry per controller-level resource requirement, with no grouping. The single bound
    // value fills ?1 inside FIRST_CONTROLLER.
    f.fill(ui.listwidget_conflict_resource_requirement,
           "SELECT res.name, p.requirement FROM pef_res_requirement p "
           "JOIN components c ON c.id = p.id_component "
           "JOIN pef_resource res ON res.id = p.id_resource WHERE p.id_component = " +
               controller + " ORDER BY p.id",
           {f.id_project()}, [](const SQLite::Statement& row, QStringList& texts) {
               texts << "RQ-" + QString::number(texts.size() + 1) + ". " + column_text(row, 0) +
                            " resource: " + column_text(row, 1);
           });
}

void business_floor(Floor& f)
{
    // Every controller name is listed, but the requirements below always belong to the first
    // analysed controller.
    controllers(f, f.form().combobox_bus_controller);
    f.fill(f.form().listwidget_bus_requirements,
           "SELECT b.requirement, b.performance_req FROM bus_requirement b "
           "JOIN components c ON c.id = b.id_component WHERE b.id_component = " +
               std::string(FIRST_CONTROLLER) + " AND b.id_project = ?1 ORDER BY b.id",
           {f.id_project()}, [](const SQLite::Statement& row, QStringList& texts) {
               texts << "R - " + QString::number(texts.size() + 1) +
                            "\nRequirement: " + column_text(row, 0) +
                            "\nBusiness Performance Requirement: " + column_text(row, 1);
           });
}

Page_Family make_business()
{
    // The loader opens tab 2 of the main tab widget, and the name list matches the widgets
    // business_floor fills.
    return {"Business",
            {2, 0},
            [](MainWindow& window) { window.load_tabwidget_main(2); },
            business_floor,
            {"combobox_bus_controller", "listwidget_bus_requirements"}};
}

Page_Family make_conflict()
{
    // The loader opens tab 3 of the performance tab widget, and the names cover the widgets
    // conflict_floor fills.
    return {"Conflict and reinforcement identification",
            {3, 3},
            [](MainWindow& window) { window.load_tabwidget_performance(3); },
            conflict_floor,
            {"combobox_conflict_controller", "combobox_conflict_resource",
             "combobox_conflict_resource_performance", "listwidget_saf_conflict_requirement",
             "listwidget_sec_conflict_requirement", "listwidget_bus_conflict_requirement",
             "listwidget_conflict_resource_requirement"}};
}

// As namespace-scope constants, both families are registered during static initialisation.
const Page_Family_Registration business_registration(make_business);
const Page_Family_Registration conflict_registration(make_conflict);

}  // namespace
