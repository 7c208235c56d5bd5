/*
 * Holds the fixed STRIDE tables and turns them into text. The threat table gives each threat its
 * id, name, countermeasure text and three description templates: source side, destination side and
 * link. A category table lists the threats each DFD category admits, and a kind table lists the
 * categories each component kind may take. Lookups match names exactly through find_threat. The
 * three public generators choose a template side through a member pointer, fill its inserts with
 * expand, and pair it with the matching recommendation template. The tables are function-local
 * statics built on first use, and no other state is kept between calls.
 */
#include "Tools/Security_tools_new.h"

#include "Constant.h"

#include <array>

namespace Security_tools_new {

namespace {

// Templates name their inserts in braces: {S} source, {D} destination,
// {L} interaction text, {C} flow context, {M} countermeasure text. A template
// is expanded in one pass over itself, so a name is inserted as it stands,
// braces and " -> " included.
struct Threat {
    // The STRIDE id returned by get_stride_id and matched against Category::threats.
    int id;
    // The exact, case-sensitive text that find_threat and get_threats compare against.
    const char* name;
    // Returned by get_subclass_of_countermeasure_class, and inserted as {M} in the recommendation.
    const char* countermeasure;
    // generate selects one of these three templates through a member pointer.
    const char* source;
    const char* destiny;
    const char* link;
};

// Each shared sentence begins with a space because templates place it directly after a period or a
// name. For example, "{S}{CRASHES}" with S "Pump" gives "Pump crashes, halts, ...".
const char* const ROOT_CAUSE = " Failure to verify that input is as expected is a root cause of a "
                               "very large number of exploitable issues.";
const char* const SNIFFED = " may be sniffed by an attacker. Depending on what type of data an "
                            "attacker can read, it may be used to attack other parts of the system "
                            "or simply be a disclosure of information leading to compliance "
                            "violations.";
const char* const CRASHES = " crashes, halts, stops or runs slowly; in all cases violating an "
                            "availability metric. An external agent interrupts data flowing across "
                            "a trust boundary in either direction.";

// The source and destination sides share these two sentences.
const char* const PASS_DATA = " An attacker may pass data into {S} in order to change the flow of "
                              "program execution within {D} to the attacker's choosing. {S} may be "
                              "able to remotely execute code for {D}.";

const std::array<Threat, 6>& threats()
{
    // A function-local static is initialised once, on first call, in a thread-safe way, and the
    // reference returned stays valid for the whole program. This table's order does not set
    // get_threats' order; that follows each category's list.
    static const std::array<Threat, 6> table = {{
        {Constant::DB_ID_SPOOFING, Constant::DB_NAME_SPOOFING,
         "authentication OR protect secret data OR secure channel",
         "{S} may be spoofed by an attacker and this may lead to unauthorized access to {D}.",
         "{D} may be spoofed by an attacker and this may lead to information disclosure by {S}.",
         "{L} may be spoofed by an attacker and this may lead to unauthorized access to an "
         "attacker."},
        {Constant::DB_ID_TAMPERING, Constant::DB_NAME_TAMPERING,
         "data encryption OR digital signatures OR hash OR input validation approach OR "
         "tamper-resistant protocols",
         "Data flowing across {C} may be tampered with by an attacker. This may lead to a denial "
         "of service attack against {S} or an elevation of privilege attack against {S} or an "
         "information disclosure by {S}.{ROOT}",
         "Data flowing across {C} may be tampered with by an attacker. This may lead to a denial "
         "of service attack against {D} or an elevation of privilege attack against {D} or an "
         "information disclosure by {D}.{ROOT}",
         "Data flowing across {C} may be tampered with by an attacker. This may lead to a denial "
         "of service attack or an elevation of privilege attack against {L}, or an information "
         "disclosure by {L}.{ROOT}"},
        {Constant::DB_ID_REPUDIATION, Constant::DB_NAME_REPUDIATION,
         "audit OR digital signatures OR logging OR summary of received data OR timestamps",
         "{S} claims that it did not sends data ({C}).",
         "{D} claims that it did not receive data ({C}).",
         "{L} claims that it did not sends data ({C})."},
        {Constant::DB_ID_INFORMATION_DISCLOSURE, Constant::DB_NAME_INFORMATION_DISCLOSURE,
         "authorization OR data encryption OR privacy-enhanced protocols OR protect the secrets",
         "Data flowing across {C} from {S}{SNIFFED}", "Data flowing across {C} to {D}{SNIFFED}",
         "Data flowing across {C}{SNIFFED}"},
        {Constant::DB_ID_DENIAL_OF_SERVICE, Constant::DB_NAME_DENIAL_OF_SERVICE,
         "appropriated authentication OR appropriated authorization OR filtering OR rate limit OR "
         "replication OR throttling",
         "{S}{CRASHES}", "{D}{CRASHES}", "{L}{CRASHES}"},
        {Constant::DB_ID_ELEVATION_OF_PRIVILEGE, Constant::DB_NAME_ELEVATION_OF_PRIVILEGE,
         "restrict inputs OR role-based access OR run with least privilege OR source "
         "authentication OR strong password",
         "{S} may be able to impersonate the context of {C} in order to gain additional "
         "privilege.{PASS}",
         // The destination side names the destination where the source side
         // puts the flow context.
         "{D} may be able to impersonate the context of {D} in order to gain additional "
         "privilege.{PASS}",
         "{L} may be able to impersonate the context of {C} in order to gain additional "
         "privilege."},
    }};
    return table;
}

struct Category {
    int id;
    const char* name;
    // Shorter lists are zero-filled by aggregate initialisation, which is what makes 0 the
    // terminator. Readers skip zeros rather than stop at the first one.
    std::array<int, 6> threats;  // ids, 0 ends the list
};

const std::array<Category, 4>& categories()
{
    using namespace Constant;
    static const std::array<Category, 4> table = {{
        {DB_ID_EXTERNAL_ENTITY, SEC_IS_EXTERNAL_ENTITY_NAME, {DB_ID_SPOOFING, DB_ID_REPUDIATION}},
        {DB_ID_DATA_FLOW,
         SEC_IS_DATA_FLOW_NAME,
         {DB_ID_TAMPERING, DB_ID_INFORMATION_DISCLOSURE, DB_ID_DENIAL_OF_SERVICE}},
        {DB_ID_DATA_STORE,
         SEC_IS_DATA_STORE_NAME,
         {DB_ID_TAMPERING, DB_ID_REPUDIATION, DB_ID_INFORMATION_DISCLOSURE,
          DB_ID_DENIAL_OF_SERVICE}},
        {DB_ID_PROCESS,
         SEC_IS_PROCESS_NAME,
         {DB_ID_SPOOFING, DB_ID_TAMPERING, DB_ID_REPUDIATION, DB_ID_INFORMATION_DISCLOSURE,
          DB_ID_DENIAL_OF_SERVICE, DB_ID_ELEVATION_OF_PRIVILEGE}},
    }};
    return table;
}

struct KindOffer {
    const char* kind;
    // The list order is the order in which get_dfd_element_only offers the categories.
    std::array<int, 3> categories;  // ids, 0 ends the list
};

// Component kinds not listed here, such as input or algorithm, are offered no category.
const std::array<KindOffer, 4>& kind_offers()
{
    using namespace Constant;
    static const std::array<KindOffer, 4> table = {{
        {CONTROLLER, {DB_ID_DATA_STORE, DB_ID_EXTERNAL_ENTITY, DB_ID_PROCESS}},
        {CONTROLLED_PROCESS, {DB_ID_DATA_STORE, DB_ID_PROCESS}},
        {SENSOR, {DB_ID_DATA_STORE, DB_ID_PROCESS}},
        {ACTUATOR, {DB_ID_DATA_STORE, DB_ID_PROCESS}},
    }};
    return table;
}

// These are the recommendation templates for the source, destination and link sides. generate
// fills {M} with the threat's countermeasure text.
const char* const SENT = "{S} must/shall have {M} for data sent.";
const char* const RECEIVED = "{D} must/shall have {M} for data received.";
const char* const FLOW = "Link {L} must/shall have {M} for data flow.";

// A linear search over the six threats by exact name. It returns nullptr for an unknown name,
// which callers turn into empty text or no value.
const Threat* find_threat(const QString& name)
{
    for (const Threat& t : threats())
        if (name == QLatin1String(t.name))
            return &t;
    return nullptr;
}

// Inserts a side does not supply stay empty, so a template naming one of them gets nothing at that
// spot.
struct Inserts {
    QString S, D, L, C, M;
};

// Copies the literal text between braces and replaces each braced key with its insert. An unknown
// key is dropped. The inserted text is never rescanned, so braces inside a component name survive
// unchanged. {PASS} is the only recursive case: it expands PASS_DATA with the same inserts, so its
// {S} and {D} are filled too.
QString expand(const char* text, const Inserts& in)
{
    const QString tmpl = QString::fromUtf8(text);
    QString out;
    int i = 0;
    while (i < tmpl.size()) {
        const int open = tmpl.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            out += tmpl.midRef(i);
            break;
        }
        out += tmpl.midRef(i, open - i);
        const int close = tmpl.indexOf(QLatin1Char('}'), open);
        const QStringRef key = tmpl.midRef(open + 1, close - open - 1);
        if (key == QLatin1String("S"))
            out += in.S;
        else if (key == QLatin1String("D"))
            out += in.D;
        else if (key == QLatin1String("L"))
            out += in.L;
        else if (key == QLatin1String("C"))
            out += in.C;
        else if (key == QLatin1String("M"))
            out += in.M;
        else if (key == QLatin1String("ROOT"))
            out += QLatin1String(ROOT_CAUSE);
        else if (key == QLatin1String("SNIFFED"))
            out += QLatin1String(SNIFFED);
        else if (key == QLatin1String("CRASHES"))
            out += QLatin1String(CRASHES);
        else if (key == QLatin1String("PASS"))
            out += expand(PASS_DATA, in);
        // Resumes scanning just past the closing brace, so the next literal run starts after the
        // key.
        i = close + 1;
    }
    return out;
}

// The inserts are taken by value so that {M} can be set for this one call. The mechanism is always
// empty. An unknown threat returns three empty strings before any template is read.
Generated generate(const char* Threat::*side, const char* recommendation, Inserts in,
                   const QString& threat)
{
    const Threat* t = find_threat(threat);
    if (!t)
        return {};
    in.M = QString::fromUtf8(t->countermeasure);
    return {expand(t->*side, in), expand(recommendation, in), QString()};
}

}  // namespace

// For example, CONTROLLER yields the names of the data store, external entity and process
// categories, in that order. A kind name that is not in the table yields an empty list.
QStringList get_dfd_element_only(const QString& kind_name)
{
    QStringList names;
    for (const KindOffer& offer : kind_offers()) {
        if (kind_name != QLatin1String(offer.kind))
            continue;
        for (int id : offer.categories)
            if (id != 0)
                names << get_dfd_name(id);
    }
    return names;
}

// Returns an empty string for both an empty optional and an id that is not in the category table.
QString get_dfd_name(std::optional<int> id)
{
    if (id)
        for (const Category& c : categories())
            if (c.id == *id)
                return QString::fromUtf8(c.name);
    return QString("");
}

// Names follow the order of the category's own id list. For example, the data-flow category yields
// its tampering, information-disclosure and denial-of-service names. An unmatched category yields
// nothing.
QStringList get_threats(const QString& category)
{
    QStringList names;
    for (const Category& c : categories()) {
        if (category != QLatin1String(c.name))
            continue;
        for (int id : c.threats)
            for (const Threat& t : threats())
                if (id != 0 && t.id == id)
                    names << QString::fromUtf8(t.name);
    }
    return names;
}

QString get_subclass_of_countermeasure_class(const QString& threat)
{
    const Threat* t = find_threat(threat);
    return t ? QString::fromUtf8(t->countermeasure) : QString("");
}

std::optional<int> get_stride_id(const QString& threat)
{
    const Threat* t = find_threat(threat);
    return t ? std::optional<int>(t->id) : std::nullopt;
}

// Sets {S} to src and {D} to dst, and uses each threat's source template with the SENT
// recommendation.
Generated generate_description_source(const QString& src, const QString& dst,
                                      const QString& context, const QString& threat)
{
    return generate(&Threat::source, SENT, {src, dst, QString(), context, QString()}, threat);
}

// The parameter order is dst first, but the inserts still place src in {S} and dst in {D}.
Generated generate_description_destiny(const QString& dst, const QString& src,
                                       const QString& context, const QString& threat)
{
    return generate(&Threat::destiny, RECEIVED, {src, dst, QString(), context, QString()}, threat);
}

// Only {L} and {C} are filled. A link template that named {S} or {D} would get empty text.
Generated generate_description_link(const QString& interaction, const QString& context,
                                    const QString& threat)
{
    return generate(&Threat::link, FLOW, {QString(), QString(), interaction, context, QString()},
                    threat);
}

QString interaction_text(const Component_Link_Stride& flow)
{
    // For example, a flow from "Controller" to "Pump" gives "Controller -> Pump".
    return flow.name_src + QStringLiteral(" -> ") + flow.name_dst;
}

QString flow_context(const Component_Link_Stride& flow)
{
    // The control actions come first, then the variables. An empty flow gives an empty string.
    return (flow.list_act + flow.list_var).join(QStringLiteral(", "));
}

QString link_label(const Component_Link_Stride& flow)
{
    // An external flow takes precedence over everything else. Otherwise, a flow carrying any
    // control action is labelled as a control action and one carrying none as feedback, and is_hlc
    // picks the controller variant. For example, is_ext false, list_act {"Open"} and is_hlc true
    // give "(Control Action - to Controller) A -> B".
    QString head;
    if (flow.is_ext)
        head = QStringLiteral("(External Communication) ");
    else if (!flow.list_act.isEmpty())
        head = flow.is_hlc ? QStringLiteral("(Control Action - to Controller) ")
                           : QStringLiteral("(Control Action) ");
    else
        head = flow.is_hlc ? QStringLiteral("(Feedback - from Controller) ")
                           : QStringLiteral("(Feedback) ");
    return head + interaction_text(flow);
}

QString carried_lines(const Component_Link_Stride& flow)
{
    // Variables are shown only when the flow carries no control action. The two lists are never
    // mixed.
    return (flow.list_act.isEmpty() ? flow.list_var : flow.list_act).join(QLatin1Char('\n'));
}

QString get_component_by_ID(int id_thing)
{
    using namespace Constant;
    // Maps a kind id back to its ontology name. Any id not listed gives an empty string.
    switch (id_thing) {
    case DB_ID_CONTROLLER: return CONTROLLER;
    case DB_ID_ACTUATOR: return ACTUATOR;
    case DB_ID_CP: return CONTROLLED_PROCESS;
    case DB_ID_SENSOR: return SENSOR;
    case DB_ID_INPUT: return INPUT;
    case DB_ID_OUTPUT: return OUTPUT;
    case DB_ID_EXT_INFORMATION: return EXTERNAL_INFORMATION;
    case DB_ID_ALGORITHM: return ALGORITHM;
    case DB_ID_PROCESS_MODEL: return PROCESS_MODEL;
    case DB_ID_ENV_DISTURBANCES: return ENVIRONMENTAL_DISTURBANCES;
    case DB_ID_HLC: return HIGH_LEVEL_CONTROLLER;
    default: return QString("");
    }
}

}  // namespace Security_tools_new
