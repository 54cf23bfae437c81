/*
 * Holds the list of plays that registrations fill, kept sorted by rank.
 */
#include "playtest/play.h"

#include <algorithm>
#include <utility>

namespace shop::playtest {
namespace {

std::vector<Play>& Plays() {
    // Built on first use, so constants in other files may register in whatever order they are
    // initialised.
    static std::vector<Play> plays;
    return plays;
}

}  // namespace

Registration::Registration(Play play) {
    const auto rank = [](const Play& of) { return std::pair(!of.scene.empty(), !of.when); };
    // Goes in after its equals, so plays of one rank keep their order of registration.
    const auto place = std::ranges::upper_bound(Plays(), rank(play), {}, rank);
    Plays().insert(place, std::move(play));
}

Registration::Registration(std::vector<Play> plays) {
    for (Play& play : plays) Registration{std::move(play)};
}

const std::vector<Play>& AllPlays() {
    return Plays();
}

}  // namespace shop::playtest
