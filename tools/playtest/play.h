#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/storage/prefs_store.h"

namespace shop::playtest {

class Player;

/// What the player does with a rewarded video, in whichever scene it comes up.
enum class Videos { ByChance, Watch, CloseEarly };

/// One way to start a scene, which `playtest scenes` plays to its end in a run of its own.
struct Case {
    std::string mode = {};   ///< As `--mode`.
    std::string label = {};  ///< Tells cases of one mode apart, such as "level2".
    PrefValues prefs = {};   ///< Stored before the run.
    /// Runs in the new app before the scene opens, for what is awkward to say in `prefs`.
    std::function<void()> prepare = {};
    /// Asked between moves. Without it the case is over once the game has left the scene.
    std::function<bool(Player&)> finished = {};
    Videos videos = Videos::ByChance;
    /// Wherever the game asks whether to leave the day or the game, the player says yes.
    bool leaves = false;
};

/// The label of the case in which the player does everything that a day asks for.
inline constexpr char kWholeDay[] = "whole-day";

/// How to play a scene.
struct Play {
    /// Empty for something that can come up over any scene, which then needs `when`.
    std::string scene = {};
    /// For a scene with several plays, such as one for each mode. Those with `when` are asked first.
    std::function<bool(Player&)> when = {};
    /// Looks at the scene, in whatever state it is, and makes the next sensible gesture; or just returns, to
    /// wait a moment. It is called again and again, and is cut short when the game begins to change scene.
    std::function<void(Player&)> move = {};
    /// Runs after every frame in the scene, a monkey's too, to fill in the tally or check a rule. It only
    /// looks.
    std::function<void(Player&)> watch = {};
    std::vector<Case> cases = {Case{}};
};

/// A file under plays/ makes its plays known with a constant of this type.
struct Registration {
    explicit Registration(Play play);
    explicit Registration(std::vector<Play> plays);
};

/// In the order they are asked: those over any scene, those with `when`, then the rest.
const std::vector<Play>& AllPlays();

}  // namespace shop::playtest
