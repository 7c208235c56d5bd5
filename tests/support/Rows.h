#pragma once

#include <gtest/gtest.h>

#include <memory>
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

// A parameterised suite whose rows share one `Shared` (a window is slow to
// build): made before the first row, gone after the last. The rows read it
// through `shared()`.
template <class Param, class Shared>
class SuiteShared : public ::testing::TestWithParam<Param> {
protected:
    static void SetUpTestSuite() { object() = std::make_unique<Shared>(); }
    static void TearDownTestSuite() { object().reset(); }
    static Shared& shared() { return *object(); }

private:
    static std::unique_ptr<Shared>& object()
    {
        static std::unique_ptr<Shared> held;
        return held;
    }
};
