/*
 * Fills the database with one synthetic safety, security and performance project whose
 * project-wide row counts grow linearly with scale, and expected_rows() states the count each
 * table should reach. generate() inserts in dependency order: purpose items, components, links,
 * actions and variables on those links, UCAs, recommendations, requirements, responsibilities,
 * process values, and finally pictures. Ids are read back from the modules or the database so that
 * later rows can reference earlier ones. Every random pick comes from one Draw engine with a fixed
 * seed, so reordering or inserting a draw changes every pick after it. All inserts run in one
 * DB::Scope that is committed only at the end.
 */
#include "Project_Generator.h"

#include "Constant.h"
#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/performance/DB_Bus_Pef_Requirement.h"
#include "Database/performance/DB_Pef_Performance_Resource.h"
#include "Database/performance/DB_Pef_Res_Requirement.h"
#include "Database/performance/DB_Saf_Pef_Requirement.h"
#include "Database/performance/DB_Sec_Pef_Requirement.h"
#include "Database/safety/DB_Actions_Components.h"
#include "Database/safety/DB_Assumptions.h"
#include "Database/safety/DB_Goals.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Components_Links.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_Loss_Scenario_Req.h"
#include "Database/safety/DB_Losses.h"
#include "Database/safety/DB_Project_Files.h"
#include "Database/safety/DB_Projects.h"
#include "Database/safety/DB_Responsibility.h"
#include "Database/safety/DB_Safety_Constraints.h"
#include "Database/safety/DB_UCA.h"
#include "Database/safety/DB_Variables.h"
#include "Database/safety/DB_Variables_Values.h"
#include "Database/security/DB_Sec_Stride_Requirement.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <map>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>

namespace Project_Generator {

namespace {

// Counts of the 1x project; generate(scale) multiplies the project-wide ones.
// The fan-outs (per controller, per variable, per UCA) stay as they are, so a
// project N times larger has N times the rows of every table.
const int GOALS = 20;
const int ASSUMPTIONS = 20;
const int LOSSES = 20;
const int HAZARDS = 40;
const int LOSSES_PER_HAZARD = 2;
const int CONSTRAINTS = 30;
const int HAZARDS_PER_CONSTRAINT = 2;
const int CONTROLLERS = 20;
const int ACTUATORS = 27;
const int SENSORS = 27;
const int EXTERNAL_SYSTEMS = 25;  // with the controllers and the process: 100 components
const int ACTIONS_PER_CONTROLLER = 5;
const int VARIABLES_PER_CONTROLLER = 6;  // 4 096 rows in a context table
const int VALUES_PER_VARIABLE = 4;
const int UCAS = 1000;
const int CONTEXT_PAIRS = 3;
const int HAZARDS_PER_UCA = 2;
const int STEP4_RECOMMENDATIONS = 500;
const int STRIDE_RECOMMENDATIONS = 300;
const int BUSINESS_REQUIREMENTS = 100;
const int SAFETY_RESOURCE_ROWS = 550;
const int SECURITY_RESOURCE_ROWS = 450;
const int BUSINESS_RESOURCE_ROWS = 300;
const int CONTROLLER_RESOURCE_ROWS = 200;  // 1 500 resource requirements in all
const int LINKS = 300;
const int RESPONSIBILITIES_PER_CONTROLLER = 3;  // tied to 0, 1 and 2 constraints
const int VALUES_PER_PROCESS_CHILD = 4;         // of the Input, Output and disturbances
const int PICTURES = 3;                         // every picture slot of the project

// A fixed timestamp and seed make every run at the same scale produce the same texts and the same
// sequence of picks.
const char* const DATE = "01/01/2024 08:00:00";
const unsigned SEED = 20240917;

// std::mt19937 yields the same stream everywhere; the distributions of
// <random> do not, so the picks are made here.
class Draw {
public:
    explicit Draw(unsigned seed) : engine_(seed) {}

    // n must be positive, since below(0) divides by zero.
    int below(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }

    // k different values below n.
    std::vector<int> distinct(int k, int n)
    {
        // This is a partial Fisher–Yates shuffle, so k must not exceed n or at() throws. For
        // distinct(2, 5), position 0 swaps with 0+below(5) and position 1 with 1+below(4), and the
        // first two entries are kept.
        std::vector<int> all(static_cast<size_t>(n));
        std::iota(all.begin(), all.end(), 0);
        for (int i = 0; i < k; ++i)
            std::swap(all.at(static_cast<size_t>(i)),
                      all.at(static_cast<size_t>(i + below(n - i))));
        all.resize(static_cast<size_t>(k));
        return all;
    }

private:
    std::mt19937 engine_;
};

QString numbered(const char* word, int n)
{
    // The number is zero-padded to at least three digits, so numbered("Goal", 7) gives "Goal 007"
    // and 1000 stays "Goal 1000".
    return QString("%1 %2").arg(QString::fromUtf8(word)).arg(n, 3, 10, QChar('0'));
}

// Turns an empty insert result into an exception, so generate() leaves before scope.commit().
int stored(const std::optional<int>& id, const char* what)
{
    if (!id)
        throw std::runtime_error(std::string("the module stored no ") + what);
    return *id;
}

std::vector<int> ids_of(const std::vector<Component>& components)
{
    std::vector<int> ids;
    for (const Component& c : components)
        ids.push_back(c.id);
    return ids;
}

// Holds one controller's rows so the UCA and step-4 sections can draw from them without querying
// again.
struct Controller_Items {
    std::vector<int> actions;
    std::vector<Variables> variables;
    std::vector<std::vector<Variable_Values>> values;  // per variable
    std::vector<Component_Link> outgoing;              // where its actions may ride
    std::vector<Component_Link> feedback;              // where its variables may ride
};

}  // namespace

// Project-wide counts scale with scale, while per-controller fan-outs and the process rows do not.
// For example, at scale 1 components is 60 + 4 + 79 = 143.
std::vector<std::pair<QString, long long>> expected_rows(int scale)
{
    // The counts are long long so the products stay clear of int overflow at large scales.
    const long long n = scale;
    const long long controller_rows =
        n * CONTROLLERS * 3;           // with Algorithm/Logic and Process Model
    const long long process_rows = 4;  // with Input, Output, disturbances
    return {
        {"projects", 1},
        {"goals", n * GOALS},
        {"assumptions", n * ASSUMPTIONS},
        {"losses", n * LOSSES},
        {"hazards", n * HAZARDS},
        {"hazards_losses", n * HAZARDS * LOSSES_PER_HAZARD},
        {"safety_constraints", n * CONSTRAINTS},
        {"safety_constraints_hazards", n * CONSTRAINTS * HAZARDS_PER_CONSTRAINT},
        {"components",
         controller_rows + process_rows + n * (ACTUATORS + SENSORS + EXTERNAL_SYSTEMS)},
        {"components_links", n * LINKS},
        {"actions_component", n * CONTROLLERS * ACTIONS_PER_CONTROLLER},
        {"variables", n * CONTROLLERS * VARIABLES_PER_CONTROLLER + 3},  // + the process children's
        {"variables_values", n * CONTROLLERS * VARIABLES_PER_CONTROLLER * VALUES_PER_VARIABLE +
                                 3 * VALUES_PER_PROCESS_CHILD},
        {"saf_uca", n * UCAS},
        {"saf_uca_context", n * UCAS * CONTEXT_PAIRS},
        {"saf_uca_hazard", n * UCAS * HAZARDS_PER_UCA},
        {"saf_loss_scenario_req", n * STEP4_RECOMMENDATIONS},
        {"sec_stride_requirement", n * STRIDE_RECOMMENDATIONS},
        {"bus_requirement", n * BUSINESS_REQUIREMENTS},
        {"pef_saf_res_requirement", n * SAFETY_RESOURCE_ROWS},
        {"pef_sec_res_requirement", n * SECURITY_RESOURCE_ROWS},
        {"pef_bus_res_requirement", n * BUSINESS_RESOURCE_ROWS},
        {"pef_res_requirement", n * CONTROLLER_RESOURCE_ROWS},
        {"responsibility", n * CONTROLLERS * RESPONSIBILITIES_PER_CONTROLLER},
        {"responsibility_ssc", n * CONTROLLERS * (0 + 1 + 2)},
        {"project_files", PICTURES},
    };
}

Generated_Project generate(int scale)
{
    using namespace Constant;
    // Every draw below shares this one engine, so their order fixes the whole project.
    Draw draw(SEED);
    Generated_Project g;
    const int n = scale;

    // One transaction around everything: thousands of commits would time the
    // disk, not the modules, and the modules join an open scope anyway.
    DB::Scope scope;

    // P is written into every row so that all of them belong to this project.
    g.id_project = DB_Projects::insert_to_projects(
        Project(0, "Benchmark plant", "Generated large project", DATE, std::nullopt));
    const int P = g.id_project;

    // --- Purpose of the analysis -------------------------------------------
    for (int i = 0; i < n * GOALS; ++i)
        DB_Goals::insert_to_goals(Goal(0, P, i + 1, numbered("Goal", i + 1), DATE, std::nullopt));
    for (int i = 0; i < n * ASSUMPTIONS; ++i)
        DB_Assumptions::insert_to_assumptions(
            Assumptions(0, P, i + 1, numbered("Assumption", i + 1), DATE, std::nullopt));

    // Loss ids are kept in insertion order so that hazards can address them by drawn index.
    std::vector<int> losses;
    for (int i = 0; i < n * LOSSES; ++i)
        losses.push_back(DB_Losses::insert_to_losses(
            Loss(0, P, 0, numbered("Loss of", i + 1), DATE, std::nullopt)));

    std::vector<int> hazards;
    // Each hazard gets two distinct losses drawn from the whole set of n * LOSSES.
    for (int i = 0; i < n * HAZARDS; ++i) {
        std::vector<Hazard_Loss> links;
        for (int pick : draw.distinct(LOSSES_PER_HAZARD, n * LOSSES))
            links.emplace_back(0, P, 0, losses.at(static_cast<size_t>(pick)));
        hazards.push_back(DB_Hazards::insert_to_hazards(
            Hazard(0, P, 0, numbered("Hazard", i + 1), DATE, std::nullopt, 0, links)));
    }

    // Each constraint gets two distinct hazards drawn from all of them.
    for (int i = 0; i < n * CONSTRAINTS; ++i) {
        std::vector<Safety_Constraint_Hazard> links;
        for (int pick : draw.distinct(HAZARDS_PER_CONSTRAINT, n * HAZARDS))
            links.emplace_back(0, P, 0, hazards.at(static_cast<size_t>(pick)));
        DB_Safety_Constraints::insert_to_safety_constraints(Safety_Constraint(
            0, P, i + 1, numbered("Constraint", i + 1), DATE, std::nullopt, links));
    }

    // --- Components -----------------------------------------------------------
    for (int i = 0; i < n * CONTROLLERS; ++i) {
        // Within each block of 20 controllers, positions 6 and 13 are flagged human and positions
        // 17 and 19 external.
        const int human = (i % CONTROLLERS == 6 || i % CONTROLLERS == 13) ? 1 : 0;
        const int external = (i % CONTROLLERS == 17 || i % CONTROLLERS == 19) ? 1 : 0;
        DB_Components::insert_controller(Component(0, DB_ID_CONTROLLER, P,
                                                   numbered("Controller", i + 1), DATE,
                                                   std::nullopt, 0, external, 0, "", human));
    }
    DB_Components::insert_controlled_process(
        Component(0, DB_ID_CP, P, "Plant process", DATE, std::nullopt));
    // These kinds need only a plain insert, unlike controllers and the controlled process.
    struct Plain_Kind {
        int kind;
        int count;
        const char* word;
    };
    for (const Plain_Kind& k :
         {Plain_Kind{DB_ID_ACTUATOR, n * ACTUATORS, "Actuator"},
          Plain_Kind{DB_ID_SENSOR, n * SENSORS, "Sensor"},
          Plain_Kind{DB_ID_EXT_INFORMATION, n * EXTERNAL_SYSTEMS, "External system"}})
        for (int i = 0; i < k.count; ++i)
            DB_Components::insert_to_table(
                Component(0, k.kind, P, numbered(k.word, i + 1), DATE, std::nullopt));

    // Ids are read back from the database because the controller inserts return none here.
    g.controllers =
        ids_of(DB_Components::select_component_by_thing_project_analysis(DB_ID_CONTROLLER, P));
    g.analysed = ids_of(DB_Components::select_controller_not_external_not_human(P));
    const std::vector<int> not_external =
        ids_of(DB_Components::select_controller_not_external_project_analysis(P));
    const int process =
        DB_Components::select_one_component_by_thing_project_analysis(DB_ID_CP, P).value().id;
    const std::vector<int> actuators =
        ids_of(DB_Components::select_component_by_thing_project_analysis(DB_ID_ACTUATOR, P));
    const std::vector<int> sensors =
        ids_of(DB_Components::select_component_by_thing_project_analysis(DB_ID_SENSOR, P));
    const std::vector<int> externals =
        ids_of(DB_Components::select_component_by_thing_project_analysis(DB_ID_EXT_INFORMATION, P));
    const std::set<int> analysed(g.analysed.begin(), g.analysed.end());
    // The first analysed controller is chosen, and at(0) throws if no controller qualifies.
    g.controller_to_delete = g.analysed.at(0);

    // Analysed controllers are tagged as DFD processes, while actuators, sensors and the process
    // are tagged as external entities.
    for (int id : g.analysed)
        DB_Components::update_component_dfd(id, SEC_IS_PROCESS_NAME);
    for (const std::vector<int>* group : {&actuators, &sensors})
        for (int id : *group)
            DB_Components::update_component_dfd(id, SEC_IS_EXTERNAL_ENTITY_NAME);
    DB_Components::update_component_dfd(process, SEC_IS_EXTERNAL_ENTITY_NAME);

    // --- Links: only the kinds the connection panels allow, 300 per scale ----
    auto at = [](const std::vector<int>& ids, int i) {
        // Indexes wrap modulo the list size, so at(actuators, 27) is actuators[0] at scale 1, and
        // the list must not be empty.
        return ids.at(static_cast<size_t>(i) % ids.size());
    };
    auto link = [&](int src, int dst) { g.links.push_back(DB_Components_Links::insert(src, dst)); };
    const std::vector<int>& ctrl = g.controllers;
    // Controller i drives actuators 3i, 3i+1 and 3i+2 with wraparound, giving 60 links at scale 1.
    for (int i = 0; i < n * CONTROLLERS; ++i)
        for (int k = 0; k < 3; ++k)
            link(at(ctrl, i), at(actuators, 3 * i + k));  // 60
    for (int i = 0; i < n * CONTROLLERS; ++i)
        link(at(ctrl, i), process);  // 20
    // Steps 1 and 3 never make a pair of opposite links, so no two
    // controllers send control actions to each other.
    for (int i = 0; i < n * CONTROLLERS; ++i) {
        // The offsets +1 and +3 never match the reverse offsets of 19 or 17 within a block of 20.
        link(at(ctrl, i), at(ctrl, i + 1));
        link(at(ctrl, i), at(ctrl, i + 3));
    }
    // Each scale step adds 0→5 and 1→6 inside its block of ten, and their reverse offset of 15 is
    // never used.
    for (int k = 0; k < n; ++k) {
        link(at(ctrl, 10 * k), at(ctrl, 10 * k + 5));
        link(at(ctrl, 10 * k + 1), at(ctrl, 10 * k + 6));  // 42
    }
    // Each external system receives from controller e and sends to controller e+7.
    for (int e = 0; e < n * EXTERNAL_SYSTEMS; ++e) {
        link(at(ctrl, e), at(externals, e));      // 25
        link(at(externals, e), at(ctrl, e + 7));  // 25
    }
    // The per-scale counts 60+20+42+25+25+27+54+27+20 add up to LINKS, which keeps
    // components_links at n * LINKS.
    for (int a = 0; a < n * ACTUATORS; ++a)
        link(at(actuators, a), process);  // 27
    // Each sensor feeds two controllers that are ten positions apart.
    for (int s = 0; s < n * SENSORS; ++s) {
        link(at(sensors, s), at(ctrl, s));
        link(at(sensors, s), at(ctrl, s + 10));  // 54
    }
    for (int s = 0; s < n * SENSORS; ++s)
        link(process, at(sensors, s));  // 27
    for (int i = 0; i < n * CONTROLLERS; ++i)
        link(process, at(ctrl, i));  // 20

    // --- Control actions and variables, on the links they may ride ----------
    std::map<int, Controller_Items> items;
    // Links are queried only after all of them exist, so this section must stay after the link
    // section.
    for (int c : ctrl) {
        Controller_Items& it = items[c];
        it.outgoing = DB_Components_Links::select_all_component_links_actions_by_component(c);
        it.feedback = DB_Components_Links::select_all_component_links_feedback_by_component(c);
        for (int a = 0; a < ACTIONS_PER_CONTROLLER; ++a) {
            const int id = DB_Actions_Components::insert_to_table(
                Action_Component(0, c, numbered("Command", a + 1), DATE, std::nullopt, P));
            it.actions.push_back(id);
            const int links = static_cast<int>(it.outgoing.size());
            // Each action rides one or two distinct outgoing links, and the count is drawn before
            // the links.
            for (int pick : draw.distinct(1 + draw.below(2), links))
                DB_Components_Links::insert_link_act(id,
                                                     it.outgoing.at(static_cast<size_t>(pick)).id);
        }
        for (int v = 0; v < VARIABLES_PER_CONTROLLER; ++v) {
            Variables variable(0, c, P, numbered("Variable", v + 1), DATE, std::nullopt);
            // The stored id is written back so that the values and the variable links refer to it.
            variable.id = DB_Variables::insert(variable);
            std::vector<Variable_Values> values;
            for (int k = 0; k < VALUES_PER_VARIABLE; ++k) {
                Variable_Values value(0, variable.id, numbered("Value", k + 1), DATE, std::nullopt);
                value.id = DB_Variables_Values::insert(value);
                values.push_back(value);
            }
            it.variables.push_back(variable);
            it.values.push_back(values);
            const int links = static_cast<int>(it.feedback.size());
            // Each variable rides one or two distinct feedback links, drawn the same way as the
            // actions.
            for (int pick : draw.distinct(1 + draw.below(2), links))
                DB_Components_Links::insert_link_var(variable.id,
                                                     it.feedback.at(static_cast<size_t>(pick)).id);
        }
    }

    // --- Unsafe control actions: half from the rule editor, half from cells ---
    struct Made_Uca {
        int id;
        int controller;
    };
    std::vector<Made_Uca> ucas;
    // Controllers are taken round-robin, and the action index advances by one after each full
    // round. With m controllers, u = m+2 picks controller 2 and action 1.
    for (int u = 0; u < n * UCAS; ++u) {
        const int c = at(not_external, u);
        const Controller_Items& it = items.at(c);
        const int action = at(it.actions, u / static_cast<int>(not_external.size()));
        // The type is drawn from 1 to 7.
        const int type = 1 + draw.below(7);
        std::vector<Hazard> uca_hazards;
        for (int pick : draw.distinct(HAZARDS_PER_UCA, n * HAZARDS))
            uca_hazards.emplace_back(hazards.at(static_cast<size_t>(pick)), P, 0, "", DATE,
                                     std::nullopt);
        std::vector<Var_Values_Aux> rule_context;
        std::vector<Var_Name_Val> cell_context;
        // Both context shapes are built for every UCA, so the draw sequence does not depend on
        // which insert runs.
        for (int pick : draw.distinct(CONTEXT_PAIRS, VARIABLES_PER_CONTROLLER)) {
            const Variables& variable = it.variables.at(static_cast<size_t>(pick));
            const Variable_Values& value =
                it.values.at(static_cast<size_t>(pick))
                    .at(static_cast<size_t>(draw.below(VALUES_PER_VARIABLE)));
            rule_context.emplace_back(variable.name, variable, std::vector<Variable_Values>{value});
            cell_context.emplace_back(variable.name, value.value, variable.id, value.id);
        }
        // Even u goes through the rule insert and odd u through the cell insert, which splits the
        // UCAs half and half.
        const int id =
            u % 2 == 0 ? DB_UCA::insert(c, type, action, rule_context, uca_hazards, UCA_RULE, true)
                       : DB_UCA::insert_from_cell(c, type, action, cell_context, uca_hazards,
                                                  UCA_CELL, true);
        ucas.push_back({id, c});
    }

    // --- Step-4 recommendations, on the controller's own links ----------------
    const char* const classifications[] = {STPA_UNSAFE_CONTROLLER_BEHAVIOR,
                                           STPA_INADEQUATE_FEEDBACK, STPA_CONTROL_PATH,
                                           STPA_OTHER_FACTORS};
    // Only recommendations of analysed controllers become owners of the safety resource rows
    // below.
    std::vector<std::pair<int, int>> safety_owners;  // recommendation, analysed controller
    for (int r = 0; r < n * STEP4_RECOMMENDATIONS; ++r) {
        // Every other UCA, rule and cell ones alike, of every controller.
        const Made_Uca& uca = ucas.at(static_cast<size_t>(2 * r + r % 2));
        const Controller_Items& it = items.at(uca.controller);
        // The candidates are the controller's outgoing and feedback links combined.
        std::vector<Component_Link> links = it.outgoing;
        links.insert(links.end(), it.feedback.begin(), it.feedback.end());
        const Component_Link& l =
            links.at(static_cast<size_t>(draw.below(static_cast<int>(links.size()))));
        // The cause is either end of the chosen link, with equal odds.
        const int cause = draw.below(2) == 0 ? l.id_component_src : l.id_component_dst;
        const int id = DB_Loss_Scenario_Req::insert(Loss_Scenario_Req(
            0, uca.controller, uca.id, P, cause, l.id_component_src, l.id_component_dst,
            numbered("Recommendation", r + 1) + ":\tcheck  the\ncommand", numbered("Cause", r + 1),
            "Mechanism", "", "", "", "", classifications[draw.below(4)]));
        if (analysed.count(uca.controller))
            safety_owners.emplace_back(id, uca.controller);
    }

    // --- STRIDE recommendations, on the analysed controllers' flows -----------
    const std::vector<Component_Link_Stride> flows = DB_Components_Links::select_dfd_links(P);
    std::vector<std::pair<int, int>> security_owners;  // recommendation, analysed controller
    for (int k = 0; k < n * STRIDE_RECOMMENDATIONS; ++k) {
        // flows must be non-empty, or below(0) divides by zero.
        const Component_Link_Stride& flow =
            flows.at(static_cast<size_t>(draw.below(static_cast<int>(flows.size()))));
        const int target = draw.below(3);  // source, destination, the link itself
        const int id_component = target == 0   ? flow.id_component_src
                                 : target == 1 ? flow.id_component_dst
                                               : -1;
        // An end with no DFD kind falls back to external entity, and a recommendation on the link
        // itself uses the data-flow kind.
        const int id_dfd = target == 0   ? flow.id_dfd_src.value_or(DB_ID_EXTERNAL_ENTITY)
                           : target == 1 ? flow.id_dfd_dst.value_or(DB_ID_EXTERNAL_ENTITY)
                                         : DB_ID_DATA_FLOW;
        // Every third recommendation, where k%3 == 0, is stored with an empty mechanism list, and
        // the others get two entries separated by ";".
        const int id = stored(DB_Sec_Stride_Requirement::insert_to_db(
                                  numbered("Threat", k + 1), "Threat description", "Countermeasure",
                                  "Mechanism", 1 + draw.below(3), id_component, flow.id, id_dfd,
                                  1 + draw.below(6), P,
                                  k % 3 == 0 ? "" : "Encrypt the channel;Authenticate the sender"),
                              "STRIDE recommendation");
        // The "Security Performance" page lists it for these controllers.
        if (id_component == -1) {
            // A recommendation on the link itself is owned by each analysed end, so it may get two
            // owners or none.
            for (int end : {flow.id_component_src, flow.id_component_dst})
                if (analysed.count(end))
                    security_owners.emplace_back(id, end);
        } else if (analysed.count(id_component)) {
            security_owners.emplace_back(id, id_component);
        }
    }

    // --- Business requirements and resource requirements ---------------------
    std::vector<std::pair<int, int>> business_owners;
    for (int b = 0; b < n * BUSINESS_REQUIREMENTS; ++b) {
        // Business requirements go to the analysed controllers in turn.
        const int c = at(g.analysed, b);
        business_owners.emplace_back(
            stored(DB_Bus_Requirement::insert_to_db(numbered("Business requirement", b + 1), "", c,
                                                    P, "Answer within 2 s"),
                   "business requirement"),
            c);
    }

    // Resources are read from the existing resource table, and resource() needs at least one row.
    std::vector<int> resources;
    for (const Pef_Resource& r : DB_Pef_Performance_Resource::select_all())
        resources.push_back(r.id);
    auto resource = [&] {
        return resources.at(static_cast<size_t>(draw.below(static_cast<int>(resources.size()))));
    };
    // Draws one (recommendation, controller) pair, and owners must be non-empty.
    auto owner = [&](const std::vector<std::pair<int, int>>& owners) {
        return owners.at(static_cast<size_t>(draw.below(static_cast<int>(owners.size()))));
    };
    for (int i = 0; i < n * SAFETY_RESOURCE_ROWS; ++i) {
        // A safety resource row references both a recommendation and the controller that owns it.
        const auto [id, c] = owner(safety_owners);
        stored(DB_Saf_Pef_Requirement::insert_to_db(numbered("Safety resource need", i + 1), id,
                                                    resource(), P, c),
               "safety resource requirement");
    }
    for (int i = 0; i < n * SECURITY_RESOURCE_ROWS; ++i) {
        const auto [id, c] = owner(security_owners);
        stored(DB_Sec_Pef_Requirement::insert_to_db(numbered("Security resource need", i + 1), id,
                                                    resource(), P, c),
               "security resource requirement");
    }
    for (int i = 0; i < n * BUSINESS_RESOURCE_ROWS; ++i) {
        const auto [id, c] = owner(business_owners);
        stored(DB_Bus_Pef_Requirement::insert_to_db(numbered("Business resource need", i + 1), id,
                                                    resource(), P, c),
               "business resource requirement");
    }
    // Controller resource rows need no recommendation, only a drawn analysed controller.
    for (int i = 0; i < n * CONTROLLER_RESOURCE_ROWS; ++i)
        stored(DB_Pef_Res_Requirement::insert_to_db(
                   numbered("Controller resource need", i + 1), resource(), P,
                   at(g.analysed, draw.below(static_cast<int>(g.analysed.size())))),
               "controller resource requirement");

    // Written last, so that every draw above stays what it was before these rows existed.
    // --- Responsibilities, tied to 0, 1 or 2 constraints ----------------------
    std::vector<int> constraints;
    // Constraint ids are read back from the database for the responsibility ties.
    for (const Safety_Constraint& c :
         DB_Safety_Constraints::select_all_safety_constraints_by_project(P))
        constraints.push_back(c.id);
    int responsibility_number = 0;
    // Responsibility numbers run on across all controllers, so at scale 1 they go from 1 to 60.
    for (int c : ctrl) {
        for (int r = 0; r < RESPONSIBILITIES_PER_CONTROLLER; ++r) {
            std::vector<Responsibility_ssc> ties;
            // distinct(r, …) ties responsibility r to r constraints, and for r = 0 it consumes no
            // draw.
            for (int pick : draw.distinct(r, static_cast<int>(constraints.size())))
                ties.emplace_back(0, 0, constraints.at(static_cast<size_t>(pick)));
            ++responsibility_number;
            DB_Responsibility::insert_to_responsibility(Responsibility(
                0, numbered("Duty", responsibility_number), P, responsibility_number, c, ties));
        }
    }

    // --- Values of the controlled process's inputs, outputs and disturbances --
    for (const Component& child : DB_Components::select_component_by_father(process))
        for (const Variables& variable :
             DB_Variables::select_variables_by_component_project(child.id, P))
            for (int k = 0; k < VALUES_PER_PROCESS_CHILD; ++k)
                DB_Variables_Values::insert(
                    Variable_Values(0, variable.id, child.name + " " + numbered("level", k + 1),
                                    DATE, std::nullopt));

    // --- The control-structure pictures, written into Files -------------------
    for (int slot = 1; slot <= PICTURES; ++slot) {
        // Each slot gets a 1200x800 image in its own hue (100, 200 or 300), filled before the
        // painter opens.
        QImage image(1200, 800, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(slot * 100, 60, 240));
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 3));
            // The image holds twelve 200x120 boxes in four columns and three rows. Box 11 spans
            // from (900,560) to (1100,680), which stays inside the image.
            for (int box = 0; box < 12; ++box)
                painter.drawRect(60 + (box % 4) * 280, 80 + (box / 4) * 240, 200, 120);
        }
        // The name includes the project id and the slot, so each slot file is unique within the
        // project.
        const QString name = QString("%1_structure_%2.png").arg(P).arg(slot);
        // The file is saved with a forward slash, while the stored path uses a backslash.
        if (!image.save("Files/" + name))
            throw std::runtime_error("cannot write the picture Files/" + name.toStdString());
        // A result of zero or less is treated as a failed insert.
        if (DB_Project_Files::insert_control_srtucture_file(P, "Files\\" + name, DATE, slot) <= 0)
            throw std::runtime_error("the module stored no picture");
    }

    // The commit runs only when every section above has succeeded.
    scope.commit();
    return g;
}

}  // namespace Project_Generator
