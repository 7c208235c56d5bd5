/*
 * Answers two lookups from fixed tables built once on first use: which component kinds a link
 * family may end at, and which property words an element kind has on side A or B of the
 * causal-factor table. Each lookup scans its table in order and returns the first row whose key
 * matches, or an empty result when none does.
 */
#include "Tools/General_tools.h"

#include "Constant.h"

#include <vector>

namespace General_tools {

// ---------------------------------------------------------------------------
// Allowed link targets

namespace {

struct LinkTargets {
    const char* key;
    // Constant::DB_ID_* values, kept in the order the caller receives them.
    std::vector<int> kinds;
};

const std::vector<LinkTargets>& link_targets()
{
    // A function-local static, so the table is built on the first call and shared by later ones;
    // C++11 makes that first build thread-safe.
    static const std::vector<LinkTargets> table = {
        {LINK_FROM_CONTROLLER,
         {Constant::DB_ID_ACTUATOR, Constant::DB_ID_CP, Constant::DB_ID_CONTROLLER,
          Constant::DB_ID_EXT_INFORMATION}},
        {LINK_FROM_EXTERNAL_INFORMATION, {Constant::DB_ID_CONTROLLER}},
        {LINK_FROM_ACTUATOR, {Constant::DB_ID_CP}},
        {LINK_FROM_SENSOR, {Constant::DB_ID_CONTROLLER}},
        {LINK_FROM_CP, {Constant::DB_ID_SENSOR, Constant::DB_ID_CONTROLLER}},
    };
    return table;
}

}  // namespace

std::vector<int> find_individuals_of_class_return_idThing(const Ontology&, const QString&,
                                                          const QString& key)
{
    for (const LinkTargets& row : link_targets())
        if (key == QLatin1String(row.key))
            return row.kinds;
    return {};
}

// ---------------------------------------------------------------------------
// Causal-factor property words

namespace {

struct PropertyRow {
    const char* kind;
    const char* table_key;
    QStringList words;
};

const std::vector<PropertyRow>& property_rows()
{
    using namespace Constant;
    // Rows are keyed by the pair of kind and side, so a kind listed only under CAUSAL_FACTOR_A
    // gets nothing with CAUSAL_FACTOR_B.
    static const std::vector<PropertyRow> rows = {
        {ALGORITHM, CAUSAL_FACTOR_A, {"incorrect", "ineffective", "updated"}},
        {PROCESS_MODEL, CAUSAL_FACTOR_A, {"wrong"}},
        {SENSOR, CAUSAL_FACTOR_A, {"delayed", "wrong", "missing", "failure"}},
        {FEEDBACK_OF_CONTROLLER, CAUSAL_FACTOR_A, {"inadequate", "missing", "delayed"}},
        {EXTERNAL_INFORMATION_RECEIVED, CAUSAL_FACTOR_A, {"wrong", "missing"}},
        {CONTROLLER, CAUSAL_FACTOR_A, {"failure"}},
        {FEEDBACK_OF_CP, CAUSAL_FACTOR_A, {"inadequate", "missing", "delayed"}},
        {ACTUATOR, CAUSAL_FACTOR_B, {"delayed", "executed", "not-executed", "failure"}},
        {ENVIRONMENTAL_DISTURBANCES, CAUSAL_FACTOR_B, {"unidentified-disturbance"}},
        {INPUT, CAUSAL_FACTOR_B, {"missing", "wrong"}},
        {CONTROL_ACTION_ACTUATOR, CAUSAL_FACTOR_B, {"inappropriate", "missing"}},
        {CONTROL_ACTION_CP, CAUSAL_FACTOR_B, {"inappropriate", "missing"}},
        {CONTROL_ACTION_HLC_CP, CAUSAL_FACTOR_B, {"conflicting"}},
        {CONTROL_ACTION_HLC_CONTROLLER,
         CAUSAL_FACTOR_B,
         {"inappropriate", "conflicting", "missing"}},
    };
    return rows;
}

}  // namespace

QStringList get_property_list_ontology(const QString& element_kind, const QString& table_key)
{
    for (const PropertyRow& row : property_rows())
        if (element_kind == QLatin1String(row.kind) && table_key == QLatin1String(row.table_key))
            return row.words;
    return {};
}

}  // namespace General_tools
