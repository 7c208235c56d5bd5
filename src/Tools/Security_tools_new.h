#pragma once

#include "Objects/Component.h"

#include <QString>
#include <QStringList>

#include <optional>

// The fixed knowledge of the STRIDE analysis: the DFD categories a component
// kind may take, the threats of each category, one countermeasure text per
// threat, and the texts generated for a threat on one flow. No state, no
// database: every function depends on its arguments only.
namespace Security_tools_new {

// The three texts made for one threat of one element of a flow.
struct Generated {
    QString description;
    QString recommendation;  // stored as the recommendation's justification
    QString mechanism;       // always empty

    bool operator==(const Generated& o) const
    {
        return description == o.description && recommendation == o.recommendation &&
               mechanism == o.mechanism;
    }
};

// Category names a component of the kind (its ontology name) may be given, in
// the order offered; none for any other name.
QStringList get_dfd_element_only(const QString& kind_name);

// Name of the DFD category 1..4; empty for anything else, no value included.
QString get_dfd_name(std::optional<int> id);

// Threat names of the category, in id order; none for any other text.
QStringList get_threats(const QString& category);

// The threat's countermeasure alternatives joined by " OR "; empty for any
// other name (exact, case included).
QString get_subclass_of_countermeasure_class(const QString& threat);

// The threat's id (1 Spoofing .. 6 Elevation of privilege); no value for any
// other name.
std::optional<int> get_stride_id(const QString& threat);

// For a threat outside the six, each generator gives three empty texts.
Generated generate_description_source(const QString& src, const QString& dst,
                                      const QString& context, const QString& threat);
Generated generate_description_destiny(const QString& dst, const QString& src,
                                       const QString& context, const QString& threat);
Generated generate_description_link(const QString& interaction, const QString& context,
                                    const QString& threat);

// What a flow gives the generators: source " -> " destination, and the names
// it carries (control actions, then variables) joined by ", ".
QString interaction_text(const Component_Link_Stride& flow);
QString flow_context(const Component_Link_Stride& flow);

// The text that names a flow in the security pages and reports.
QString link_label(const Component_Link_Stride& flow);

// The names a flow carries, one per line: its control actions, or its
// variables when it carries none.
QString carried_lines(const Component_Link_Stride& flow);

// Ontology name of a component kind; empty for an unknown kind.
QString get_component_by_ID(int id_thing);

}  // namespace Security_tools_new
