/*
 * Describes one field of a property record, which the caller names by its address. A table pairs
 * the address of each listed member with its name, kind and whether it was given, and a search
 * finds the match. The kind follows from the member's C++ type at compile time, while the other
 * facts are read from the record on each call.
 */
#include "wfkit/Particles/ParticleType.h"

#include <type_traits>

namespace wfkit {
namespace {

// The general rule, which the specialisations below override. `bool` needs its own, being
// arithmetic, and an optional takes the kind of what it holds.
template <class T>
constexpr std::string_view kKind = std::is_arithmetic_v<T> || std::is_enum_v<T> ? "number" : "table";
template <>
constexpr std::string_view kKind<engine::Millis> = "number";
template <>
constexpr std::string_view kKind<bool> = "boolean";
template <>
constexpr std::string_view kKind<std::string> = "string";
template <>
constexpr std::string_view kKind<engine::BlendMode> = "string";
template <class T>
constexpr std::string_view kKind<std::optional<T>> = kKind<T>;
template <class T>
constexpr std::string_view kKind<std::function<T>> = "function";

template <class T>
bool hasValue(const T& value) {
    // Optionals, pointers and functions count as given when they hold something, so an optional
    // holding false is given. Construction is tested because their conversion to bool is explicit.
    // Numbers and strings always count, even 0 or an empty text.
    if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, T>) return static_cast<bool>(value);
    return true;
}

/// An empty list was not given, except that there is always a list of image files.
template <class T>
bool hasValue(const std::vector<T>& list) {
    return std::is_same_v<T, std::string> || !list.empty();
}

struct Entry {
    template <class T>
    Entry(std::string_view name, const T& value) : field(&value), info{name, kKind<T>, hasValue(value)} {}

    // Untyped, so that members of different types can be compared by address.
    const void* field;
    ParticlePropertyInfo info;
};

}  // namespace

// The address must point into this very record; that of a copy's field matches nothing.
ParticlePropertyInfo describeProperty(const ParticleProperties& record, const void* field) {
// Takes the name from the member itself, so the two cannot drift apart.
#define PROPERTY(member) Entry(#member, record.member)
    const Entry entries[] = {
        PROPERTY(imagePath),
        PROPERTY(imageWidth),
        PROPERTY(imageHeight),
        PROPERTY(xReference),
        PROPERTY(yReference),
        PROPERTY(imageSheet),
        PROPERTY(frames),
        PROPERTY(animationInfo),
        PROPERTY(spriteSet),
        PROPERTY(animSequence),
        PROPERTY(text),
        PROPERTY(font),
        PROPERTY(fontSize),
        PROPERTY(textColor),
        PROPERTY(colorStart),
        PROPERTY(colorChange),
        PROPERTY(blendMode),
        PROPERTY(lifeTime),
        PROPERTY(xOffset),
        PROPERTY(yOffset),
        PROPERTY(emissionShape),
        PROPERTY(emissionRadius),
        PROPERTY(emissionStep),
        PROPERTY(lastEmissionStep),
        PROPERTY(velocityStart),
        PROPERTY(velocityVariation),
        PROPERTY(velocityChange),
        PROPERTY(directionStart),
        PROPERTY(directionVariation),
        PROPERTY(weight),
        PROPERTY(weightVariation),
        PROPERTY(rotationStart),
        PROPERTY(rotationVariation),
        PROPERTY(rotationChange),
        PROPERTY(autoOrientation),
        PROPERTY(useEmitterRotation),
        PROPERTY(faceEmitter),
        PROPERTY(alphaStart),
        PROPERTY(alphaVariation),
        PROPERTY(alphaMax),
        PROPERTY(alphaMaxVariation),
        PROPERTY(alphaMin),
        PROPERTY(alphaMinVariation),
        PROPERTY(fadeInSpeed),
        PROPERTY(fadeOutSpeed),
        PROPERTY(fadeOutDelay),
        PROPERTY(fadeLoop),
        PROPERTY(scaleStart),
        PROPERTY(scaleVariation),
        PROPERTY(scaleInSpeed),
        PROPERTY(scaleOutSpeed),
        PROPERTY(scaleOutDelay),
        PROPERTY(scaleMax),
        PROPERTY(scaleLoop),
        PROPERTY(bounceX),
        PROPERTY(bounceY),
        PROPERTY(bounciness),
        PROPERTY(killOutsideScreen),
        PROPERTY(drawArea),
        PROPERTY(fxID),
        PROPERTY(physicsMaterial),
        PROPERTY(physicsProperties),
        PROPERTY(randomMotionMode),
        PROPERTY(randomMotionInterval),
        PROPERTY(randomMotionAmount),
        PROPERTY(sounds),
        PROPERTY(soundProps),
        PROPERTY(drawParent),
        PROPERTY(tapListener),
        PROPERTY(touchListener),
    };
#undef PROPERTY
    for (const Entry& entry : entries) {
        if (entry.field == field) return entry.info;
    }
    // A member that is missing from the table ends up here, so a new property must be added to the
    // list as well.
    return {};
}

}  // namespace wfkit
