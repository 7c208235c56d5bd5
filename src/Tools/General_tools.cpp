#include "Tools/General_tools.h"

#include "Constant.h"

namespace General_tools {

// ---------------------------------------------------------------------------
// Allowed link targets

namespace {

struct LinkTargets {
    const char* key;
    std::vector<int> kinds;
};

const std::vector<LinkTargets>& link_targets()
{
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

}  // namespace General_tools
