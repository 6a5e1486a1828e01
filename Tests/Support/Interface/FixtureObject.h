#pragma once

#include <gtest/gtest.h>

namespace InterfaceTest
{
// A test fixture made and ended as a plain object, for a helper that holds a fixture's world for tests that cannot
// include its headers (the Objective-C tests): set up when made, torn down when ended; a failure of its making is the
// running test's (HasFatalFailure tells it).
//
//   struct State : FixtureObject<AudioManagerFixture> { State() { if (!HasFatalFailure()) Provide(m_manager); } };
template <class Fixture> class FixtureObject : public Fixture
{
public:
    FixtureObject() { Fixture::SetUp(); }
    ~FixtureObject() override { Fixture::TearDown(); }

private:
    void TestBody() override {}
};
}  // namespace InterfaceTest
