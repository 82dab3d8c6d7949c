/// Who says what. Everyone has the voice of their gender, except for the few greetings of the special customers.
#pragma once

#include "game/Screens/ScreenGame/Customer/Avatar.h"
#include "wfkit/Presentation/SoundInfo.h"

namespace game {

enum class VoiceKind { kOrderSounds, kAngrySounds, kGoodbyeSounds };

namespace CustomerSounds {
wfkit::SoundInfo voiceOf(VoiceKind kind, Gender gender, CustomerType type, CharType variant);
}

}  // namespace game
