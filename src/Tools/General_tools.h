#pragma once

#include <QString>
#include <QStringList>

namespace General_tools {

// ---------------------------------------------------------------------------
// Causal-factor property words

// The property words of an element kind under a side's table key
// (Constant::CAUSAL_FACTOR_A or CAUSAL_FACTOR_B), in the order the generator
// asks them; empty for a kind the table does not know or the other side's key.
QStringList get_property_list_ontology(const QString& element_kind, const QString& table_key);

}  // namespace General_tools
