// The answers of the remote command language: texts from outside as string literals that a JSON parser (cJSON) reads
// back to the same text, with nothing in them that ends a script element or a line of script; the answer forms
// exactly, with plain texts as the page's handlers expect them; numbers as printf's "%g" writes them.
#include "Core/Debug/RemoteCommands/CommandAnswers.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{
using Morva::MapLoader::EMapLoadStatus;

// A package of the given status, as the map loader hands them out.
class CPackage final : public Morva::MapLoader::MapPackage
{
public:
    // The globe flag is read from the countryIso member, as the parameter has been moved from by
    // then. An empty country code thus makes a globe package.
    CPackage(std::string id, std::string name, std::string iso, EMapLoadStatus state) : m_status(state)
    {
        packageId = std::move(id);
        title = std::move(name);
        countryIso = std::move(iso);
        isGlobe = countryIso.empty();
    }
    // Packages are equal by id alone, whatever their title or status.
    bool operator==(const MapPackage& other) const override { return packageId == other.packageId; }
    EMapLoadStatus status() const override { return m_status; }

private:
    EMapLoadStatus m_status;
};

// The text a JSON parser reads out of the literal; nothing when it is no JSON string.
std::optional<std::string> ParsedBack(const std::string& literal)
{
    // The parsed tree is freed on each way out, so the text is copied into a std::string before
    // the function returns.
    const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> parsed(cJSON_Parse(literal.c_str()), cJSON_Delete);
    if (!parsed || !cJSON_IsString(parsed.get()))
        return std::nullopt;
    // valuestring is a C string without a length, so a text with a NUL in it cannot be compared
    // whole through this helper.
    return std::string(parsed->valuestring);
}

TEST(CommandAnswersTest, TextsFromOutsideAreStringLiterals)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Monaco", R"("Monaco")"},
        {"", R"("")"},
        {R"(say "hi")", R"("say \"hi\"")"},
        {R"(C:\maps\)", R"("C:\\maps\\")"},
        {"two\nlines\r\ttab", R"("two\nlines\r\ttab")"},
        {"</script><b>&", R"("\u003c/script\u003e\u003cb\u003e\u0026")"},
        {"a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
        {std::string("nul\0bell\x07", 9), R"("nul\u0000bell\u0007")"},
        {"Zürich 東京 🗺", R"("Zürich 東京 🗺")"},
        {"\x7f", R"("\u007f")"},
    };
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        const std::string literal = Morva::Debug::ScriptString(text);
        EXPECT_EQ(literal, expected);
        if (text.find('\0') == std::string::npos)
            EXPECT_EQ(ParsedBack(literal), text);
    }
    // Bytes that are no UTF-8 (a cut sequence, a lone continuation byte, an overlong "/") are each U+FFFD.
    const std::string literal = Morva::Debug::ScriptString("a\xC3\x80\xE2\x82 b\x80\xC0\xAF");
    // The valid pair C3 80 stays as it is. The cut E2 82, the lone 80 and the overlong C0 AF give
    // one replacement character each, three in all and not one per byte.
    EXPECT_EQ(ParsedBack(literal), "a\xC3\x80\xEF\xBF\xBD b\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CommandAnswersTest, AnswersHaveTheirFormsExactly)
{
    using Morva::Debug::DebugMapsAnswer;
    const auto monaco = std::make_shared<CPackage>("mco", "Monaco", "mc", EMapLoadStatus::Loaded);
    monaco->sizeOnDisk = 1088908;
    const auto world = std::make_shared<CPackage>("world", "World overview", "", EMapLoadStatus::UpdateAvailable);
    // The value 9 stands for a status without a name, which the installed list below must show as
    // "?".
    const auto odd = std::make_shared<CPackage>("x", "Odd", "xx", static_cast<EMapLoadStatus>(9));
    const Morva::MapLoader::MapPackages packages{monaco, world};

    EXPECT_EQ(Morva::Debug::StateAnswer(true), "handlers.success();\n");
    EXPECT_EQ(Morva::Debug::StateAnswer(false), "handlers.failure();\n");
    // A key that can stand as a script identifier is written bare; "north-america", with its
    // hyphen, and the empty key need quotes.
    EXPECT_EQ(Morva::Debug::GroupsLoadedAnswer({{"europe", "Europe"}, {"north-america", "North America"}, {"", "?"}}),
              R"(handlers.mapLoader.mapGroupsLoaded({europe:"Europe","north-america":"North America","":"?"});)"
              "\n");
    EXPECT_EQ(Morva::Debug::GroupsLoadedAnswer({}), "handlers.mapLoader.mapGroupsLoaded({});\n");
    // The packages keep the order in which they were given, and the size and status stay out of
    // this answer.
    EXPECT_EQ(Morva::Debug::PackagesLoadedAnswer(packages),
              R"(handlers.mapLoader.mapPackagesLoaded([{id:"mco", title:"Monaco", iso:"mc"},)"
              R"({id:"world", title:"World overview", iso:""}]);)"
              "\n");
    EXPECT_EQ(Morva::Debug::PackagesLoadedAnswer({}), "handlers.mapLoader.mapPackagesLoaded([]);\n");
    EXPECT_EQ(Morva::Debug::InstallFinishedAnswer(*monaco),
              "handlers.mapLoader.mapInstallFinished({id:\"mco\", result:1});\n");
    EXPECT_EQ(Morva::Debug::UninstallFinishedAnswer(*monaco),
              "handlers.mapLoader.mapUninstallFinished({id:\"mco\", result:1});\n");
    // The size is written as a quoted string, the globe flag as a bare boolean. Only monaco had
    // its size set, so the others show "0".
    EXPECT_EQ(
        Morva::Debug::InstalledPackagesAnswer({monaco, world, odd}),
        R"(handlers.mapLoader.installedMapPackages([)"
        R"({id:"mco", id:"mco", iso:"mc", title:"Monaco", status:"Loaded", sizeOnDisk:"1088908", isGlobeMap:false},)"
        R"({id:"world", id:"world", iso:"", title:"World overview", status:"UpdateAvailable", sizeOnDisk:"0", )"
        R"(isGlobeMap:true},)"
        R"({id:"x", id:"x", iso:"xx", title:"Odd", status:"?", sizeOnDisk:"0", isGlobeMap:false}]);)"
        "\n");

    Morva::Debug::Map installed{.iso = "mco",
                                .title = "Monaco",
                                .id = "mco",
                                .provider = "osm",
                                .released = "2016.03.01",
                                .parsed = "2024.05.01",
                                .displayed = true,
                                .status = 1};
    // The online flag decides the status text here, with no status number set; fields left out
    // become empty strings.
    Morva::Debug::Map streamed{.iso = "deu01", .displayed = true, .online = true};
    // With neither a status nor the online flag the text is "Unknown", and displayed is false by
    // default.
    Morva::Debug::Map bare{.iso = "lie"};
    // The handler is the same as for the installed packages above, but the entries have other
    // fields in another order, so a change to one form does not carry over to the other.
    EXPECT_EQ(
        DebugMapsAnswer({installed, streamed, bare}),
        R"(handlers.mapLoader.installedMapPackages([)"
        R"({id:"mco", title:"Monaco", iso:"mco", status:"Loaded", provider:"osm", released:"2016.03.01", )"
        R"(parsed:"2024.05.01", displayed:true},)"
        R"({id:"", title:"", iso:"deu01", status:"Online", provider:"", released:"", parsed:"", displayed:true},)"
        R"({id:"", title:"", iso:"lie", status:"Unknown", provider:"", released:"", parsed:"", displayed:false}]);)"
        "\n");

    // Without a position the handler is still called, with no argument at all.
    EXPECT_EQ(Morva::Debug::PositionAnswer(std::nullopt), "handlers.mapView.position();\n");
    // Seven significant digits, not seven decimals: 7.424612345 becomes 7.424612 and 43.73841234
    // becomes 43.73841.
    EXPECT_EQ(Morva::Debug::PositionAnswer(Morva::Position::GeoCoordinates(43.73841234, 7.424612345)),
              "handlers.mapView.position({lon:7.424612, lat:43.73841});\n");
    EXPECT_EQ(Morva::Debug::GeocodeAnswer(std::nullopt), "handlers.search.geocode();\n");
    // Only five significant digits here, so 7.42467 rounds to 7.4247, and 43.74 gets no zeros
    // added. The longitude's key is lng, not lon as in the position answer, and the latitude comes
    // first.
    EXPECT_EQ(Morva::Debug::GeocodeAnswer(Morva::Position::GeoCoordinates(43.74, 7.42467)),
              "handlers.search.geocode({lat:43.74, lng:7.4247});\n");
    // The quote inside the last value must come out escaped, or it would end the string early. The
    // build and gitrev fields are not among the five values passed in.
    EXPECT_EQ(Morva::Debug::VersionAnswer({"linux", "6.1", "com.example.app", "I0123", "M\"1"}),
              R"(handlers.version.report({platform:"linux", platformVersion:"6.1", applicationId:"com.example.app", )"
              R"(build:"release", gitrev:"unknown", deviceId:"I0123", memoryId:"M\"1"});)"
              "\n");
}

TEST(CommandAnswersTest, NumbersInGeneralNotation)
{
    // The values lie on both sides of the points where "%g" changes to an exponent: below 1e-4, or
    // when the exponent reaches the number of digits. With 5 digits 0.00012345678 stays
    // 0.00012346, while 1e-5 becomes 1e-05 and 123456789 becomes 1.2346e+08.
    for (const double value : {0.0, 1.0, -7.5, 43.73841234, 7.4246, 1e-5, 0.00012345678, 123456789.0, 1e21, -2.5e-7})
    {
        // The two precisions are those seen in the geocode and position answers.
        for (const int digits : {5, 7})
        {
            char expected[64];
            std::snprintf(expected, sizeof(expected), "%.*g", digits, value);
            EXPECT_EQ(Morva::Debug::GeneralNumber(value, digits), expected) << value << " with " << digits;
        }
    }
}
}  // namespace
