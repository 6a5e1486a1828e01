#include "PAL/Device/Internal/CpuInfoReader.h"

#include "PAL/Device/CLowDevice.h"

#include <gtest/gtest.h>

#include <string>

TEST(CpuInfoReader, PersonalComputer)
{
    const char* text = "processor\t: 0\n"
                       "model name\t: Example(R) Core(TM) i7 CPU @ 2.40GHz\n"
                       "cpu MHz\t\t: 2400.499\n"
                       "\n"
                       "processor\t: 1\n"
                       "model name\t: Example(R) Core(TM) i7 CPU @ 2.40GHz\n"
                       "cpu MHz\t\t: 800.000\n";
    CCpuInfo info;
    CpuInfoReader::Read(text, info);
    EXPECT_EQ(info.m_dwCores, 2u);
    EXPECT_EQ(info.m_dwCoreMHz[0], 2400u);
    EXPECT_EQ(info.m_dwCoreMHz[1], 800u);
    EXPECT_EQ(info.m_dwCoreMHz[2], 0u);
    EXPECT_STREQ(info.m_szName, "Example(R) Core(TM) i7 CPU @ 2.40GHz");
}

TEST(CpuInfoReader, BoardWithoutModelNameOrClock)
{
    const char* text = "processor : 0\nBogoMIPS : 108.00\nCPU part : 0xd08\n\n"
                       "processor : 1\nBogoMIPS : 108.00\n\nHardware : Example Board Rev 1.4\n";
    CCpuInfo info;
    CpuInfoReader::Read(text, info);
    EXPECT_EQ(info.m_dwCores, 2u);
    EXPECT_EQ(info.m_dwCoreMHz[0], 0u);
    EXPECT_STREQ(info.m_szName, "Example Board Rev 1.4");
}

TEST(CpuInfoReader, ManyCoresLongNamesAndNoise)
{
    std::string text;
    for (int core = 0; core < 40; ++core)
        text += "processor : " + std::to_string(core) + "\ncpu MHz : " + std::to_string(1000 + core) + "\n";
    text += "model name : " + std::string(2000, 'n') + "\n";
    text += "cpu MHz : -5\ncpu MHz : nonsense\n: no key\nno colon\n";
    CCpuInfo info;
    info.m_dwCoreMHz[31] = 7;
    CpuInfoReader::Read(text, info);
    EXPECT_EQ(info.m_dwCores, 40u);
    EXPECT_EQ(info.m_dwCoreMHz[0], 1000u);
    EXPECT_EQ(info.m_dwCoreMHz[31], 1031u);
    EXPECT_EQ(std::string(info.m_szName), std::string(1023, 'n'));

    CCpuInfo untouched;
    untouched.m_dwCores = 3;
    CpuInfoReader::Read("garbage without structure", untouched);
    EXPECT_EQ(untouched.m_dwCores, 3u);
    EXPECT_STREQ(untouched.m_szName, "");
}
