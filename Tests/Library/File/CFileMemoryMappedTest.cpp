#include "Library/Source/File/CFileMemoryMapped.h"

#include "Support/Roots/FileLayerFixture.h"

#include <gtest/gtest.h>

namespace
{
using Library::CFile;
using Library::CFileMemoryMapped;
using Mode = CFile::EAccessMode;
using Seek = CFile::ESeekMode;

class CFileMemoryMappedTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::FileLayerFixture::SetUp();
        WriteFile("ten.bin", "0123456789");
        WriteFile("empty.bin", "");
        ASSERT_TRUE(m_file.Open("ten.bin", Mode::Read).IsSuccess());
    }

    CFileMemoryMapped m_file;
};

TEST_F(CFileMemoryMappedTest, OpensNonEmptyFilesForReadingOnly)
{
    CFileMemoryMapped other;
    EXPECT_TRUE(other.Open("empty.bin", Mode::Read).IsError());
    EXPECT_FALSE(other.IsOpen());
    EXPECT_TRUE(other.Open("ten.bin", Mode::Read | Mode::Write).IsError());
    EXPECT_FALSE(other.Create("new.bin", Mode::Write));
    EXPECT_FALSE(m_file.Write("x", 1, nullptr));
    Root::CString text;
    EXPECT_FALSE(m_file.WriteString("x"));
    EXPECT_FALSE(m_file.ReadString(text));
    EXPECT_EQ(m_file.GetLength(), 10u);
}

TEST_F(CFileMemoryMappedTest, SeeksStayInsideTheData)
{
    struct Case
    {
        int offset;
        Seek mode;
        bool moved;
        uint32_t position;
    };
    const Case cases[] = {
        {10, Seek::Begin, true, 10}, {11, Seek::Begin, false, 5}, {-10, Seek::End, true, 0},
        {-11, Seek::End, false, 5},  {-9, Seek::End, true, 1},    {0, Seek::Begin, true, 0},
        {-6, Seek::Current, false, 5}, {2, Seek::Current, true, 7},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.offset << " from " << int(c.mode));
        ASSERT_TRUE(m_file.Seek(5, Seek::Begin));
        EXPECT_EQ(m_file.Seek(c.offset, c.mode), c.moved);
        EXPECT_EQ(m_file.GetPosition(), c.position);
    }
}

TEST_F(CFileMemoryMappedTest, ReadPastTheEndDeliversTheRestAsError)
{
    char buffer[4] = {};
    unsigned int got = 0;
    m_file.Seek(8, Seek::Begin);
    EXPECT_TRUE(m_file.Read(buffer, 4, &got).IsError());
    EXPECT_EQ(got, 2u);
    EXPECT_EQ(std::string(buffer, 2), "89");
    EXPECT_EQ(m_file.GetPosition(), 10u);
    EXPECT_TRUE(m_file.Read(buffer, 0, &got).IsSuccess());
    EXPECT_EQ(got, 0u);

    unsigned char copied[4] = {};
    m_file.Seek(9, Seek::Begin);
    m_file.CopyData(copied, 4, &got);
    EXPECT_EQ(got, 1u);
    EXPECT_EQ(m_file.GetPosition(), 10u);

    // The inherited asynchronous reads go through the overridden Seek and Read.
    CFile::AsyncReadBufferedResult read = m_file.ReadAsync(6, 3).GetValue();
    EXPECT_TRUE(read.m_bSuccess);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(read.m_data.m_pData), read.m_data.m_nSize), "678");

    m_file.Close();
    EXPECT_FALSE(m_file.IsOpen());
    EXPECT_EQ(m_file.GetPosition(), 0u);
}
}  // namespace
