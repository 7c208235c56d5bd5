// "Safety Performance", "Security Performance" and "Business Performance":
// the page entry (the first analysed controller and the first filter value),
// then a requirement, which lists its resource requirements, then a resource.
#include "Page_Family.h"
#include "Plain_Texts.h"

#include "app.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

#include <stdexcept>

namespace {

// Serves as the row index selected in the requirement list by load and floor, and as the one
// requirement whose summary safety() prefixes with its UCA sentence.
const int REQUIREMENT = 0;  // the first requirement listed
// Serves as the row selected in the resource list, so load needs at least three resources, and
// floor's resources.at(RESOURCE) throws std::out_of_range when fewer than three rows exist.
const int RESOURCE = 2;     // the third resource

// One row of a page's requirement list: id keys the resource-requirement query in floor, item is
// the list text, and summary holds the lines placed between the controller and resource lines of
// the summary label.
struct Requirement {
    int id = 0;
    QString item;
    QStringList summary;
};

// What differs between the three pages' floors.
struct Twin {
    // Appears in load's error message and becomes the Page_Family name in make.
    const char* name;
    // Passed to load_tabwidget_performance and used as the second value of the Page_Family
    // position {3, sub_tab}.
    int sub_tab;
    // The widget fields below are member pointers, resolved against window.ui in load or f.form()
    // in floor.
    QComboBox* Ui_MainWindow::*controller;
    QComboBox* Ui_MainWindow::*filter;  // nullptr: the page has none
    QLabel* Ui_MainWindow::*caption;
    QListWidget* Ui_MainWindow::*requirements;
    QListWidget* Ui_MainWindow::*resources;
    QLabel* Ui_MainWindow::*summary;
    QLabel* Ui_MainWindow::*count;
    QListWidget* Ui_MainWindow::*rows;
    // Run only when filter is set, and its first column gives the id passed as the read function's
    // third argument.
    const char* filter_sql;  // its ids and texts
    // Completed in floor with the requirement count and "):", for example "... (total 4):".
    const char* caption_head;
    // The requirements of controller ?1 and filter value ?2 (business: project ?2).
    std::function<std::vector<Requirement>(Floor&, int id_controller, int id_filter)> read;
    // Table and owner column are spliced into floor's SQL text, and the chosen requirement's id is
    // bound to the owner column.
    const char* rows_table;
    const char* rows_owner;
    // Placed between the row number and the resource name, for example "R - 1, name: CPU".
    const char* row_name_head;
    // Lines shown in the summary before any requirement is chosen.
    QStringList summary_none;
};

// Bound to the current project id, and floor always takes the first returned controller.
const char* const CONTROLLERS = "SELECT id, name FROM components WHERE id_thing = 1 AND "
                                "id_project = ? AND is_external_component = 0 AND is_human = 0 "
                                "ORDER BY id";

// For example, controller "C1", middle {"Requirement: -"} and resource "-" give "Controller:
// C1\nRequirement: -\nResource: -".
QString summary(const QString& controller, const QStringList& middle, const QString& resource)
{
    return (QStringList{"Controller: " + controller} + middle +
            QStringList{"Resource: " + resource})
        .join('\n');
}

// Reads the controller's loss-scenario requirements for one UCA type, numbered in query order,
// while ucas keeps each row's UCA id at the same index as result.
std::vector<Requirement> safety(Floor& f, int id_controller, int id_type)
{
    std::vector<Requirement> result;
    std::vector<int> ucas;
    f.each("SELECT DISTINCT r.id, r.id_uca, cause.name, r.cause, r.requirement, r.mechanism, "
           "r.performance_req FROM saf_loss_scenario_req r "
           "JOIN components src ON src.id = r.id_comp_src "
           "JOIN components dst ON dst.id = r.id_comp_dst "
           "JOIN components cause ON cause.id = r.id_comp_cause "
           "JOIN saf_uca u ON u.id = r.id_uca WHERE r.id_controller = ? AND u.id_uca_type = ? "
           "ORDER BY r.id",
           {id_controller, id_type}, [&](const SQLite::Statement& row) {
               // Numbered from the size before the push, so the first row is "R - 1".
               const QString n = QString::number(result.size() + 1);
               ucas.push_back(row.getColumn(1).getInt());
               result.push_back(
                   {row.getColumn(0).getInt(),
                    "R - " + n + ", " + column_text(row, 2) + "\nCause: " + column_text(row, 3) +
                        "\nRequirement: " + column_text(row, 4) +
                        "\nMechanism: " + column_text(row, 5) +
                        "\nSafety Performance Requirement: " + column_text(row, 6),
                    {"Cause: " + column_text(row, 3), "Requirement: " + column_text(row, 4),
                     "Mechanism: " + column_text(row, 5),
                     "Safety Performance Requirement: " + column_text(row, 6)}});
           });
    // Only the chosen requirement's summary is shown: its UCA sentence alone.
    if (static_cast<int>(result.size()) > REQUIREMENT) {
        // Looks up only the UCA of the requirement at index REQUIREMENT, since floor only ever
        // shows that one summary.
        const std::vector<Plain::Uca> uca =
            Plain::ucas(f, "u.id = ?1", "0", {ucas.at(static_cast<size_t>(REQUIREMENT))});
        // Prepended so the UCA line comes first; if the lookup returns nothing the line stays as
        // "UCA: " with no sentence.
        result[REQUIREMENT].summary.prepend("UCA: " + (uca.empty() ? "" : Plain::sentence(uca[0])));
    }
    return result;
}

// Combines requirements attached to the controller itself (grp 0) with component-less requirements
// whose link starts or ends at it (grp 1). The two halves cannot overlap, because one needs
// id_component = ?1 and the other id_component IS NULL, and ordering by grp puts all direct ones
// first.
std::vector<Requirement> security(Floor& f, int id_controller, int id_priority)
{
    std::vector<Requirement> result;
    f.each("SELECT r.id, r.justification, r.mechanism, r.performance_req FROM ("
           "SELECT DISTINCT 0 AS grp, r.* FROM sec_stride_requirement r "
           "JOIN sec_stride_priority p ON p.id = r.id_priority "
           "JOIN sec_stride_dfd d ON d.id = r.id_dfd JOIN sec_stride s ON s.id = r.id_stride "
           "JOIN components_links l ON l.id = r.id_link JOIN components c ON c.id = r.id_component "
           "WHERE r.id_component = ?1 AND r.id_priority = ?2 "
           "UNION ALL SELECT DISTINCT 1, r.* FROM sec_stride_requirement r "
           "JOIN sec_stride_priority p ON p.id = r.id_priority "
           "JOIN sec_stride_dfd d ON d.id = r.id_dfd JOIN sec_stride s ON s.id = r.id_stride "
           "JOIN components_links l ON l.id = r.id_link "
           "WHERE (l.id_component_src = ?1 OR l.id_component_dst = ?1) "
           "AND r.id_component IS NULL AND r.id_priority = ?2) r ORDER BY r.grp, r.id",
           {id_controller, id_priority}, [&](const SQLite::Statement& row) {
               // The number follows the combined order, so link-based requirements continue the
               // count after the direct ones.
               const QString n = QString::number(result.size() + 1);
               result.push_back(
                   {row.getColumn(0).getInt(),
                    "R - " + n + ". Requirement: " + column_text(row, 1) +
                        "\nMechanism: " + column_text(row, 2) +
                        "\nSecurity Performance Requirement: " + column_text(row, 3),
                    {"Requirement: " + column_text(row, 1), "Mechanism: " + column_text(row, 2),
                     "Security Performance Requirement: " + column_text(row, 3)}});
           });
    return result;
}

// The filter argument is ignored, and the project is taken from the Floor instead, since this page
// has no filter combo and floor passes 0.
std::vector<Requirement> business(Floor& f, int id_controller, int)
{
    std::vector<Requirement> result;
    f.each("SELECT DISTINCT b.id, b.requirement, b.performance_req FROM bus_requirement b "
           "JOIN components c ON c.id = b.id_component "
           "WHERE b.id_component = ? AND b.id_project = ? ORDER BY b.id",
           {id_controller, f.id_project()}, [&](const SQLite::Statement& row) {
               const QString n = QString::number(result.size() + 1);
               result.push_back({row.getColumn(0).getInt(),
                                 "R- " + n + ". Requirement: " + column_text(row, 1) +
                                     "\nBusiness Performance Requirement: " + column_text(row, 2),
                                 {"Requirement: " + column_text(row, 1),
                                  "Business Performance Requirement: " + column_text(row, 2)}});
           });
    return result;
}

// Page 0 is safety, 1 is security, and any other value is business. The initializers follow Twin's
// field order, so adding or reordering a field means changing all three.
Twin twin(int page)
{
    using U = Ui_MainWindow;
    switch (page) {
    case 0:
        return {"Safety Performance",
                0,
                &U::combobox_saf_pef_controller,
                &U::combobox_saf_pef_uca_type,
                &U::lbl_saf_pef_req,
                &U::listwidget_saf_pef_requirement,
                &U::listwidget_saf_pef_resource,
                &U::lbl_saf_pef_res_req,
                &U::lbl_saf_pef_res_requirement_count,
                &U::listwidget_saf_pef_res_requirement,
                "SELECT id, description FROM saf_uca_type WHERE id IN (3, 4, 6) ORDER BY id",
                "3° Select the safety requirement (total ",
                safety,
                "pef_saf_res_requirement",
                "id_saf_requirement",
                ", name: ",
                QStringList{"Requirement: -", "Mechanism: -", "Safety Performance Requirement: -"}};
    case 1:
        return {
            "Security Performance",
            1,
            &U::combobox_sec_pef_controller,
            &U::combobox_sec_pef_priority,
            &U::lbl_sec_pef_req,
            &U::listwidget_sec_pef_requirement,
            &U::listwidget_sec_pef_resource,
            &U::lbl_sec_pef_res_req,
            &U::lbl_sec_pef_res_requirement_count,
            &U::listwidget_sec_pef_res_requirement,
            "SELECT id, name FROM sec_stride_priority ORDER BY id",
            "3° Select the security requirement (total ",
            security,
            "pef_sec_res_requirement",
            "id_sec_requirement",
            ", ",
            QStringList{"Requirement: -", "Mechanism: -", "Security Performance Requirement: -"}};
    // Falls through to the business entry after the switch.
    default: break;
    }
    return {"Business Performance",
            2,
            &U::combobox_bus_pef_controller,
            nullptr,
            &U::lbl_bus_pef_req,
            &U::listwidget_bus_pef_requirement,
            &U::listwidget_bus_pef_resource,
            &U::lbl_bus_pef_res_req,
            &U::lbl_bus_pef_res_requirement_count,
            &U::listwidget_bus_pef_res_requirement,
            nullptr,
            "2° Select the business requirement (total ",
            business,
            "pef_bus_res_requirement",
            "id_bus_requirement",
            ", name: ",
            QStringList{"Requirement: -"}};
}

// Opens the page's sub-tab and selects the same requirement and resource rows that floor selects.
// It throws if the lists are too short to hold those rows.
template <int Page>
void load(MainWindow& window)
{
    const Twin t = twin(Page);
    window.load_tabwidget_performance(t.sub_tab);
    QListWidget* requirements = (*window.ui).*t.requirements;
    QListWidget* resources = (*window.ui).*t.resources;
    if (requirements->count() <= REQUIREMENT || resources->count() <= RESOURCE)
        throw std::runtime_error(std::string(t.name) + ": too few requirements or resources");
    requirements->setCurrentRow(REQUIREMENT);
    resources->setCurrentRow(RESOURCE);
}

// Fills the page's widgets in the order a user would: controller and filter, then the requirement
// list, then one requirement's resource rows, then one resource. The summary label is rewritten at
// each stage, so only the last text remains.
template <int Page>
void floor(Floor& f)
{
    const Twin t = twin(Page);
    // Every widget below comes from this form through Twin's member pointers.
    Ui_MainWindow& ui = f.form();
    std::vector<int> controllers;
    QStringList names;
    f.each(CONTROLLERS, {f.id_project()}, [&](const SQLite::Statement& row) {
        controllers.push_back(row.getColumn(0).getInt());
        names << column_text(row, 1);
    });
    (ui.*t.controller)->clear();
    (ui.*t.controller)->addItems(names);
    // Stays 0 on the business page, which has no filter.
    int id_filter = 0;
    if (t.filter) {
        std::vector<int> ids;
        const QStringList texts =
            f.texts(t.filter_sql, {}, [&](const SQLite::Statement& row, QStringList& out) {
                ids.push_back(row.getColumn(0).getInt());
                out << column_text(row, 1);
            });
        (ui.*t.filter)->clear();
        (ui.*t.filter)->addItems(texts);
        // Checked after the combo is refilled, so the cleared and refilled widget stays as it is
        // when the exception leaves.
        if (ids.empty())
            throw std::runtime_error("no filter values");
        id_filter = ids.front();
    }
    // Likewise checked only after the controller combo has been replaced.
    if (controllers.empty())
        throw std::runtime_error("no analysed controller");
    const QString controller = names.front();

    // The entry: the requirements, the resources, nothing chosen.
    const std::vector<Requirement> requirements = t.read(f, controllers.front(), id_filter);
    (ui.*t.caption)->setText(t.caption_head + QString::number(requirements.size()) + "):");
    QStringList items;
    for (const Requirement& r : requirements)
        items << r.item;
    (ui.*t.requirements)->clear();
    (ui.*t.requirements)->addItems(items);
    (ui.*t.rows)->clear();
    (ui.*t.count)->setText("0");
    // Resources are shared by all three pages and do not depend on the controller or requirement.
    const QStringList resources =
        f.texts("SELECT name FROM pef_resource ORDER BY id", {},
                [](const SQLite::Statement& row, QStringList& out) { out << column_text(row, 0); });
    (ui.*t.resources)->clear();
    (ui.*t.resources)->addItems(resources);
    (ui.*t.summary)->setText(summary(controller, t.summary_none, "-"));

    // The requirement: its resource requirements.
    const Requirement& chosen = requirements.at(REQUIREMENT);
    (ui.*t.requirements)->setCurrentRow(REQUIREMENT);
    // Lists the chosen requirement's resource requirements from the page's own table, in row-id
    // order.
    const QStringList rows =
        f.texts(std::string("SELECT res.name, p.requirement FROM ") + t.rows_table +
                    " p JOIN components c ON c.id = p.id_component "
                    "JOIN pef_resource res ON res.id = p.id_resource WHERE p." +
                    t.rows_owner + " = ? ORDER BY p.id",
                {chosen.id}, [&](const SQLite::Statement& row, QStringList& out) {
                    // out.size() counts the rows already added, so numbering starts at 1.
                    out << "R - " + QString::number(out.size() + 1) + t.row_name_head +
                               column_text(row, 0) + "\nRequirement: " + column_text(row, 1);
                });
    (ui.*t.rows)->clear();
    (ui.*t.rows)->addItems(rows);
    (ui.*t.count)->setText(QString::number(rows.size()));
    (ui.*t.summary)->setText(summary(controller, chosen.summary, "-"));

    // The resource.
    (ui.*t.resources)->setCurrentRow(RESOURCE);
    (ui.*t.summary)->setText(summary(controller, chosen.summary, resources.at(RESOURCE)));
}

// Builds the registry entry: name, tab position, the load and floor instantiations, and the object
// names of the page's widgets.
template <int Page>
Page_Family make()
{
    const Twin t = twin(Page);
    QStringList widgets;
    auto add = [&](const char* name) { widgets << QString::fromLatin1(name); };
    // Each row must list the same widgets as the matching Twin entry, and a nullptr marks the
    // business page's missing filter combo.
    static const char* const objects[3][8] = {
        {"combobox_saf_pef_controller", "combobox_saf_pef_uca_type", "lbl_saf_pef_req",
         "listwidget_saf_pef_requirement", "listwidget_saf_pef_resource", "lbl_saf_pef_res_req",
         "lbl_saf_pef_res_requirement_count", "listwidget_saf_pef_res_requirement"},
        {"combobox_sec_pef_controller", "combobox_sec_pef_priority", "lbl_sec_pef_req",
         "listwidget_sec_pef_requirement", "listwidget_sec_pef_resource", "lbl_sec_pef_res_req",
         "lbl_sec_pef_res_requirement_count", "listwidget_sec_pef_res_requirement"},
        {"combobox_bus_pef_controller", nullptr, "lbl_bus_pef_req",
         "listwidget_bus_pef_requirement", "listwidget_bus_pef_resource", "lbl_bus_pef_res_req",
         "lbl_bus_pef_res_requirement_count", "listwidget_bus_pef_res_requirement"}};
    for (const char* object : objects[Page])
        if (object)
            add(object);
    // {3, sub_tab} pairs the fixed outer value 3 with the page's own sub-tab.
    return {t.name, {3, t.sub_tab}, load<Page>, floor<Page>, widgets};
}

// The three registrations are built during static initialization, with one for each page index
// that twin handles.
const Page_Family_Registration safety_registration(make<0>);
const Page_Family_Registration security_registration(make<1>);
const Page_Family_Registration business_registration(make<2>);

}  // namespace
