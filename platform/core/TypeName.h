// The plain name of a type ("TournamentCharacterList" for vf::TournamentCharacterList), for log
// lines and asset lookups that name a type, without run-time type information.
#pragma once

#include <string>
#include <string_view>

namespace vf {

template <class T>
std::string TypeName() {
    std::string_view f = __PRETTY_FUNCTION__; // "... [with T = vf::Foo<int>; ...]"
    size_t start = f.find("T = ");
    if (start == std::string_view::npos) return "?";
    start += 4;
    size_t end = f.find_first_of(";]", start);
    std::string_view full = f.substr(start, end - start);
    // Drop namespaces of the outermost name only (template arguments keep theirs).
    size_t angle = full.find('<');
    std::string_view head = full.substr(0, angle);
    size_t colon = head.rfind("::");
    if (colon != std::string_view::npos) full.remove_prefix(colon + 2);
    return std::string(full);
}

} // namespace vf
