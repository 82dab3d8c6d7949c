/// The formatter for format texts that come from data: translations, configuration, a caller's label. Such a text is
/// checked against its arguments and never reaches printf. Texts written in the code use {fmt}.
///
///     formatText(translatedGreeting, {playerName, level})
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wfkit {

struct FormatArgument {
    template <class Number>
    requires std::is_arithmetic_v<Number> FormatArgument(Number number) : value(static_cast<double>(number)) {}
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}

    std::variant<double, std::string> value;
};

/// Knows %s, %q (quoted), %c, %d, %i, %u, %o, %x, %X, %f, %e, %E, %g, %G and %%, with flags, and a width and a
/// precision of up to two digits. %d drops a fraction, %s takes numbers too, a number may be given as text, and spare
/// arguments are ignored. Throws for any other placeholder and for an argument that is missing or does not fit.
std::string formatText(std::string_view format, const std::vector<FormatArgument>& arguments);

/// The plain form of a number: "3", "0.5", "1e+20".
std::string numberToString(double number);
/// The finite decimal number that a text holds, blanks around it aside.
std::optional<double> toNumber(std::string_view text);

}  // namespace wfkit
