#pragma once
#include <string>

namespace cp {

class SoundBank;

// Writes every sound of the bank as <dir>/<name>.wav; returns how many failed.
int ExportSounds(const SoundBank& bank, const std::string& dir);

}  // namespace cp
