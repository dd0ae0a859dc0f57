#pragma once

#include <gtest/gtest.h>
#include <string>

// Names each instance of a table of cases after the `name` field of its row.
struct CaseName
{
    template <typename Case> std::string operator()(const testing::TestParamInfo<Case>& info) const
    {
        return info.param.name;
    }
};
