/*
 * Stores the values a process-model variable can take, and each write commits its own DB::Scope.
 * The reads share SELECT_VALUES and value_from_row, so the column order is fixed in one place.
 * select_values_by_variables runs on a caller's open scope and hands each value to a callback,
 * which lets DB_Variables fill many variables from one statement.
 */
#include "Database/safety/DB_Variables_Values.h"
#include "Database/DB.h"

namespace DB_Variables_Values {

// The start-up runs the copy in DB.
std::string create_table()
{
    return DB::create_table_variables_values();
}

int insert(const Variable_Values& value)
{
    DB::Scope scope;
    const int id = scope.insert(
        "INSERT INTO variables_values (id_variable, value, begin_date) VALUES (?, ?, ?)",
        {value.id_variable, value.value, value.begin_date});
    scope.commit();
    return id;
}

void update(const Variable_Values& value)
{
    DB::Scope scope;
    scope.exec("UPDATE variables_values SET value = ?, edited_date = ? WHERE id = ?",
               {value.value, value.edited_date, value.id});
    scope.commit();
}

void delete_(const Variable_Values& value)
{
    DB::Scope scope;
    scope.exec("DELETE FROM variables_values WHERE id = ?", {value.id});
    scope.commit();
}

void delete_by_variable(int id_variable)
{
    DB::Scope scope;
    // This removes only the values; the variable row is left to the caller.
    scope.exec("DELETE FROM variables_values WHERE id_variable = ?", {id_variable});
    scope.commit();
}

namespace {

const char* const SELECT_VALUES =
    "SELECT id, id_variable, value, begin_date, edited_date FROM variables_values ";

Variable_Values value_from_row(const DB::Row& r)
{
    // The positions follow SELECT_VALUES. edited_date is not written by insert, so it reads
    // through opt_text.
    return Variable_Values(r.integer(0), r.integer(1), r.text(2), r.text(3), r.opt_text(4));
}

}  // namespace

std::vector<Variable_Values> select_values_by_variable(int id_variable)
{
    DB::Scope scope;
    std::vector<Variable_Values> values;
    // The step-3 editor maps its choice back to a value by this position.
    scope.select(std::string(SELECT_VALUES) + "WHERE id_variable = ? ORDER BY id", {id_variable},
                 [&](const DB::Row& r) { values.push_back(value_from_row(r)); });
    return values;
}

void select_values_by_variables(DB::Scope& scope, const DB::Param& ids,
                                const std::function<void(Variable_Values)>& each)
{
    // ids is one parameter that fills the DB::ID_LIST placeholder. Ordering by variable, then id,
    // hands each variable's values to the callback together and in creation order.
    scope.select(std::string(SELECT_VALUES) + "WHERE id_variable IN " + DB::ID_LIST +
                     " ORDER BY id_variable, id",
                 {ids}, [&](const DB::Row& r) { each(value_from_row(r)); });
}

}  // namespace DB_Variables_Values
