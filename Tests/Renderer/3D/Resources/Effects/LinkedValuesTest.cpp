#include "Renderer/Source/3D/Resources/CColor.h"
#include "Renderer/Source/3D/Resources/Effects/EffectValues.h"
#include "Renderer/Source/Resources/Common/ValueResources.h"
#include "Renderer/Source/Resources/ResPtrSerializer.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"
#include "Support/Log/CLogCapture.h"

#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace RendererTest
{
// A reflected class whose members and statics feed effect uniforms in these tests.
class CLinkProbe : public Root::CBaseObject
{
    DECLARE_CLASS(RendererTest::CLinkProbe)

public:
    float m_fWidth = 2.5f;
    int32_t m_nCount = 7;
    bool m_bFlag = true;
    Library::Point2 m_vSize{3.0f, 4.0f};
    Library::Point3 m_vCentre{1.0f, 2.0f, 3.0f};
    float m_arrWeights[3] = {0.25f, 0.5f, 0.75f};
    Library::ResPtr<Library::CTexture> m_resTexture;

    static int32_t ms_nLevel;
    static Library::Point2 ms_vOffset;
    static Library::ResPtr<Library::CTexture> ms_resTexture;
};

class CDerivedLinkProbe : public CLinkProbe
{
    DECLARE_CLASS(RendererTest::CDerivedLinkProbe)
};

int32_t CLinkProbe::ms_nLevel = 12;
Library::Point2 CLinkProbe::ms_vOffset{5.0f, 6.0f};
Library::ResPtr<Library::CTexture> CLinkProbe::ms_resTexture;
}  // namespace RendererTest

BEGIN_REGISTER_CLASS(RendererTest::CLinkProbe, Root::CBaseObject)
REGISTER_MEMBER_ALIAS(m_fWidth, "width", Root::MfSer)
REGISTER_MEMBER(m_nCount, Root::MfSer)
REGISTER_MEMBER(m_bFlag, Root::MfSer)
REGISTER_MEMBER(m_vSize, Root::MfSer)
REGISTER_MEMBER(m_vCentre, Root::MfSer)
REGISTER_MEMBER(m_arrWeights, Root::MfSer)
REGISTER_MEMBER(m_resTexture, Root::MfSer)
REGISTER_STATIC_MEMBER(ms_nLevel, 0)
REGISTER_STATIC_MEMBER(ms_vOffset, 0)
REGISTER_STATIC_MEMBER(ms_resTexture, 0)
END_REGISTER_CLASS()

BEGIN_REGISTER_CLASS(RendererTest::CDerivedLinkProbe, RendererTest::CLinkProbe)
END_REGISTER_CLASS()

namespace
{
using Library::CEffectValue;
using Library::Point2;
using Library::Point3;
using Library::Point4;
using RendererTest::CLinkProbe;

const Root::TMember& Member(const char* path)
{
    const auto [info, member] = Root::CRTTI::GetClassMemberByAlias(Root::CString(path), false);
    EXPECT_NE(member, nullptr) << path;
    return *member;
}

template <class T> T Value(const CEffectValue<T>& holder, const Root::CBaseObject* object)
{
    T value{};
    EXPECT_TRUE(holder.GetLink()->Get(object, value));
    return value;
}

TEST(LinkedValues, StaticMembersFeedUniformsOfTheirKind)
{
    CEffectValue<float> level(Library::C3DTypes::DtFloat);
    ASSERT_TRUE(level.SetMemberLink(nullptr, &Member("RendererTest::CLinkProbe::ms_nLevel")));
    // A number of another base type is converted, not read as the float's bits.
    EXPECT_FLOAT_EQ(Value(level, nullptr), 12.0f);
    CLinkProbe::ms_nLevel = -3;
    EXPECT_FLOAT_EQ(Value(level, nullptr), -3.0f);
    CLinkProbe::ms_nLevel = 12;

    // A vector for a number is refused silently: POD against base type.
    CEffectValue<float> offsetAsFloat(Library::C3DTypes::DtFloat);
    EXPECT_FALSE(offsetAsFloat.SetMemberLink(nullptr, &Member("RendererTest::CLinkProbe::ms_vOffset")));
    EXPECT_FALSE(offsetAsFloat.IsValid());
    // A Point2 feeds no Point4: its storage would be read past.
    CEffectValue<Point4> offsetAsColour(Library::C3DTypes::DtFloatVec4);
    EXPECT_FALSE(offsetAsColour.SetMemberLink(nullptr, &Member("RendererTest::CLinkProbe::ms_vOffset")));

    CEffectValue<Point2> offset(Library::C3DTypes::DtFloatVec2);
    ASSERT_TRUE(offset.SetMemberLink(nullptr, &Member("RendererTest::CLinkProbe::ms_vOffset")));
    EXPECT_EQ(Value(offset, nullptr), Point2(5.0f, 6.0f));
    EXPECT_TRUE(offset.GetLink()->GetArray(1, nullptr).empty());  // no arrays through a static link
}

TEST(LinkedValues, ObjectMembersReadTheObjectDrawn)
{
    const RendererTest::CDerivedLinkProbe derived;
    const Root::CBaseObject other;
    CEffectValue<float> width(Library::C3DTypes::DtFloat);
    ASSERT_TRUE(width.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::width")));
    EXPECT_FLOAT_EQ(Value(width, &derived), 2.5f);
    EXPECT_FLOAT_EQ(Value(width, nullptr), 0.0f);  // no object: the default
    EXPECT_FLOAT_EQ(Value(width, &other), 0.0f);   // another class: the default

    CEffectValue<Library::Matrix4> matrix(Library::C3DTypes::DtFloatMat4);
    CLogCapture log;
    EXPECT_FALSE(matrix.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::m_vSize")));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "E CLinkedMemberValue(): Data types do not match: Library::Matrix4 and Library::Point2"}));
    Library::CLinkedMemberValue<float> missing(nullptr, &Member("RendererTest::CLinkProbe::width"));
    EXPECT_FALSE(missing.IsValid());
    EXPECT_EQ(log.Lines().back(), "E CLinkedMemberValue(): Missing class or member info.");

    CEffectValue<Point2> centre(Library::C3DTypes::DtFloatVec2);
    ASSERT_TRUE(centre.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::m_vCentre")));
    EXPECT_EQ(Value(centre, &derived), Point2(1.0f, 2.0f));  // the start of a larger vector
    CEffectValue<bool> flag(Library::C3DTypes::DtBool);
    ASSERT_TRUE(flag.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::m_bFlag")));
    EXPECT_TRUE(Value(flag, &derived));
}

TEST(LinkedValues, ArraysOfObjectMembers)
{
    const CLinkProbe probe;
    CEffectValue<float> weights(Library::C3DTypes::DtFloat);
    ASSERT_TRUE(weights.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::m_arrWeights")));
    EXPECT_EQ(weights.GetLink()->GetArray(3, &probe), (std::vector<float>{0.25f, 0.5f, 0.75f}));
    EXPECT_TRUE(weights.GetLink()->GetArray(4, &probe).empty());
    EXPECT_TRUE(weights.GetLink()->GetArray(3, nullptr).empty());
    CEffectValue<int> count(Library::C3DTypes::DtInt);
    ASSERT_TRUE(count.SetMemberLink(&CLinkProbe::m_ClassInfo, &Member("RendererTest::CLinkProbe::m_nCount")));
    EXPECT_EQ(count.GetLink()->GetArray(1, &probe), (std::vector<int>{7}));  // a plain member is an array of one
}

TEST(LinkedValues, TexturesConstantOrFromStatics)
{
    Library::CLinkedConstValue empty{Library::ResPtr<Library::CTexture>()};
    EXPECT_TRUE(empty.IsValid());
    Library::ResPtr<Library::CTexture> out;
    EXPECT_TRUE(empty.Get(nullptr, out));
    EXPECT_TRUE(out.IsEmpty());

    // A texture handle in a static is let go when the link that fed it goes.
    CLinkProbe::ms_resTexture = Library::ResPtr<Library::CTexture>(new Library::CResourceHolder());
    {
        CEffectValue<Library::ResPtr<Library::CTexture>> texture(Library::C3DTypes::DtTexture2D);
        ASSERT_TRUE(texture.SetMemberLink(nullptr, &Member("RendererTest::CLinkProbe::ms_resTexture")));
        EXPECT_TRUE(Value(texture, nullptr) == CLinkProbe::ms_resTexture);
    }
    EXPECT_TRUE(CLinkProbe::ms_resTexture.IsEmpty());
}

// Resources kept by key, each load made by the test: a skin object that no longer loads, or that changed class.
struct CKeyLoader : Library::CResourceLoader<Root::CString>
{
    CKeyLoader(const char* key, std::function<Library::CResource*()> make)
        : CResourceLoader(Root::CString(key)), m_fnMake(std::move(make))
    {
    }
    Library::CResource* Load() override { return m_fnMake(); }
    Root::CString GetKeyStr() const override { return m_Key; }
    std::function<Library::CResource*()> m_fnMake;
};

TEST(LinkedValues, InterfaceValuesComeFromTheResource)
{
    Library::CResourceManager<Root::CString, Library::CResource> colours;
    bool fail = false;
    const Library::ResPtr<Library::CResource> colour = colours.Add(
        new CKeyLoader("roads/street",
                       [&]() -> Library::CResource* { return fail ? nullptr : new Library::CColor(0x80FF0000u); }),
        true, true);
    CEffectValue<Point4> value(Library::C3DTypes::DtFloatVec4);
    ASSERT_TRUE(value.SetInterfaceLink(colour, Root::CString("color")));
    EXPECT_EQ(Value(value, nullptr), Point4(0.0f, 0.0f, 1.0f, 128.0f / 255.0f));
    EXPECT_TRUE(value.GetLink()->GetArray(2, nullptr).empty());

    // A colour offers no float: refused when linked.
    CEffectValue<float> number(Library::C3DTypes::DtFloat);
    EXPECT_FALSE(number.SetInterfaceLink(colour, Root::CString("color")));
    EXPECT_FALSE(number.SetInterfaceLink(Library::ResPtr<Library::CResource>(), Root::CString("color")));

    // A resource that fails to load again gives the default with an error line, and no exception reaches the frame.
    fail = true;
    colour.GetHolder()->Clear();
    CLogCapture log;
    Point4 out(9, 9, 9, 9);
    EXPECT_FALSE(value.GetLink()->Get(nullptr, out));
    EXPECT_EQ(out, Point4());
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E CLinkedObjectInterface: Cannot load object roads/street"}));
    EXPECT_FALSE(value.IsValid());
}
// A key that now names an object of another class, one without the interface: the read gives the default with an
// error line naming the interface, the class and the key, once while it lasts, and nothing is thrown into the frame.
TEST(LinkedValues, AResourceThatLostTheInterfaceGivesTheDefault)
{
    Library::CResourceManager<Root::CString, Library::CResource> values;
    bool number = false;
    const Library::ResPtr<Library::CResource> value = values.Add(
        new CKeyLoader("roads/width",
                       [&]() -> Library::CResource* {
                           return number ? static_cast<Library::CResource*>(new Library::CFloatResource())
                                         : new Library::CColor(0xFF00FF00u);
                       }),
        true, true);
    CEffectValue<Point4> colour(Library::C3DTypes::DtFloatVec4);
    ASSERT_TRUE(colour.SetInterfaceLink(value, Root::CString("color")));
    number = true;
    value.GetHolder()->Clear();
    CLogCapture log;
    for (int frame = 0; frame < 3; ++frame)
    {
        Point4 out(9, 9, 9, 9);
        EXPECT_NO_THROW(EXPECT_FALSE(colour.GetLink()->Get(nullptr, out)));
        EXPECT_EQ(out, Point4());
    }
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"E CLinkedObjectInterface: Interface Library::IResourceFloatVec4 "
                                                     "is not implemented by Library::CFloatResource in object "
                                                     "roads/width; the default is used"}));
    EXPECT_TRUE(colour.IsValid());  // the resource loads: only its class changed
    // The colour back, the link reads it again.
    number = false;
    value.GetHolder()->Clear();
    Point4 out;
    EXPECT_TRUE(colour.GetLink()->Get(nullptr, out));
    EXPECT_NE(out, Point4());
}
}  // namespace
