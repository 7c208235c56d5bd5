/*
 * Turns the rule, cell and NH entry lists into item texts and warning lines. item_text and prefix
 * name an entry by its kind and 1-based number. warnings flags entries whose context pairs carry
 * the error constants and, except for NH, entries with no hazards. all_warnings numbers each list
 * from 1 and joins the rule, cell and NH warnings in that order.
 */
#include "Tools/Uca_Lists.h"

#include "Constant.h"
#include "Objects/Saf_UCA_Text.h"

namespace UcaLists {

namespace {

bool has_missing_pair(const Saf_UCA& entry)
{
    for (const Saf_UCA_Context& pair : entry.context_list)
        if (pair.variable_name == QLatin1String(Constant::VAR_ERR) ||
            pair.variable_value == QLatin1String(Constant::VAL_ERR))
            return true;
    return false;
}

}  // namespace

QString prefix(Kind kind)
{
    switch (kind) {
    case Kind::Rule: return QStringLiteral("UCA_R-");
    case Kind::Cell: return QStringLiteral("UCA_C-");
    // Safe breaks out of the switch to the return below, and that return also catches any value
    // outside the enum.
    case Kind::Safe: break;
    }
    return QStringLiteral("NH-");
}

QString item_text(Kind kind, int number, const Saf_UCA& entry)
{
    const QString head = prefix(kind) + QString::number(number);
    // NH items have no hazard tags and use " - " where the other kinds use " --> ".
    if (kind == Kind::Safe)
        return head + QStringLiteral(" - ") + uca_sentence(entry);
    return head + QStringLiteral(" --> ") + uca_sentence(entry) + uca_hazard_tags(entry);
}

QStringList warnings(Kind kind, int number, const Saf_UCA& entry)
{
    const QString n = QString::number(number);
    QStringList out;
    // NH entries are not checked for hazards, so their only warning is the missing pair.
    if (kind == Kind::Safe) {
        if (has_missing_pair(entry))
            out << QStringLiteral("NH-") + n;
        return out;
    }
    // The cell warnings are written "UCA-C1", not "UCA_C-1".
    const QString head = kind == Kind::Rule ? QStringLiteral("UCA_R-") : QStringLiteral("UCA-C");
    if (has_missing_pair(entry))
        out << head + n + QStringLiteral(" (variables and values)");
    if (entry.hazard_list.empty())
        out << head + n + QStringLiteral(" (hazards)");
    return out;
}

QStringList all_warnings(const std::vector<Saf_UCA>& rules, const std::vector<Saf_UCA>& cells,
                         const std::vector<Saf_UCA>& safes)
{
    QStringList out;
    const auto add = [&out](Kind kind, const std::vector<Saf_UCA>& list) {
        int number = 0;
        // ++number runs before the call, so numbering starts at 1 and matches the item texts and
        // the table marks.
        for (const Saf_UCA& entry : list)
            out << warnings(kind, ++number, entry);
    };
    add(Kind::Rule, rules);
    add(Kind::Cell, cells);
    add(Kind::Safe, safes);
    return out;
}

}  // namespace UcaLists
