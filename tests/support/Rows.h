#pragma once

#include <string>

// Names the rows of a parameterised table after their `name` field, so a
// failing row is named in the report:
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(kRows), ByName());
struct ByName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return std::string(info.param.name);
    }
};
