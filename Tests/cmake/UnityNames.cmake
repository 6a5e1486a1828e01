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
]=])
morva_unity_names("${SAMPLE}" defined used aliases)
file(REMOVE "${SAMPLE}")

string(MD5 path_digest "using Path = Library::CSerializeXml::ElementPath;")
set(expected_defined EXPECT_SHAPE kSection kSizes Label Sample EShape Round Square)
set(expected_used CString)
set(expected_aliases "Path=${path_digest}")
foreach(kind IN ITEMS defined used aliases)
  if(NOT "${${kind}}" STREQUAL "${expected_${kind}}")
    message(FATAL_ERROR "names ${kind}: read \"${${kind}}\", expected \"${expected_${kind}}\"")
  endif()
endforeach()
