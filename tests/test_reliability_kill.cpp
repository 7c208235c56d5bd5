// Kills a writer in the middle of compound writes, again and again: after
// each kill the database passes the integrity check and the start-up's own
// check, and holds only whole operations. Slow (CTest label "slow").
#include "Database/DB.h"
#include "Database/DB_Check.h"
#include "Database/safety/DB_Components.h"
#include "Database/safety/DB_Hazards.h"
#include "Database/safety/DB_UCA.h"
#include "Base/Stdout.h"
#include "support/Fixture.h"
#include "support/RawDb.h"
#include "support/Workdir.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

const char* const kWriterVariable = "VEXMORA_KILL_TEST_WRITER";
const char* const kDate = "01/01/2024 10:00:00";

int id_of(const char* sql)
{
    DB::Scope scope;
    return scope.scalar_int(sql).value_or(0);
}

// The writer: compound writes in a loop until it is killed. Each one is a
// single table function, so each must land whole or not at all.
[[noreturn]] void write_until_killed()
{
    const int p = id_of("SELECT id FROM projects");
    const int l1 = id_of("SELECT id FROM losses WHERE id_loss = 1");
    const int l2 = id_of("SELECT id FROM losses WHERE id_loss = 2");
    const int h1 = id_of("SELECT id FROM hazards WHERE description = 'kept 1'");
    const int h2 = id_of("SELECT id FROM hazards WHERE description = 'kept 2'");
    const int pump = id_of("SELECT id FROM components WHERE name = 'Pump'");
    const int act = id_of("SELECT id FROM actions_component");
    const int var = id_of("SELECT id FROM variables WHERE name = 'level'");
    const Variables level(var, pump, p, "level", kDate, std::nullopt);
    std::vector<Variable_Values> values;
    {
        DB::Scope scope;
        scope.select("SELECT id, value FROM variables_values WHERE id_variable = ? ORDER BY id",
                     {var}, [&](const DB::Row& r) {
                         values.emplace_back(r.integer(0), var, r.text(1), kDate, std::nullopt);
                     });
    }
    const std::vector<Hazard> kept = {Hazard(h1, p, 1, "", kDate, std::nullopt),
                                      Hazard(h2, p, 2, "", kDate, std::nullopt)};
    for (long round = 0;; ++round) {
        DB_Hazards::insert_to_hazards(Hazard(0, p, 99, "written", kDate, std::nullopt, 0,
                                             {Hazard_Loss(0, p, 0, l1), Hazard_Loss(0, p, 0, l2)}));
        DB_Components::insert_controller(
            Component(0, 1, p, "Controller " + QString::number(round), kDate, std::nullopt));
        DB_UCA::insert(pump, 4, act, {Var_Values_Aux("level", level, values)}, kept, "rule", true);
        if (round % 3 == 2) {
            const int old = id_of("SELECT min(id) FROM components WHERE id_thing = 1 "
                                  "AND name LIKE 'Controller %'");
            DB_Components::delete_controller(Component(old, 1, p, "", kDate, std::nullopt));
            const int gone = id_of("SELECT min(id) FROM hazards WHERE description = 'written'");
            DB_Hazards::delete_hazard(Hazard(gone, p, 0, "", kDate, std::nullopt));
        }
        if (round == 0) {
            std::puts("writing");
            std::fflush(stdout);
        }
    }
}

// The child process runs the writer before any test starts.
[[maybe_unused]] const bool kIsWriter = [] {
    if (std::getenv(kWriterVariable))
        write_until_killed();
    return false;
}();

// What a half-done operation would leave behind, as queries that must
// return nothing.
const char* const kHalfDone[] = {
    // a hazard with other than both its losses, or a link without its hazard
    "SELECT id FROM hazards h WHERE (SELECT count(*) FROM hazards_losses l "
    "WHERE l.id_hazard = h.id) <> 2",
    "SELECT id FROM hazards_losses WHERE id_hazard NOT IN (SELECT id FROM hazards)",
    // hazard numbers not renumbered 1..n
    "SELECT id FROM hazards h WHERE id_hazard <> (SELECT count(*) FROM hazards g "
    "WHERE g.id_project = h.id_project AND g.id <= h.id)",
    // a controller without both its parts, or a part without its controller
    "SELECT id FROM components c WHERE id_thing = 1 AND (SELECT count(*) FROM components k "
    "WHERE k.comp_father = c.id AND k.id_thing IN (8, 9)) <> 2",
    "SELECT id FROM components WHERE id_thing IN (8, 9) "
    "AND comp_father NOT IN (SELECT id FROM components)",
    // an unsafe control action without its two context rows and two hazards
    "SELECT id FROM saf_uca u WHERE (SELECT count(*) FROM saf_uca_context c "
    "WHERE c.id_uca = u.id) <> 2 OR (SELECT count(*) FROM saf_uca_hazard h "
    "WHERE h.id_uca = u.id) <> 2",
    "SELECT id FROM saf_uca_context WHERE id_uca NOT IN (SELECT id FROM saf_uca)",
};

TEST(KillDuringWrite, LeavesAnIntactDatabaseOfWholeOperations)
{
    DatabaseWorkdir dir;
    const int p = Fixture::project("Plant");
    Fixture::loss(p, 1);
    Fixture::loss(p, 2);
    Fixture::hazard(p, 1, "kept 1");
    Fixture::hazard(p, 2, "kept 2");
    for (int h : {1, 2})
        for (int l : {1, 2})
            Fixture::insert("INSERT INTO hazards_losses (id_project, id_hazard, id_loss) "
                            "VALUES (?, ?, ?)",
                            {p, h, l});
    const int pump = Fixture::controller(p, "Pump");
    Fixture::action(pump, "open", p);
    const int var = Fixture::variable(pump, "level", p);
    Fixture::value(var, "low");
    Fixture::value(var, "high");

    std::mt19937 random(7);
    std::uniform_int_distribution<int> delay_ms(5, 120);
    constexpr int kKills = 40;
    int with_journal = 0;
    int ucas = 0;
    for (int kill = 1; kill <= kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        QProcess writer;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kWriterVariable, "1");
        writer.setProcessEnvironment(env);
        writer.setWorkingDirectory(dir.path());
        writer.start(QCoreApplication::applicationFilePath(), QStringList());
        ASSERT_TRUE(writer.waitForStarted(30000));
        while (!writer.readAllStandardOutput().contains("writing"))
            ASSERT_TRUE(writer.waitForReadyRead(30000)) << "the writer never wrote";
        QThread::msleep(static_cast<unsigned long>(delay_ms(random)));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(30000));
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit);

        // A journal left behind: the kill came in the middle of a transaction.
        if (QFileInfo(Program::kFile + "-journal").size() > 0)
            ++with_journal;
        QStringList printed;
        Stdout::set_sink([&](const QString& line) { printed << line; });
        const bool usable = DB::database_is_usable();
        Stdout::set_sink({});
        EXPECT_TRUE(usable) << printed.join('\n').toStdString();
        EXPECT_EQ(RawDb::value("PRAGMA integrity_check"), "ok");
        for (const char* query : kHalfDone)
            EXPECT_EQ(RawDb::rows(query), QStringList()) << query;
        const int now = RawDb::value("SELECT count(*) FROM saf_uca").toInt();
        EXPECT_GT(now, ucas) << "the writer wrote nothing before the kill";
        ucas = now;
    }
    std::printf("kills inside a transaction: %d of %d\n", with_journal, kKills);
    std::fflush(stdout);
    // Most kills should land inside a transaction; none would make this test vacuous.
    EXPECT_GT(with_journal, kKills / 4);
}

}  // namespace
