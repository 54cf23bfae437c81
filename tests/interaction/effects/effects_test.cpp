/*
 * Checks short-lived effects: particle bursts and streams, trails, reward stars, floating words
 * and smoke. Each test starts an effect at or on a shared mark, lets game time run, and samples
 * position, alpha, particle count or sound just before and just after the moment something should
 * change. Most of the effects are also followed until they have removed themselves. The fixture's
 * scene holds the feedback objects that the Instance() calls rely on, so a test that rebuilds the
 * scene without them exercises the fallback.
 */
#include "content/kit/emitters.h"
#include "content/kit/feedback.h"
#include "interaction/effects/display_with_smoke.h"
#include "interaction/effects/floating_words.h"
#include "interaction/effects/particle_manager.h"
#include "interaction/effects/reward_stars.h"
#include "interaction/effects/scripted_particles.h"
#include "support/game_test.h"

namespace shop {
namespace {

class EffectsTest : public GameTest {
protected:
    // The mark is added last, so it is the canvas's last child while no effect is on screen. At
    // 0.01 world units per canvas unit it stands at (4, 2) in the world, which the expected
    // positions below build on.
    EffectsTest() {
        Build([&] {
            content::AddFeedback(canvas);
            mark = canvas.Child("Mark").At(400, 200).Sized(200, 400);
        });
    }

    // Relies on new effects being appended after the mark. The canvas must have at least one
    // child, or the index becomes -1.
    Ref<SceneObject> Newest() const { return canvas->Child(canvas->ChildCount() - 1); }

    // An effect may be made of several nested emitters, so their live particles are added up.
    static int ParticlesIn(Ref<SceneObject> effect) {
        int count = 0;
        for (const auto& emitter : effect->GetAllInChildren<ParticleSystem>())
            count += emitter->ParticleCount();
        return count;
    }

    Node mark;
};

TEST_F(EffectsTest, EveryCelebrationShowsAtItsPlaceAndClearsItselfAway) {
    const Ref<ParticleManager> spawner = ParticleManager::Instance();
    for (const auto& paths : {spawner->particlePathArray, spawner->SmallSuccessPathArray,
                              spawner->SuccessPathArray, spawner->BigSuccessPathArray}) {
        EXPECT_GE(paths.size(), 3u);
        for (const std::string& path : paths) {
            spawner->ShowParticleWithPrefab(mark->Position(), spawner->GetPrefab(path));
            Run(0.2);
            EXPECT_GT(ParticlesIn(Newest()), 5) << path;
            EXPECT_TRUE(Near(Newest()->Position(), mark->Position()));
        }
    }
    // Once every burst has cleared itself away, the last child of the canvas is the mark again.
    Run(10);
    EXPECT_EQ(Newest(), mark);
}

TEST_F(EffectsTest, AnEffectIsFoundByItsWholeNameThenByAPartOfIt) {
    const Ref<ParticleManager> spawner = ParticleManager::Instance();
    const auto shown = [&](const std::string& name) {
        spawner->Show(Vec3{0}, name, mark);
        return mark->Child(mark->ChildCount() - 1)->name;
    };
    // Letter case is ignored. "success" is also a part of SmallSuccess, but the whole name wins;
    // "CESS" is nobody's whole name, so the partial match decides.
    EXPECT_EQ(shown("success"), "Success(Clone)");
    EXPECT_EQ(shown("CESS"), "SmallSuccess(Clone)");
    EXPECT_EQ(shown("小成功6"), "小成功6(Clone)");
    spawner->particlePathArray = {"Particle/Song", "Particle/Star"};
    EXPECT_EQ(shown("SMALLSUCCESS"), "Star(Clone)");

    spawner->Show(Vec3{0}, "Nothing", mark);
    // Index 2 is one past the two paths just assigned. None of the three failing requests adds a
    // child, so the mark keeps the four from the successful calls above.
    spawner->Show(Vec3{0}, 2, mark);
    ParticleManager::Play(nullptr, 1);
    EXPECT_EQ(mark->ChildCount(), 4);
    EXPECT_EQ(TimesLogged("don't have particle :Nothing"), 1);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"OutOfRange", "缺失粒子"}));
}

TEST_F(EffectsTest, WithoutASpawnerASmallSuccessStillSoundsAndFades) {
    // Replaces the fixture's scene with one that has no feedback objects, and therefore no
    // spawner.
    Build([&] { mark = canvas.Child("Mark"); });
    ParticleManager::SmallSuccess(mark, true, false);
    Run(0.6);
    EXPECT_EQ(TimesPlayed("小成功"), 1);
    EXPECT_EQ(mark.Get<AlphaGroup>()->alpha, 0);
}

TEST_F(EffectsTest, AStreamFlowsOnlyForAsLongAsItIsPlayed) {
    // Walks the enum by number from 0 to Sparkle, so the kinds must stay contiguous, and one
    // placed after Sparkle would not be tried.
    for (int kind = 0; kind <= static_cast<int>(content::Particles::Sparkle); ++kind) {
        const Ref<ParticleSystem> stream = content::AddStream(mark, content::Particles{kind});
        EXPECT_FALSE(stream->IsPlaying());
        ParticleManager::Play(stream, 3);
        // Sampled just before the three seconds are up, then again at 4.9 seconds.
        Run(2.9);
        EXPECT_GT(stream->ParticleCount(), 2) << kind;
        Run(2);
        EXPECT_FALSE(stream->IsPlaying()) << kind;
    }
}

TEST_F(EffectsTest, TrailsWindDownAroundTheirTarget) {
    const Node root = canvas.Child("Trails");
    const auto trails = root.Add<STypeParticleArray>();
    for (auto* anchor : {&trails->pos1_1, &trails->pos1_2, &trails->pos2_1, &trails->pos2_2}) {
        *anchor = root.Child("Anchor");
    }
    const Node slot = root.Child("Slot");
    const Ref<ParticleSystem> sparkle = content::AddAmbientStream(slot, content::Particles::Sparkle);
    // Kept inactive until the trail's slot and positions are assigned, so that activation finds
    // them set.
    const Node holder = root.Child("Trail").Inactive();
    const auto trail = holder.Add<STypeParticle>();
    trail->slot = slot;
    trail->pos1 = trails->pos1_2;
    trail->pos2 = trails->pos2_2;
    trails->particleArray = {trail};
    holder->SetActive(true);
    EXPECT_FALSE(sparkle->IsPlaying());

    trails->Play(mark);
    // Relative to the mark at (4, 2) the slot passes through (1, 1), (0, 0), (-1, -1) and (0, -2),
    // half a second apart.
    for (const Vec3& place : {Vec3{5, 3, 0}, Vec3{4, 2, 0}, Vec3{3, 1, 0}, Vec3{4, 0, 0}}) {
        Run(0.5);
        EXPECT_TRUE(Near(slot->Position(), place, 0.01f));
        EXPECT_TRUE(sparkle->IsPlaying());
    }
    Run(3.1);
    EXPECT_FALSE(root);
}

TEST_F(EffectsTest, AnEmitterFollowsItsCanvasToTheFront) {
    const Ref<ParticleSystem> inner = content::AddStream(mark.Child("Outer"), content::Particles::Foam);
    mark->Child(0)->Add<ParticleAutoStart>();
    Frame();
    EXPECT_EQ(inner->sortingOrder, 0);
    mark.Sorted(88);
    Frame();
    EXPECT_EQ(inner->sortingOrder, 88);
}

// The number of stars is held between one and three: 5 gives 3, 0 gives 1 and 2 stays 2. With a
// flight of 1 the landing must fall between 1.4 and 1.85 seconds after Create; with 1.5, between
// 1.9 and 2.35.
TEST_F(EffectsTest, RewardStarsFanOutFlyIntoTheMarkAndGo) {
    struct Case {
        Ref<RewardStars> stars;
        int asked;
        int shown;
        double flight;
    };
    // Sounds are counted over the whole test, so the expected number has to carry over from case
    // to case.
    int jingles = 0;
    for (const Case& each :
         {Case{MarkDisplayEffect::Instance(), 5, 3, 1}, Case{MarkDisplayEffect::Instance(), 0, 1, 1},
          Case{MarkDisplayEffect2::Instance(), 2, 2, 1.5}}) {
        each.stars->Create(mark, each.asked);
        Run(0.5);
        const Ref<SceneObject> top = Newest();
        EXPECT_TRUE(Near(top->Position(), Vec3{0, 1, 0}));
        Run(each.flight - 0.1);
        EXPECT_EQ(mark->ChildCount(), each.shown);
        EXPECT_FALSE(Near(top->Position(), mark->Position()));
        EXPECT_EQ(TimesPlayed("小成功"), jingles);
        Run(0.45);
        EXPECT_TRUE(Near(top->Position(), mark->Position()));
        EXPECT_EQ(TimesPlayed("小成功"), ++jingles);
        Run(1.1);
        EXPECT_EQ(mark->ChildCount(), 0);
    }
}

TEST_F(EffectsTest, StarsWhoseMarkIsGoneDoNotStayOnScreen) {
    MarkDisplayEffect::Instance()->Create(mark);
    // The mark goes while the stars are still on their way, so they have to be cleared without it.
    mark->Destroy();
    Run(3);
    EXPECT_FALSE(canvas->Find("RewardStar"));
}

TEST_F(EffectsTest, AWordFloatsFromItsObjectFadesAndGoes) {
    const auto words = WordFlowEffectManager::Instance();
    words->ShowWordUp(mark, "+12");
    const Ref<Text> text = words->Object()->GetInChildren<Text>();
    EXPECT_EQ(text->text, "+12");
    Run(1.6);
    // The word starts at the mark's height of 2 and has risen 1.3 world units by the time it is
    // fully faded.
    EXPECT_TRUE(Near(text->Object()->Position(), Vec3{4, 3.3f, 0}));
    EXPECT_EQ(text->Object()->GetInParents<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(TimesPlayed("good"), 1);
    Run(2.5);
    EXPECT_EQ(words->Object()->ChildCount(), 0);
}

TEST_F(EffectsTest, SmokeHidesItsTargetAndThenSendsItsMessage) {
    const auto smoke = mark.Add<DisplayWithSmoke>();
    smoke->targetTran = mark.Faded(1);
    smoke->smokeParticle = content::AddPuff(canvas, content::Particles::Smoke);
    // The message goes to the word manager's object, whose finEvent serves here only as a way to
    // see it arrive.
    smoke->finMsg = {WordFlowEffectManager::Instance()->Object(), "Finish"};
    int finished = 0;
    WordFlowEffectManager::Instance()->finEvent.Add(Counting(finished));

    mark->Send({"SmokeHide"});
    // The target is still opaque at 0.9 seconds and gone at 1.9; the message follows by 2.1, so it
    // never precedes the hiding.
    Run(0.9);
    EXPECT_GT(smoke->smokeParticle->ParticleCount(), 0);
    EXPECT_EQ(mark.Get<AlphaGroup>()->alpha, 1);
    Run(1);
    EXPECT_EQ(mark.Get<AlphaGroup>()->alpha, 0);
    EXPECT_EQ(finished, 0);
    Run(0.2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace shop
