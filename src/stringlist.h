#pragma once
// An ordered list of text lines "name=value", never sorted, repeated names
// kept; the shape behind the species catalogue and the settings section.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

class StringList {
public:
    void Add(std::string line);
    void AddStrings(const StringList& other);
    void Clear();
    std::size_t Count() const;
    const std::string& operator[](std::size_t i) const;

    // The text before the first "=" of line i; empty when there is none.
    std::string Names(std::size_t i) const;
    // The value of the first line whose name equals name under the locale's
    // case-insensitive comparison (AnsiCompareText); empty when none does.
    std::string Values(std::string_view name) const;

private:
    std::vector<std::string> lines_;
};

// Only the ASCII letters compared without regard to case; same byte length.
bool SameText(std::string_view a, std::string_view b);
// The locale's case-insensitive equality: ASCII letters and ä/ö/ü (UTF-8)
// compared without regard to case.
bool AnsiSameText(std::string_view a, std::string_view b);

}  // namespace squamora
