#pragma once

#include "Library/Source/Threading/CThreadPoolManager.h"

namespace MorvaTest
{
// The common pool, which the engine context starts with the engine, running from the making of the object to its
// end, for the tests of a part that posts to that pool without an engine context around it. A fixture holds it as a
// member before the members that post to the pool, so that it starts before them and stops after them and after the
// fixture's TearDown.
//
//   class MySearchTest : public ::testing::Test
//   {
//       const MorvaTest::ScopedCommonPool m_pool;
//       Search::CReverseGeocoder m_geocoder{...};
//   };
class ScopedCommonPool
{
public:
    ScopedCommonPool() { Library::CThreadPoolManager::Initialize(); }
    ~ScopedCommonPool() { Library::CThreadPoolManager::Deinitialize(); }
    ScopedCommonPool(const ScopedCommonPool&) = delete;
    ScopedCommonPool& operator=(const ScopedCommonPool&) = delete;
};
}  // namespace MorvaTest
