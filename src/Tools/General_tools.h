#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Fixed tables that the pages look things up in.
namespace General_tools {

// The ontology handle the callers hand on; nothing in it is read.
struct Ontology {};

// ---------------------------------------------------------------------------
// Allowed link targets

// The keys of the five link families, one per kind of component that has a
// connection panel.
inline constexpr const char* LINK_FROM_CONTROLLER = "Link_controller_";
inline constexpr const char* LINK_FROM_EXTERNAL_INFORMATION = "Link_External-information_";
inline constexpr const char* LINK_FROM_ACTUATOR = "Link_actuator_";
inline constexpr const char* LINK_FROM_SENSOR = "Link_sensor_";
inline constexpr const char* LINK_FROM_CP = "Link_CP_";

// The component kinds a link of the family `key` may end at, in the table's
// order. Any other key has no row: the result is empty, and an empty result
// means no target at all (never "any kind"). The handle and the class name
// are not read.
std::vector<int> find_individuals_of_class_return_idThing(const Ontology& onto,
                                                          const QString& class_name,
                                                          const QString& key);

// ---------------------------------------------------------------------------
// Causal-factor property words

// The property words of an element kind under a side's table key
// (Constant::CAUSAL_FACTOR_A or CAUSAL_FACTOR_B), in the order the generator
// asks them; empty for a kind the table does not know or the other side's key.
QStringList get_property_list_ontology(const QString& element_kind, const QString& table_key);

}  // namespace General_tools
