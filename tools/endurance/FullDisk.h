/// Starves the real program of disk space while it plays, on saves of its own on a small disk of their own, and looks
/// at its window: the player must be told once that progress cannot be saved, not again while the retries fail, and
/// again after a save that worked is followed by one that fails.
#pragma once

#include <string>

namespace endurance {

/// Throws when the player is told too little or too much, or the program fails. The small disk needs the right to
/// mount one: without it the run says so and does nothing.
void starveWhilePlaying(const std::string& program);

}  // namespace endurance
