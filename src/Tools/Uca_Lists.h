#pragma once

// The three entry lists of "Unsafe Control Actions": their item texts and the
// warnings their entries give. Plain text, no widget.

#include "Objects/Saf_UCA.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace UcaLists {

// The three kinds of entry, each numbered from 1 in its own list.
enum class Kind { Rule, Cell, Safe };

// "UCA_R-1 --> sentence[H-1]", "UCA_C-1 --> ...", "NH-1 - sentence".
QString item_text(Kind kind, int number, const Saf_UCA& entry);

// "UCA_R-", "UCA_C-", "NH-": how the delete question names an entry.
QString prefix(Kind kind);

// The warnings of one entry, in the order the group lists them.
QStringList warnings(Kind kind, int number, const Saf_UCA& entry);

// The warnings of the three lists, rule entries first, then cell, then NH.
QStringList all_warnings(const std::vector<Saf_UCA>& rules, const std::vector<Saf_UCA>& cells,
                         const std::vector<Saf_UCA>& safes);

}  // namespace UcaLists
