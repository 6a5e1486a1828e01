#pragma once

// Element and attribute names of the serialized-object XML layout; compared exactly.
namespace Library::Details
{

inline constexpr char const* ROOT_ELEMENT_STR = "Root";
inline constexpr char const* ATTR_TYPE_STR = "type";
inline constexpr char const* ATTR_NAME_STR = "name";
inline constexpr char const* ATTR_VALUE_STR = "value";
inline constexpr char const* NAME_OBJECT_STR = "object";
inline constexpr char const* PARENT_CLASS_STR = "parent";

}  // namespace Library::Details
