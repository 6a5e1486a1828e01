#pragma once

#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/String/CString.h"
#include "Support/MapFixtures/MapFolderFixture.h"

#include <gtest/gtest.h>

namespace MorvaTest
{
// The map folder fixture with a pool of two threads of its own for the readers' continuations.
//
//   MapReader::TrafficFileReader::GetElement(iso, file, id, m_pool);
class PooledMapFolderFixture : public MapFolderFixture
{
protected:
    void SetUp() override
    {
        MapFolderFixture::SetUp();
        ASSERT_TRUE(m_pool.TryCreate());
    }
    void TearDown() override
    {
        m_pool.Destroy();
        MapFolderFixture::TearDown();
    }

    // Mutable, so that a test's const helpers can hand it to the readers as their executor.
    mutable Library::LFThreadPool m_pool{Root::CString("Map folder test"), 2};
};
}  // namespace MorvaTest
