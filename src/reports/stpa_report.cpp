/*
 * Lays out the STPA report of one project as report items shared by the screen and the PDF.
 * stpa_report reads the project under one database scope and drives an StpaBuilder through the
 * header, the four steps, the energy links and the pictures in that order; each call appends to
 * the builder's items. The unsafe control actions are read once and handed to steps three and
 * four, so the UCA-n references in step four use the positions numbered in step three.
 * StpaSwitches carries the few texts and spacing choices where the media differ.
 */
#include "reports/stpa_report.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Project_Files.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Objects/Saf_UCA_Text.h"

#include <QStringList>

#include <stdexcept>

namespace Reports {

// Screen: no creation line, a lower-case responsibilities heading, actions introduced as
// "Constraint n", and a line feed closing each block.
StpaSwitches StpaSwitches::screen()
{
    return {Medium::Screen, false, QStringLiteral("responsibilities: "),
            QStringLiteral("Constraint "), false};
}

// PDF: the creation line, a capitalised heading, "Recommendation n" as first word, and an empty
// item after each block.
StpaSwitches StpaSwitches::pdf()
{
    return {Medium::Pdf, true, QStringLiteral("Responsibilities: "),
            QStringLiteral("Recommendation "), true};
}

// Maps a type id from Constant to the negated verb phrase of the constraint, so for not_provided
// it reads "C shall provide A"; any other id gives an empty phrase between the two blanks.
QString get_opposite_uca(int id_uca_type)
{
    using namespace Constant;
    switch (id_uca_type) {
    case provided_in_wrong_order: return QStringLiteral("not provide in wrong order");
    case provided_too_early: return QStringLiteral("not provide too early");
    case provided_too_late: return QStringLiteral("not provide too late");
    case not_provided: return QStringLiteral("provide");
    case provided: return QStringLiteral("not provide");
    case applied_too_long: return QStringLiteral("not provide too long");
    case stopped_too_son: return QStringLiteral("not provide to soon");
    default: return QString();
    }
}

// Linear search returning the position plus one of the first match: for ids 7, 3, 9, id 3 gives 2;
// an unlisted id gives 0, which step four prints as UCA-0.
int get_number_uca(int id_uca, const std::vector<Saf_UCA>& listed)
{
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (listed[i].id == id_uca)
            return static_cast<int>(i) + 1;
    return 0;
}

namespace {

QString number(int n)
{
    return QString::number(n);
}

// Holds the project id and the switches and appends items in the order its methods are called;
// items is public so stpa_report can move the finished list out.
class StpaBuilder {
public:
    StpaBuilder(int id_project, const StpaSwitches& medium)
        : id_project_(id_project), medium_(medium)
    {
    }

    ReportItems items;

    void add(ItemKind kind, const ReportText& text) { items.push_back({kind, text}); }

    void header(const Project& project, const QString& created_at)
    {
        add(ItemKind::Title14, "STPA analysis of " + project.name);
        add(ItemKind::Text12, project.description);
        add(ItemKind::Text12, "Begin date: " + project.begin_date);
        if (medium_.created_line)
            add(ItemKind::Text12, "Report created at: " + created_at);
    }

    // Each section is a subtitle and one Text11 per row; hazards end with an [L-n] tag per linked
    // loss and constraints with an [H-n] tag per linked hazard, using screen ids, e.g. "H-2: text
    // [L-1] [L-3] " with a trailing blank.
    void step_one()
    {
        add(ItemKind::Title14,
            space_above(medium_.medium, 2, QStringLiteral("Step One - Purpose of the Analysis")));
        add(ItemKind::Subtitle12, "Goals");
        for (const Goal& goal : DB_Goals::select_all_goals_by_project(id_project_))
            add(ItemKind::Text11, "G-" + number(goal.id_goal) + ": " + goal.description);
        add(ItemKind::Subtitle12, "Assumptions");
        for (const Assumptions& assumption :
             DB_Assumptions::select_all_assumptions_by_project(id_project_))
            add(ItemKind::Text11,
                "A-" + number(assumption.id_assumption) + ": " + assumption.description);
        add(ItemKind::Subtitle12, "Losses");
        for (const Loss& loss : DB_Losses::select_all_losses_by_project(id_project_))
            add(ItemKind::Text11, "L-" + number(loss.id_loss) + ": " + loss.description);
        add(ItemKind::Subtitle12, "System-level Hazards");
        for (const Hazard& hazard : DB_Hazards::select_all_hazards_by_project(id_project_)) {
            QString text = "H-" + number(hazard.id_hazard) + ": " + hazard.description + " ";
            for (const Hazard_Loss& loss : hazard.list_of_loss)
                text += "[L-" + number(loss.id_loss_screen) + "] ";
            add(ItemKind::Text11, text);
        }
        add(ItemKind::Subtitle12, "Systel-level Safety Constraints");
        for (const Safety_Constraint& constraint :
             DB_Safety_Constraints::select_all_safety_constraints_by_project(id_project_)) {
            QString text = "SSC-" + number(constraint.id_safety_constraint) + ": " +
                           constraint.description + " ";
            for (const Safety_Constraint_Hazard& hazard : constraint.list_of_hazards)
                text += "[H-" + number(hazard.id_haz_screen) + "] ";
            add(ItemKind::Text11, text);
        }
    }

    void step_two()
    {
        add(ItemKind::Title14,
            space_above(medium_.medium, 2, QStringLiteral("Step Two - Control Structure")));
        using namespace Constant;
        // The table's order fixes the order of the component groups; each word is put in front of
        // the component's name in its subtitle.
        const struct {
            int kind;
            const char* word;
        } kinds[] = {{DB_ID_CONTROLLER, "Controller "},
                     {DB_ID_ACTUATOR, "Actuator "},
                     {DB_ID_SENSOR, "Sensor "},
                     {DB_ID_EXT_INFORMATION, "External System "},
                     {DB_ID_CP, "Controlled Process "}};
        for (const auto& kind : kinds)
            for (const Component& component :
                 DB_Components::select_component_by_thing_project_analysis(kind.kind, id_project_))
                get_component_report(component, QString::fromUtf8(kind.word));
    }

    // Only controllers get responsibilities and, under each link, control actions and feedback;
    // only controlled processes get input, output and disturbance values. Outgoing links come
    // before incoming ones, and an item holding one blank closes each component.
    void get_component_report(const Component& component, const QString& kind_word)
    {
        const bool controller = component.id_thing == Constant::DB_ID_CONTROLLER;
        QString title = kind_word + component.name;
        if (component.is_external_component == 1)
            title += " (external of analysis)";
        add(ItemKind::Subtitle12, title);
        if (controller) {
            add(ItemKind::Text12, medium_.responsibilities_heading);
            for (const Responsibility& duty :
                 DB_Responsibility::select_all_responsibilities_by_controller(component.id)) {
                // For example "    R-1: text. [SSC-2] ".
                QString text = "    R-" + number(duty.id_screen) + ": " + duty.description + ". ";
                for (const Responsibility_ssc& tie : duty.list_of_ssc)
                    text += "[SSC-" + number(tie.id_constraint_screen) + "] ";
                add(ItemKind::Text11, text);
            }
        }
        for (const bool outgoing : {true, false}) {
            add(ItemKind::Text12, outgoing ? "Outgoing connections" : "Incoming connections");
            for (const Component_Link& link :
                 DB_Components_Links::select_component_links_by_project_and_component(component.id,
                                                                                      outgoing)) {
                add(ItemKind::Text11, "    " + link.name_src + " -> " + link.name_dst);
                if (controller) {
                    get_component_report_actions(component.id, link.id);
                    get_component_report_feedback(component.id, link.id);
                }
            }
        }
        if (component.id_thing == Constant::DB_ID_CP)
            get_report_cp(component.id);
        add(ItemKind::Text11, " ");
    }

    void get_component_report_actions(int id_controller, int id_link)
    {
        QStringList names;
        for (const Action_Component& action :
             DB_Actions_Components::select_actions_by_component_project_link(id_controller,
                                                                             id_project_, id_link))
            names << action.name;
        // A link without control actions adds no item here.
        if (!names.isEmpty())
            add(ItemKind::Text11, "\tControl actions: " + names.join(", "));
    }

    void get_component_report_feedback(int id_controller, int id_link)
    {
        const auto variables = DB_Variables::select_variables_with_value_by_controller_project_link(
            id_controller, id_project_, id_link);
        // The heading appears only when the link has variables; each variable then gets one line
        // with its values in parentheses, e.g. "v (a, b)".
        if (variables.empty())
            return;
        add(ItemKind::Text11, "\tFeedbacks (variables and values):");
        for (const Var_Values_Aux& variable : variables) {
            QStringList values;
            for (const Variable_Values& value : variable.values_list)
                values << value.value;
            add(ItemKind::Text11, "\t    " + variable.var_name + " (" + values.join(", ") + ")");
        }
    }

    void get_report_cp(int id_process)
    {
        using namespace Constant;
        const struct {
            int kind;
            const char* word;
        } parts[] = {{DB_ID_INPUT, "Input: "},
                     {DB_ID_OUTPUT, "Output: "},
                     {DB_ID_ENV_DISTURBANCES, "Environmental Disturbances: "}};
        for (const auto& part : parts) {
            const QStringList values =
                DB_Components::select_controlled_process_values(id_project_, id_process, part.kind);
            // A part with no values is skipped.
            if (!values.isEmpty())
                add(ItemKind::Text11, QString::fromUtf8(part.word) + values.join(", "));
        }
    }

    // After a constraint or a mechanism line: the medium's room below a block.
    void close_block(ReportText text)
    {
        // On screen the line feed goes into the item's last line, which a label shows as a new
        // line; in the PDF a line feed is only white space, so an empty item is added instead.
        if (!medium_.empty_item_after_block)
            text += QStringLiteral("\n");
        add(ItemKind::Text11, text);
        if (medium_.empty_item_after_block)
            add(ItemKind::Text11, QString());
    }

    void step_three(const std::vector<Saf_UCA>& ucas)
    {
        add(ItemKind::Title14,
            space_above(medium_.medium, 1, QStringLiteral("Step Three - Unsafe Control Actions")));
        add(ItemKind::Subtitle12, "Unsafe Control Actions (UCA) and Safety Constraints (SC)");
        // n numbers the actions 1-based in list order, the positions get_number_uca returns, so
        // "Constraint 3", "UCA-3" and "SC-3" all refer to the third action.
        int n = 0;
        for (const Saf_UCA& uca : ucas) {
            const QString tag = number(++n);
            add(ItemKind::Text11, medium_.uca_first_word + tag +
                                      ": (Controller: " + uca.name_controller +
                                      " - Control Action: " + uca.name_action + ")");
            add(ItemKind::Text11,
                "UCA-" + tag + ": " + uca_sentence(uca) + " " + uca_hazard_tags(uca));
            // A missing description prints as "Description: " with nothing after it.
            add(ItemKind::Text11, "Description: " + uca.description.value_or(QString()));
            close_block("SC-" + tag + ": " + uca.name_controller + " shall " +
                        get_opposite_uca(uca.id_uca_type) + " " + uca.name_action +
                        uca_context_clause(uca.context_list));
        }
    }

    void step_four(const std::vector<Saf_UCA>& ucas)
    {
        // A line feed, not a break: the PDF shows it as nothing.
        add(ItemKind::Title14, "\nStep Four - Loss Scenarios and Recommendations");
        int m = 0;
        for (const Loss_Scenario_Req& req : DB_Loss_Scenario_Req::select_all(id_project_)) {
            // A source whose name contains "Algorithm" or the process model's full name is written
            // as lying in the destination ("src in dst"); any other pair as "src -> dst".
            const bool inside = req.name_src.contains("Algorithm") ||
                                req.name_src.contains(Constant::PROCESS_MODEL_full_name);
            add(ItemKind::Text11, "R-" + number(++m) + " (" + req.name_src +
                                      (inside ? " in " : " -> ") + req.name_dst + "): UCA-" +
                                      number(get_number_uca(req.id_uca, ucas)));
            add(ItemKind::Text11, "Type: " + req.classification);
            add(ItemKind::Text11, "Cause: " + req.cause);
            add(ItemKind::Text11, "Recommendation: " + req.requirement);
            close_block("Mechanism: " + req.mechanism);
        }
    }

    void energy_links()
    {
        add(ItemKind::Title14, "\nLink with energy");
        for (const QString& link : DB_Components_Links::select_omitted_links(id_project_))
            add(ItemKind::Text11, link);
    }

    void pictures()
    {
        add(ItemKind::Title14, "\nShow control structure images");
        bool any = false;
        // Three picture slots are read; an empty path is skipped, and the fallback text appears
        // only when all three are empty.
        for (int slot = 1; slot <= 3; ++slot) {
            const QString path = DB_Project_Files::select_images_by_project(id_project_, slot);
            if (path.isEmpty())
                continue;
            any = true;
            add(ItemKind::Picture, path);
        }
        if (!any)
            add(ItemKind::Text12, "No control structure images found.");
    }

private:
    int id_project_;
    StpaSwitches medium_;
};

}  // namespace

ReportItems stpa_report(int id_project, const StpaSwitches& medium, const QString& created_at)
{
    // One scope covers all reads; a missing project throws before any item is built, and commit is
    // reached only after the last section.
    DB::Scope scope;
    const std::optional<Project> project = DB_Projects::select_project_by_id(id_project);
    if (!project)
        throw std::runtime_error("No project with id " + std::to_string(id_project));
    StpaBuilder report(id_project, medium);
    report.header(*project, created_at);
    report.step_one();
    report.step_two();
    // Read once and passed to both later steps so their numbering uses one list.
    const std::vector<Saf_UCA> ucas = DB_UCA::select_all(id_project);
    report.step_three(ucas);
    report.step_four(ucas);
    report.energy_links();
    report.pictures();
    scope.commit();
    return std::move(report.items);
}

}  // namespace Reports
