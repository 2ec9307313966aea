#pragma once
// Names for the cases of parameterised suites, so that test listings and ctest show
// "Suite.Test/past_the_right_limit" instead of an index or a dump of the case's bytes.
//
//   struct ClampCase { const char* name; float in, out; };
//   INSTANTIATE_TEST_SUITE_P(Table, Clamp, ::testing::Values(...), vantage::test::CaseName());
//
// A case type with a `name` member is named by it; any other value by what gtest prints for it, so
// a case struct without a name needs a PrintTo. Give named case structs a PrintTo writing the name
// as well, so that a failure names the case instead of dumping its bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace vantage::test {

/// Letters and digits kept, every other run of characters one '_' ("-3.5 s" -> "3_5_s").
inline std::string SafeTestName(const std::string& text) {
    std::string out;
    for (unsigned char ch : text) {
        if (std::isalnum(ch))
            out += char(ch);
        else if (!out.empty() && out.back() != '_')
            out += '_';
    }
    while (!out.empty() && out.back() == '_') out.pop_back();
    return out.empty() ? "empty" : out;
}

template <typename P>
std::string CaseLabel(const P& param) {
    if constexpr (requires { param.name; })
        return std::string(param.name);
    else
        return ::testing::PrintToString(param);
}

/// The name generator for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <typename P>
    std::string operator()(const ::testing::TestParamInfo<P>& info) const {
        return SafeTestName(CaseLabel(info.param));
    }
};

}  // namespace vantage::test
