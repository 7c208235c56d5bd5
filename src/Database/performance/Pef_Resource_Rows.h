#pragma once

#include "Database/DB.h"
#include "Objects/Performance/Pef_Requirement.h"

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The requirement-per-resource tables share one layout: a requirement text,
// the owning requirement (not in the controller-level table), the component,
// the resource and the project. Their table modules run the operations below;
// statement texts are put together from the constant names of Table, never
// from values.
namespace PefResourceRows {

// The table that holds a record kind and its column of the owning
// requirement (nullptr where there is none).
template <class Record>
struct Table;

template <>
struct Table<Pef_Saf_Resource> {
    static constexpr const char* name = "pef_saf_res_requirement";
    static constexpr const char* owner = "id_saf_requirement";
};

template <>
struct Table<Pef_Sec_Resource> {
    static constexpr const char* name = "pef_sec_res_requirement";
    static constexpr const char* owner = "id_sec_requirement";
};

template <>
struct Table<Pef_Bus_Resource> {
    static constexpr const char* name = "pef_bus_res_requirement";
    static constexpr const char* owner = "id_bus_requirement";
};

template <>
struct Table<Pef_Req_Resource> {
    static constexpr const char* name = "pef_res_requirement";
    static constexpr const char* owner = nullptr;
};

template <class Record>
constexpr bool has_owner = Table<Record>::owner != nullptr;

// Insert-or-replace naming no id, so it always adds a row. A database error is
// printed and gives no value: nothing was stored. id_owner is not used where
// the table has no owner column.
template <class Record>
std::optional<int> insert(const QString& requirement, std::optional<int> id_owner, int id_resource,
                          int id_project, int id_component)
{
    std::string columns = "requirement, ";
    std::string marks = "?, ";
    DB::Params values{requirement};
    if constexpr (has_owner<Record>) {
        columns += std::string(Table<Record>::owner) + ", ";
        marks += "?, ";
        values.emplace_back(id_owner);
    }
    columns += "id_resource, id_project, id_component";
    marks += "?, ?, ?";
    values.insert(values.end(), {id_resource, id_project, id_component});
    return DB::none_on_error([&] {
        DB::Scope scope;
        const int id = scope.insert(std::string("INSERT OR REPLACE INTO ") + Table<Record>::name +
                                        " (" + columns + ") VALUES (" + marks + ")",
                                    values);
        scope.commit();
        return id;
    });
}

// Changes the text only; returns 0.
template <class Record>
int update(int id, const QString& requirement)
{
    DB::Scope scope;
    scope.exec(std::string("UPDATE ") + Table<Record>::name + " SET requirement = ? WHERE id = ?",
               {requirement, id});
    scope.commit();
    return 0;
}

template <class Record>
void delete_row(int id)
{
    DB::Scope scope;
    scope.exec(std::string("DELETE FROM ") + Table<Record>::name + " WHERE id = ?", {id});
    scope.commit();
}

// The rows with their component and resource names; the inner joins leave out
// a row whose component or resource is gone. `where` filters on the alias p
// and carries the ordering.
template <class Record>
std::vector<Record> select(DB::Scope& scope, const std::string& where, const DB::Params& params)
{
    std::string owner;
    if constexpr (has_owner<Record>)
        owner = std::string("p.") + Table<Record>::owner + ", ";
    std::vector<Record> rows;
    scope.select("SELECT p.id, p.requirement, " + owner +
                     "p.id_component, p.id_resource, p.id_project, c.name, res.name FROM " +
                     Table<Record>::name +
                     " p JOIN components c ON c.id = p.id_component "
                     "JOIN pef_resource res ON res.id = p.id_resource " +
                     where,
                 params, [&](const DB::Row& r) {
                     if constexpr (has_owner<Record>)
                         rows.emplace_back(r.integer(0), r.text(1), r.integer(2), r.integer(3),
                                           r.integer(4), r.integer(5), r.text(6), r.text(7));
                     else
                         rows.emplace_back(r.integer(0), r.text(1), r.integer(2), r.integer(3),
                                           r.integer(4), r.text(5), r.text(6));
                 });
    return rows;
}

// The rows of one owning requirement, every resource, ascending id.
template <class Record>
std::vector<Record> select_by_owner(DB::Scope& scope, int id_owner)
{
    static_assert(has_owner<Record>, "the table has no owner column");
    return select<Record>(
        scope, std::string("WHERE p.") + Table<Record>::owner + " = ? ORDER BY p.id", {id_owner});
}

// The rows of one owning requirement for one resource, ascending id.
template <class Record>
std::vector<Record> select_by_owner_and_resource(DB::Scope& scope, int id_owner, int id_resource)
{
    static_assert(has_owner<Record>, "the table has no owner column");
    return select<Record>(scope,
                          std::string("WHERE p.") + Table<Record>::owner +
                              " = ? AND p.id_resource = ? ORDER BY p.id",
                          {id_owner, id_resource});
}

// Keeps, in order, the requirements that have rows for the resource, each with
// those rows in list_res. A requirement counts every one of its rows, also
// those whose component or resource is gone, which list_res leaves out (the
// inner joins of select); the left joins tell the two apart in one statement.
template <class Record, class Requirement>
std::vector<Requirement> keep_with_rows_for(DB::Scope& scope, std::vector<Requirement> requirements,
                                            int id_resource)
{
    static_assert(has_owner<Record>, "the table has no owner column");
    for (Requirement& requirement : requirements)
        requirement.list_res.clear();
    std::vector<size_t> counts(requirements.size(), 0);
    std::vector<size_t> positions(requirements.size());
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = i;
    DB::Owners<size_t> owners(positions, [&](size_t i) { return requirements[i].id; });
    if (owners.empty())
        return {};
    const std::string owner = std::string("p.") + Table<Record>::owner;
    scope.select(
        "SELECT " + owner + ", c.id IS NOT NULL AND res.id IS NOT NULL, p.id, p.requirement, " +
            owner + ", p.id_component, p.id_resource, p.id_project, c.name, res.name FROM " +
            Table<Record>::name +
            " p LEFT JOIN components c ON c.id = p.id_component "
            "LEFT JOIN pef_resource res ON res.id = p.id_resource WHERE " +
            owner + " IN " + DB::ID_LIST + " AND p.id_resource = ? ORDER BY " + owner + ", p.id",
        {owners.id_list(), id_resource}, [&](const DB::Row& r) {
            owners.each(r.integer(0), [&](size_t i) {
                ++counts[i];
                if (r.integer(1))
                    requirements[i].list_res.emplace_back(r.integer(2), r.text(3), r.integer(4),
                                                          r.integer(5), r.integer(6), r.integer(7),
                                                          r.text(8), r.text(9));
            });
        });
    std::vector<Requirement> kept;
    for (size_t i = 0; i < requirements.size(); ++i)
        if (counts[i] > 0)
            kept.push_back(std::move(requirements[i]));
    return kept;
}

}  // namespace PefResourceRows
