#pragma once

#include "interaction/gestures/arrow_orbit_btn.h"
#include "platform/platform.h"
#include "ui/animation/move_path.h"

namespace shop {

/// One fruit on the board: each traced arrow sends the knife through it. Its object has a `ViewItemDisplay`.
class Lv2QieShuiGuoItemCtrl : public Extends<Lv2QieShuiGuoItemCtrl> {
public:
    Refs<ArrowOrbitBtn> BtnArray;    ///< One for each cut.
    Refs<UIMovePath> movePathArray;  ///< The knife's way through each cut.
    Refs<SceneObject> DisplayArray;  ///< The whole fruit, and then its look after each cut.
    int index = 0;                   ///< Cuts started.
    Ref<SceneObject> dao;            ///< The knife.
    Ref<SceneObject> defPos;         ///< Where the knife rests.
    float animTime = 2;              ///< From the start of the knife's path to the change of picture.
    Event<> finEvent;

    void Play();
    /// Offers the next cut, or finishes.
    void ShowOne();
    void Finish();

private:
    void OnStart() override;
    void BringKnife(int cut);
    void Cut(int cut);
    void ShowResult(int cut);
};

/// A level of the cutting game: its fruit, one after another.
class Lv2QieShuiGuoCtrl : public Extends<Lv2QieShuiGuoCtrl> {
public:
    Refs<Lv2QieShuiGuoItemCtrl> itemCtrls;
    Event<> finEvent;

    void Play() { PlayFrom(0); }
    void Finish() { finEvent.Raise(); }

private:
    void OnStart() override;
    void PlayFrom(std::size_t item);
};

/// The cutting game: four levels with a dip to black between them, and then the victory panel.
class UniversalGameManager : public Extends<UniversalGameManager> {
public:
    Ref<Lv2QieShuiGuoCtrl> part1Ctrl;
    Ref<Lv2QieShuiGuoCtrl> part2Ctrl;
    Ref<Lv2QieShuiGuoCtrl> part3Ctrl;
    Ref<Lv2QieShuiGuoCtrl> part4Ctrl;
    Event<> finEvent;

    void Play() { PlayLevel(part1Ctrl, &Self::Part2Start); }
    void Part2Start() { ChangeTo(part2Ctrl, &Self::Part3Start); }
    void Part3Start() { ChangeTo(part3Ctrl, &Self::Part4Start); }
    void Part4Start() { ChangeTo(part4Ctrl, &Self::Finish); }
    void Finish();

private:
    using Step = void (UniversalGameManager::*)();

    void OnStart() override { ShowOnly(part1Ctrl); }
    void ShowOnly(Ref<Lv2QieShuiGuoCtrl> level);
    void ChangeTo(Ref<Lv2QieShuiGuoCtrl> level, Step afterwards);
    void PlayLevel(Ref<Lv2QieShuiGuoCtrl> level, Step afterwards);
};

/// Chocolates, or any other pieces, that glide to their places one after another.
class Lv2QiaoKeLiFangRuAnim : public Extends<Lv2QiaoKeLiFangRuAnim> {
public:
    Refs<SceneObject> items;
    Refs<SceneObject> posArray;  ///< Paired with `items`.
    Event<> finEvent;            ///< Always after the time that four pieces take.

    void Play();
    void Finish() { finEvent.Raise(); }
};

}  // namespace shop
