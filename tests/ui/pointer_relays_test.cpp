/*
 * Tests the components that pass a press or an entering finger on to their listeners, using a
 * simulated finger that goes down on one box and slides to another.
 */
#include "ui/pointer_relays.h"

#include "foundation/helpers/game_object_tools.h"
#include "support/game_test.h"

namespace shop {
namespace {

using PointerRelayTest = GameTest;

TEST_F(PointerRelayTest, APressOrAnEntryRunsEachListenerOnceInOrder) {
    const Node box = canvas.Child("Box").Touchable();
    const Node door = canvas.Child("Door").At(300, 0).Touchable();
    const Ref<PointerDown> press = MethodExtensionForOmbrel::GetOrAddComponent<PointerDown>(box);
    // Asking twice gives the same component, so both listeners below join one list and the press
    // is logged once.
    EXPECT_EQ(MethodExtensionForOmbrel::GetOrAddComponent<PointerDown>(box), press);
    std::string heard;
    press->trigger.Add(Callback::Unowned([&heard] { heard += "first "; }));
    press->trigger.Add(Callback::Unowned([&heard] { heard += "second "; }));
    door.Add<PointerEnter>()->trigger.Add(Callback::Unowned([&heard] { heard += "entered "; }));

    finger.Down(box);
    finger.MoveTo(door);
    finger.Up();
    EXPECT_EQ(heard, "first second entered ");
    EXPECT_EQ(TimesLogged("Pointer down Box"), 1);
    EXPECT_EQ(TimesLogged("PointerEnter"), 1);
}

}  // namespace
}  // namespace shop
