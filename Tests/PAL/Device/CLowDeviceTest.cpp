#include "PAL/Device/CLowDevice.h"

#include "PAL/Device/Internal/DeviceIdentifier.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CLowSystem.h"

#include "Support/Environment/ScopedEnvironment.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/utsname.h>

namespace
{
std::string DeviceIdNow()
{
    char buffer[64];
    EXPECT_TRUE(GetDeviceId(buffer, sizeof(buffer)));
    return buffer;
}

void ExpectWellFormedDeviceId(const std::string& id)
{
    EXPECT_EQ(id.front(), 'I');
    EXPECT_GE(id.size(), 19u);
    EXPECT_LE(id.size(), 35u);
    EXPECT_EQ(id.find_first_of("Oo0"), std::string::npos) << id;
}
}  // namespace

TEST(CLowDevice, IdentifierFromVendorIdentifier)
{
    struct Case
    {
        const char* vendor;
        const char* identifier;
    };
    const Case cases[] = {
        {"abc", "I9YY1P983CD2XBYD6963F7D28E17FR98"},      // digest text 9001P983CD2OB0D6963F7D28E17FR
        {"device-5", "IE3C3X2816A15BB9Y8KF5XDCVS991C"},   // a byte 0x6F (o) becomes X
        {"device-8", "IVB87E19F5CY13VY5X5DB6898823F3"},   // a byte 0x4F (O) becomes X
        {"device-10", "I2A232K5DY26EY2BY3YFQ12CF1AW22"},  // a byte 0x30 (0) becomes Y
        {"E621E1F8-C36C-495A-93FC-0C247A3E6E5F", "IC199E4F4EED5Y9B82NCAHFD918CX4B"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vendor);
        EXPECT_EQ(DeviceIdentifier::FromVendorIdentifier(c.vendor), c.identifier);
    }
}

TEST(CLowDevice, DeviceIdIsStableAcrossRestarts)
{
    const MorvaTest::ScopedMorvaRoots roots;
    const std::string id = DeviceIdNow();
    ExpectWellFormedDeviceId(id);
    EXPECT_EQ(DeviceIdNow(), id);
    // Kept as a vendor identifier among the stored values, never as the device identifier itself.
    const std::string vendor = CLowSystem::SysLoadValue("CLowDevice::VendorIdentifier");
    ASSERT_EQ(vendor.size(), 36u);
    EXPECT_EQ(DeviceIdentifier::FromVendorIdentifier(vendor), id);
    EXPECT_EQ(vendor[14], '4');

    {
        const MorvaTest::ScopedMorvaRoots otherInstallation;
        const std::string other = DeviceIdNow();
        ExpectWellFormedDeviceId(other);
        EXPECT_NE(other, id);
    }
    // The next launch opens the stores of the first folder anew.
    CMorvaWritable::setupMorvaPaths({.bundle = roots.Bundle(), .writable = roots.Writable(), .override = ""});
    EXPECT_EQ(DeviceIdNow(), id);

    const char* cached = CLowDevice::DeviceGetId(CLowDevice::IdDevice);
    ExpectWellFormedDeviceId(cached);
    EXPECT_EQ(CLowDevice::DeviceGetId(CLowDevice::IdDevice), cached);
}

TEST(CLowDevice, OtherIdentifierKinds)
{
    const std::string memory = CLowDevice::DeviceGetId(CLowDevice::IdMemory);
    EXPECT_EQ(memory.size(), 12u);
    EXPECT_EQ(memory.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_STREQ(CLowDevice::DeviceGetId(CLowDevice::IdNone), "");
    EXPECT_STREQ(CLowDevice::DeviceGetId(CLowDevice::IdAdvertising), "");
    EXPECT_EQ(CLowDevice::DeviceGetId(static_cast<CLowDevice::EIdType>(7)), nullptr);
    EXPECT_EQ(DeviceGetImei(), nullptr);

    const char* fresh = CLowDevice::DeviceGetId(CLowDevice::IdFresh);
    ASSERT_NE(fresh, nullptr);
    char first[16];
    std::memcpy(first, fresh, sizeof(first));
    EXPECT_EQ(CLowDevice::DeviceGetId(CLowDevice::IdFresh), fresh);
    EXPECT_NE(std::memcmp(first, fresh, sizeof(first)), 0);
    EXPECT_EQ(fresh[6] & 0xF0, 0x40);
}

TEST(CLowDevice, SmallBuffersAreNeverOverrun)
{
    char buffer[16];
    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_FALSE(GetDeviceId(buffer, 10));
    EXPECT_EQ(std::string(buffer, 10), std::string(10, '\0'));
    EXPECT_EQ(buffer[10], 'x');

    EXPECT_FALSE(DeviceGetMemoryId(nullptr, buffer, 12));
    EXPECT_TRUE(DeviceGetMemoryId(nullptr, buffer, 13));
    EXPECT_EQ(std::strlen(buffer), 12u);
    EXPECT_EQ(buffer[13], 'x');

    std::memset(buffer, 'x', sizeof(buffer));
    EXPECT_FALSE(DeviceGetAdvertisingId(buffer, sizeof(buffer)));
    EXPECT_EQ(std::string(buffer, sizeof(buffer)), std::string(sizeof(buffer), '\0'));
    EXPECT_FALSE(GetDeviceId(nullptr, 64));
}

TEST(CLowDevice, FeatureAnswers)
{
    const MorvaTest::ScopedMorvaRoots roots;
    CLowDevice::DeviceLoad(nullptr, nullptr);
    const int supported[] = {1, 9, 13, 14, 15, 16, 17, 18, 24, 25, 26, 29, 30};
    for (int feature = -1; feature <= 31; ++feature)
    {
        SCOPED_TRACE(feature);
        const bool expected = std::find(std::begin(supported), std::end(supported), feature) != std::end(supported);
        EXPECT_EQ(CLowDevice::DeviceSupportFeature(static_cast<CLowDevice::EFeature>(feature)), expected);
    }
    CLowDevice::DeviceUnload();
}

TEST(CLowDevice, LoadEmptiesOnlyTheApplicationsTemporaryFolder)
{
    const MorvaTest::ScopedMorvaRoots roots;
    const MorvaTest::TempFolder& folder = roots.Folder();
    folder.WriteFile("data/tmp/partial.bin", "1");
    folder.WriteFile("data/tmp/unpacked/inner.txt", "2");
    folder.WriteFile("elsewhere/keep.txt", "3");
    std::filesystem::create_directory_symlink(folder.Path("elsewhere"), folder.Path("data/tmp/link"));
    folder.WriteFile("data/maps/kept.map", "4");

    EXPECT_TRUE(CLowDevice::DeviceLoad("ignored", "ignored"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("data/tmp")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("data/tmp")));
    EXPECT_EQ(folder.ReadFile("elsewhere/keep.txt"), "3");
    EXPECT_EQ(folder.ReadFile("data/maps/kept.map"), "4");

    // A temporary folder that is a link to another folder is not followed.
    std::filesystem::remove(folder.Path("data/tmp"));
    std::filesystem::create_directory_symlink(folder.Path("elsewhere"), folder.Path("data/tmp"));
    EXPECT_TRUE(CLowDevice::DeviceLoad(nullptr, nullptr));
    EXPECT_EQ(folder.ReadFile("elsewhere/keep.txt"), "3");
    CLowDevice::DeviceUnload();
}

TEST(CLowDevice, HostFacts)
{
    utsname host{};
    ASSERT_EQ(uname(&host), 0);
    EXPECT_STREQ(CLowDevice::DeviceGetName(), host.machine);

    EXPECT_FALSE(CLowDevice::DeviceGetCpuInfo(nullptr));
    CCpuInfo cpu;
    ASSERT_TRUE(CLowDevice::DeviceGetCpuInfo(&cpu));
    EXPECT_TRUE(cpu.m_bFilled);
    EXPECT_GE(cpu.m_dwCores, 1u);
    EXPECT_GT(std::strlen(cpu.m_szName), 0u);
    EXPECT_LT(cpu.m_dwCoreMHz[0], 100000u);
}

TEST(CLowDevice, SystemLanguageFromTheLocale)
{
    struct Case
    {
        const char* all;
        const char* messages;
        const char* lang;
        const char* language;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "en_GB.UTF-8", "", "en-gb"},
        {"de_DE@euro", "", "en_GB.UTF-8", "", "de-de"},
        {"", "fr_CA.UTF-8", "en_US", "", "fr-ca"},
        {"", "", "en_US.UTF-8", "pt_BR:pt:en", "pt-br"},
        {"", "", "C.UTF-8", "de", ""},
        {"POSIX", "", "en_US", "", ""},
        {"", "", "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.all) + "|" + c.messages + "|" + c.lang + "|" + c.language);
        const MorvaTest::ScopedEnvironment environment(
            {{"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}, {"LANGUAGE", c.language}});
        std::string language = "stale";
        EXPECT_TRUE(CLowDevice::DeviceGetSystemLanguage(language));
        EXPECT_EQ(language, c.expected);
    }
}

TEST(CLowDevice, ScaleFactorFromTheDesktop)
{
    struct Case
    {
        const char* gdk;
        const char* qt;
        float expected;
    };
    const Case cases[] = {{"", "", 1.0f}, {"2", "", 2.0f}, {"0", "1.5", 1.5f}, {"abc", "-2", 1.0f}, {"3", "1.5", 3.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.gdk) + "|" + c.qt);
        const MorvaTest::ScopedEnvironment environment({{"GDK_SCALE", c.gdk}, {"QT_SCALE_FACTOR", c.qt}});
        EXPECT_EQ(CLowDevice::DeviceGetScaleFactor(), c.expected);
    }
}
