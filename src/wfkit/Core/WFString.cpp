#include "wfkit/Core/WFString.h"

namespace wfkit::WFString {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& letter : result) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return result;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end = 0; !separator.empty() && (end = text.find(separator, start)) != text.npos;) {
        if (end > 0) fields.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    if (start < text.size()) fields.emplace_back(text.substr(start));
    return fields;
}

std::string lower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string upper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

}  // namespace wfkit::WFString
