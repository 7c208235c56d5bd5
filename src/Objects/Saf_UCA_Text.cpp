/*
 * Builds the display texts of an unsafe control action from its fields: the plain sentence and the
 * hazard tags. The Saf_UCA overload forwards its controller, type, action and context to the
 * four-argument form.
 */
#include "Objects/Saf_UCA_Text.h"

#include <QStringList>

QString uca_context_clause(const std::vector<Saf_UCA_Context>& context)
{
    if (context.empty())
        return QStringLiteral(" in any context.");
    QStringList pairs;
    for (const Saf_UCA_Context& pair : context)
        pairs << pair.variable_name + QStringLiteral(" is ") + pair.variable_value;
    // Two pairs A on and B off give " when A is on, B is off. ", which ends in a blank unlike the
    // no-context clause.
    return QStringLiteral(" when ") + pairs.join(QStringLiteral(", ")) + QStringLiteral(". ");
}

QString uca_sentence(const QString& controller, const QString& type, const QString& action,
                     const std::vector<Saf_UCA_Context>& context)
{
    return controller + ' ' + type + ' ' + action + uca_context_clause(context);
}

QString uca_sentence(const Saf_UCA& uca)
{
    return uca_sentence(uca.name_controller, uca.description_uca_type, uca.name_action,
                        uca.context_list);
}

QString uca_hazard_tags(const Saf_UCA& uca)
{
    QString tags;
    for (const Saf_UCA_Hazard& hazard : uca.hazard_list)
        tags += QStringLiteral("[H-") + QString::number(hazard.hazard_order) + ']';
    return tags;
}
