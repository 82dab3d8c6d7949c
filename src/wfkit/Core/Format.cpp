/*
 * Fills format texts by cutting out one placeholder at a time, checking it and its argument, and
 * only then handing that single piece to {fmt}. Whatever does not fit ends in one error that
 * quotes the whole format. The conversions between numbers and texts used on the way are also
 * offered on their own.
 */
#include "wfkit/Core/Format.h"

#include <charconv>
#include <cmath>

#include <fmt/printf.h>

#include "engine/core/Error.h"

namespace wfkit {
namespace {

constexpr std::string_view kDigits = "0123456789";
constexpr std::size_t kMaxDigits = 2;

[[noreturn]] void reject(std::string_view format, std::string_view why) {
    throw engine::Error(fmt::format("ERROR : formatText - {} in \"{}\"", why, format));
}

/// The placeholder that begins at `start`, from its "%" to its conversion letter.
std::string_view placeholderAt(std::string_view format, std::size_t start) {
    std::size_t next = start + 1;
    // Steps over at most `most` characters of the given set and stops at the first other one.
    const auto skip = [&](std::string_view characters, std::size_t most) {
        for (; most > 0 && next < format.size() && characters.find(format[next]) != characters.npos; --most) ++next;
    };
    skip("-+ #0", format.size());
    skip(kDigits, kMaxDigits);
    if (format.substr(next).starts_with('.')) {
        ++next;
        skip(kDigits, kMaxDigits);
    }
    const std::size_t letter = next;
    skip("sqcdiuoxXfeEgG", 1);
    // A third digit is not skipped, so "%123d" stops at the 3, finds no letter there and is
    // rejected, as is a lone "%" at the end.
    if (next == letter) reject(format, "unknown placeholder");
    return format.substr(start, next - start);
}

std::string fill(std::string_view format, std::string_view placeholder, const FormatArgument& argument) {
    const std::string* text = std::get_if<std::string>(&argument.value);
    const char conversion = placeholder.back();
    if (conversion == 's' || conversion == 'q') {
        const std::string plain = text ? *text : numberToString(std::get<double>(argument.value));
        // %q takes just the letter from its placeholder: flags, width and precision have no
        // effect, and the text comes out quoted and escaped.
        return conversion == 's' ? fmt::sprintf(placeholder, plain) : fmt::format("{:?}", plain);
    }

    const std::optional<double> number = text ? toNumber(*text) : std::get<double>(argument.value);
    if (!number) reject(format, "a text where a number is expected");
    if (std::string_view("feEgG").find(conversion) != format.npos) return fmt::sprintf(placeholder, *number);
    // Casting a double outside the range of long long is undefined. The negated comparison also
    // catches NaN, for which every ordering is false.
    if (!(std::abs(*number) < 0x1p63)) reject(format, "a number that has no whole part");
    if (conversion == 'c') return fmt::sprintf(placeholder, static_cast<char>(static_cast<long long>(*number)));
    // The length modifier names the type that is passed: "%5d" becomes "%5lld". The cast drops the
    // fraction, so 2.9 gives 2 and -2.9 gives -2.
    const std::string wide = fmt::format("{}ll{}", placeholder.substr(0, placeholder.size() - 1), placeholder.back());
    return fmt::sprintf(wide, static_cast<long long>(*number));
}

}  // namespace

std::string formatText(std::string_view format, const std::vector<FormatArgument>& arguments) {
    std::string result;
    auto argument = arguments.begin();
    for (std::size_t next = 0; next < format.size();) {
        if (format[next] != '%') {
            result += format[next++];
        } else if (format.substr(next).starts_with("%%")) {
            result += '%';
            next += 2;
        } else {
            const std::string_view placeholder = placeholderAt(format, next);
            if (argument == arguments.end()) reject(format, "more placeholders than arguments");
            try {
                // Arguments are used up from left to right, one for each placeholder; "%%" takes
                // none.
                result += fill(format, placeholder, *argument++);
            } catch (const fmt::format_error& error) {
                reject(format, error.what());
            }
            next += placeholder.size();
        }
    }
    return result;
}

std::string numberToString(double number) {
    // Fourteen digits hide binary rounding, so 0.1 + 0.2 reads "0.3"; a whole number of fifteen
    // digits already turns to an exponent, as in "1e+14".
    return fmt::format("{:.14g}", number);
}

std::optional<double> toNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
    // `from_chars` accepts no leading plus, so one is dropped. "+-5" keeps its plus and fails,
    // where it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // `from_chars` stops quietly at the first character that does not belong, so "12px" is refused
    // by its end, and it reads "inf" and "nan", which are refused as not finite.
    const bool isWhollyANumber = error == std::errc{} && end == text.data() + text.size() && std::isfinite(number);
    return isWhollyANumber ? std::optional(number) : std::nullopt;
}

}  // namespace wfkit
