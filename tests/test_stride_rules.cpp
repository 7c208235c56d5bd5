// The fixed STRIDE rules and the texts generated for a threat on a flow,
// checked letter for letter against the written-out texts.
#include "Tools/Security_tools_new.h"

#include "support/QtPrint.h"

#include <gtest/gtest.h>

#include <string>

using namespace Security_tools_new;

namespace {

// One case of the kind-to-category table: the gtest case name, the kind string given to
// get_dfd_element_only, and the exact category list it must return.
struct Offer {
    const char* name;
    QString kind;
    QStringList categories;
};

class CategoriesOffered : public ::testing::TestWithParam<Offer> {};

TEST_P(CategoriesOffered, PerKindName)
{
    // QStringList equality checks order as well as content, so the expected lists must stay in the
    // order the function returns them; every list shown is alphabetical.
    EXPECT_EQ(get_dfd_element_only(GetParam().kind), GetParam().categories);
}

// Only the four kinds Controller, CP, Sensor and Actuator offer categories, and only Controller
// also offers "External entity". Matching is exact: "controller" in lower case gets nothing, just
// like HLC, External-information and the empty string. The lambda turns each name field into the
// test's name, so each name must be unique and use only letters, digits or underscores, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CategoriesOffered,
    ::testing::Values(
        Offer{"Controller", "Controller", {"Data store", "External entity", "Process"}},
        Offer{"ControlledProcess", "CP", {"Data store", "Process"}},
        Offer{"Sensor", "Sensor", {"Data store", "Process"}},
        Offer{"Actuator", "Actuator", {"Data store", "Process"}},
        Offer{"HighLevelController", "HLC", {}},
        Offer{"ExternalSystem", "External-information", {}},
        Offer{"KindNameInWrongCase", "controller", {}}, Offer{"Empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// One case of the category-to-threats table: the exact category text given to get_threats and the
// STRIDE threats expected for it.
struct ThreatsOf {
    const char* name;
    QString category;
    QStringList threats;
};

class ThreatsPerCategory : public ::testing::TestWithParam<ThreatsOf> {};

TEST_P(ThreatsPerCategory, InIdOrder)
{
    // The expected lists follow the ids checked in CountermeasuresAndIdsPerThreat, from Spoofing 1
    // to Elevation of privilege 6. For example, "Data store" gives Tampering 2, Repudiation 3,
    // Information disclosure 4 and Denial of service 5, with Spoofing 1 and Elevation of privilege
    // 6 left out.
    EXPECT_EQ(get_threats(GetParam().category), GetParam().threats);
}

// Only "Process" carries all six threats. Lookups match the whole text exactly, so "process" in
// lower case and "Process " with a trailing blank both give an empty list.
INSTANTIATE_TEST_SUITE_P(
    Categories, ThreatsPerCategory,
    ::testing::Values(
        ThreatsOf{"ExternalEntity", "External entity", {"Spoofing", "Repudiation"}},
        ThreatsOf{
            "DataFlow", "Data flow", {"Tampering", "Information disclosure", "Denial of service"}},
        ThreatsOf{"Process",
                  "Process",
                  {"Spoofing", "Tampering", "Repudiation", "Information disclosure",
                   "Denial of service", "Elevation of privilege"}},
        ThreatsOf{"DataStore",
                  "Data store",
                  {"Tampering", "Repudiation", "Information disclosure", "Denial of service"}},
        ThreatsOf{"Empty", "", {}}, ThreatsOf{"WrongCase", "process", {}},
        ThreatsOf{"TrailingBlank", "Process ", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrideRules, CategoryNamesById)
{
    // The ids run 1 to 4 in this order, which is not alphabetical, so id 3 is "Data store" and id
    // 4 is "Process".
    EXPECT_EQ(get_dfd_name(1), "External entity");
    EXPECT_EQ(get_dfd_name(2), "Data flow");
    EXPECT_EQ(get_dfd_name(3), "Data store");
    EXPECT_EQ(get_dfd_name(4), "Process");
    // Zero, five, minus one and an empty optional all give an empty name. Passing that empty name
    // on to get_threats must in turn give no threats, so a missing id never yields threats.
    for (std::optional<int> none : {std::optional<int>(0), std::optional<int>(5),
                                    std::optional<int>(-1), std::optional<int>()}) {
        EXPECT_TRUE(get_dfd_name(none).isEmpty());
        EXPECT_TRUE(get_threats(get_dfd_name(none)).isEmpty());
    }
}

// Each threat has one fixed countermeasure text and one STRIDE id. Each text lists its measures in
// alphabetical order, joined by " OR ".
TEST(StrideRules, CountermeasuresAndIdsPerThreat)
{
    const struct {
        QString threat;
        int id;
        QString text;
    } rows[] = {
        {"Spoofing", 1, "authentication OR protect secret data OR secure channel"},
        {"Tampering", 2,
         "data encryption OR digital signatures OR hash OR input validation approach OR "
         "tamper-resistant protocols"},
        {"Repudiation", 3,
         "audit OR digital signatures OR logging OR summary of received data OR timestamps"},
        {"Information disclosure", 4,
         "authorization OR data encryption OR privacy-enhanced protocols OR protect the secrets"},
        {"Denial of service", 5,
         "appropriated authentication OR appropriated authorization OR filtering OR rate limit OR "
         "replication OR throttling"},
        {"Elevation of privilege", 6,
         "restrict inputs OR role-based access OR run with least privilege OR source "
         "authentication OR strong password"},
    };
    for (const auto& row : rows) {
        // The streamed threat name labels a failing row, since all six rows run inside one test.
        EXPECT_EQ(get_subclass_of_countermeasure_class(row.threat), row.text)
            << row.threat.toStdString();
        EXPECT_EQ(get_stride_id(row.threat), row.id) << row.threat.toStdString();
    }
    // Each C string in the braced list is converted to a QString. Differences in case or a
    // trailing blank count as unknown names, so each gives an empty text and an optional without a
    // value.
    for (const QString other : {"", "spoofing", "Information Disclosure", "Spoofing "}) {
        EXPECT_TRUE(get_subclass_of_countermeasure_class(other).isEmpty()) << other.toStdString();
        EXPECT_FALSE(get_stride_id(other).has_value()) << other.toStdString();
    }
}

// The sample flow: Pump controller sends Open and Close to Valve.
const QString S = "Pump controller";
// The link label L must equal S, then " -> ", then D. The content C uses the same ", " joining
// that flow_context gives for the actions Open and Close.
const QString D = "Valve";
const QString L = "Pump controller -> Valve";
const QString C = "Open, Close";

// Picks which of the three generators builds the text: the sending element, the receiving element,
// or the link between them.
enum class Side { Source, Destiny, Link };

struct Text {
    const char* name;
    Side side;
    QString threat;
    QString description;
    QString recommendation;
};

// The destiny generator takes the receiving element first and the sender second, so D and S swap
// places compared with the source call. The link generator needs only the link label and the
// content. The final return, which gives a default Generated, is reached only if side holds a
// value outside the three enumerators.
Generated generated(Side side, const QString& threat)
{
    switch (side) {
    case Side::Source: return generate_description_source(S, D, C, threat);
    case Side::Destiny: return generate_description_destiny(D, S, C, threat);
    case Side::Link: return generate_description_link(L, C, threat);
    }
    return {};
}

class GeneratedTexts : public ::testing::TestWithParam<Text> {};

TEST_P(GeneratedTexts, ForTheSampleFlow)
{
    const Text& t = GetParam();
    const Generated g = generated(t.side, t.threat);
    // Description and recommendation must match letter for letter. The mechanism is expected to be
    // empty for every known threat, as it is for unknown ones below.
    EXPECT_EQ(g.description, t.description);
    EXPECT_EQ(g.recommendation, t.recommendation);
    EXPECT_EQ(g.mechanism, "");
}

// Shared ending of every information disclosure description. Only the prefix differs by side: the
// source adds " from Pump controller", the destiny " to Valve", and the link nothing after the
// content.
const QString SNIFF_TAIL =
    " may be sniffed by an attacker. Depending on what type of data an attacker can read, it may "
    "be used to attack other parts of the system or simply be a disclosure of information leading "
    "to compliance violations.";
// The denial of service description is the element or link name followed directly by this tail,
// for example "Valve crashes, halts, ...".
const QString CRASH_TAIL =
    " crashes, halts, stops or runs slowly; in all cases violating an availability metric. An "
    "external agent interrupts data flowing across a trust boundary in either direction.";
// The leading blank separates this sentence from the tampering sentence it is appended to on all
// three sides.
const QString ROOT_TAIL = " Failure to verify that input is as expected is a root cause of a very "
                          "large number of exploitable issues.";

// The recommendation wording depends on the side. For example, flowed(M_S) gives "Link Pump
// controller -> Valve must/shall have authentication OR protect secret data OR secure channel for
// data flow."
QString sent(const QString& m)
{
    return "Pump controller must/shall have " + m + " for data sent.";
}
QString received(const QString& m)
{
    return "Valve must/shall have " + m + " for data received.";
}
QString flowed(const QString& m)
{
    return "Link Pump controller -> Valve must/shall have " + m + " for data flow.";
}

// These repeat the countermeasure texts from CountermeasuresAndIdsPerThreat, so each
// recommendation must embed exactly the text that get_subclass_of_countermeasure_class returns for
// the same threat.
const QString M_S = "authentication OR protect secret data OR secure channel";
const QString M_T = "data encryption OR digital signatures OR hash OR input validation approach OR "
                    "tamper-resistant protocols";
const QString M_R =
    "audit OR digital signatures OR logging OR summary of received data OR timestamps";
const QString M_I =
    "authorization OR data encryption OR privacy-enhanced protocols OR protect the secrets";
const QString M_D = "appropriated authentication OR appropriated authorization OR filtering OR "
                    "rate limit OR replication OR throttling";
const QString M_E = "restrict inputs OR role-based access OR run with least privilege OR source "
                    "authentication OR strong password";

// Three sides times six threats give the eighteen cases. The texts are kept exactly as generated,
// wording included. The link's Elevation of privilege description has only the impersonation
// sentence, while source and destiny add two more sentences. The link tampering text names the
// link once for both attacks, where the element sides name their element after each attack.
INSTANTIATE_TEST_SUITE_P(
    EighteenDescriptions, GeneratedTexts,
    ::testing::Values(
        Text{"SourceSpoofing", Side::Source, "Spoofing",
             "Pump controller may be spoofed by an attacker and this may lead to unauthorized "
             "access to Valve.",
             sent(M_S)},
        Text{"SourceTampering", Side::Source, "Tampering",
             "Data flowing across Open, Close may be tampered with by an attacker. This may lead "
             "to a denial of service attack against Pump controller or an elevation of privilege "
             "attack against Pump controller or an information disclosure by Pump controller." +
                 ROOT_TAIL,
             sent(M_T)},
        Text{"SourceRepudiation", Side::Source, "Repudiation",
             "Pump controller claims that it did not sends data (Open, Close).", sent(M_R)},
        Text{"SourceInformationDisclosure", Side::Source, "Information disclosure",
             "Data flowing across Open, Close from Pump controller" + SNIFF_TAIL, sent(M_I)},
        Text{"SourceDenialOfService", Side::Source, "Denial of service",
             "Pump controller" + CRASH_TAIL, sent(M_D)},
        Text{"SourceElevationOfPrivilege", Side::Source, "Elevation of privilege",
             "Pump controller may be able to impersonate the context of Open, Close in order to "
             "gain additional privilege. An attacker may pass data into Pump controller in order "
             "to change the flow of program execution within Valve to the attacker's choosing. "
             "Pump controller may be able to remotely execute code for Valve.",
             sent(M_E)},
        Text{"DestinySpoofing", Side::Destiny, "Spoofing",
             "Valve may be spoofed by an attacker and this may lead to information disclosure by "
             "Pump controller.",
             received(M_S)},
        Text{"DestinyTampering", Side::Destiny, "Tampering",
             "Data flowing across Open, Close may be tampered with by an attacker. This may lead "
             "to a denial of service attack against Valve or an elevation of privilege attack "
             "against Valve or an information disclosure by Valve." +
                 ROOT_TAIL,
             received(M_T)},
        Text{"DestinyRepudiation", Side::Destiny, "Repudiation",
             "Valve claims that it did not receive data (Open, Close).", received(M_R)},
        Text{"DestinyInformationDisclosure", Side::Destiny, "Information disclosure",
             "Data flowing across Open, Close to Valve" + SNIFF_TAIL, received(M_I)},
        Text{"DestinyDenialOfService", Side::Destiny, "Denial of service", "Valve" + CRASH_TAIL,
             received(M_D)},
        Text{"DestinyElevationOfPrivilege", Side::Destiny, "Elevation of privilege",
             "Valve may be able to impersonate the context of Valve in order to gain additional "
             "privilege. An attacker may pass data into Pump controller in order to change the "
             "flow of program execution within Valve to the attacker's choosing. Pump controller "
             "may be able to remotely execute code for Valve.",
             received(M_E)},
        Text{"LinkSpoofing", Side::Link, "Spoofing",
             "Pump controller -> Valve may be spoofed by an attacker and this may lead to "
             "unauthorized access to an attacker.",
             flowed(M_S)},
        Text{"LinkTampering", Side::Link, "Tampering",
             "Data flowing across Open, Close may be tampered with by an attacker. This may lead "
             "to a denial of service attack or an elevation of privilege attack against Pump "
             "controller -> Valve, or an information disclosure by Pump controller -> Valve." +
                 ROOT_TAIL,
             flowed(M_T)},
        Text{"LinkRepudiation", Side::Link, "Repudiation",
             "Pump controller -> Valve claims that it did not sends data (Open, Close).",
             flowed(M_R)},
        Text{"LinkInformationDisclosure", Side::Link, "Information disclosure",
             "Data flowing across Open, Close" + SNIFF_TAIL, flowed(M_I)},
        Text{"LinkDenialOfService", Side::Link, "Denial of service",
             "Pump controller -> Valve" + CRASH_TAIL, flowed(M_D)},
        Text{"LinkElevationOfPrivilege", Side::Link, "Elevation of privilege",
             "Pump controller -> Valve may be able to impersonate the context of Open, Close in "
             "order to gain additional privilege.",
             flowed(M_E)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrideRules, UnknownThreatGivesThreeEmptyTexts)
{
    // Every side is tried with each of four names that differ from a known threat only in being
    // empty, in case or in a trailing blank: twelve combinations.
    for (Side side : {Side::Source, Side::Destiny, Side::Link})
        for (const QString threat : {"", "tampering", "Denial Of Service", "Spoofing "}) {
            const Generated g = generated(side, threat);
            EXPECT_EQ(g.description, "") << threat.toStdString();
            EXPECT_EQ(g.recommendation, "") << threat.toStdString();
            EXPECT_EQ(g.mechanism, "") << threat.toStdString();
        }
}

// Names are inserted without substitution. Leading and trailing blanks are kept, so the template's
// own space doubles them; for example, " {D} %1 " followed by " may" gives " {D} %1  may". "%1" is
// not treated as a placeholder, and "{D}" and "{C}" are not treated as fields.
TEST(StrideRules, NamesAreInsertedAsTheyStand)
{
    // Braces, percent signs and arrows in names are plain text.
    const Generated g =
        generate_description_source(" {D} %1 ", "A -> B", "{C}", "Elevation of privilege");
    EXPECT_EQ(g.description,
              " {D} %1  may be able to impersonate the context of {C} in order to gain additional "
              "privilege. An attacker may pass data into  {D} %1  in order to change the flow of "
              "program execution within A -> B to the attacker's choosing.  {D} %1  may be able "
              "to remotely execute code for A -> B.");
    EXPECT_EQ(g.recommendation, " {D} %1  must/shall have " + M_E + " for data sent.");
    // The link generator inserts its label and its content as they stand as well.
    EXPECT_EQ(generate_description_link("{L}", "x", "Repudiation").description,
              "{L} claims that it did not sends data (x).");
}

// One flow case: the flow, plus the label, the comma-joined context, and the newline-joined lines
// expected for it.
struct Flow {
    const char* name;
    Component_Link_Stride flow;
    QString label;
    QString context;
    QString lines;
};

class FlowTexts : public ::testing::TestWithParam<Flow> {};

TEST_P(FlowTexts, LabelContextAndCarriedLines)
{
    const Flow& f = GetParam();
    EXPECT_EQ(link_label(f.flow), f.label);
    EXPECT_EQ(flow_context(f.flow), f.context);
    EXPECT_EQ(carried_lines(f.flow), f.lines);
    // Whatever the flow kind, the interaction text is the source name, " -> " and the destination
    // name.
    EXPECT_EQ(interaction_text(f.flow), f.flow.name_src + " -> " + f.flow.name_dst);
}

// Only the names, the action list, the variable list and the two flags vary. The fixed numbers 1,
// 2, 3, 1 and 2 appear in no expected text.
Component_Link_Stride flow(QString src, QString dst, QStringList act, QStringList var, bool ext,
                           bool hlc)
{
    return Component_Link_Stride(1, 2, 3, src, dst, 1, 2, act, var, ext, hlc);
}

// A true external flag gives "(External Communication)" whatever the other flag and lists hold.
// Otherwise, actions give "(Control Action)" and variables give "(Feedback)", and the second flag
// adds " - to Controller" or " - from Controller" respectively. Each case fills only one of the
// two lists. Context joins the items with ", " and lines join them with "\n", so a single item,
// such as "Start", appears without a separator.
INSTANTIATE_TEST_SUITE_P(
    Flows, FlowTexts,
    ::testing::Values(
        Flow{"ControlAction", flow("Pump controller", "Valve", {"Open", "Close"}, {}, false, false),
             "(Control Action) Pump controller -> Valve", "Open, Close", "Open\nClose"},
        Flow{"ControlActionToController",
             flow("Supervisor", "Pump controller", {"Start"}, {}, false, true),
             "(Control Action - to Controller) Supervisor -> Pump controller", "Start", "Start"},
        Flow{"Feedback", flow("Gauge", "Pump controller", {}, {"Level", "Flow"}, false, false),
             "(Feedback) Gauge -> Pump controller", "Level, Flow", "Level\nFlow"},
        Flow{"FeedbackFromController",
             flow("Supervisor", "Pump controller", {}, {"Mode"}, false, true),
             "(Feedback - from Controller) Supervisor -> Pump controller", "Mode", "Mode"},
        Flow{"ExternalWithActions", flow("Pump controller", "Cloud", {"Report"}, {}, true, false),
             "(External Communication) Pump controller -> Cloud", "Report", "Report"},
        Flow{"ExternalWithVariables", flow("Pump controller", "Cloud", {}, {"Log"}, true, true),
             "(External Communication) Pump controller -> Cloud", "Log", "Log"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrideRules, KindNamesOfTheComponentKinds)
{
    // Thirteen entries, for ids 0 to 12. Both ends are empty, so ids 0 and 12 give an empty name,
    // as does minus one below.
    const QStringList names = {"",
                               "Controller",
                               "Actuator",
                               "CP",
                               "Sensor",
                               "Input",
                               "Output",
                               "External-information",
                               "Algorithm",
                               "Process_model",
                               "Environmental_disturbances",
                               "HLC",
                               ""};
    for (int kind = 0; kind < names.size(); ++kind)
        EXPECT_EQ(get_component_by_ID(kind), names.at(kind)) << kind;
    EXPECT_EQ(get_component_by_ID(-1), "");
}

}  // namespace
