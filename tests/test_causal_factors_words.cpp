// The fixed words behind step 4: the element dictionaries filled at start-up,
// the property words of each element kind and side, and the or-list.
#include "Constant.h"
#include "Tools/General_tools.h"
#include "Tools/Safety_tools_dictionary.h"
#include "Tools/Safety_tools_new.h"
#include "support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

// The keys come back in entry order, so comparing them with ELEMENT_KEYS checks the order as well
// as the membership.
QStringList keys(const Dictionary::OrderedMap& map)
{
    QStringList out;
    for (const auto& entry : map.entries())
        out << entry.first;
    return out;
}

// What a value holds: "=word" for a single text, "[a,b]" for a list.
QString shown(const Dictionary::Value& value)
{
    // get_if yields null when the value holds a list, so the code falls through to the list
    // branch. There std::get throws bad_variant_access if the value is not a QStringList. For
    // example, text "Actuator" gives "=Actuator" and the list {"Input"} gives "[Input]".
    if (const auto* text = std::get_if<QString>(&value))
        return "=" + *text;
    return "[" + std::get<QStringList>(value).join(",") + "]";
}

// The key order expected after either filling. Both init functions must produce exactly this
// sequence, security keys included.
const QStringList ELEMENT_KEYS = {
    "Actuator",
    "Algorithm",
    "Control_action_actuator",
    "Control_action_CP",
    "Control_action_HLC_controller",
    "Control_action_HLC_CP",
    "CP",
    "Controller",
    "External-information",
    "Environmental_disturbances",
    "Feedback_of_controller",
    "Feedback_of_CP",
    "HLC",
    "Input",
    "Link_actuator_CP",
    "Link_controller_actuator",
    "Link_controller_CP",
    "Link_controller_HLC",
    "Link_CP_sensor",
    "Link_HLC_CP",
    "Link_HLC_controller",
    "Link_sensor_controller",
    "Link_sensor_HLC",
    "Output",
    "Process_model",
    "Sensor",
    "Saf_UCA_type",
    "Sec_Security_requirement",
    "Sec_Spoofing",
    "Sec_Tampering",
    "Sec_Repudiation",
    "Sec_Information_disclosure",
    "Sec_Denial_of_service",
    "Sec_Elevation_of_privilege",
    "Sec_Spoofing_control",
    "Sec_Tampering_control",
    "Sec_Repudiation_control",
    "Sec_Information_disclosure_control",
    "Sec_Denial_of_service_control",
    "Sec_Elevation_of_privilege_control",
};

// The keys that hold a single text in the default filling.
const QStringList SINGLE_TEXT_KEYS = {
    "Actuator",
    "Algorithm",
    "CP",
    "Controller",
    "HLC",
    "Link_actuator_CP",
    "Link_controller_actuator",
    "Link_controller_CP",
    "Link_controller_HLC",
    "Link_CP_sensor",
    "Link_HLC_CP",
    "Link_HLC_controller",
    "Link_sensor_controller",
    "Link_sensor_HLC",
    "Process_model",
    "Sensor",
};

TEST(ElementDictionary, DefaultFillingMapsEveryKeyToItselfInOrder)
{
    Dictionary::init_elements_dictionary();  // whatever was there goes
    // The default filling runs second, so what is checked is its own content and not the worked
    // example left by an earlier test.
    Dictionary::init_default_elements_dictionary();
    EXPECT_EQ(keys(Dictionary::elements), ELEMENT_KEYS);
    // Every key except Saf_UCA_type maps to its own name. The SINGLE_TEXT_KEYS hold it as a single
    // text, for example "=Actuator". The rest hold it as a one-element list, for example
    // "[Input]".
    for (const auto& [key, value] : Dictionary::elements.entries()) {
        // Saf_UCA_type holds the list of UCA type words instead, so it is checked separately
        // below.
        if (key == "Saf_UCA_type")
            continue;
        EXPECT_EQ(shown(value), SINGLE_TEXT_KEYS.contains(key) ? "=" + key : "[" + key + "]");
    }
    EXPECT_EQ(Dictionary::get_list("Saf_UCA_type"),
              QStringList({"not provided", "provided", "provided too early", "provided too long",
                           "provided out of order", "stopped too soon", "applied to long"}));
}

// One get_list lookup: the key asked for and the list it should give.
struct ListCase {
    const char* name;
    const char* key;
    QStringList expected;
};

class DefaultList : public ::testing::TestWithParam<ListCase> {};

TEST_P(DefaultList, GivesListsOnly)
{
    Dictionary::init_default_elements_dictionary();
    // An empty list comes back both for a key holding a single text and for an absent key. The
    // lookup is case-sensitive, so "input" misses "Input".
    EXPECT_EQ(Dictionary::get_list(GetParam().key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(ElementDictionary, DefaultList,
                         ::testing::Values(ListCase{"ListOfItself", "Input", {"Input"}},
                                           ListCase{"SingleText", "Actuator", {}},
                                           ListCase{"MissingKey", "Pump", {}},
                                           ListCase{"KeyIsCaseSensitive", "input", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ElementDictionary, WorkedExampleFillsTheSameKeys)
{
    // The worked example fills the same keys in the same order, but some values differ from the
    // default. Control_action_CP is an empty list, HLC is empty text, and Control_action_actuator
    // holds door actions.
    Dictionary::init_elements_dictionary();
    EXPECT_EQ(keys(Dictionary::elements), ELEMENT_KEYS);
    EXPECT_EQ(Dictionary::get_list("Control_action_CP"), QStringList());
    EXPECT_EQ(Dictionary::get_list("Control_action_actuator"),
              QStringList({"Open Door", "Stop Opening Door", "Close Door", "Stop Closing Door"}));
    // Only the first two UCA types are compared. Here "provided" comes before "not provided", the
    // reverse of the default order.
    EXPECT_EQ(Dictionary::get_list("Saf_UCA_type").mid(0, 2),
              QStringList({"provided", "not provided"}));
    EXPECT_EQ(shown(*Dictionary::elements.find("HLC")), "=");
    EXPECT_EQ(shown(*Dictionary::elements.find("Link_CP_sensor")), "=Link_CP_sensor");
    EXPECT_EQ(Dictionary::get_list("Sec_Security_requirement"),
              QStringList({"Sec_Security_requirement"}));
    // Restores the default filling in the shared dictionary, so later tests in the same process
    // start from it.
    Dictionary::init_default_elements_dictionary();
}

TEST(SafetyDictionary, HoldsTheTrainDoorVariables)
{
    Dictionary::init_safety_elements_dictionary();
    // The expected list holds each variable once. That shows a second call replaces the entries
    // instead of adding to them.
    Dictionary::init_safety_elements_dictionary();  // refilled, not appended
    QStringList all;
    for (const auto& [key, value] : Dictionary::saf_elements.entries())
        all << key + shown(value);
    EXPECT_EQ(all, QStringList({
                       "Door_Position[Fully_Open,Fully_Closed,Partially Open]",
                       "Door_State[Person_in_doorway,Person_not_in_doorway]",
                       "Train_Position[Aligned_with_platform,Not_aligned_with_platform]",
                       "Train_Motion[Stopped,Train_is_moving]",
                       "Emergency[No_emergency,Evacuation_required]",
                   }));
}

// ---------------------------------------------------------------------------

struct WordsCase {
    // kind is the element kind asked about. key names the side whose words are wanted, such as
    // Constant::CAUSAL_FACTOR_A.
    const char* name;
    const char* kind;
    const char* key;
    QStringList expected;
};

class PropertyWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(PropertyWords, AreThoseOfTheKindUnderItsSide)
{
    const WordsCase& c = GetParam();
    // Words come back in their stored order only when the kind has words under that side. An
    // element of the other side, a component kind with no words, or an unknown side key all give
    // an empty list.
    EXPECT_EQ(General_tools::get_property_list_ontology(c.kind, c.key), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CausalFactors, PropertyWords,
    ::testing::Values(WordsCase{"SensorInOrder",
                                "Sensor",
                                Constant::CAUSAL_FACTOR_A,
                                {"delayed", "wrong", "missing", "failure"}},
                      WordsCase{"ActuatorKeepsItsHyphen",
                                "Actuator",
                                Constant::CAUSAL_FACTOR_B,
                                {"delayed", "executed", "not-executed", "failure"}},
                      WordsCase{"ControllerFeedbackHasAnUnusedWord",
                                "Feedback_of_controller",
                                Constant::CAUSAL_FACTOR_A,
                                {"inadequate", "missing", "delayed"}},
                      WordsCase{"OtherSidesKey", "Actuator", Constant::CAUSAL_FACTOR_A, {}},
                      WordsCase{
                          "ComponentKindThatIsNoElementKind", "CP", Constant::CAUSAL_FACTOR_B, {}},
                      WordsCase{"UnknownKey", "Sensor", "Saf_Causal_factor_C", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The names given to or_list and the exact string it should return.
struct OrListCase {
    const char* name;
    QStringList names;
    const char* expected;
};

class OrList : public ::testing::TestWithParam<OrListCase> {};

TEST_P(OrList, JoinsTheLastTwoWithOr)
{
    // All names but the last are joined with ", " and " or " goes before the last. So
    // {"a","b","c"} gives "a, b or c" and one name stands alone. No names give "", and two empty
    // names still get the separator, giving " or ".
    EXPECT_EQ(Safety_tools_new::or_list(GetParam().names), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CausalFactors, OrList,
                         ::testing::Values(OrListCase{"None", {}, ""},
                                           OrListCase{"One", {"a"}, "a"},
                                           OrListCase{"Two", {"a", "b"}, "a or b"},
                                           OrListCase{"Three", {"a", "b", "c"}, "a, b or c"},
                                           OrListCase{"Four", {"a", "b", "c", "d"}, "a, b, c or d"},
                                           OrListCase{"EmptyNames", {"", ""}, " or "}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
