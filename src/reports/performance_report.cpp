/*
 * Lays out the performance report of one project as a flat list of report items.
 * performance_report reads the project, its analysed controllers and every performance resource
 * under one database scope, then writes four sections in order: safety, security and business
 * requirements grouped by controller and resource, then each controller's resource requirements.
 * Each requirement becomes one Text11 item; requirement_text builds its lines, and
 * add_resource_lines adds one line per resource requirement. The counter restarts at each section
 * and runs on across its controllers and resources.
 */
#include "reports/performance_report.h"

#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Projects.h"

#include <stdexcept>

namespace Reports {

namespace {

// Four blanks, put in front of every requirement line after the first and in front of some
// controller and resource headings.
const QString kIndent = QStringLiteral("    ");

// The lines of one requirement, each after a break and four blanks, and a
// final break.
ReportText requirement_text(const QStringList& lines)
{
    // lines.value(0) yields an empty string for an empty list. Example: {"R_Saf - 1 >> x", "Cause:
    // c"} becomes the lines "R_Saf - 1 >> x", "    Cause: c" and a final empty line.
    ReportText text(lines.value(0));
    for (int i = 1; i < lines.size(); ++i) {
        text.line_break();
        text += kIndent + lines.at(i);
    }
    text.line_break();
    return text;
}

// Appends one "name: requirement" line per resource requirement; works for any element type with
// res_name and requirement members.
template <class Resource>
void add_resource_lines(QStringList& lines, const std::vector<Resource>& list_res)
{
    for (const Resource& res : list_res)
        lines << res.res_name + ": " + res.requirement;
}

// A line break, then the text.
ReportText after_break(const QString& text)
{
    // The result starts with an empty line, so in both media the text begins one line lower.
    ReportText spaced;
    spaced.line_break();
    spaced += text;
    return spaced;
}

}  // namespace

ReportItems performance_report(int id_project, const QString& created_at)
{
    // The scope spans every read of the report; commit is reached only after all four sections are
    // built, so the thrown lookup error leaves it uncommitted.
    DB::Scope scope;
    const std::optional<Project> project = DB_Projects::select_project_by_id(id_project);
    if (!project)
        throw std::runtime_error("No project with id " + std::to_string(id_project));
    const std::vector<Component> controllers =
        DB_Components::select_controller_not_external_not_human(id_project);
    // Every resource is listed under every controller; a resource with no matching requirement
    // shows only its name.
    const std::vector<Pef_Resource> resources = DB_Pef_Performance_Resource::select_all();

    ReportItems items;
    const auto add = [&](ItemKind kind, const ReportText& text) { items.push_back({kind, text}); };

    add(ItemKind::Title14, "Performance analysis of " + project->name);
    add(ItemKind::Text12, project->description);
    add(ItemKind::Text12, "Project begin date: " + project->begin_date);
    add(ItemKind::Text12, "Report created at: " + created_at);
    add(ItemKind::Title14, project->name);
    add(ItemKind::Text12, project->description);
    add(ItemKind::Text12, "Begin date: " + project->begin_date);

    add(ItemKind::Title14, "Safety");
    // n counts across all controllers and resources of a section: two controllers with two and
    // three safety requirements give R_Saf - 1 to R_Saf - 5.
    int n = 0;
    for (const Component& controller : controllers) {
        add(ItemKind::Subtitle12, after_break(controller.name));
        for (const Pef_Resource& resource : resources) {
            add(ItemKind::Text12, kIndent + resource.name);
            for (const Loss_Scenario_Req& req :
                 DB_Loss_Scenario_Req::select_requirements_by_controller_resource(controller.id,
                                                                                  resource.id)) {
                QStringList lines{"R_Saf - " + QString::number(++n) + " >> " + req.name_cause,
                                  "Cause: " + req.cause, "Requirement: " + req.requirement,
                                  "Mechanism: " + req.mechanism,
                                  "Performance Requirement: " + req.performance_req};
                add_resource_lines(lines, req.list_res);
                add(ItemKind::Text11, requirement_text(lines));
            }
        }
    }

    add(ItemKind::Title14, "Security");
    n = 0;
    for (const Component& controller : controllers) {
        // In the security and business sections the controller and resource headings start after a
        // break and are indented, unlike the safety headings.
        add(ItemKind::Subtitle12, after_break(kIndent + controller.name));
        for (const Pef_Resource& resource : resources) {
            add(ItemKind::Text12, after_break(kIndent + resource.name));
            for (const Stride_Requirement& req :
                 DB_Sec_Pef_Requirement::select_by_controller_resource(controller.id,
                                                                       resource.id)) {
                QStringList lines{"R_Sec - " + QString::number(++n) + " >> " + req.name_stride +
                                      " (Priority: " + req.name_priority + ")",
                                  "Cause: " + req.description, "Requirement: " + req.justification,
                                  "Mechanism: " + req.mechanism,
                                  "Performance Requirement: " + req.performance_req};
                add_resource_lines(lines, req.list_res);
                add(ItemKind::Text11, requirement_text(lines));
            }
        }
    }

    add(ItemKind::Title14, "Business");
    n = 0;
    for (const Component& controller : controllers) {
        add(ItemKind::Subtitle12, after_break(kIndent + controller.name));
        for (const Pef_Resource& resource : resources) {
            add(ItemKind::Text12, after_break(kIndent + resource.name));
            // Business requirements are also filtered by project, where the safety and security
            // queries take only controller and resource.
            for (const Business& req : DB_Bus_Requirement::load_business_requirement_by_resource(
                     controller.id, id_project, resource.id)) {
                QStringList lines{"R_Bus - " + QString::number(++n) + " >> " + req.name_component,
                                  "Requirement: " + req.requirement,
                                  "Performance Requirement: " + req.performance_req};
                add_resource_lines(lines, req.list_res);
                add(ItemKind::Text11, requirement_text(lines));
            }
        }
    }

    add(ItemKind::Title14, "Performance");
    n = 0;
    // This section has no resource level: each controller lists its resource requirements
    // directly, numbered RQ-1, RQ-2 and so on across all controllers.
    for (const Component& controller : controllers) {
        add(ItemKind::Subtitle12, after_break(kIndent + controller.name));
        for (const Pef_Req_Resource& req :
             DB_Pef_Res_Requirement::select_by_controller(controller.id)) {
            ReportText text("RQ-" + QString::number(++n) + ": " + req.res_name + " >> " +
                            req.requirement);
            text.line_break();
            add(ItemKind::Text11, text);
        }
    }
    scope.commit();
    return items;
}

}  // namespace Reports
