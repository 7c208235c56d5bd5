#pragma once

#include "Objects/Business/Business.h"
#include "Objects/Component.h"
#include "Objects/Loss_Scenario_Req.h"
#include "Objects/Performance/Pef_Requirement.h"
#include "Objects/security/Stride_Requirement.h"
#include "pages/requirement_changes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class Ui_MainWindow;

// One of the three performance pages: the requirements of one kind and their
// resource requirements. A controller (and a filter value) chooses the
// requirements listed; a requirement and a resource choose what a new
// resource requirement is for. What the pages share is written once here;
// what differs is what a page's description holds.
template <class Requirement, class Row>
struct ResourceRequirementsPage {
    // The page's widgets; `filter` is null on a page without a filter.
    QComboBox* controller = nullptr;
    QComboBox* filter = nullptr;
    QLabel* caption = nullptr;
    QListWidget* requirements = nullptr;
    QListWidget* resources = nullptr;
    QLabel* summary = nullptr;
    QLabel* count = nullptr;
    QListWidget* rows = nullptr;

    // Its row caches (in app_state.h).
    std::vector<Component>* list_controller = nullptr;
    std::vector<Requirement>* list_requirement = nullptr;
    std::vector<Pef_Resource>* list_resource = nullptr;
    std::vector<Row>* list_row = nullptr;

    // What differs between the pages.
    QString caption_head;  // the list caption up to its total
    // Refills the filter's cache and gives its texts; no filter: nothing.
    std::function<QStringList()> read_filter;
    // The id of the chosen filter value; none while nothing is chosen. A
    // page without a filter always has one.
    std::function<std::optional<int>()> chosen_filter;
    std::function<std::vector<Requirement>(int id_controller, int id_filter)> read;
    std::function<QString(int number, const Requirement&)> item;
    QString row_name_head;  // between a resource requirement's number and its resource
    std::function<QStringList(const Requirement&)> summary_lines;
    QStringList summary_none;
    // The lines of a new resource requirement's description between the
    // controller and the resource.
    std::function<QStringList(const Requirement&)> description_lines;
    QString no_requirement_title, no_requirement_text;
    std::function<RequirementChanges::Change(const Requirement&, int position)> change;
    std::function<std::vector<Row>(int id_requirement)> read_rows;
    std::function<std::optional<int>(const QString& text, int id_requirement, int id_resource,
                                     int id_project, int id_controller)>
        insert_row;
    RequirementChanges::ResourceTable row_table{};
    bool rows_clear_count = false;  // the row loader sets the count to "0" first
    bool no_row_box = false;        // a change without a current row is told

    void refill_controllers();
    void refill_filter();
    void refill_resources();
    void load_requirements(std::optional<int> row);
    void load_rows();
    void load_summary();
    void add_row();
    void change_requirement();
    void change_row();

private:
    const Requirement* chosen_requirement() const;
    const Pef_Resource* chosen_resource() const;
};

// The own state of "Safety Performance", "Security Performance" and
// "Business Performance". MainWindow holds it and makes it once the form is
// built.
struct PerformancePages {
    explicit PerformancePages(Ui_MainWindow& ui);

    ResourceRequirementsPage<Loss_Scenario_Req, Pef_Saf_Resource> safety;
    ResourceRequirementsPage<Stride_Requirement, Pef_Sec_Resource> security;
    ResourceRequirementsPage<Business, Pef_Bus_Resource> business;
};
