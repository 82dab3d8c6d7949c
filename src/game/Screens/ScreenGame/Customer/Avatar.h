/// What a customer looks like: hair, head, clothes and face drawn at random from the character sheet, as far as the
/// customer's type leaves them open. Its origin is at the nose. It has no face until it is given a mood.
#pragma once

#include <optional>
#include <string>

#include "engine/display/Group.h"
#include "engine/display/Image.h"
#include "game/Configs/CustomerTypes.h"

namespace wfkit {
struct Context;
}

namespace game {

enum class Gender { kGenderMale, kGenderFemale };
enum class Mood { kMoodNormal, kMoodAngry, kMoodHappy, kMoodImpatient, kMoodTalk, kMoodTalkAngry };
/// Which of the two a `kCustomerTypeSpecial1` is. It means nothing for the other types.
enum class CharType { kPolice, kDoctor };

class Avatar final : public engine::Group {
public:
    Avatar(const wfkit::Context& context, CustomerType type);

    CustomerType type() const { return type_; }
    Gender gender() const { return gender_; }
    CharType charType() const;
    std::optional<Mood> mood() const { return mood_; }
    void setMood(Mood mood);

private:
    void addBody();
    void addClothes();
    void addGlasses();
    void addSpecialItems();
    engine::Image& addPart(const std::string& frame, double offset, engine::Color tint = engine::kWhite);
    /// From 1 to `count`.
    int drawOneOf(int count) const;
    bool isMale() const { return gender_ == Gender::kGenderMale; }
    /// As the names of the frames have it.
    const char* genderWord() const { return isMale() ? "man" : "woman"; }

    const wfkit::Context& context_;
    const CustomerType type_;
    const Gender gender_;
    /// The place of its clothes among those of its type and gender, from 1.
    int clothId_ = 1;
    int eyeBrowSet_ = 1;
    int mouthSet_ = 1;
    const char* eyes_ = nullptr;
    std::optional<Mood> mood_;
    engine::Handle<engine::Image> glass_, mouthImg_, eyeBrowImg_, eyesImg_;
};

}  // namespace game
