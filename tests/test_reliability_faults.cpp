// A failure injected into every compound write of the table modules leaves
// the database exactly as before, and the same write works once the cause is
// gone. Two kinds of failure: a trigger that aborts the n-th row written, for
// every n up to the last, and a table renamed away under each table the
// write touches.
#include "Database/DB.h"
#include "Database/business/DB_Bus_Requirement.h"
#include "Database/safety/DB_Actions_Components.h"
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
#include "Database/security/DB_Sec_Stride_Requirement.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Rows.h"
#include "support/Workdir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// A fixed date string, so every object built below carries the same creation date.
const char* const kDate = "01/01/2024 10:00:00";

// A small project in which every cascade finds something to remove and
// every renumbering something to renumber.
struct Plant {
    // Row ids filled by build_plant. Every write below reuses them, because each test works on a
    // byte copy of the same file.
    int p, l1, l2, h1, h2, c1, c2;
    int pump, valve, gauge, tank;
    int to_valve, from_gauge, act, var, v1, v2;
    int uca, rec, resp1, stride, bus;
};

Plant build_plant()
{
    using Fixture::insert;
    // Value-initialised, so any id not set stays 0.
    Plant k{};
    k.p = Fixture::project("Plant");
    k.l1 = Fixture::loss(k.p, 1);
    k.l2 = Fixture::loss(k.p, 2);
    k.h1 = Fixture::hazard(k.p, 1);
    k.h2 = Fixture::hazard(k.p, 2);
    k.c1 = Fixture::constraint(k.p, 1);
    k.c2 = Fixture::constraint(k.p, 2);
    // Each hazard is linked to its own loss, h1 to l1 and h2 to l2, so deleting a loss or a hazard
    // has links to cascade.
    for (auto [h, l] : {std::pair{k.h1, k.l1}, std::pair{k.h2, k.l2}})
        insert("INSERT INTO hazards_losses (id_project, id_hazard, id_loss) VALUES (?, ?, ?)",
               {k.p, h, l});
    // In the same way, c1 is linked to h1 and c2 to h2.
    for (auto [c, h] : {std::pair{k.c1, k.h1}, std::pair{k.c2, k.h2}})
        insert("INSERT INTO safety_constraints_hazards (id_project, id_constraint, id_hazard) "
               "VALUES (?, ?, ?)",
               {k.p, c, h});

    k.pump = Fixture::controller(k.p, "Pump");
    k.valve = Fixture::component(k.p, 2, "Valve");
    k.gauge = Fixture::component(k.p, 4, "Gauge");
    k.tank = Fixture::component(k.p, 3, "Tank");
    // The tank gets three children, each with a variable holding one value, so deleting the tank
    // has nested rows to remove.
    for (auto [kind, name] : {std::pair{5, "Input"}, std::pair{6, "Output"},
                              std::pair{10, "Environmental_disturbances"}}) {
        const int child = Fixture::component(k.p, kind, QString("Tank ") + name, k.tank);
        Fixture::value(Fixture::variable(child, name, k.p), "rain");
    }
    k.to_valve = Fixture::link(k.pump, k.valve);
    k.from_gauge = Fixture::link(k.gauge, k.pump);
    // These two links close the loop from valve through tank and gauge back to the pump. Their ids
    // are not needed.
    Fixture::link(k.valve, k.tank);
    Fixture::link(k.tank, k.gauge);
    k.act = Fixture::action(k.pump, "open", k.p);
    Fixture::carry_act(k.to_valve, k.act);
    k.var = Fixture::variable(k.pump, "level", k.p);
    k.v1 = Fixture::value(k.var, "low");
    k.v2 = Fixture::value(k.var, "high");
    // The level variable is carried on the gauge-to-pump link, so deleting the variable has a
    // carrying row to remove.
    Fixture::carry_var(k.from_gauge, k.var);

    // The UCA is tied to h1 and to level "low", which gives UCA deletes both context rows and
    // hazard rows.
    k.uca = Fixture::uca(k.pump, k.act);
    Fixture::uca_hazard(k.uca, k.h1);
    Fixture::uca_context(k.uca, k.var, k.v1);
    k.rec = Fixture::recommendation(k.pump, k.uca, k.p);
    k.resp1 = Fixture::responsibility(k.pump, k.p, 1);
    // A second responsibility, number 2, so deleting the first has one left to renumber.
    const int resp2 = Fixture::responsibility(k.pump, k.p, 2);
    Fixture::responsibility_ssc(k.resp1, k.c1);
    Fixture::responsibility_ssc(resp2, k.c2);

    // A STRIDE requirement on the pump's link to the valve. Its id lets a resource requirement
    // hang from it.
    k.stride = insert("INSERT INTO sec_stride_requirement (title, description, justification, "
                      "id_priority, id_component, id_link, id_dfd, id_stride, id_project) "
                      "VALUES ('t', 'd', 'j', 1, ?, ?, 4, 1, ?)",
                      {k.pump, k.to_valve, k.p});
    k.bus = insert("INSERT INTO bus_requirement (requirement, mechanism, id_component, "
                   "id_project, performance_req) VALUES ('r', 'm', ?, ?, '')",
                   {k.pump, k.p});
    // One resource requirement under each kind of requirement, plus one on the component alone, so
    // deleting any of them meets a child row.
    insert("INSERT INTO pef_saf_res_requirement (requirement, id_saf_requirement, id_component, "
           "id_resource, id_project) VALUES ('fast', ?, ?, 1, ?)",
           {k.rec, k.pump, k.p});
    insert("INSERT INTO pef_sec_res_requirement (requirement, id_sec_requirement, id_component, "
           "id_resource, id_project) VALUES ('fast', ?, ?, 1, ?)",
           {k.stride, k.pump, k.p});
    insert("INSERT INTO pef_bus_res_requirement (requirement, id_bus_requirement, id_component, "
           "id_resource, id_project) VALUES ('fast', ?, ?, 1, ?)",
           {k.bus, k.pump, k.p});
    insert("INSERT INTO pef_res_requirement (requirement, id_component, id_resource, id_project) "
           "VALUES ('fast', ?, 1, ?)",
           {k.pump, k.p});
    // Two pictures, in slots 1 and 2, so the replace case below finds slot 1 already taken.
    for (int slot : {1, 2})
        insert("INSERT INTO project_files (id_project, identification, file_path, "
               "creation_date, order_file) VALUES (?, 'STPA_2', ?, 'x', ?)",
               {k.p, QString("Files\\%1.png").arg(slot), slot});
    return k;
}

Component component(int id, int kind, const Plant& k, const QString& name)
{
    // Only id, kind and name vary. Project, date and the last field are always the same.
    return Component(id, kind, k.p, name, kDate, std::nullopt);
}

struct Compound {
    const char* name;
    // Receives the plant's ids and makes one table-module call. A DB::Error thrown from it means
    // the write was refused.
    std::function<void(const Plant&)> write;
};

void PrintTo(const Compound& c, std::ostream* os)
{
    *os << c.name;
}

// Each entry is one table-module call that writes several rows on this plant. For example, a new
// loss at number 1 meets l1, which already holds that number.
const Compound kCompounds[] = {
    {"loss_insert_and_renumbering",
     [](const Plant& k) { DB_Losses::insert_to_losses(Loss(0, k.p, 1, "new", kDate, {})); }},
    {"loss_delete_and_renumbering",
     [](const Plant& k) { DB_Losses::delete_loss(Loss(k.l1, k.p, 1, "", kDate, {})); }},
    {"hazard_insert_with_its_losses",
     [](const Plant& k) {
         // Two losses, so the hazard row plus its two links make at least three writes.
         DB_Hazards::insert_to_hazards(
             Hazard(0, k.p, 3, "new", kDate, {}, 0,
                    {Hazard_Loss(0, k.p, 0, k.l1), Hazard_Loss(0, k.p, 0, k.l2)}));
     }},
    {"hazard_update_with_its_losses",
     [](const Plant& k) {
         // The loss list now names only l2, while the file links h1 to l1.
         DB_Hazards::update_hazard(Hazard(k.h1, k.p, 1, "changed", kDate, QString(kDate), 0,
                                          {Hazard_Loss(0, k.p, k.h1, k.l2)}));
     }},
    {"hazard_delete",
     [](const Plant& k) { DB_Hazards::delete_hazard(Hazard(k.h1, k.p, 1, "", kDate, {})); }},
    {"constraint_insert_with_its_hazards",
     [](const Plant& k) {
         DB_Safety_Constraints::insert_to_safety_constraints(
             Safety_Constraint(0, k.p, 3, "new", kDate, {},
                               {Safety_Constraint_Hazard(0, k.p, 0, k.h1),
                                Safety_Constraint_Hazard(0, k.p, 0, k.h2)}));
     }},
    {"constraint_update_with_its_hazards",
     [](const Plant& k) {
         DB_Safety_Constraints::update_safety_constraints(
             Safety_Constraint(k.c1, k.p, 1, "changed", kDate, QString(kDate),
                               {Safety_Constraint_Hazard(0, k.p, k.c1, k.h2)}));
     }},
    {"constraint_delete",
     [](const Plant& k) {
         DB_Safety_Constraints::delete_safety_constraints(
             Safety_Constraint(k.c1, k.p, 1, "", kDate, {}));
     }},
    {"responsibility_insert_with_its_constraints",
     [](const Plant& k) {
         DB_Responsibility::insert_to_responsibility(
             Responsibility(-1, "new", k.p, 3, k.pump,
                            {Responsibility_ssc(-1, -1, k.c1), Responsibility_ssc(-1, -1, k.c2)}));
     }},
    {"responsibility_update_with_its_constraints",
     [](const Plant& k) {
         DB_Responsibility::update_responsibility(Responsibility(
             k.resp1, "changed", k.p, 1, k.pump, {Responsibility_ssc(-1, k.resp1, k.c2)}));
     }},
    {"responsibility_delete_and_renumbering",
     [](const Plant& k) {
         // Deleting responsibility 1 leaves number 2 to renumber.
         DB_Responsibility::delete_responsibility(Responsibility(k.resp1, "", k.p, 1, k.pump));
     }},
    {"responsibilities_of_a_controller",
     [](const Plant& k) { DB_Responsibility::delete_responsibility_by_controller(k.pump); }},
    {"controller_insert_with_its_parts",
     [](const Plant& k) { DB_Components::insert_controller(component(0, 1, k, "New")); }},
    {"controlled_process_insert_with_its_parts",
     [](const Plant& k) {
         DB_Components::insert_controlled_process(component(0, 3, k, "Second tank"));
     }},
    {"controller_update_with_its_parts",
     [](const Plant& k) {
         DB_Components::update_component_controller(
             Component(k.pump, 1, k.p, "Renamed", kDate, QString(kDate), 0, 1, 0, "", 1));
     }},
    {"component_delete_with_its_links",
     [](const Plant& k) { DB_Components::delete_(component(k.valve, 2, k, "Valve")); }},
    {"controller_delete",
     [](const Plant& k) { DB_Components::delete_controller(component(k.pump, 1, k, "Pump")); }},
    {"controlled_process_delete",
     [](const Plant& k) {
         DB_Components::delete_controlled_procces(component(k.tank, 3, k, "Tank"));
     }},
    {"link_delete_with_what_it_carries",
     [](const Plant& k) {
         DB_Components_Links::delete_(Component_Link(k.to_valve, k.pump, k.valve));
     }},
    {"links_of_a_component",
     [](const Plant& k) { DB_Components_Links::delete_by_src_dst(k.pump); }},
    {"rule_uca_insert_with_context_and_hazards",
     [](const Plant& k) {
         const Variables level(k.var, k.pump, k.p, "level", kDate, {});
         DB_UCA::insert(k.pump, 4, k.act,
                        {Var_Values_Aux("level", level,
                                        {Variable_Values(k.v1, k.var, "low", kDate, {}),
                                         Variable_Values(k.v2, k.var, "high", kDate, {})})},
                        {Hazard(k.h1, k.p, 1, "", kDate, {}), Hazard(k.h2, k.p, 2, "", kDate, {})},
                        "rule", true);
     }},
    {"cell_uca_insert_with_context_and_hazards",
     [](const Plant& k) {
         DB_UCA::insert_from_cell(
             k.pump, 3, k.act, {Var_Name_Val("level", "high", k.var, k.v2)},
             {Hazard(k.h1, k.p, 1, "", kDate, {}), Hazard(k.h2, k.p, 2, "", kDate, {})}, "cell",
             true);
     }},
    {"uca_delete", [](const Plant& k) { DB_UCA::delete_(k.uca); }},
    {"ucas_of_a_control_action", [](const Plant& k) { DB_UCA::delete_by_control_action(k.act); }},
    {"variable_delete_with_its_values",
     [](const Plant& k) {
         DB_Variables::delete_(Variables(k.var, k.pump, k.p, "level", kDate, {}));
     }},
    {"variable_delete_with_what_carries_it",
     [](const Plant& k) { DB_Variables::delete_by_id(k.var); }},
    {"variables_of_a_component", [](const Plant& k) { DB_Variables::delete_by_component(k.pump); }},
    {"control_action_delete_with_its_ucas",
     [](const Plant& k) {
         DB_Actions_Components::delete_(Action_Component(k.act, k.pump, "open", kDate, {}, k.p));
     }},
    {"control_actions_of_a_controller",
     [](const Plant& k) { DB_Actions_Components::delete_by_controller(k.pump); }},
    {"picture_replaced_in_its_slot",
     [](const Plant& k) {
         // Slot 1 already holds a picture from build_plant.
         DB_Project_Files::insert_control_srtucture_file(k.p, "Files\\new.png", "x", 1);
     }},
    {"step_four_recommendation_delete",
     [](const Plant& k) { DB_Loss_Scenario_Req::delete_by_id(k.rec); }},
    {"stride_recommendation_delete",
     [](const Plant& k) { DB_Sec_Stride_Requirement::delete_(k.stride); }},
    {"business_requirement_delete", [](const Plant& k) { DB_Bus_Requirement::delete_(k.bus); }},
    {"project_delete", [](const Plant& k) { DB_Projects::delete_(k.p); }},
};

// The plant's database file and ids, built once.
struct Sample {
    QByteArray bytes;
    Plant plant;
};

// A function-local static, so the plant is built and its file read only once, on the first call.
const Sample& sample()
{
    static const Sample made = [] {
        // The plant is built in a throwaway folder. Only the file's bytes and the ids outlive it.
        DatabaseWorkdir dir;
        Sample s;
        s.plant = build_plant();
        QFile file(Program::kFile);
        file.open(QIODevice::ReadOnly);
        s.bytes = file.readAll();
        return s;
    }();
    return made;
}

// A fresh working folder holding the plant.
struct PlantWorkdir : Workdir {
    PlantWorkdir()
    {
        QFile file(Program::kFile);
        file.open(QIODevice::WriteOnly);
        // Every test gets a byte-for-byte copy, so the ids in sample().plant match the rows in the
        // file.
        file.write(sample().bytes);
    }
};

// Every row written to a system table is logged; the n-th one is refused.
void install_countdown()
{
    // With n at 0 the count never equals it, so installing the triggers refuses nothing until a
    // test sets n.
    QString sql = "CREATE TABLE fault_log (tbl TEXT); CREATE TABLE fault_limit (n INTEGER); "
                  "INSERT INTO fault_limit VALUES (0);";
    for (const QString& table : RawDb::tables()) {
        // SQLite's own tables and the fault tables get no triggers, so the logging writes to
        // fault_log are not counted themselves.
        if (table.startsWith("sqlite_") || table.startsWith("fault_"))
            continue;
        // Each trigger logs its row, then aborts if the log now holds n rows. With n at 3, rows
        // one and two pass and the third is refused.
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            sql += QString("CREATE TRIGGER fault_%1_%2 BEFORE %1 ON %2 BEGIN "
                           "INSERT INTO fault_log VALUES ('%2'); "
                           "SELECT RAISE(ABORT, 'injected fault') WHERE "
                           "(SELECT count(*) FROM fault_log) = (SELECT n FROM fault_limit); END;")
                       .arg(op, table);
    }
    RawDb::exec(sql);
}

class CompoundWrite : public ::testing::TestWithParam<Compound> {};

TEST_P(CompoundWrite, AbortedAtAnyRowLeavesNoTrace)
{
    const Compound& c = GetParam();
    PlantWorkdir dir;
    install_countdown();

    // Stays 0 unless the write finishes.
    int rows = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("row " + std::to_string(n) + " refused");
        // n counts up from 1, so the first pass refuses the very first row and each later pass
        // lets one more row through.
        RawDb::exec(QString("UPDATE fault_limit SET n = %1").arg(n));
        // The file is not copied again between passes. Each pass relies on the refused pass before
        // it having left the dump unchanged.
        const QStringList before = RawDb::dump();
        try {
            c.write(sample().plant);
        } catch (const DB::Error& e) {
            EXPECT_EQ(std::string(e.what()), "injected fault");
            EXPECT_EQ(RawDb::dump(), before);
            // No DB::Scope may be left open once the error has propagated.
            EXPECT_FALSE(DB::Scope::is_open());
            // Bounds the loop in case a write never stops being refused.
            ASSERT_LT(n, 1000) << "the write never ends";
            continue;
        }
        // Every row passed: the write is done, and wrote them all.
        rows = RawDb::value("SELECT count(*) FROM fault_log").toInt();
        EXPECT_EQ(rows, n - 1);
        EXPECT_NE(RawDb::dump(), before);
        break;
    }
    // Fewer than two rows would mean the write is not compound on this plant.
    EXPECT_GE(rows, 2) << "not a compound write on this project";
}

TEST_P(CompoundWrite, TableRenamedAwayLeavesNoTrace)
{
    const Compound& c = GetParam();
    std::set<QString> touched;
    {
        PlantWorkdir dir;
        install_countdown();
        c.write(sample().plant);
        for (const QString& table : RawDb::rows("SELECT DISTINCT tbl FROM fault_log"))
            touched.insert(table);
    }
    ASSERT_FALSE(touched.empty());
    // Each touched table is tried on its own fresh copy, without the triggers.
    for (const QString& table : touched) {
        SCOPED_TRACE(table.toStdString() + " renamed away");
        PlantWorkdir dir;
        // Renaming hides the table under another name, so any statement on it fails as a missing
        // table.
        RawDb::exec(QString("ALTER TABLE %1 RENAME TO %1_away").arg(table));
        const QStringList before = RawDb::dump();
        EXPECT_THROW(c.write(sample().plant), DB::Error);
        EXPECT_EQ(RawDb::dump(), before);
        EXPECT_FALSE(DB::Scope::is_open());

        // Renamed back on the same copy, the write must succeed and change the file.
        RawDb::exec(QString("ALTER TABLE %1_away RENAME TO %1").arg(table));
        const QStringList back = RawDb::dump();
        EXPECT_NO_THROW(c.write(sample().plant));
        EXPECT_NE(RawDb::dump(), back);
    }
}

// Each entry of kCompounds becomes its own case in both tests above.
INSTANTIATE_TEST_SUITE_P(TableModules, CompoundWrite, ::testing::ValuesIn(kCompounds), ByName());

}  // namespace
