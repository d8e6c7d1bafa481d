#pragma once
// The names of an enumeration's members. It must be declared with BOOST_DEFINE_ENUM_CLASS or BOOST_DESCRIBE_ENUM.

#include <array>
#include <string_view>

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>

namespace platform {

template <class Enum>
struct EnumMember {
    Enum value;
    std::string_view name;
};

/// Every member, in the order declared.
template <class Enum>
constexpr auto kEnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
    return std::array{EnumMember<Enum>{Member::value, Member::name}...};
}(boost::describe::describe_enumerators<Enum>{});

/// Empty for a value that no member has.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    for (const auto& member : kEnumMembers<Enum>) {
        if (member.value == value) return member.name;
    }
    return {};
}

} // namespace platform
