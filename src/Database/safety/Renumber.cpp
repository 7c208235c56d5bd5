/*
 * Reassigns display numbers by reading one group's ids in id order, then writing 1..n to them
 * within one scope.
 */
#include "Database/safety/Renumber.h"

#include "Database/DB.h"

#include <vector>

namespace Renumber {

void renumber(const char* table, const char* number_column, const char* key_column, int key)
{
    DB::Scope scope;
    std::vector<int> ids;
    scope.select(std::string("SELECT id FROM ") + table + " WHERE " + key_column +
                     " = ? ORDER BY id",
                 {key}, [&](const DB::Row& r) { ids.push_back(r.integer(0)); });
    const std::string update =
        std::string("UPDATE ") + table + " SET " + number_column + " = ? WHERE id = ?";
    // The numbers follow id order, so ids 3, 5 and 9 get 1, 2 and 3. An empty group changes
    // nothing.
    int number = 0;
    for (int id : ids)
        scope.exec(update, {++number, id});
    scope.commit();
}

}  // namespace Renumber
