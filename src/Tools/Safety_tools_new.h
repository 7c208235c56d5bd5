#pragma once

#include "Objects/Component.h"
#include "Objects/Loss.h"

#include <QString>
#include <QStringList>

#include <vector>

// The causal-factor generator of step 4: for one controller it walks the
// element kinds of side A, then of side B, takes each kind's property words
// and writes one factor per element of the stored control structure and per
// word that one of the kind's templates handles. It reads the current
// project's structure afresh on every call, writes nothing and keeps nothing.
// A failing read ends the call with DB::Error; no partial list is returned.
namespace Safety_tools_new {

// Every factor of the controller (its id and name are read), side A first.
std::vector<Loss_Scenery> get_step_four(int id_project, const Component& controller);

// The factors of one element kind, from its property words under the key.
std::vector<Loss_Scenery> get_reason_component(const Component& controller,
                                               const QString& element_kind, int id_project,
                                               const QString& table_key, const QString& side);

// The factors one kind's templates make from the given words; any name that
// is not one of the fourteen element kinds gives none.
std::vector<Loss_Scenery> get_causal_factor_list(const QString& element_kind, int id_project,
                                                 const Component& controller,
                                                 const QStringList& words, const QString& side);

// Names joined "a, b or c"; one name alone, none the empty text.
QString or_list(const QStringList& names);

}  // namespace Safety_tools_new
