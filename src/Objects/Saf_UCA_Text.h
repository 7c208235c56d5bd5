#pragma once

#include "Objects/Saf_UCA.h"

#include <QString>

#include <vector>

// The texts of one unsafe control action that several pages and the reports
// show. Each caller adds its own prefix and tags around them.

// The context clause: " in any context." without context pairs, else
// " when " + "variable is value" pairs joined by ", " in stored order + ". ".
QString uca_context_clause(const std::vector<Saf_UCA_Context>& context);

// Controller, type and control action, each separated by a blank, then the
// context clause.
QString uca_sentence(const QString& controller, const QString& type, const QString& action,
                     const std::vector<Saf_UCA_Context>& context);
QString uca_sentence(const Saf_UCA& uca);

// "[H-n]" per linked hazard, in stored order, with nothing between the tags.
QString uca_hazard_tags(const Saf_UCA& uca);
