/*
 * Checks what point, line and circle queries find among placed colliders, and which begin and end
 * notices triggers give. Spies and counters sit on the same objects as the colliders and record
 * what they are told, and the tests compare that record after `Frame()`, once contacts have been
 * worked out. Nodes are placed in canvas units while queries take world units, 100 to 1, so a node
 * at 300 is found at 3. Changes made between two frames count only by their net result.
 */
#include <functional>
#include <map>
#include <random>

#include "platform/physics/shape.h"
#include "support/game_test.h"

namespace shop {
namespace {

class ContactSpy : public Extends<ContactSpy>, public ContactHandler {
public:
    std::string heard;
    Ref<ContactSpy> book;  ///< Also hears it, with the name of the hearer, to show the order among objects.

    void OnContactBegin(Ref<Collider> other) override { Note("+" + other->Object()->name); }
    // An end can arrive when the other collider is already gone. The reference is then empty and
    // "?" stands in for the name.
    void OnContactEnd(Ref<Collider> other) override { Note("-" + (other ? other->Object()->name : "?")); }

private:
    void Note(const std::string& what) {
        heard += what;
        // An entry in the shared book opens with a space and the hearer, so " z+p" means z heard
        // that p began. One string can then show the order across several objects.
        if (book) book->heard += " " + Object()->name + what;
    }
};

/// Keeps count of what it touches, from what it hears.
class ContactCounter : public Extends<ContactCounter>, public ContactHandler {
public:
    std::map<std::string, int> touching;

    void OnContactBegin(Ref<Collider> other) override { ++touching[other->Object()->name]; }
    // Erasing at zero keeps the map equal to one built from present touches alone. A begin told
    // twice would leave 2 and an end without a begin would leave -1, and both would show as a
    // difference. The other collider must still exist when its end is told.
    void OnContactEnd(Ref<Collider> other) override {
        if (--touching[other->Object()->name] == 0) touching.erase(other->Object()->name);
    }
};

// Joins the names without a separator, so the result shows order as well as membership. That stays
// readable because the objects have one-letter names.
std::string Names(const Refs<Collider>& colliders) {
    std::string names;
    for (const Ref<Collider>& collider : colliders) names += collider->Object()->name;
    return names;
}

using PhysicsTest = GameTest;

TEST_F(PhysicsTest, QueriesSeeShapesAsTheyArePlaced) {
    canvas.Child("b").Turned(45).Add<BoxCollider>();
    canvas.Child("c").At(300, 0).Scaled(2).Add<CircleCollider>()->offset = {10, 0};
    canvas.Child("p").At(-300, 0).Mirrored().Add<PolygonCollider>()->points = {{0, 0}, {100, 0}, {0, 100}};
    canvas.Child("z").At(0, 300).Scaled(0).Add<BoxCollider>();
    // The turned box reaches 0.71 along x but only 0.5 along the diagonal, where {0.45, 0.45} is
    // 0.64 out. The circle's offset is doubled with its scale, giving a centre of 3.2 and a span
    // from 2.2 to 4.2. The mirrored triangle points left from -3. A shape scaled to nothing is
    // never hit.
    const std::pair<Vec2, std::string_view> cases[] = {
        {{0, 0}, "b"},    {{0.65f, 0}, "b"},    {{0.45f, 0.45f}, ""}, {{4.15f, 0}, "c"},
        {{2.15f, 0}, ""}, {{-3.3f, 0.3f}, "p"}, {{-3.6f, 0.6f}, ""},  {{0.1f, 3}, ""},
    };
    for (const auto& [point, names] : cases) {
        EXPECT_EQ(Names(Physics::AtPoint(point)), names) << point.x << ", " << point.y;
        EXPECT_EQ(Names(Physics::AlongLine(point, point)), names) << point.x << ", " << point.y;
    }
    // Hits come in the order the line meets them. It runs from right to left here, so c at 3.2 is
    // first.
    EXPECT_EQ(Names(Physics::AlongLine({6, 0.1f}, {-6, 0.1f})), "cbp");
    // Nearest first: p begins 1 away from the centre, and the corner of b is 1.29 away, just
    // inside 1.5.
    EXPECT_EQ(Names(Physics::InCircle({-2, 0}, 1.5f)), "pb");
}

TEST_F(PhysicsTest, EqualHitsComeInHierarchyOrderFromTheLayersAskedFor) {
    const Node a = canvas.Child("a");
    const Node b = canvas.Child("b");
    // The later object gets its collider first, so "ab" can only come from the hierarchy and not
    // from the order of adding.
    b.Add<BoxCollider>();
    a.Add<BoxCollider>();
    b->layer = 3;
    EXPECT_EQ(Names(Physics::AtPoint({0, 0})), "ab");
    // The second argument is a bit mask of layers, so layer 3 is asked for as 1 << 3.
    EXPECT_EQ(Names(Physics::AtPoint({0, 0}, 1 << 3)), "b");
    a->SetActive(false);
    EXPECT_EQ(Names(Physics::AtPoint({0, 0})), "b");
}

TEST_F(PhysicsTest, ATriggersContactsBeginAndEndOnceOnBothSides) {
    const Node can = canvas.Child("can");
    const Node part = canvas.Child("part").At(90, 0);
    const Ref<ContactSpy> canSpy = can.Add<ContactSpy>();
    const Ref<ContactSpy> partSpy = part.Add<ContactSpy>();
    can.Add<BoxCollider>();
    part.Add<CircleCollider>();
    Frame();
    EXPECT_EQ(canSpy->heard, "");
    can.Get<Collider>()->isTrigger = true;
    // The half widths add up to 100. The shapes touch at 90 and 80, which gives one begin, part at
    // 110 and meet again at 0.
    for (const float x : {90, 80, 110, 0}) {
        part.At(x, 0);
        Frame();
    }
    EXPECT_EQ(partSpy->heard, "+can-can+can");
    part->DestroyNow();
    Run(0.1);
    EXPECT_EQ(canSpy->heard, "+part-part+part-?");
}

TEST_F(PhysicsTest, ContactsEndThenBeginInTheOrderTheirCollidersBeganToRun) {
    const Ref<ContactSpy> book = canvas.Child("book").Add<ContactSpy>();
    std::map<std::string, Node> nodes;
    for (const auto& [name, x] : {std::pair("x", -60), {"y", 0}, {"z", 60}, {"p", 1000}}) {
        nodes.emplace(name, canvas.Child(name).At(x, 0));
        nodes.at(name).Add<ContactSpy>()->book = book;
    }
    // This is the order in which the colliders begin to run. It differs on purpose from the order
    // in which the nodes and their spies were made.
    for (const char* name : {"z", "p", "x", "y"}) {
        const Ref<BoxCollider> box = nodes.at(name).Add<BoxCollider>();
        box->size = {50, 50};
        // One trigger in a pair is enough for a contact, so p can stay solid and still be heard by
        // the other three.
        box->isTrigger = std::string_view(name) != "p";
    }
    const Node p = nodes.at("p");
    const std::pair<std::string_view, std::function<void()>> steps[] = {
        {" z+p p+z p+x x+p p+y y+p",
         [&] {
             // At 300 wide, p covers -150 to 150 and meets all three boxes. They lie 10 apart, so
             // they never touch each other.
             p->Get<BoxCollider>()->size = {300, 50};
             p.At(0, 0);
         }},
        // Back at once, and still touching, but now it began to run last.
        {"",
         [&] {
             p.Get<Collider>()->SetEnabled(false);
             p.Get<Collider>()->SetEnabled(true);
         }},
        {" x-p p-x",
         [&] {
             // Moves only the shape, up and off p, while the object stays where it is.
             nodes.at("x").Get<Collider>()->offset = {0, 100};
         }},
        {" y-p p-y", [&] { nodes.at("y").Get<Collider>()->isTrigger = false; }},
        {" z-p p-z x+p p+x", [&] { p.At(-200, 100); }},
        {" x-p p-x", [&] { p.Get<Collider>()->SetEnabled(false); }},
    };
    for (const auto& [heard, step] : steps) {
        step();
        Frame();
        // Takes the text and empties the book, so each step is compared with its own notices
        // alone.
        EXPECT_EQ(std::exchange(book->heard, ""), heard);
    }
}

TEST_F(PhysicsTest, TheNextSceneBeginsItsContactsAfresh) {
    Refs<ContactSpy> spies;
    for (int scene = 0; scene < 2; ++scene) {
        Build([&] {
            // New spies replace those of the scene before and start with no text. Hearing "+b+a"
            // again shows that no contact was carried over as already begun.
            spies = {canvas.Child("a").Add<ContactSpy>(), canvas.Child("b").At(50, 0).Add<ContactSpy>()};
            for (const Ref<ContactSpy>& spy : spies) spy->Object()->Add<BoxCollider>()->isTrigger = true;
        });
        Frame();
        EXPECT_EQ(spies[0]->heard + spies[1]->heard, "+b+a") << scene;
    }
}

TEST_F(PhysicsTest, WhatEachSideHearsAddsUpToWhatTouchesAfterEveryChange) {
    // The fixed seed makes a run repeatable with the same standard library. The distribution's
    // results may differ between libraries, so no expectation rests on particular positions.
    std::mt19937 chance(7);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };
    std::vector<Node> nodes;
    const Node holder = canvas.Child("holder").At(40, -20).Turned(30).Scaled(1.5f);
    for (int index = 0; index < 12; ++index) {
        nodes.push_back(canvas.Child(Format("n{}", index)).At(between(-150, 150), between(-150, 150)));
        nodes.back().Add<ContactCounter>();
        if (index % 3 == 0) {
            nodes.back().Add<CircleCollider>()->radius = static_cast<float>(between(20, 60));
        } else {
            nodes.back().Add<BoxCollider>()->size = Vec2(between(40, 120), between(40, 120));
        }
        nodes.back().Get<Collider>()->isTrigger = index % 2 == 0;
    }
    for (int frame = 0; frame < 300; ++frame) {
        // Up to three changes share a frame, so a pair may part and meet again without either side
        // being told.
        for (int change = between(0, 3); change > 0; --change) {
            const Node node = nodes[between(0, 11)];
            const Ref<Collider> collider = node.Get<Collider>();
            switch (between(0, 5)) {
                case 0: node.At(between(-150, 150), between(-150, 150)); break;
                case 1: collider->isTrigger = !collider->isTrigger; break;
                case 2: collider->SetEnabled(!collider->IsEnabled()); break;
                // Keeping the local place moves the node on screen, because the holder is shifted,
                // turned and scaled.
                case 3: node->SetParent(node->Parent() == holder ? canvas : holder, Keep::Local); break;
                // Gives 0, 0.5, 1 or 1.5, so shapes with no size are covered too.
                case 4: node->SetLocalScale(static_cast<float>(between(0, 3)) / 2); break;
                default: collider->offset = Vec2(between(-30, 30), 0);
            }
        }
        Frame();
        // Rebuilds the expected touches from the shapes alone, with no memory of earlier frames.
        // An error in the running count therefore shows in the frame where it first appears.
        for (const Node& node : nodes) {
            std::map<std::string, int> touching;
            const Ref<Collider> own = node.Get<Collider>();
            for (const Node& other : nodes) {
                const Ref<Collider> theirs = other.Get<Collider>();
                if (other == node || !own->IsRunning() || !theirs->IsRunning()) continue;
                if (!(own->isTrigger || theirs->isTrigger)) continue;
                if (Shape::Of(*own).Touches(Shape::Of(*theirs))) touching[other->name] = 1;
            }
            ASSERT_EQ(node.Get<ContactCounter>()->touching, touching) << node->name << " in frame " << frame;
        }
    }
}

}  // namespace
}  // namespace shop
