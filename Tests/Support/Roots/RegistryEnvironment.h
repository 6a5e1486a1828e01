#pragma once

#include "Root/Source/Base/CRTTI.h"

#include <gtest/gtest.h>

namespace MorvaTest
{

// Completes the class registry once before the tests, as the engine does at start-up. Included by the
// source file that registers a test binary's reflected types.
class RegistryEnvironment : public testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(Root::CRTTI::Init()); }
};

inline testing::Environment* const g_pRegistryEnvironment = testing::AddGlobalTestEnvironment(new RegistryEnvironment);

}  // namespace MorvaTest
