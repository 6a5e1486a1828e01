// The bases of what a map view reports under a point: equality and hashes over class, base type, proxy type and
// coordinate, and the names of the types.
#import "ObjC/MapView/ViewObject/MVProxyObject.h"

#include "Support/ObjC/ObjCTest.h"

namespace
{
class MVViewObjectTest : public MorvaTest::ObjCTest
{
};

MVGeoCoordinate* Coordinate(double latitude, double longitude)
{
    return [[[MVGeoCoordinate alloc] initWithLatitude:latitude longitude:longitude] autorelease];
}

MVViewObject* ViewObject(MVGeoCoordinate* coordinate, MVViewObjectType type)
{
    return [[[MVViewObject alloc] initWithCoordinate:coordinate baseType:type] autorelease];
}

MVProxyObject* Proxy(MVGeoCoordinate* coordinate, MVProxyObjectType type)
{
    return [[[MVProxyObject alloc] initWithCoordinate:coordinate type:type] autorelease];
}

TEST_F(MVViewObjectTest, IsEqualByClassTypesAndCoordinate)
{
    MVGeoCoordinate* const monaco = Coordinate(43.7384, 7.4246);
    MVViewObject* const screen = ViewObject(monaco, MVViewObjectTypeScreen);
    MVProxyObject* const poi = Proxy(monaco, MvProxyObjectTypePoi);
    const struct
    {
        const char* what;
        MVViewObject* a;
        id b;
        bool equal;
    } cases[] = {
        {"the same object", screen, screen, true},
        {"an equal coordinate", screen, ViewObject(Coordinate(43.738401, 7.4246), MVViewObjectTypeScreen), true},
        {"another coordinate", screen, ViewObject(Coordinate(43.74, 7.4246), MVViewObjectTypeScreen), false},
        {"another base type", screen, ViewObject(monaco, MVViewObjectTypeMap), false},
        {"both coordinates nil", ViewObject(nil, MVViewObjectTypeScreen), ViewObject(nil, MVViewObjectTypeScreen),
         true},
        {"one coordinate nil", screen, ViewObject(nil, MVViewObjectTypeScreen), false},
        {"nil", screen, nil, false},
        {"no view object", screen, monaco, false},
        // A proxy is a view object of base type 2, but a view object is no proxy.
        {"a proxy as a view object", ViewObject(monaco, MVViewObjectTypeProxy), poi, true},
        {"a view object as a proxy", poi, ViewObject(monaco, MVViewObjectTypeProxy), false},
        {"the same proxy type", poi, Proxy(Coordinate(43.7384, 7.4246), MvProxyObjectTypePoi), true},
        {"another proxy type", poi, Proxy(monaco, MvProxyObjectTypeCity), false},
        {"proxies without coordinates", Proxy(nil, MvProxyObjectTypeRadar), Proxy(nil, MvProxyObjectTypeRadar),
         true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.equal, static_cast<bool>([c.a isEqual:c.b]));
        if (c.equal && [c.a class] == [c.b class])
        {
            EXPECT_EQ([c.a hash], [c.b hash]);
        }
    }
    EXPECT_EQ(MVViewObjectTypeProxy, [poi baseType]);
    EXPECT_EQ(static_cast<NSUInteger>(MVViewObjectTypeScreen), [ViewObject(nil, MVViewObjectTypeScreen) hash]);
    EXPECT_EQ([ViewObject(monaco, MVViewObjectTypeProxy) hash] ^ MvProxyObjectTypeRadar,
              [Proxy(monaco, MvProxyObjectTypeRadar) hash]);
}

TEST_F(MVViewObjectTest, NamesItsTypesAndDescribesItself)
{
    const struct
    {
        NSInteger type;
        const char* base;
        const char* proxy;
    } names[] = {
        {0, "MVViewObjectTypeScreen", "MvProxyObjectTypePoi"},
        {1, "MVViewObjectTypeMap", "MvProxyObjectTypeCity"},
        {2, "MVViewObjectTypeProxy", "MvProxyObjectTypeRadar"},
        {3, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : names)
    {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(c.base, MorvaTest::Text([MVViewObject baseTypeToString:c.type]));
        EXPECT_EQ(c.proxy, MorvaTest::Text([MVProxyObject proxyTypeToString:c.type]));
    }

    MVGeoCoordinate* const monaco = Coordinate(43.7384, 7.4246);
    const std::string coordinate = MorvaTest::Text([monaco debugDescription]);
    EXPECT_EQ("\nCoordinate {" + coordinate + "}\nBaseType: MVViewObjectTypeMap\n",
              MorvaTest::Text([ViewObject(monaco, MVViewObjectTypeMap) debugDescription]));
    EXPECT_EQ("\nCoordinate {" + coordinate + "}\nBaseType: MVViewObjectTypeProxy\nType: MvProxyObjectTypeCity\n",
              MorvaTest::Text([Proxy(monaco, MvProxyObjectTypeCity) debugDescription]));
}
}  // namespace
