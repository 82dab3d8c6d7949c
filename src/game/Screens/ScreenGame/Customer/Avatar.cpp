/*
 * Builds a customer's figure from frames of one character sheet, layered along a vertical axis
 * through the origin. The constructor draws the gender, adds the body and special items, then
 * draws an eyebrow set, eyes and a mouth set without showing them. `setMood` turns those draws
 * into frames and swaps only the face, so the person stays the same from mood to mood. `clothId_`,
 * drawn along with the clothes, is read again for the hat and by `charType`.
 */
#include "game/Screens/ScreenGame/Customer/Avatar.h"

#include <vector>

#include <fmt/format.h>

#include "engine/Runtime.h"
#include "engine/core/Random.h"
#include "game/Screens/ScreenGame/ScreenGameStyles.h"
#include "wfkit/Context.h"
#include "wfkit/Presentation/WFParticleLoader.h"
#include "wfkit/Presentation/WFStyle.h"

namespace game {
namespace {

using engine::Color;
using enum CustomerType;

constexpr Color kSkinColor = Color::fromBytes(255, 214, 164);
constexpr Color kHairColors[] = {Color::fromBytes(255, 189, 60), Color::fromBytes(146, 6, 6),
                                 Color::fromBytes(193, 109, 65), Color::fromBytes(79, 49, 34),
                                 Color::fromBytes(36, 35, 35)};
constexpr const char* kEyeColors[] = {"eyes_black", "eyes_blue", "eyes_brown", "eyes_green"};
constexpr double kChanceOfGlasses = 0.3;

/// How many styles there are of one layer of hair, and how far below the origin they go.
struct HairLayer {
    int styles;
    double offset;
};
struct Hair {
    HairLayer back, top;
};
// Negative offsets lie above the origin: the men's top hair at -40 sits 40 units over the nose.
constexpr Hair kMensHair{.back = {4, -10}, .top = {7, -40}};
constexpr Hair kWomensHair{.back = {5, 0}, .top = {6, -17}};

struct Expression {
    int eyeBrow;
    /// The look's own when null.
    const char* eyes;
    int mouth;
};

// The numbers choose a frame within the eyebrow and mouth sets that the constructor drew. Talking
// and happy differ only in the eyes.
Expression expressionOf(Mood mood) {
    switch (mood) {
        case Mood::kMoodNormal: break;
        case Mood::kMoodAngry: return {2, nullptr, 2};
        case Mood::kMoodHappy: return {3, "eyes_happy", 3};
        case Mood::kMoodImpatient: return {2, "eyes_impatient", 4};
        case Mood::kMoodTalk: return {3, nullptr, 3};
        case Mood::kMoodTalkAngry: return {2, "eyes_impatient", 2};
    }
    return {1, nullptr, 1};
}

using Frames = std::vector<std::string>;

Frames threeOf(const std::string& stem) {
    return {stem + "_1", stem + "_2", stem + "_3"};
}

// Numbers are padded to two digits, from "new_man_01" to "new_man_28". With the three "normal"
// frames a man has 31 outfits to draw from and a woman 30.
Frames streetClothes(const std::string& who) {
    Frames frames;
    const int count = who == "man" ? 28 : 27;
    for (int number = 1; number <= count; ++number) frames.push_back(fmt::format("new_{}_{:02}", who, number));
    for (std::string& frame : threeOf("normal_" + who)) frames.push_back(std::move(frame));
    return frames;
}

/// `who` is "man" or "woman".
Frames clothesOf(CustomerType type, const std::string& who) {
    switch (type) {
        case kCustomerType1:
        case kCustomerType2:
        case kCustomerType3: return threeOf("student_" + who);
        case kCustomerType4:
        case kCustomerTypeSpecial4: break;
        case kCustomerType5: return threeOf("business_" + who);
        // The order matters: `charType` takes the first entry for the doctor.
        case kCustomerTypeSpecial1: return {who + "_doctor", who + "_police"};
        case kCustomerTypeSpecial2: return {"princess"};
        // These must stay three, as `clothId_` also picks the hat in `addSpecialItems`. There is
        // no underscore before `who`: "mafiaman_1".
        case kCustomerTypeSpecial3: return threeOf("mafia" + who);
        case kCustomerTypeSpecial5: return threeOf(who == "man" ? "bloggerman" : "bloggeworman");
    }
    return streetClothes(who);
}

// A `kCustomerTypeSpecial2` is always female, to go with the princess clothes; the test stops
// there and uses up no random number.
Gender drawGender(CustomerType type, engine::Random& random) {
    return type == kCustomerTypeSpecial2 || random.real() < 0.5 ? Gender::kGenderFemale : Gender::kGenderMale;
}

}  // namespace

Avatar::Avatar(const wfkit::Context& context, CustomerType type)
    : Group(context.runtime), context_(context), type_(type), gender_(drawGender(type, runtime().random())) {
    // The body comes first, because it sets the `clothId_` that the special items read.
    addBody();
    addSpecialItems();
    eyeBrowSet_ = drawOneOf(4);
    eyes_ = runtime().random().pick(kEyeColors);
    mouthSet_ = drawOneOf(2);
}

// Anyone who is not a doctor comes out as `kPolice`, even a customer of another type.
CharType Avatar::charType() const {
    return type_ == kCustomerTypeSpecial1 && clothId_ == 1 ? CharType::kDoctor : CharType::kPolice;
}

// Replaces mouth, eyebrows and eyes with new images. An angry man of mouth set 2, for example,
// gets "mouth_man2_2".
void Avatar::setMood(Mood mood) {
    mood_ = mood;
    for (const auto& feature : {mouthImg_, eyeBrowImg_, eyesImg_}) engine::remove(feature);

    const Expression expression = expressionOf(mood);
    mouthImg_ = addPart(fmt::format("mouth_{}{}_{}", genderWord(), mouthSet_, expression.mouth), 13);
    eyeBrowImg_ = addPart(fmt::format("eyebrow{}_{}", eyeBrowSet_, expression.eyeBrow), -25);
    eyesImg_ = addPart(expression.eyes ? expression.eyes : eyes_, -14);
    // The new face parts were added after the glasses and would cover them. The handle is empty
    // for a customer without glasses.
    if (glass_) glass_->toFront();
}

// Parts go in from back to front: hair behind the body, clothes over it, then the head with the
// top hair, glasses and nose. Moving a call changes what covers what.
void Avatar::addBody() {
    const Hair& hair = isMale() ? kMensHair : kWomensHair;
    // Drawn once, so that back and top hair match.
    const Color hairColor = runtime().random().pick(kHairColors);
    const auto addHair = [&](const char* name, const HairLayer& layer) {
        addPart(fmt::format("hair_{}_{}{:02}", genderWord(), name, drawOneOf(layer.styles)), layer.offset, hairColor);
    };

    addHair("back", hair.back);
    addPart(fmt::format("body_{}", genderWord()), 51, kSkinColor);
    addClothes();
    addPart(fmt::format("head{}", drawOneOf(4)), -18, kSkinColor);
    addHair("top", hair.top);
    addGlasses();
    addPart(fmt::format("nose{}", drawOneOf(5)), 1);
}

void Avatar::addClothes() {
    const Frames clothes = clothesOf(type_, genderWord());
    clothId_ = drawOneOf(static_cast<int>(clothes.size()));
    addPart(clothes[clothId_ - 1], 50);
}

void Avatar::addGlasses() {
    constexpr double kOffset = -14;
    // This type always wears its own pair; the others get one of three pairs with a chance of 0.3.
    if (type_ == kCustomerTypeSpecial4) {
        glass_ = addPart("glasses4", kOffset);
    } else if (runtime().random().real() <= kChanceOfGlasses) {
        glass_ = addPart(fmt::format("glasses{}", drawOneOf(3)), kOffset);
    }
}

void Avatar::addSpecialItems() {
    if (type_ == kCustomerTypeSpecial3) addPart(fmt::format("mafia_hat{}", clothId_), -70);
    if (isSpecial(type_)) {
        insert(wfkit::WFParticleLoader::newEmitter(context_, {.filePath = "assets/Particles/EmitterSparkle.json"}))
            .setPosition({0, 10});
    }
}

// Returns the inserted image so that callers can keep a handle to a part they must replace or
// raise later.
engine::Image& Avatar::addPart(const std::string& frame, double offset, Color tint) {
    engine::Image& part = insert(context_.style.newImage({ScreenGameStyles::kCharacterSheet, frame}));
    part.setPosition({0, offset});
    part.fillColor = tint;
    return part;
}

int Avatar::drawOneOf(int count) const {
    return runtime().random().integer(1, count);
}

}  // namespace game
