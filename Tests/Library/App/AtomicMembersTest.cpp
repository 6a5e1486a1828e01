/*
 * Saves and loads an object with atomic members through the settings store, then looks at the type
 * description behind them. The saved text is checked as well as the loaded values, so a mistake
 * that writing and reading share would still be noticed.
 */
#include "Support/Library/SettingsFixture.h"

#include "Support/Reflection/ReflectedTestTypes.h"

#include "Root/Source/Base/CClassyType.h"
#include "Root/Source/Base/MemberRegistration.h"
#include "Root/Source/Base/Serialize/TypeSerializer.h"

#include <string>

namespace
{
using Root::CString;
using TestReflection::CAtomics;
using TestReflection::ERoadKind;

using AtomicMembersTest = SettingsFixture;

TEST_F(AtomicMembersTest, AtomicsAreWrittenAsTheirPlainValuesWhateverTheFlags)
{
    CAtomics atomics;
    atomics.m_nCount = -12;
    atomics.m_nMask = 255;  // flagged hexadecimal, still written in decimal
    atomics.m_dRatio = 0.25;
    atomics.m_eKind = ERoadKind::Track;
    ASSERT_TRUE(Settings().Save(CString("Atomics"), atomics));

    // Saving goes to the data folder, so the raw text is read from there.
    const std::string saved = m_roots.Folder().ReadFile(FileIn("data", "settings.xml"));
    EXPECT_NE(saved.find(R"(value="-12")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(value="255")"), std::string::npos) << saved;
    EXPECT_NE(saved.find(R"(value="0.25")"), std::string::npos) << saved;
    EXPECT_NE(saved.find("TestReflection::ERoadKind::Track"), std::string::npos) << saved;

    // A fresh object, so the values below can only come from the file.
    CAtomics loaded;
    ASSERT_TRUE(Settings().Load(CString("Atomics"), loaded));
    EXPECT_EQ(loaded.m_nCount.load(), -12);
    EXPECT_EQ(loaded.m_nMask.load(), 255);
    // Comparing exactly is fine, as 0.25 has an exact binary form.
    EXPECT_EQ(loaded.m_dRatio.load(), 0.25);
    EXPECT_EQ(loaded.m_eKind.load(), ERoadKind::Track);
}

TEST_F(AtomicMembersTest, AValueThatDoesNotReadFailsTheLoadAndLeavesTheAtomic)
{
    // The first three values can be read; only the kind names an enumerator that does not convert,
    // and that alone fails the load. The kind keeps Motorway, its value in a new object.
    WriteSettings("settings.xml", R"(<Atomics><object><count value="7"/><mask value="1"/><ratio value="2"/>)"
                                  R"(<kind value="TestReflection::ERoadKind::Lane"/></object></Atomics>)");
    CAtomics loaded;
    EXPECT_FALSE(Settings().Load(CString("Atomics"), loaded));
    EXPECT_EQ(loaded.m_eKind.load(), ERoadKind::Motorway);
}

TEST(AtomicTemplateTypeTest, DescribesItsValueOnceUnderTheTemplateName)
{
    const Root::CTemplateType* type = Root::CTemplateTypeHelper<std::atomic<int32_t>>::Value();
    // Pointers are compared: asking twice must give the same description, not an equal one.
    EXPECT_EQ(type, Root::CTemplateTypeHelper<std::atomic<int32_t>>::Value());
    EXPECT_EQ(type->GetFullTypeName(), CString("DtTemplate::std::atomic"));
    ASSERT_EQ(type->GetMembers().size(), 1u);
    const Root::TMember& value = type->GetMembers().front();
    EXPECT_STREQ(value.GetName(), "value");
    // The member is described but does not carry the serialisation flag.
    EXPECT_FALSE(value.HasFlag(Root::MfSer));
    EXPECT_EQ(value.GetType(), Root::CBaseType::GetType(Root::CBaseType::BtInt32));
}
}  // namespace
