// The UCA sentence and hazard tags that the step-3 and step-4 pages, the
// "STRIDE" page and the reports share.
#include "Objects/Saf_UCA_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One case: the context pairs and hazards put into a fixed UCA, with the sentence and tag string
// expected from it.
struct SentenceCase {
    const char* name;
    std::vector<Saf_UCA_Context> context;
    std::vector<Saf_UCA_Hazard> hazards;
    QString sentence;
    QString tags;
};

class UcaText : public ::testing::TestWithParam<SentenceCase> {};

TEST_P(UcaText, ComposesSentenceAndTags)
{
    const SentenceCase& c = GetParam();
    // Only the context and hazards vary, so each sentence starts "Door controller provided too
    // late Open door".
    const Saf_UCA uca(1, 2, "Door controller", 4, "provided too late", 3, "Open door", c.context,
                      c.hazards);
    EXPECT_EQ(uca_sentence(uca), c.sentence);
    EXPECT_EQ(uca_hazard_tags(uca), c.tags);
}

// With no context, the sentence ends " in any context." and has no trailing blank. With pairs, it
// reads "when", then each variable " is " its value, the pairs joined by ", " in stored order,
// ending ". " with a trailing blank. The tags give one "[H-n]" per hazard, taking n from the
// hazard's last field in stored order without sorting, for example 2 then 1 gives "[H-2][H-1]".
// The names "VAR_ERR" and "VAL_ERR" are inserted as they stand.
INSTANTIATE_TEST_SUITE_P(
    Cases, UcaText,
    ::testing::Values(
        SentenceCase{
            "NoContext", {}, {}, "Door controller provided too late Open door in any context.", ""},
        SentenceCase{"TwoPairsInStoredOrder",
                     {{1, 1, 7, "Door position", 8, "Closed"}, {2, 1, 5, "Emergency", 6, "No"}},
                     {{1, 1, 9, "h", 2}, {2, 1, 4, "h", 1}},
                     "Door controller provided too late Open door when Door position is Closed, "
                     "Emergency is No. ",
                     "[H-2][H-1]"},
        SentenceCase{"GoneVariableAndValue",
                     {{1, 1, 7, "VAR_ERR", 8, "VAL_ERR"}},
                     {{1, 1, 9, "h", 12}},
                     "Door controller provided too late Open door when VAR_ERR is VAL_ERR. ",
                     "[H-12]"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
