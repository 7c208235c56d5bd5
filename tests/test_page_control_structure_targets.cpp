// The table of allowed link targets behind the five connection panels.
#include "Constant.h"
#include "Tools/General_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct TargetCase {
    const char* name;
    const char* key;
    std::vector<int> kinds;
};

class LinkTargets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(LinkTargets, GivesTheKindsOfItsFamilyInTableOrder)
{
    const TargetCase& c = GetParam();
    using General_tools::find_individuals_of_class_return_idThing;
    EXPECT_EQ(find_individuals_of_class_return_idThing({}, Constant::LINK, c.key), c.kinds);
    // The class name takes no part in the look-up.
    EXPECT_EQ(find_individuals_of_class_return_idThing({}, "Anything", c.key), c.kinds);
}

using namespace Constant;

INSTANTIATE_TEST_SUITE_P(
    Families, LinkTargets,
    ::testing::Values(
        TargetCase{"Controller",
                   "Link_controller_",
                   {DB_ID_ACTUATOR, DB_ID_CP, DB_ID_CONTROLLER, DB_ID_EXT_INFORMATION}},
        TargetCase{"ExternalInformation", "Link_External-information_", {DB_ID_CONTROLLER}},
        TargetCase{"Actuator", "Link_actuator_", {DB_ID_CP}},
        TargetCase{"Sensor", "Link_sensor_", {DB_ID_CONTROLLER}},
        TargetCase{"ControlledProcess", "Link_CP_", {DB_ID_SENSOR, DB_ID_CONTROLLER}},
        // No row: no target at all, so no panel can offer every component.
        TargetCase{"Empty", "", {}}, TargetCase{"OtherCase", "Link_Controller_", {}},
        TargetCase{"WholeLinkName", "Link_controller_actuator", {}},
        TargetCase{"NoTrailingUnderscore", "Link_sensor", {}},
        TargetCase{"ImplicitChildKind", "Link_Process_model_", {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
