/*
 * Picks a sound in two stages: `speaker` finds the voice that fits the customer, and `voiceOf`
 * takes the line for the occasion from it. The tables are filled by position, so the order of the
 * fields in `Voice` and `Voices` matters.
 */
#include "game/Screens/ScreenGame/Customer/CustomerSounds.h"

#include "game/WFConfig/WFAudioConfig.h"

namespace game::CustomerSounds {
namespace {

struct Voice {
    wfkit::SoundInfo order, angry, goodbye;
};
struct Voices {
    Voice male, female;
};

constexpr Voices kPlainVoices{{kSFXMaleHello, kSFXMaleAnnoyed, kSFXMaleBye},
                              {kSFXFemaleHello, kSFXFemaleAnnoyed, kSFXFemaleBye}};
// Only hello and goodbye are special; the annoyed sounds are the plain ones.
constexpr Voices kPoliceVoices{{kSFXMalePoliceHello, kSFXMaleAnnoyed, kSFXMalePoliceBye},
                               {kSFXFemalePoliceHello, kSFXFemaleAnnoyed, kSFXFemalePoliceBye}};
constexpr Voices kDoctorVoices{{kSFXMaleDoctorHello, kSFXMaleAnnoyed, kSFXMaleDoctorBye},
                               {kSFXFemaleDoctorHello, kSFXFemaleAnnoyed, kSFXFemaleDoctorBye}};
constexpr Voice kPrincessVoice{kSFXPrincessHello, kSFXFemaleAnnoyed, kSFXFemaleBye};

// The princess has one voice whatever the gender. `variant` counts only for
// `kCustomerTypeSpecial1`. The reference stays valid, as the tables live as long as the program.
const Voice& speaker(Gender gender, CustomerType type, CharType variant) {
    if (type == CustomerType::kCustomerTypeSpecial2) return kPrincessVoice;
    const Voices& uniformed = variant == CharType::kDoctor ? kDoctorVoices : kPoliceVoices;
    const Voices& voices = type == CustomerType::kCustomerTypeSpecial1 ? uniformed : kPlainVoices;
    return gender == Gender::kGenderMale ? voices.male : voices.female;
}

}  // namespace

wfkit::SoundInfo voiceOf(VoiceKind kind, Gender gender, CustomerType type, CharType variant) {
    const Voice& voice = speaker(gender, type, variant);
    switch (kind) {
        // Leaves the switch for the return below, which gives the function a value on every path.
        case VoiceKind::kOrderSounds: break;
        case VoiceKind::kAngrySounds: return voice.angry;
        case VoiceKind::kGoodbyeSounds: return voice.goodbye;
    }
    return voice.order;
}

}  // namespace game::CustomerSounds
