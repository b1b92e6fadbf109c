#pragma once

#include <string>
#include <vector>

namespace corvennel::soundgen {

// One effect the game plays: its file name and its samples at kSampleRate.
struct Effect {
    std::string fileName;
    std::vector<double> samples;
};

// Every effect the game ships, made from fixed seeds: the same samples on
// every run.
std::vector<Effect> ShippedEffects();

} // namespace corvennel::soundgen
