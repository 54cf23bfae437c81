/*
 * Puts small scene behaviours on bare nodes, lets simulated time pass and compares positions,
 * angles, scales or child counts. The lengths passed to Run are part of the expectation, since
 * many checks catch a movement halfway. Nodes are placed in canvas pixels while Position() reads
 * world units, 100 pixels to the unit. Where an effect announces its end with a message, an
 * AmbientListener on the canvas counts it, so a message sent twice or too early shows up.
 */
#include "interaction/ambient/followers.h"
#include "interaction/ambient/lively_props.h"
#include "interaction/ambient/scenery.h"
#include "support/game_test.h"
#include "ui/my_ugui.h"

namespace shop {
namespace {

/// Counts the messages "Play" that it gets.
class AmbientListener : public Extends<AmbientListener> {
public:
    int plays = 0;
    void Play() { ++plays; }
};

using AmbientTest = GameTest;

TEST_F(AmbientTest, ATrailReusesItsImagesAndStartsAfreshAfterAStop) {
    const Node ground = canvas.Child("Ground");
    const Node star = ground.Child("Holder").Scaled(2).Art("Star", "effects/star");
    const auto trail = star.Add<MySpriteTail>();
    star.At(0.25f, 0);
    Run(0.2);
    // The single child is Holder itself: a shift this small leaves no image behind.
    EXPECT_EQ(ground->ChildCount(), 1);

    Tweens::MoveX(star, 6, 3).SetEasing(Easing::Linear);
    Run(3);
    // One is taken off for Holder, so between 7 and 11 images may exist.
    EXPECT_NEAR(ground->ChildCount() - 1, 9, 2);
    // The images hang beside Holder, outside its doubled scale, so that scale has to be carried
    // over for the sizes to agree.
    EXPECT_TRUE(Near(ground->Child(0)->WorldRect().Size(), star->WorldRect().Size()));
    trail->Stop();
    star.At(0, 0);
    Run(0.2);
    EXPECT_EQ(ground->ChildCount(), 1);
    trail->Play();
    Frame();
    EXPECT_EQ(ground->ChildCount(), 2);
}

TEST_F(AmbientTest, AFollowerGlidesAtItsOwnDepthAndJumpsToANewTarget) {
    const Node node = canvas.Child("Follower");
    node->SetPosition({0, 0, -1});
    const auto follower = node.Add<SWSimpleCameraFollow>();
    follower->target = canvas.Child("Near").At(300, 0);
    Run(0.5);
    // After half a second it is about a third of the way to x = 3, which tells a glide from a
    // jump. Its z stays at -1 although the target lies at 0.
    EXPECT_TRUE(Near(node->Position(), {1, 0, -1}, 0.1f));
    Run(2);
    EXPECT_TRUE(Near(node->Position(), {3, 0, -1}));
    const Node far = canvas.Child("Far").At(-400, 100);
    follower->ChangeTarget(far);
    // No time passes between ChangeTarget and this check, so the new place must be taken at once.
    EXPECT_TRUE(Near(node->Position(), {-4, 1, -1}));
    far.At(-400, 0);
    Run(1);
    EXPECT_TRUE(Near(node->Position(), {-4, 0, -1}));
}

TEST_F(AmbientTest, AShotFliesAlongItsLaunchPointAndIsClearedAway) {
    const Node point = canvas.Child("Point").Turned(90);
    const auto launcher = canvas.Add<PrefabCreater>();
    launcher->prefabs = {Node::Template("Heart")};
    launcher->exports = {point};
    launcher->durationMin = launcher->durationMax = 1;
    Frame();
    launcher->Shot();
    Run(0.95);
    // Turned by 90 degrees, the point's own x axis points up in the world, so the flight shows in
    // y alone.
    EXPECT_TRUE(Near(point->Child(0)->Position(), {0, 0.012f * Screen::Size().x, 0}, 0.1f));
    Run(0.1);
    EXPECT_EQ(point->ChildCount(), 0);
}

TEST_F(AmbientTest, BreathingKeepsTheFeetStill) {
    const Node figure = canvas.Child("Figure").At(0, 50).Sized(100, 300);
    const auto idle = figure.Add<CharacterSampleAnim_idle>();
    idle->timeMin = idle->timeMax = 1;
    for (const float size : {1.01f, 0.99f, 1.01f}) {
        Run(1);
        EXPECT_NEAR(figure->LocalScale().y, size, 0.001);
        // The feet rest at 50 - 150 = -100 pixels, or -1 unit. At scale 1.01 the half height is
        // 151.5, so the figure has to rise by 1.5 pixels to keep them there.
        EXPECT_NEAR(figure->WorldRect().min.y, -1, 0.001);
    }
}

TEST_F(AmbientTest, ACloudKeepsItsSpeedFromTheMiddleAndOnEveryCrossing) {
    for (const float way : {1.0f, -1.0f}) {
        const Node cloud = canvas.Child("Cloud");
        cloud.Add<Cloud2DMoveAnim>()->Left2Right = way > 0;
        // A crossing takes about 15 seconds, so the half from the middle must take about 7.5.
        // Given the time of a whole crossing, the cloud would be far short of the edge here.
        Run(7.4);
        EXPECT_NEAR(cloud->Position().x, way * 7.3, 0.1);
        Run(0.2);
        EXPECT_NEAR(cloud->Position().x, way * -7.3, 0.1);
        Run(7.4);
        EXPECT_NEAR(cloud->Position().x, 0, 0.1);
    }
}

TEST_F(AmbientTest, SlidingOntoABubbleBurstsItOnce) {
    const Node bubble = canvas.Art("Bubble", "effects/bubble").At(100, 0).Touchable();
    const auto listener = canvas.Add<AmbientListener>();
    const auto boom = bubble.Add<ClickBoom>();
    boom->effectPrefab = Node::Template("Splash");
    boom->finMessage = MyMessage(canvas);
    Frame();
    // The press lands on the bare canvas and reaches the bubble by sliding, so entering it must be
    // enough.
    finger.Drag(Spot(canvas), bubble);
    EXPECT_EQ(listener->plays, 1);
    finger.Tap(bubble);
    Run(0.6);
    EXPECT_EQ(listener->plays, 1);
    EXPECT_FALSE(MyUGUI::IsDisplay(bubble));
    EXPECT_TRUE(Near(canvas->Find("Splash")->Position(), bubble->Position()));
}

TEST_F(AmbientTest, ACutWrapperTakesNoMoreHitsThenFallsOpenAndFades) {
    const Node parcel = canvas.Child("Parcel");
    const auto listener = canvas.Add<AmbientListener>();
    const auto seam = parcel.Child("Seam").Add<TriggerActivation>();
    seam->EditorInit();
    const auto wrapper = parcel.Add<CutOpen>();
    wrapper->left = parcel.Child("Left");
    wrapper->right = parcel.Child("Right");
    wrapper->finishMessage = MyMessage(canvas);
    Frame();
    // Proves that the seam can be found beforehand; otherwise the empty result after the cut would
    // mean nothing.
    ASSERT_EQ(TriggerAreasAt(Vec3{0}, {}, 0).size(), 1u);
    seam->Activation(canvas);
    EXPECT_TRUE(TriggerAreasAt(Vec3{0}, {}, 0).empty());
    Run(2.3);
    EXPECT_NEAR(wrapper->left->Angles().z, 90, 0.1);
    EXPECT_NEAR(wrapper->right->Angles().z, 270, 0.1);
    // The halves have fallen open, but the message has to wait for the fade that follows.
    EXPECT_EQ(listener->plays, 0);
    Run(0.4);
    EXPECT_EQ(listener->plays, 1);
}

TEST_F(AmbientTest, FruitGoesRoundABlenderUpright) {
    const Node jug = canvas.Child("Jug");
    const Node fruit = jug.Child("Fruit").At(100, 0);
    jug.Add<BlenderAnim>()->UnRotateSlot = fruit;
    Tweens::Rotate(jug, {0, 0, 90}, 1);
    Run(0.5);
    // The fruit sits one unit from the axis, so it passes 0.5 once the jug has turned by more than
    // 30 degrees.
    EXPECT_GT(fruit->Position().y, jug->Position().y + 0.5f);
    EXPECT_NEAR(AngleBetween(0, fruit->Angles().z), 0, 0.01);
}

TEST_F(AmbientTest, TweezersLetGoInTheMiddleOfAPinch) {
    const auto tweezers = canvas.Add<NieZiCtrl>();
    tweezers->n0 = canvas.Child("Left");
    tweezers->n1 = canvas.Child("Right");
    tweezers->time = 1;
    canvas->Send({"AnimPlay"});
    Run(0.3);
    EXPECT_GT(tweezers->n0->LocalAngles().z, 0.5);
    // Letting go now takes 0.1 seconds while the pinch still had 0.7 to run. A pinch left running
    // would outlast the release and close the tweezers again.
    tweezers->time = 0.1f;
    canvas->Send({"AnimStop"});
    Run(1);
    EXPECT_NEAR(AngleBetween(0, tweezers->n0->LocalAngles().z), 0, 0.01);
    EXPECT_NEAR(AngleBetween(0, tweezers->n1->LocalAngles().z), 0, 0.01);
}

}  // namespace
}  // namespace shop
