# The names cmake/MorvaUnity.cmake reads from a test file's lines: what the file defines at namespace scope, what it
# brings in by using declarations and its aliases. A name read wrongly keeps files apart for nothing, or lets two
# files that define one name into one unit.
#
#   cmake -DUNITY_SCRIPT=.../cmake/MorvaUnity.cmake -DSAMPLE=.../UnityNamesSample.cpp -P UnityNames.cmake
# writes the sample file, reads it and removes it.
cmake_minimum_required(VERSION 3.20)
include("${UNITY_SCRIPT}")

file(WRITE "${SAMPLE}" [=[
#define EXPECT_SHAPE(shape) EXPECT_TRUE(shape)
namespace
{
using Library::CString;
using Path = Library::CSerializeXml::ElementPath;

Path const kSection{CString("Section")};
const std::vector<int> kSizes = {Size(1), Size(2)};
std::string Label(const std::string& text, int width = Width("x"));
struct Sample
{
    int Member(int value) const;
};
enum EShape
{
    Round,
    Square = 4,
};
}  // namespace

bool operator==(const Sample& left, const Sample& right);
int Sample::Member(int value) const { return Scaled(value); }

namespace MorvaTest::RoadMaps
{
namespace
{
using Library::CString;
constexpr int kLanes = 2;
}  // namespace

MapFolder Folder(const RoadMap& map);
}  // namespace MorvaTest::RoadMaps

namespace MorvaTest
{
using Path = Library::CSerializeXml::ElementPath;
}  // namespace MorvaTest
]=])
morva_unity_names("${SAMPLE}" defined used aliases)
file(REMOVE "${SAMPLE}")

string(MD5 path_digest "using Path = Library::CSerializeXml::ElementPath;")
set(expected_defined EXPECT_SHAPE@ kSection@ kSizes@ Label@ Sample@ EShape@ Round@ Square@
    kLanes@MorvaTest::RoadMaps Folder@MorvaTest::RoadMaps)
set(expected_used CString@ CString@MorvaTest::RoadMaps)
set(expected_aliases "Path@=${path_digest}" "Path@MorvaTest=${path_digest}")
foreach(kind IN ITEMS defined used aliases)
  if(NOT "${${kind}}" STREQUAL "${expected_${kind}}")
    message(FATAL_ERROR "names ${kind}: read \"${${kind}}\", expected \"${expected_${kind}}\"")
  endif()
endforeach()

# Whether a file of the given names clashes with a unit that holds the sample: one name clashes in one namespace
# and in one around the other, not in namespaces side by side.
morva_unity_add(0 "${defined}" "${used}" "${aliases}")
function(expect_clash expected names used aliases)
  morva_unity_clash(0 "${names}" "${used}" "${aliases}" clash)
  if(NOT clash STREQUAL expected)
    message(FATAL_ERROR "clash of \"${names}\" \"${used}\" \"${aliases}\": ${clash}, expected ${expected}")
  endif()
endfunction()
expect_clash(FALSE "Folder@MorvaTest::AreaMaps;kLanes@MorvaTest::AreaMaps" "" "")
expect_clash(TRUE "Folder@MorvaTest::RoadMaps" "" "")
expect_clash(TRUE "Folder@MorvaTest" "" "")
expect_clash(TRUE "Folder@" "" "")
expect_clash(TRUE "kLanes@MorvaTest::RoadMaps::Detail" "" "")
expect_clash(TRUE "Label@MorvaTest::AreaMaps" "" "")
expect_clash(FALSE "" "CString@MorvaTest::AreaMaps" "")
expect_clash(TRUE "" "Folder@MorvaTest::RoadMaps" "")
expect_clash(FALSE "" "" "Path@MorvaTest::AreaMaps=${path_digest}")
expect_clash(TRUE "" "" "Path@MorvaTest::AreaMaps=0123abcd")
expect_clash(TRUE "" "" "Path@Search=0123abcd")
expect_clash(FALSE "" "" "Path@Search=${path_digest}")
expect_clash(TRUE "" "" "CString@MorvaTest::RoadMaps=0123abcd")
